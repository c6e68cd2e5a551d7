#!/usr/bin/env bash
# The user's own screen around a run: the program's file name and the
# version line are printed on it first, within 80 columns; at the end it is
# back with that line, the cursor at the start of the next one (where the
# shell's prompt goes), and the terminal's modes as they were.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# The wrapper prints its marker where the program left the cursor.
line="astroclock $(e2e_version_line_without_copyright)"
expected="$line
@@exit=0@@"

for size in 80x25 120x30; do
  e2e_start --size "$size"
  # Once the clock runs it ends with Esc; until then the program ends by itself.
  if e2e_wait_running; then e2e_keys Escape; fi
  e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status at $size"
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "$expected" "the user's screen at $size"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left at $size"
  e2e_expect_modes_restored
  e2e_expect_eq "$(e2e_stderr)" "" "nothing on stderr at $size"
done
# On 80 columns the line keeps to row 1, and the prompt takes row 2.
e2e_start --size 80x25
if e2e_wait_running; then e2e_keys Escape; fi
e2e_wait_exit >/dev/null
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_row 1)" "$line" "row 1 after the end"
e2e_expect_eq "$(e2e_row 2)" "@@exit=0@@" "the prompt's row"
e2e_expect_eq "$(e2e_pane '#{cursor_x},#{cursor_y}')" "10,1" "the cursor after the prompt"

# A program whose name fits in the nine columns before the version line
# shows it with the whole version line: row 1 is full, and no more.
cp "$E2E_BINARY" "$E2E_DIR/bin/clock.exe"
e2e_start --program "$E2E_DIR/bin/clock.exe"
if e2e_wait_running; then e2e_keys Escape; fi
e2e_wait_exit >/dev/null
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_row 1)" "clock.exe $(e2e_version_line)" "the line of clock.exe"
e2e_expect_eq "$(e2e_row 2)" "@@exit=0@@" "the prompt's row after clock.exe"

# The fatal end: a configuration file of another version whose backup is
# read-only.  The message shows on the clock's screen, then the user's screen
# is back with the version line, and the message follows it on stderr.
printf 'v.1.000\r\n' > "$E2E_DIR/bin/astroclock.ini"
printf 'old\r\n' > "$E2E_DIR/bin/astroclock.old"
chmod 444 "$E2E_DIR/bin/astroclock.old"
e2e_start --stderr-on-screen
e2e_wait_for 'Не могу удалить'
e2e_expect_eq "$(e2e_wait_exit 20)" 1 "exit status of the fatal end"
e2e_wait_for '@@exit='
message="Не могу удалить $E2E_DIR/bin/astroclock.old - он только для чтения"
e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "$line
$message
@@exit=1@@" "the user's screen after the fatal end"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after the fatal end"
e2e_expect_modes_restored
echo "PASS"
