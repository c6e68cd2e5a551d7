#!/usr/bin/env bash
# The system's failures as the user meets them: a Russian phrase on stderr
# or on the key line, never an errno's number.  An output that cannot be
# written (standard output closed, opened for reading only, a full disk) ends
# the program with status 1; a configuration file that is a loop of links is
# a mistake (status 2) for --config and a reason on the key line for the clock.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" --first-start

# The program without a terminal, standard output as the redirection in $1
# makes it; stderr in $E2E_DIR/err, the exit status in $status.  The computer
# keeps the default file's zone, so the outputs have nothing else to say.
# The clock runs as the machine's: libfaketime opens its shared memory as
# the program starts, and that would take a closed standard output's place.
without_terminal() {
  local redirection=$1
  shift
  e2e_one_shot_command --real-time "$@"
  case $redirection in
    closed) "${E2E_COMMAND[@]}" < /dev/null >&- 2> "$E2E_DIR/err" ;;
    read-only) "${E2E_COMMAND[@]}" < /dev/null 1< /dev/null 2> "$E2E_DIR/err" ;;
    full) "${E2E_COMMAND[@]}" < /dev/null > /dev/full 2> "$E2E_DIR/err" ;;
    *) "${E2E_COMMAND[@]}" < /dev/null > "$E2E_DIR/out" 2> "$E2E_DIR/err" ;;
  esac
  status=$?
}

# -- outputs that cannot be written -------------------------------------------
failures=(
  "closed|поток не открыт для записи"
  "read-only|поток не открыт для записи"
  "full|нет места на диске"
)
for row in "${failures[@]}"; do
  redirection=${row%%|*} phrase=${row#*|}
  for option in --help --version --print --holidays=2002 --sky=2002-03-21; do
    without_terminal "$redirection" "$option"
    e2e_expect_eq "$status" 1 "exit status of $option into a $redirection output"
    e2e_expect_eq "$(cat "$E2E_DIR/err")" "astroclock: $phrase" "stderr of $option into a $redirection output"
  done
done

# -- a loop of links ----------------------------------------------------------
ln -s "$E2E_DIR/loop-b.ini" "$E2E_DIR/loop-a.ini"
ln -s "$E2E_DIR/loop-a.ini" "$E2E_DIR/loop-b.ini"
without_terminal file --print --config="$E2E_DIR/loop-a.ini"
e2e_expect_eq "$status" 2 "exit status of --config on a loop of links"
e2e_expect_eq "$(cat "$E2E_DIR/err")" \
  "astroclock: файл настроек «$E2E_DIR/loop-a.ini» недоступен: петля ссылок; справка: astroclock --help" \
  "stderr of --config on a loop of links"
e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "stdout of --config on a loop of links"

# The clock's own file beside it: the defaults, and the reason on the key line.
ln -s "$E2E_DIR/loop-a.ini" "$E2E_DIR/bin/astroclock.ini"
e2e_start
e2e_wait_for 'Местное звездное время' || e2e_fail "no main screen with a loop of links for a file"
e2e_wait_for 'петля ссылок' || e2e_fail "the key line does not say the file is a loop of links"
e2e_screen | grep -q 'ошибка [0-9]' && e2e_fail "an error number on the screen"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the clock with a loop of links for a file"
grep -q 'ошибка [0-9]' "$E2E_DIR/stderr" && e2e_fail "an error number on stderr: $(cat "$E2E_DIR/stderr")"
echo "PASS"
