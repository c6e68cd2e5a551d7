#!/usr/bin/env bash
# The sky screen in a real terminal: F2 shows the sky of the selected date,
# Down walks to the next day and moves the calendar with it, Esc returns to
# the clock, which is drawn whole again; F2 on the sky screen leaves it too.
# After a day jump by a fraction it shows the day of the moment the JD line
# tells.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'
main_screen=$(e2e_screen)

e2e_keys F2
e2e_wait_for '^  Солнце и Луна: 21 мар 2002, Зареск$'
e2e_wait_for '^  Восход:                    6:56$'
e2e_wait_for '^  Гражданские сумерки:       6:22 - 19:38$'
e2e_wait_for '^  Весеннее равноденствие:  21 мар 2002   5:16$'
e2e_wait_for '^  <↑> - день назад, <↓> - день вперед, <F2>, <Esc> - возврат$'
e2e_wait_gone 'Местное звездное время'

e2e_keys Down
e2e_wait_for '^  Солнце и Луна: 22 мар 2002, Зареск$'
e2e_wait_for '^  Перв. четверть:          22 мар 2002  12:30$'

# Esc only leaves the screen: the clock comes back whole, with the next day selected.
e2e_keys Escape
e2e_wait_for 'JD= 2452356( |$)'
e2e_wait_gone 'Солнце и Луна'
e2e_running || e2e_fail "Esc on the sky screen ended the program"
e2e_keys Up
e2e_wait_for 'JD= 2452355( |$)'
# The clock stands still, so the screen is the one before F2, row by row.
e2e_expect_eq "$(e2e_screen)" "$main_screen" "the main screen after the sky screen"

e2e_keys F2
e2e_wait_for '^  Солнце и Луна: 21 мар 2002, Зареск$'
e2e_keys F2
e2e_wait_for 'JD= 2452355( |$)'
e2e_wait_gone 'Солнце и Луна'

# A day jump by a fraction: the JD line tells 22 March 09:36 UT, and the sky
# screen shows that day, not the day of the selected date's own 21:36.
e2e_keys Home
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
e2e_type "0.9"
e2e_keys Enter
e2e_wait_for 'JD= 2452355\.9( |$)'
e2e_keys F2
e2e_wait_for '^  Солнце и Луна: 22 мар 2002, Зареск$'
e2e_keys Escape
e2e_wait_for 'JD= 2452355\.9( |$)'

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc on the main screen ends the program"
echo "PASS"
