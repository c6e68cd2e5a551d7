#!/usr/bin/env bash
# F1 opens the help screen and any key, Esc included, brings the whole main
# screen back; Esc on the main screen ends the program and the user's own
# screen comes back with the version line, and the shell's prompt starts on
# the line after it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'Местное звездное время'

e2e_keys F1
e2e_wait_for '^Всемирное время \(UT\) - среднее солнечное время Гринвичского меридиана\.'
e2e_wait_for "^Исходные данные находятся в файле"
e2e_wait_for "$E2E_DIR/bin/astroclock\.ini"
e2e_expect_eq "$(e2e_row 3 | sed 's/ *$//')" "Клавиши +/- - сдвигают календарь на заданное число дней" \
  "row 3 of the help screen: what + and - do"
e2e_expect_eq "$(e2e_row 25 | sed 's/ *$//')" "" "row 25 of the help screen"

# Esc only leaves the help screen.
e2e_keys Escape
e2e_wait_for 'Местное звездное время'
e2e_wait_for 'Восход солнца:   6:56'
e2e_wait_for 'JD= 2452355'
e2e_running || e2e_fail "Esc on the help screen ended the program"
e2e_expect_eq "$(e2e_row 1 | sed 's/ *$//')" \
  "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)" "row 1 after help"

# F1 again, left with another key.
e2e_keys F1
e2e_wait_for '^Всемирное время \(UT\)'
e2e_type x
e2e_wait_for 'Заход солнца:   19:05'

# Esc: the user's screen, the version line, the cursor at the start of the
# next line.
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after Esc"
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "the alternate screen is left"
e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "astroclock $(e2e_version_line_without_copyright)
@@exit=0@@" "the user's screen"
e2e_expect_modes_restored
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages: $(e2e_stderr)"
echo "PASS"
