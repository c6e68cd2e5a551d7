#!/usr/bin/env bash
# The same frozen moment (21:30:17 on 21 March 2002 at the default place)
# under every common kind of terminal and under a UTF-8 and a plain C
# locale: the characters on the screen are the same everywhere, those of
# the README's capture of the main screen, and the colours are there as far
# as the terminal has them (its bright colours where it has 16 or more, bold
# where it has 8, reverse video for the marked day where it has none).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/screen_style.sh"
e2e_setup "$1"

# The terminals, each with the colours it has.
terminals=(xterm-256color:256 tmux-256color:256 xterm:8 screen:8 linux:8 vt100:0)
locales=(C.UTF-8 C)

# The first block of the README's section on the main screen: what every
# case must show.
readme_capture() {
  awk '/^## The main screen/ { section = 1; next }
       section && /^```/ { if (inside) exit; inside = 1; next }
       inside' "$(dirname "$0")/../../README.md"
}
expected=$(readme_capture)
[ -n "$expected" ] || e2e_fail "no capture of the main screen in the README"

# Waits until the screen shows the expected characters, blanks at the line
# ends aside; on a timeout shows the difference.
wait_for_expected_screen() {
  local case=$1 deadline shown
  deadline=$(e2e_deadline)
  while :; do
    shown=$(e2e_screen | sed 's/ *$//')
    [ "$shown" = "$expected" ] && return 0
    if ! e2e_before "$deadline"; then
      diff <(echo "$expected") <(echo "$shown") >&2
      e2e_fail "$case shows other characters than the README's capture of the main screen"
    fi
    sleep 0.02
  done
}

# Every cell to look at, with what it shows: row, column, the PC colour
# drawn there, what the cell holds.
check_colours() {
  local case=$1 colours=$2 style
  e2e_take_styles
  # expect ROW COLUMN WHAT ALTERNATIVES...: the cell's style is one of them.
  expect() {
    local row=$1 column=$2 what=$3 wanted
    shift 3
    style=$(e2e_cell_style "$row" "$column")
    for wanted in "$@"; do [ "$style" = "$wanted" ] && return 0; done
    e2e_fail "$case: $what at row $row, column $column is [$style], expected one of: $*"
  }
  if [ "$colours" -ge 16 ]; then
    expect 5 5 "the big clock (light green)" "fg=10 bg=0 bold=0 dim=0 reverse=0"
    expect 9 30 "the seconds (light green)" "fg=10 bg=0 bold=0 dim=0 reverse=0"
    expect 1 10 "the status line (dark grey)" "fg=8 bg=0 bold=0 dim=0 reverse=0"
    expect 9 40 "the Sun's longitude (light blue)" "fg=12 bg=0 bold=0 dim=0 reverse=0"
    expect 11 40 "the sidereal time (cyan)" "fg=6 bg=0 bold=0 dim=0 reverse=0"
    expect 12 3 "the UT line (white)" "fg=15 bg=0 bold=0 dim=0 reverse=0"
    expect 20 16 "today in the month of the main screen (white on blue)" "fg=15 bg=4 bold=0 dim=0 reverse=0"
    expect 20 43 "the selected day in the civil month (light grey on blue)" "fg=7 bg=4 bold=0 dim=0 reverse=0"
    expect 20 62 "the same day in the Julian month (dark grey on blue)" "fg=8 bg=4 bold=0 dim=0 reverse=0"
    expect 22 5 "Saturday's label (light red)" "fg=9 bg=0 bold=0 dim=0 reverse=0"
    expect 24 45 "the Julian Day line (green)" "fg=2 bg=0 bold=0 dim=0 reverse=0"
  elif [ "$colours" -ge 8 ]; then
    expect 5 5 "the big clock (light green)" "fg=2 bg=0 bold=1 dim=0 reverse=0"
    expect 9 30 "the seconds (light green)" "fg=2 bg=0 bold=1 dim=0 reverse=0"
    # Dark grey is dim light grey where the terminal can dim, else light grey.
    expect 1 10 "the status line (dark grey)" "fg=7 bg=0 bold=0 dim=1 reverse=0" "fg=7 bg=0 bold=0 dim=0 reverse=0"
    expect 9 40 "the Sun's longitude (light blue)" "fg=4 bg=0 bold=1 dim=0 reverse=0"
    expect 11 40 "the sidereal time (cyan)" "fg=6 bg=0 bold=0 dim=0 reverse=0"
    expect 12 3 "the UT line (white)" "fg=7 bg=0 bold=1 dim=0 reverse=0"
    expect 20 16 "today in the month of the main screen (white on blue)" "fg=7 bg=4 bold=1 dim=0 reverse=0"
    expect 20 43 "the selected day in the civil month (light grey on blue)" "fg=7 bg=4 bold=0 dim=0 reverse=0"
    expect 20 62 "the same day in the Julian month (dark grey on blue)" \
      "fg=7 bg=4 bold=0 dim=1 reverse=0" "fg=7 bg=4 bold=0 dim=0 reverse=0"
    expect 22 5 "Saturday's label (light red)" "fg=1 bg=0 bold=1 dim=0 reverse=0"
    expect 24 45 "the Julian Day line (green)" "fg=2 bg=0 bold=0 dim=0 reverse=0"
  else
    e2e_screen_without_colour || e2e_fail "$case: colours sent to a terminal that has none"
    # Bright colours are bold; a coloured background is reverse video.
    expect 5 5 "the big clock (light green)" "fg=-1 bg=-1 bold=1 dim=0 reverse=0"
    expect 11 40 "the sidereal time (cyan)" "fg=-1 bg=-1 bold=0 dim=0 reverse=0"
    expect 20 16 "today in the month of the main screen (white on blue)" "fg=-1 bg=-1 bold=1 dim=0 reverse=1"
    expect 20 43 "the selected day in the civil month" "fg=-1 bg=-1 bold=0 dim=0 reverse=1"
    expect 20 62 "the same day in the Julian month" "fg=-1 bg=-1 bold=0 dim=0 reverse=1"
    expect 20 46 "the day after the selected one" "fg=-1 bg=-1 bold=0 dim=0 reverse=0"
  fi
  # The marked day's background covers its blank and both digits, no more.
  local before after
  before=$(e2e_cell_style 20 41)
  after=$(e2e_cell_style 20 45)
  [[ $before == *"bg=4"* || $before == *"reverse=1"* ]] && e2e_fail "$case: the mark reaches left of the day"
  [[ $after == *"bg=4"* || $after == *"reverse=1"* ]] && e2e_fail "$case: the mark reaches right of the day"
  return 0
}

for entry in "${terminals[@]}"; do
  term=${entry%%:*}
  colours=${entry#*:}
  for locale in "${locales[@]}"; do
    case="TERM=$term LANG=$locale"
    e2e_start --frozen "2002-03-21 21:30:17" --term "$term" --env "LANG=$locale"
    wait_for_expected_screen "$case"
    check_colours "$case" "$colours"
    e2e_keys Escape
    e2e_expect_eq "$(e2e_wait_exit)" 0 "$case: exit status after Esc"
    e2e_expect_modes_restored
  done
done
echo "PASS"
