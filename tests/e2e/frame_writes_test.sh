#!/usr/bin/env bash
# Each frame reaches the terminal in one write, so that the terminal (and
# tmux, and ssh) wakes once per change: the running clock by day in the
# waning half, where the clock, the sidereal and the sundial time each turn
# their seconds, under strace.  Between two waits for a key the program
# writes to the terminal at most once.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v strace >/dev/null || e2e_fail "strace is not installed (scripts/install-deps.sh)"

cat > "$E2E_DIR/bin/traced" <<EOF
#!/bin/sh
exec strace -f -qq -o $(printf %q "$E2E_DIR/trace") -e trace=write,ppoll $(printf %q "$E2E_BINARY") "\$@"
EOF
chmod +x "$E2E_DIR/bin/traced"

e2e_start --from "2002-04-02 12:00:00" --program "$E2E_DIR/bin/traced"
e2e_wait_for 'Местное звездное время'
sleep 3
e2e_keys Escape
status=$(e2e_wait_exit)
[ "$status" = 0 ] || e2e_fail "exit status $status"

# Writes to the terminal between consecutive waits, from the third wait on
# (the first passes also draw the whole face and the day's lines) to the
# last (the exit gives the terminal back in several writes).
counts=$(awk '
  / ppoll\(/ { waits++; if (waits > 2) { if (waits > 3) print writes; writes = 0 } next }
  / write\(1,/ { writes++ }
' "$E2E_DIR/trace")
frames=$(echo "$counts" | awk '$1 > 0' | wc -l)
[ "$frames" -ge 3 ] || e2e_fail "only $frames frames in 3 seconds of a running clock"
most=$(echo "$counts" | sort -n | tail -1)
[ "$most" -le 1 ] || e2e_fail "a frame took $most writes: $(echo "$counts" | tr '\n' ' ')"
e2e_note "ok: $frames frames, each in one write"
