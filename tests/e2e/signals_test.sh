#!/usr/bin/env bash
# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program cleanly: the user's
# screen is back with the cursor after the program's line, the terminal is
# not left raw.  A closed terminal window ends it too, at once.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
probe=$(e2e_probe)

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
expected="astroclock $(e2e_version_line)"
for signal in TERM HUP; do
  e2e_start
  if ! e2e_wait_running; then
    e2e_note "the program ends by itself: SIG$signal is tried on the probe only"
    break
  fi
  e2e_signal "$signal"
  status=$(e2e_wait_exit)
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_screen -J | grep -v '^$')" "$expected@@exit=$status@@" "the user's screen after SIG$signal"
  e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "alternate screen left after SIG$signal"
  e2e_expect_modes_restored
done
echo "PASS"
