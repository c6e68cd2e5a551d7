#!/usr/bin/env bash
# The main screen in a real terminal at 21:30:17 on 21 March 2002 at the
# default place, the clock frozen there: every row as the clock shows it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'Местное звездное время'
e2e_wait_for 'JD= 2452355'

expected=$(cat <<'ROWS'
         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)

            21 мар 2002                Восход солнца:   6:56
                                       Заход солнца:   19:05
    ▀▀▀█    █      ▀▀▀█ █▀▀█           Высота:- 22°44'  Азимут:+ 300°49'
       █    █         █ █  █
    █▀▀▀    █      ▀▀▀█ █  █           Фаза луны:      43 %  ( 8 й день)
    █       █         █ █  █           Перв. четверть: 22 мар 2002  12:30
    █▄▄▄    █      ▄▄▄█ █▄▄█ 17        Долгота Солнца:           + 0°41'17"
                                       Склонение Солнца:         + 0°16'25"
 Московское: 21 мар 2002  14:30:17     Местное звездное время:     8:33:07
  Всемирное: 21 мар 2002  11:30:17
                                       Фаза луны:  44 % (Перв. четверть)

   Март, 2002                Март, 2002                Март, 2002(ст)

   Пн     4  11 18 25        Пн     4  11 18 25        Пн     5  12 19 26
   Вт     5  12 19 26        Вт     5  12 19 26        Вт     6  13 20 27
   Ср     6  13 20 27        Ср     6  13 20 27        Ср     7  14 21 28
   Чт     7  14 21 28        Чт     7  14 21 28        Чт  1  8  15 22 29
   Пт  1  8  15 22 29        Пт  1  8  15 22 29        Пт  2  9  16 23 30
   Сб  2  9  16 23 30        Сб  2  9  16 23 30        Сб  3  10 17 24 31
   Вс  3  10 17 24 31        Вс  3  10 17 24 31        Вс  4  11 18 25
                                            JD= 2452355
                <F1> - помощь, <P> - праздники, <Esc> - выход
ROWS
)
shown=$(e2e_screen | sed 's/ *$//')
if [ "$shown" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$shown") >&2
  e2e_fail "the main screen differs from the typical pass"
fi

# The passes go on redrawing in place: a second later nothing has moved on
# a clock that stands still.
sleep 1.2
e2e_expect_eq "$(e2e_screen | sed 's/ *$//')" "$expected" "the screen a second later"

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
echo "PASS"
