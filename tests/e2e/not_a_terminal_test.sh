#!/usr/bin/env bash
# Where the clock cannot run (standard input or output not a terminal, a
# terminal type terminfo does not know, one that cannot place the cursor),
# the program says why in one line on stderr and ends with status 1,
# touching neither the screen nor the terminal's modes.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

expect_one_line_and_status_1() {
  local what=$1 status=$2 stderr=$3
  e2e_expect_eq "$status" 1 "exit status, $what"
  e2e_expect_eq "$(printf '%s\n' "$stderr" | wc -l)" 1 "lines on stderr, $what"
  [[ $stderr == "astroclock: "?* ]] || e2e_fail "no reason given in the program's name, $what: [$stderr]"
}

# No terminal at all.
for redirect in "stdin" "stdout" "both"; do
  out="$E2E_DIR/out"
  case $redirect in
    stdin) "$E2E_BINARY" </dev/null >"$out" 2>"$E2E_DIR/err"; status=$? ;;
    stdout) "$E2E_BINARY" >"$out" 2>"$E2E_DIR/err"; status=$? ;;
    both) echo | "$E2E_BINARY" 2>"$E2E_DIR/err" | cat >"$out"; status=${PIPESTATUS[1]} ;;
  esac
  expect_one_line_and_status_1 "$redirect redirected" "$status" "$(cat "$E2E_DIR/err")"
  e2e_expect_eq "$(cat "$out")" "" "nothing on stdout, $redirect redirected"
done

# A terminal, with one side redirected or an unusable type.
cases=(
  "--stdout|$E2E_DIR/screen-out|standard output into a file"
  "--stdin|/dev/null|standard input from /dev/null"
  "--term|dumb|TERM=dumb, which cannot place the cursor"
  "--term|no-such-terminal|an unknown terminal type"
  "--term||TERM unset"
)
for row in "${cases[@]}"; do
  IFS='|' read -r option value what <<<"$row"
  e2e_start "$option" "$value"
  status=$(e2e_wait_exit)
  expect_one_line_and_status_1 "$what" "$status" "$(e2e_stderr)"
  e2e_wait_for '@@exit='
  e2e_expect_eq "$(e2e_screen | grep -v '^$')" "@@exit=1@@" "the screen untouched, $what"
  e2e_expect_modes_restored
done
echo "PASS"
