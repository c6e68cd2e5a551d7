#!/usr/bin/env bash
# The clock in a window of 80x24, where most terminal emulators open: the
# main screen without its key line, the JD line on row 24; a notice and the
# day jump's prompt take row 24 while they last and the JD line comes back
# after them.  Help, holidays and the sky screen show in 24 rows too (the
# sky screen without its keys), and the window may grow to 80x25 and shrink
# back at any time.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
jd_row="                                            JD= 2452355"

# The screen of 80x25 to compare with: its first 24 rows are the short face.
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'
e2e_wait_for '<F1> - помощь'
full=$(e2e_screen | sed 's/ *$//')

e2e_start --size 80x24 --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'
short=$(e2e_screen | sed 's/ *$//')
if [ "$short" != "$(echo "$full" | head -n 24)" ]; then
  diff <(echo "$full" | head -n 24) <(echo "$short") >&2
  e2e_fail "the face in 80x24 is not the first 24 rows of the face in 80x25"
fi
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "$jd_row" "row 24: the JD line"
e2e_expect_eq "$(e2e_screen | grep -c -e '<F1>' -e 'нужно')" 0 "neither the key line nor the notice to enlarge"
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "the cursor hidden"

# Larger and smaller again, without a key: the key line comes and goes.
e2e_resize 80 25
e2e_wait_for '<F1> - помощь, <P> - праздники, <Esc> - выход'
e2e_expect_eq "$(e2e_screen | sed 's/ *$//')" "$full" "the whole face after growing to 80x25"
e2e_resize 80 24
e2e_wait_gone '<F1>'
e2e_expect_eq "$(e2e_screen | sed 's/ *$//')" "$short" "the short face after shrinking back"

# The day jump: its prompt on row 24, then the JD line of the new date.
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "                   Вперед на:          дней" "row 24: the prompt"
e2e_type "100"
e2e_wait_for 'Вперед на: 100 +дней'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "                   Вперед на: 100      дней" "row 24: the count typed"
e2e_expect_eq "$(e2e_row 23 | sed 's/ *$//')" "$(echo "$short" | sed -n 23p)" "row 23 as it was"
e2e_keys Enter
e2e_wait_for 'JD= 2452455( |$)'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "                                            JD= 2452455" "the JD line back"
e2e_keys Home
e2e_wait_for 'JD= 2452355( |$)'

# Holidays: the page keys stay on row 24, row 25 of the page is empty.
e2e_type "P"
e2e_wait_for '^  Празднование православных праздников в  2002 году'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "    ( PgUp, PgDn, Ctrl-PgUp/PgDn, Home )" "row 24 of the holidays"
e2e_expect_eq "$(e2e_row 10 | sed 's/ *$//')" \
  "  Вербное воскресение (Вход во Иерусалим):  28 апр 2002 Григорианская пасха:" "row 10 of the holidays"
e2e_keys Escape
e2e_wait_for 'JD= 2452355( |$)'

# The sky screen: the seasons down to row 24, the keys left out.
e2e_keys F2
e2e_wait_for '^  Солнце и Луна: 21 мар 2002, Зареск$'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "  Зимнее солнцестояние:    22 дек 2002  11:14" "row 24 of the sky"
e2e_expect_eq "$(e2e_screen | grep -c 'возврат')" 0 "no key row on the sky screen"
e2e_keys Escape
e2e_wait_for 'JD= 2452355( |$)'

# Help: with a short file name the page ends on row 24.
e2e_keys F1
e2e_wait_for 'Исходные данные находятся в файле'
e2e_expect_eq "$(e2e_row 1 | sed 's/ *$//')" \
  "Всемирное время (UT) - среднее солнечное время Гринвичского меридиана." "row 1 of the help"
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "чем поправить время при помощи стандартной процедуры WINDOWS" \
  "row 24 of the help"
e2e_keys Escape
e2e_wait_for 'JD= 2452355( |$)'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the program"
e2e_expect_modes_restored

# Help with a name too long for row 18: the page runs on to row 25 and the
# window leaves out the empty row 17 instead, so that every line shows.
# A name of 60 characters, whatever the temporary folder's is.
file=/astroclock.ini
padding=$(( 60 - ${#E2E_DIR} - 1 - ${#file} ))
[ "$padding" -ge 1 ] || e2e_fail "the temporary folder's name is too long for this test: $E2E_DIR"
deep="$E2E_DIR/$(printf 'f%.0s' $(seq "$padding"))"
mkdir -p "$deep"
cp "$E2E_BINARY" "$deep/astroclock"
e2e_classic_configuration "$deep/astroclock.ini" "$deep/astroclock"
e2e_start --size 80x24 --program "$deep/astroclock"
e2e_wait_for 'JD= '
e2e_keys F1
e2e_wait_for 'Исходные данные находятся в файле'
e2e_expect_eq "$(e2e_row 16 | sed 's/ *$//')" "Нажатие <p> - даты православных праздников в выбранном году" "row 16 of the help"
e2e_expect_eq "$(e2e_row 17 | sed 's/ *$//')" "Исходные данные находятся в файле" "row 18 of the page on row 17"
e2e_expect_eq "$(e2e_row 18 | sed 's/ *$//')" "$deep/astroclock.ini" "the file's name"
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" "чем поправить время при помощи стандартной процедуры WINDOWS" \
  "the page's row 25 on row 24"
e2e_keys Escape
e2e_wait_for 'JD= '
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the copy"

# A notice (a value out of range) on row 24 for about ten seconds, then the
# JD line; the clock runs.
printf 'v.2.193\r\nlatitude=95     ;x\r\ntown=Зареск.\r\n' > "$E2E_DIR/bin/astroclock.ini"
e2e_start --size 80x24 --from "2002-03-21 21:30:17"
e2e_wait_for 'latitude=95 вне -90\.\.\+90: взято значение по умолчанию'
e2e_expect_eq "$(e2e_row 24 | sed 's/ *$//')" \
  "                latitude=95 вне -90..+90: взято значение по умолчанию" "the notice on row 24"
e2e_expect_eq "$(e2e_screen | grep -c 'JD=')" 0 "the JD line waits meanwhile"
e2e_wait_for 'Восход солнца:   6:56'
started=$(date +%s)
e2e_wait_for "^$jd_row\$" 20
shown=$(( $(date +%s) - started ))
[ "$shown" -ge 7 ] || e2e_fail "the notice stood for only about $shown s"
e2e_expect_eq "$(e2e_screen | grep -c -e 'latitude' -e '<F1>')" 0 "neither the notice nor the keys left"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
echo "PASS"
