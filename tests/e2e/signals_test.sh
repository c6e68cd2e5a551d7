#!/usr/bin/env bash
# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program cleanly: the user's
# screen is back with the program's line, the terminal is
# not left raw.  So does every other signal whose default is to end the
# process; the crash signals end it with their own status, the terminal given
# back first.  A closed terminal window ends it too, at once.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
probe=$(e2e_probe)
# The crashes below need no core files.
ulimit -c 0

# The terminal probe answers keys::kQuit with status 3.
for signal in TERM HUP INT QUIT; do
  e2e_start --program "$probe"
  e2e_wait_for 'Проба терминала'
  e2e_signal "$signal"
  e2e_expect_eq "$(e2e_wait_exit)" 3 "the probe's status after SIG$signal"
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "terminal_probe ready@@exit=3@@" "the user's screen after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIG$signal"
  e2e_expect_modes_restored
done

# Every other signal that would end the process is heard like SIGTERM.
quit_like=(USR1 USR2 ALRM PIPE IO VTALRM PROF XCPU XFSZ PWR STKFLT RTMIN RTMIN+1 RTMAX)
# A crash gives the terminal back from its handler, then ends with the
# signal's own status (128 + its number), as it would without the handler.
crashes=(SEGV ABRT BUS FPE ILL TRAP SYS)
for signal in "${quit_like[@]}" "${crashes[@]}"; do
  expected_status=3
  for crash in "${crashes[@]}"; do
    [ "$crash" = "$signal" ] && expected_status=$((128 + $(kill -l "$signal")))
  done
  e2e_start --program "$probe"
  e2e_wait_for 'Проба терминала'
  e2e_signal "$signal"
  e2e_expect_eq "$(e2e_wait_exit)" "$expected_status" "the probe's status after SIG$signal"
  e2e_wait_for '@@exit='
  e2e_expect_modes_restored
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "cursor shown after SIG$signal"
  if [ "$expected_status" = 3 ]; then
    e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "terminal_probe ready@@exit=3@@" "the user's screen after SIG$signal"
  else
    # The shell's report of the crash follows on a line of its own.
    e2e_expect_eq "$(e2e_row 1)" "terminal_probe ready" "the user's screen after SIG$signal"
    e2e_screen -J | grep -q "@@exit=$expected_status@@\$" || e2e_fail "no exit marker after SIG$signal"
  fi
  # The colours are the terminal's own again: nothing the shell writes next
  # comes out in the clock's colours.
  e2e_type "echo plain"
  e2e_wait_for 'echo plain'
  e2e_expect_eq "$(e2e_screen -e | grep -c $'\e\\[[0-9;]*m')" 0 "colours left set after SIG$signal"
done

# Real faults, not signals sent: a write through a null pointer, and a stack
# overflow, whose handler runs on a stack of its own.
for fault in '!' '^'; do
  e2e_start --program "$probe"
  e2e_wait_for 'Проба терминала'
  e2e_type "$fault"
  e2e_expect_eq "$(e2e_wait_exit)" 139 "the probe's status after the fault $fault"
  e2e_wait_for '@@exit='
  e2e_expect_modes_restored
  e2e_expect_eq "$(e2e_row 1)" "terminal_probe ready" "the user's screen after the fault $fault"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after the fault $fault"
  e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "cursor shown after the fault $fault"
done

# Ctrl-C from the keyboard is SIGINT.
e2e_start --program "$probe"
e2e_wait_for 'Проба терминала'
e2e_keys C-c
e2e_expect_eq "$(e2e_wait_exit)" 3 "the probe's status after Ctrl-C"
e2e_expect_modes_restored

# The window closed: the program hears the hang-up and ends, rather than
# spinning on a terminal that is gone.
e2e_start --program "$probe"
e2e_wait_for 'Проба терминала'
pid=$(e2e_pid)
e2e_tmux kill-window -t e2e
deadline=$(e2e_deadline 5)
while kill -0 "$pid" 2>/dev/null; do
  e2e_before "$deadline" || e2e_fail "the probe still runs after its terminal closed"
  sleep 0.02
done

# The program itself, once it runs until told to end.
expected="astroclock $(e2e_version_line_without_copyright)"
for signal in TERM HUP USR1 PIPE; do
  e2e_start
  if ! e2e_wait_running; then
    e2e_note "the program ends by itself: SIG$signal is tried on the probe only"
    break
  fi
  e2e_signal "$signal"
  status=$(e2e_wait_exit)
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "$expected
@@exit=$status@@" "the user's screen after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIG$signal"
  e2e_expect_modes_restored
done
for signal in SEGV ABRT; do
  e2e_start
  e2e_wait_running || break
  e2e_signal "$signal"
  e2e_expect_eq "$(e2e_wait_exit)" "$((128 + $(kill -l "$signal")))" "the program's status after SIG$signal"
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_row 1)" "$expected" "the user's screen after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 1 "cursor shown after SIG$signal"
  e2e_expect_modes_restored
done
echo "PASS"
