#!/usr/bin/env bash
# The day jump's prompt shows the terminal's cursor right after the count
# typed so far, and only while it waits: Enter, Esc, a signal to end, all
# leave the cursor hidden again (or, at the end, as the user had it).  It
# follows the face when the window changes and hides over the notice of a
# window too small.  A terminal that cannot hide its cursor shows it where
# the count is typed too.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# tmux counts from 0: row 25 is cursor_y 24, column 31 cursor_x 30.
wait_cursor() { e2e_wait_pane '#{cursor_flag} #{cursor_x} #{cursor_y}' "$1"; }
wait_hidden() { e2e_wait_pane '#{cursor_flag}' 0; }

e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'
e2e_wait_for '<F1> - помощь'
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "the clock hides the cursor"

# Enter: the count typed and taken back, the cursor always after it.
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
wait_cursor "1 30 24"
e2e_type "100"
e2e_wait_for 'Вперед на: 100 +дней'
wait_cursor "1 33 24"
e2e_keys BSpace
e2e_wait_for 'Вперед на: 10 +дней'
wait_cursor "1 32 24"
e2e_keys Enter
e2e_wait_for 'JD= 2452365( |$)'
e2e_wait_for '<F1> - помощь'
wait_hidden
# The clock runs on without it.
sleep 0.5
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "the cursor stays hidden after Enter"

# Esc: the other prompt, one column shorter.
e2e_type "-"
e2e_wait_for 'Назад на: +дней'
wait_cursor "1 29 24"
e2e_type "5"
e2e_wait_for 'Назад на: 5 +дней'
wait_cursor "1 30 24"
e2e_keys Escape
e2e_wait_for '<F1> - помощь'
e2e_wait_for 'JD= 2452365( |$)'
wait_hidden
sleep 0.5
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "the cursor stays hidden after Esc"

# The window changes while the prompt waits: the cursor goes with the face
# (centred in a larger window, on row 24 of a short one), hides over the
# notice of a window too small and comes back with the prompt.
e2e_type "+"
e2e_type "42"
e2e_wait_for 'Вперед на: 42 +дней'
wait_cursor "1 32 24"
e2e_resize 100 29
wait_cursor "1 42 26"
e2e_resize 80 23
e2e_wait_for 'нужно 80x24'
wait_hidden
e2e_resize 80 24
e2e_wait_for 'Вперед на: 42 +дней'
wait_cursor "1 32 23"
e2e_resize 80 25
wait_cursor "1 32 24"
e2e_type "7"
wait_cursor "1 33 24"
e2e_keys Enter
e2e_wait_for 'JD= 2452792( |$)'
wait_hidden

# Ctrl-Z where no shell can take the terminal over (the program's process
# group is orphaned here, so the stop is discarded): the terminal is given
# back and taken again at once, and the prompt has its cursor back.  The
# signal is pending before the next key is sent, so it is served first.
e2e_type "-"
e2e_type "3"
wait_cursor "1 30 24"
e2e_signal TSTP
e2e_type "1"
e2e_wait_for 'Назад на: 31 +дней'
wait_cursor "1 31 24"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 1 "the terminal taken again"
e2e_keys Escape
wait_hidden
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the program"
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "the user's cursor back at the end"
e2e_expect_modes_restored

# A signal to end while the prompt waits: the user's screen and cursor come
# back as after any other end.
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for '<F1> - помощь'
e2e_type "+"
e2e_type "9"
wait_cursor "1 31 24"
e2e_signal TERM
e2e_wait_exit >/dev/null
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIGTERM"
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "the user's cursor back after SIGTERM"
e2e_expect_modes_restored

# A terminal that can neither hide nor show its cursor (vt100) keeps it
# shown throughout; while the prompt waits it stands after the count too.
e2e_start --term vt100 --frozen "2002-03-21 21:30:17"
e2e_wait_for '<F1> - помощь'
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
wait_cursor "1 30 24"
e2e_type "12"
wait_cursor "1 32 24"
e2e_keys Enter
e2e_wait_for 'JD= 2452367( |$)'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the program on vt100"
e2e_expect_modes_restored
echo "PASS"
