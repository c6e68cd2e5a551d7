#!/usr/bin/env bash
# Keys that reach the program in one read (a slow line, a busy program) are
# all heard: an Esc is never lost in front of the key that follows it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The day jump's prompt open: Esc closes it, and the Down that came with it
# moves the selected date a day on.
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
e2e_keys Escape Down
e2e_wait_for 'JD= 2452356( |$)'
e2e_wait_gone 'Вперед на:'
e2e_running || e2e_fail "Esc and Down in the prompt ended the program"

# The same as a terminal sends it in one piece, twice: ESC ESC [ B.
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
e2e_bytes 1b 1b 5b 42
e2e_wait_for 'JD= 2452357( |$)'
e2e_wait_gone 'Вперед на:'

# On the main screen Esc with a letter after it still ends the program.
e2e_keys Escape x
e2e_expect_eq "$(e2e_wait_exit 5)" 0 "Esc, then x on the main screen"
e2e_expect_modes_restored

# ESC x b in one piece at the terminal backend: Esc (which ends the probe),
# not an Alt-x swallowed before the b.
probe=$(e2e_probe)
e2e_start --program "$probe"
e2e_wait_for "Клавиш: 0$"
e2e_bytes 1b 78 62
e2e_expect_eq "$(e2e_wait_exit 5)" 0 "ESC x b ends the probe"
echo "PASS"
