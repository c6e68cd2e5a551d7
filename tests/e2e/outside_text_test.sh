#!/usr/bin/env bash
# Text the program did not write itself (its own file name, TERM) reaches the
# terminal and standard error with its control characters shown as glyphs:
# a name or a TERM built of escape sequences sets no window title and no
# colour.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

hostile=$'ac\e]2;PWNED\a\e[31m'
shown='ac←]2;PWNED•←[31m'
cp "$E2E_BINARY" "$E2E_DIR/bin/$hostile"

# Nothing on the user's screen in another colour than the terminal's own,
# and the window's title untouched.
expect_nothing_obeyed() {
  e2e_expect_eq "$(e2e_screen -e | grep -c $'\e')" 0 "escape sequences on the user's screen ($1)"
  [ "$(e2e_pane '#{pane_title}')" = PWNED ] && e2e_fail "the window's title was set ($1)"
  return 0
}

# The version line, and the help screen's name of the configuration file.
e2e_start --program "$E2E_DIR/bin/$hostile"
e2e_wait_running || e2e_fail "the program named with escape sequences did not run"
e2e_keys F1
e2e_wait_for 'Исходные данные находятся в файле'
e2e_wait_for 'ac←\]2;PWNED•←\[31m\.ini'
e2e_keys Escape
e2e_wait_for 'Местное звездное время'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_row 1)" "ac←]2;PWNED•←[31m $(e2e_version_line_without_copyright)" "the version line"
expect_nothing_obeyed "the version line"

# TERM of no known terminal, named in the message with the program's name:
# first on the terminal, then into a file.
term=$'x\e]2;PWNED\a\e[31m'
e2e_start --program "$E2E_DIR/bin/$hostile" --term "$term" --stderr-on-screen
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit status with an unknown TERM"
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "$shown: неизвестный тип терминала: x←]2;PWNED•←[31m
@@exit=1@@" \
  "the message on the terminal"
expect_nothing_obeyed "the unknown TERM"

e2e_start --program "$E2E_DIR/bin/$hostile" --term "$term"
e2e_expect_eq "$(e2e_wait_exit)" 1 "exit status with an unknown TERM"
e2e_expect_eq "$(e2e_stderr)" "$shown: неизвестный тип терминала: x←]2;PWNED•←[31m" "the message on stderr"
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$E2E_DIR/stderr" && e2e_fail "control characters on stderr"
echo "PASS"
