# End-to-end test harness: the built program in a real terminal (tmux).
#
# A test script is run as `bash some_test.sh path/to/astroclock` and reads:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup "$1"                     # a temporary folder with a copy of the binary
#                                      # and its configuration file (--first-start: none)
#   e2e_start --frozen "2002-03-21 21:30:17"
#   e2e_wait_for 'Местное звездное время'
#   e2e_keys F1                        # tmux key names: Home PPage C-PPage BSpace C-h Escape ...
#   e2e_wait_for 'Помощь'
#   e2e_keys Escape
#   status=$(e2e_wait_exit)
#
# Each e2e_start runs one program in its own tmux server (its own -L
# socket), inside a small wrapper that notes the terminal modes before and
# after, records the program's PID and exit status, and prints the marker
# "@@exit=N@@" right where the program left the cursor.  Root drops the
# capability to set the clock before the program starts: no key in any test
# can set the machine's clock.  Everything is removed at exit, whatever
# happens: the tmux server and the temporary folder.
#
# e2e_start options:
#   --size WxH          the terminal's size (default 80x25)
#   --frozen MOMENT     the clock stands at MOMENT, "YYYY-MM-DD hh:mm:ss" of the local time
#                       (default: frozen at 2002-03-21 21:30:17)
#   --from MOMENT       the clock starts at MOMENT and runs
#   --real-time         the machine's own time
#   --term NAME         TERM of the program (default tmux-256color); --term '' unsets it
#   --env NAME=VALUE    one more variable for the program (repeatable)
#   --program PATH      another program (default: the copy of the binary)
#   --stdin FILE        standard input from FILE instead of the terminal
#   --stdout FILE       standard output into FILE instead of the terminal
#   --stderr-on-screen  standard error on the terminal (default: into $E2E_DIR/stderr)
#
# Without a terminal, e2e_one_shot [--frozen MOMENT | --real-time] [--env NAME=VALUE]... ARGS...
# runs the program once under the same rules (clock frozen, no capability to
# set it): its output in $E2E_DIR/out, stderr in $E2E_DIR/err, status in $status.
#
# E2E_TIMEOUT (seconds, default 15) bounds every wait.

set -uo pipefail
unset TMUX

E2E_TIMEOUT=${E2E_TIMEOUT:-15}
E2E_DIR=""
E2E_BINARY=""
E2E_SOURCE_BINARY=""
E2E_SOCKET=""
E2E_RUNS=0

e2e_cleanup() {
  [ -n "$E2E_SOCKET" ] && e2e_stop
  [ -n "$E2E_DIR" ] && rm -rf "$E2E_DIR"
}
# E2E_KEEP=1 keeps the temporary folder and the tmux server, to look into a failure.
[ -z "${E2E_KEEP:-}" ] && trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

E2E_DEFAULT_PLACE_TZ='<+10>-10<+11>,M3.5.0/0,M10.5.0/0'

e2e_tmux() {
  LC_ALL=C.UTF-8 tmux -u -L "$E2E_SOCKET" -f "$E2E_DIR/tmux.conf" "$@"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$E2E_SOCKET" ] && e2e_tmux has-session -t e2e 2>/dev/null; then
    echo "--- screen ---" >&2
    e2e_tmux capture-pane -p -t e2e >&2
    echo "--------------" >&2
  fi
  if [ -s "$E2E_DIR/stderr" ]; then
    echo "--- stderr ---" >&2
    cat "$E2E_DIR/stderr" >&2
  fi
  exit 1
}

e2e_note() { echo "$*"; }

# The libfaketime library, wherever the distribution keeps it.
e2e_faketime_library() {
  local candidate
  for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1 \
                   /usr/local/lib/faketime/libfaketime.so.1; do
    if [ -f "$candidate" ]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# CAP_SYS_TIME is capability 25.
e2e_can_set_clock() {
  local pid=$1 mask
  mask=$(awk '/^CapEff:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> 25) & 1 ))
}

# The program's version, as its --version says it.
e2e_program_version() {
  "$E2E_SOURCE_BINARY" --version | awk 'NR == 1 {print $2}'
}

# The default configuration file as a version without the zone tables
# wrote it for the program at $2 (no zoneinfo line, CP866, CR LF), into $1.
e2e_classic_configuration() {
  local file=$1 program=$2 version
  version=$(e2e_program_version)
  printf '%s\r\n' "v.$version" "Program initialization file for $program" "" \
    "latitude=+50.21511111111     ;широта места, град." \
    "longitude=+136.8953055556    ;долгота места, град." \
    "timezone=+10       ;разница поясного времени и UT, час. Для Москвы = +3" \
    "town=Зареск.       ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!" \
    "dst=yes            ;использовать летнее/зимнее время (yes/no)" | iconv -f UTF-8 -t CP866 > "$file" ||
    e2e_fail "cannot write $file"
}

# The same file of the program's copy with ephemeris=precise after its
# lines, into $1 (the program's own file too).
e2e_precise_configuration() {
  local file=$1
  e2e_classic_configuration "$file" "$E2E_BINARY"
  printf 'ephemeris=precise\r\n' >> "$file" || e2e_fail "cannot write $file"
}

# Copies the binary into a fresh temporary folder; $E2E_BINARY is the copy.
# Beside it goes the configuration file an earlier version wrote at its
# first start, so that the tests see the default place as it always was;
# --first-start leaves it out, for the program's own first start.
e2e_setup() {
  local binary=${1:?usage: e2e_setup path/to/astroclock [--first-start]} first_start=0
  [ "${2:-}" = --first-start ] && first_start=1
  [ -x "$binary" ] || e2e_fail "no program at $binary"
  command -v tmux >/dev/null || e2e_fail "tmux is not installed (scripts/install-deps.sh)"
  e2e_faketime_library >/dev/null || e2e_fail "libfaketime is not installed (scripts/install-deps.sh)"
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/astroclock-e2e.XXXXXX") || e2e_fail "no temporary folder"
  mkdir -p "$E2E_DIR/bin" "$E2E_DIR/home"
  E2E_SOURCE_BINARY=$binary
  E2E_BINARY="$E2E_DIR/bin/$(basename "$binary")"
  cp "$binary" "$E2E_BINARY"
  cat > "$E2E_DIR/tmux.conf" <<'EOF'
set -g status off
set -g default-terminal tmux-256color
set -g escape-time 0
set -g remain-on-exit on
EOF
  [ "$first_start" -eq 1 ] || e2e_classic_configuration "$E2E_DIR/bin/astroclock.ini" "$E2E_BINARY"
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || e2e_fail "root without setpriv could set the clock: not run"
    # The capability must be gone for real, or no test runs.
    setpriv --bounding-set=-sys_time --inh-caps=-sys_time -- \
      sh -c 'awk "/^CapEff:/ {print \$2}" /proc/self/status' > "$E2E_DIR/caps" 2>&1 ||
      e2e_fail "setpriv cannot drop the capability to set the clock: $(cat "$E2E_DIR/caps")"
    (( (16#$(cat "$E2E_DIR/caps") >> 25) & 1 )) && e2e_fail "setpriv left the capability to set the clock"
  fi
}

# The command of e2e_one_shot into the array E2E_COMMAND, for a test that
# redirects the program's input and output itself.  The environment is
# e2e_start's: no TERM, the user's folder in $E2E_DIR, the default place's
# zone, the clock frozen at --frozen MOMENT (default 2002-03-21 21:30:17
# local time) or, with --real-time, the machine's own without libfaketime;
# --env NAME=VALUE (repeatable) sets one more variable or another value
# (TZ, HOME, ...).  Root drops the capability to set the clock here too.
e2e_one_shot_command() {
  local moment="2002-03-21 21:30:17" clock=frozen
  local -a extra=() faketime=()
  while :; do
    case ${1:-} in
      --frozen) moment=$2; clock=frozen; shift 2 ;;
      --real-time) clock=real; shift ;;
      --env) extra+=("$2"); shift 2 ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  if [ "$clock" = frozen ]; then
    faketime=("LD_PRELOAD=$(e2e_faketime_library)" "FAKETIME=$moment" FAKETIME_DONT_FAKE_MONOTONIC=1)
  fi
  E2E_COMMAND=()
  if [ "$(id -u)" -eq 0 ]; then E2E_COMMAND=(setpriv --bounding-set=-sys_time --inh-caps=-sys_time --); fi
  E2E_COMMAND+=(env -u TERM -u LC_ALL -u XDG_CONFIG_HOME "HOME=$E2E_DIR/home" LANG=C "TZ=$E2E_DEFAULT_PLACE_TZ"
                "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
                "${faketime[@]}" "${extra[@]}" "$E2E_BINARY" "$@")
}

# The program without a terminal (standard input /dev/null, standard output
# a pipe), options as e2e_one_shot_command's: its output in $E2E_DIR/out,
# stderr in $E2E_DIR/err, the exit status in $status.
e2e_one_shot() {
  e2e_one_shot_command "$@"
  "${E2E_COMMAND[@]}" < /dev/null 2> "$E2E_DIR/err" | cat > "$E2E_DIR/out"
  status=${PIPESTATUS[0]}
}

# The terminal probe (a test program of the terminal backend alone), copied
# into the temporary folder; prints its path.
e2e_probe() {
  local probe=${ASTROCLOCK_TERMINAL_PROBE:-}
  [ -n "$probe" ] || probe="$(dirname "$(readlink -f "$E2E_SOURCE_BINARY")")/astroclock_terminal_probe"
  [ -x "$probe" ] || e2e_fail "no terminal probe at $probe"
  cp "$probe" "$E2E_DIR/bin/terminal_probe"
  echo "$E2E_DIR/bin/terminal_probe"
}

e2e_quote() { printf '%q ' "$@"; }

e2e_start() {
  local size=80x25 moment="2002-03-21 21:30:17" clock=frozen term=tmux-256color program=$E2E_BINARY
  local stdin_file="" stdout_file="" stderr_on_screen=0
  local -a extra=()
  while [ $# -gt 0 ]; do
    case $1 in
      --size) size=$2; shift 2 ;;
      --frozen) moment=$2; clock=frozen; shift 2 ;;
      --from) moment=$2; clock=running; shift 2 ;;
      --real-time) clock=real; shift ;;
      --term) term=$2; shift 2 ;;
      --env) extra+=("$2"); shift 2 ;;
      --program) program=$2; shift 2 ;;
      --stdin) stdin_file=$2; shift 2 ;;
      --stdout) stdout_file=$2; shift 2 ;;
      --stderr-on-screen) stderr_on_screen=1; shift ;;
      --) shift; break ;;
      *) e2e_fail "e2e_start: unknown option $1" ;;
    esac
  done
  [ -n "$E2E_SOCKET" ] && e2e_stop
  E2E_RUNS=$((E2E_RUNS + 1))
  E2E_SOCKET="astroclock-e2e-$$-$RANDOM-$E2E_RUNS"
  rm -f "$E2E_DIR/pid" "$E2E_DIR/status" "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" "$E2E_DIR/stderr"

  local -a environment=(env -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u XDG_CONFIG_HOME -u COLUMNS -u LINES)
  if [ -z "$term" ]; then environment+=(-u TERM); else environment+=("TERM=$term"); fi
  # A sanitized build runs under libfaketime too.
  # The computer keeps the default file's zone, as a user is told to: UT+10,
  # summer time from the last Sunday of March to the last of October, both
  # switched at local midnight.  --env TZ=... puts it elsewhere.
  environment+=("HOME=$E2E_DIR/home" LANG=C "TZ=$E2E_DEFAULT_PLACE_TZ" "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
  case $clock in
    frozen) environment+=("LD_PRELOAD=$(e2e_faketime_library)" "FAKETIME=$moment"
                          FAKETIME_DONT_FAKE_MONOTONIC=1 FAKETIME_NO_CACHE=1) ;;
    running) environment+=("LD_PRELOAD=$(e2e_faketime_library)" "FAKETIME=@$moment"
                           FAKETIME_DONT_FAKE_MONOTONIC=1) ;;
  esac
  environment+=("${extra[@]}")
  local -a command=()
  if [ "$(id -u)" -eq 0 ]; then command=(setpriv --bounding-set=-sys_time --inh-caps=-sys_time --); fi
  command+=("${environment[@]}" "$program" "$@")

  local redirects=""
  [ -n "$stdin_file" ] && redirects+=" <$(printf %q "$stdin_file")"
  [ -n "$stdout_file" ] && redirects+=" >$(printf %q "$stdout_file")"
  [ "$stderr_on_screen" -eq 0 ] && redirects+=" 2>$(printf %q "$E2E_DIR/stderr")"
  local dir
  dir=$(printf %q "$E2E_DIR")
  cat > "$E2E_DIR/run.sh" <<EOF
stty -g > $dir/stty.before 2>/dev/null
( echo "\$BASHPID" > $dir/pid.new && mv $dir/pid.new $dir/pid
  exec $(e2e_quote "${command[@]}") $redirects )
status=\$?
stty -g > $dir/stty.after 2>/dev/null
printf '@@exit=%s@@' "\$status"
echo "\$status" > $dir/status.new && mv $dir/status.new $dir/status
exec sleep 100000
EOF
  local width=${size%x*} height=${size#*x}
  e2e_tmux new-session -d -s e2e -x "$width" -y "$height" "bash $dir/run.sh" ||
    e2e_fail "tmux did not start"
  e2e_wait_file "$E2E_DIR/pid"
  e2e_check_capability
}

# Ends the program's tmux server (done anyway at exit and by the next e2e_start).
e2e_stop() {
  e2e_tmux kill-server >/dev/null 2>&1
  # tmux leaves its socket file behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  E2E_SOCKET=""
}

# A moment in $E2E_TIMEOUT seconds, in milliseconds.
e2e_deadline() { echo $(( $(date +%s%3N) + ${1:-$E2E_TIMEOUT} * 1000 )); }
e2e_before() { [ "$(date +%s%3N)" -lt "$1" ]; }

e2e_wait_file() {
  local deadline
  deadline=$(e2e_deadline)
  until [ -e "$1" ]; do
    e2e_before "$deadline" || e2e_fail "timed out waiting for $1"
    sleep 0.01
  done
}

# Once the program runs, the capability to set the clock must be gone.
e2e_check_capability() {
  [ "$(id -u)" -eq 0 ] || return 0
  local pid deadline
  pid=$(e2e_pid)
  deadline=$(e2e_deadline)
  while [ ! -e "$E2E_DIR/status" ]; do
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$(readlink /proc/$$/exe)" ] &&
       [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" != "$(command -v setpriv)" ]; then
      if e2e_can_set_clock "$pid"; then
        kill -KILL "$pid" 2>/dev/null
        e2e_fail "the program could set the clock; it was stopped"
      fi
      return 0
    fi
    e2e_before "$deadline" || e2e_fail "the program did not start"
    sleep 0.005
  done
}

e2e_pid() { cat "$E2E_DIR/pid"; }

# The program's standard error (when not on the screen).
e2e_stderr() { cat "$E2E_DIR/stderr" 2>/dev/null; }

# Sends a signal to the program: e2e_signal TERM.
e2e_signal() { kill -s "$1" "$(e2e_pid)"; }

# Keys by tmux name (Home, PPage, C-PPage, F1, BSpace, C-h, Escape, Enter, ...).
e2e_keys() { e2e_tmux send-keys -t e2e "$@"; }
# Text typed as it stands (UTF-8, e.g. Cyrillic).
e2e_type() { e2e_tmux send-keys -t e2e -l "$1"; }
# Bytes in hex, as a terminal would send them: e2e_bytes 1b 5b 37 7e.
e2e_bytes() { e2e_tmux send-keys -t e2e -H "$@"; }

e2e_resize() { e2e_tmux resize-window -t e2e -x "$1" -y "$2"; }

# The screen as text; -e keeps the colours as escape sequences, -J joins
# wrapped lines.
e2e_screen() { e2e_tmux capture-pane -p -t e2e "$@"; }
# One row of the screen, 1-based.
e2e_row() { e2e_screen "${@:2}" | sed -n "${1}p"; }

# Columns first..last of a screen row, trailing blanks dropped: e2e_columns 15 30 39.
# The row is UTF-8, so it counts characters, not bytes.
e2e_columns() {
  local LC_ALL=C.UTF-8 line
  line=$(e2e_row "$1")
  line=${line:$(($2 - 1)):$(($3 - $2 + 1))}
  echo "${line%"${line##*[! ]}"}"
}

# A tmux format of the pane: e2e_pane '#{alternate_on}' or '#{cursor_x},#{cursor_y}'.
e2e_pane() { e2e_tmux display-message -p -t e2e "$1"; }

# Waits until the screen matches an extended regular expression.
e2e_wait_for() {
  local pattern=$1 deadline
  deadline=$(e2e_deadline "${2:-$E2E_TIMEOUT}")
  until e2e_screen | grep -Eq -- "$pattern"; do
    e2e_before "$deadline" || e2e_fail "timed out waiting for the screen to show: $pattern"
    sleep 0.02
  done
}

# Waits until the screen no longer matches.
e2e_wait_gone() {
  local pattern=$1 deadline
  deadline=$(e2e_deadline "${2:-$E2E_TIMEOUT}")
  while e2e_screen | grep -Eq -- "$pattern"; do
    e2e_before "$deadline" || e2e_fail "timed out waiting for the screen to lose: $pattern"
    sleep 0.02
  done
}

# Waits until the pane's format has a value: e2e_wait_pane '#{alternate_on}' 1.
e2e_wait_pane() {
  local deadline
  deadline=$(e2e_deadline "${3:-$E2E_TIMEOUT}")
  until [ "$(e2e_pane "$1")" = "$2" ]; do
    e2e_before "$deadline" || e2e_fail "timed out waiting for $1 to be $2 (it is $(e2e_pane "$1"))"
    sleep 0.01
  done
}

# Waits until the program has ended and prints its exit status.
e2e_wait_exit() {
  local deadline
  deadline=$(e2e_deadline "${1:-$E2E_TIMEOUT}")
  until [ -e "$E2E_DIR/status" ]; do
    e2e_before "$deadline" || e2e_fail "the program did not end"
    sleep 0.01
  done
  cat "$E2E_DIR/status"
}

e2e_running() { [ ! -e "$E2E_DIR/status" ] && kill -0 "$(e2e_pid)" 2>/dev/null; }

# Waits until the program has taken the terminal over (alternate screen)
# and drawn something, or has ended; true when it runs.
e2e_wait_running() {
  local deadline
  deadline=$(e2e_deadline "${1:-$E2E_TIMEOUT}")
  while :; do
    [ -e "$E2E_DIR/status" ] && return 1
    if [ "$(e2e_pane '#{alternate_on}')" = 1 ] && e2e_screen | grep -q '[^[:space:]]'; then return 0; fi
    e2e_before "$deadline" || e2e_fail "the program neither ran nor ended"
    sleep 0.02
  done
}

# The terminal's modes after the program are those before it.
e2e_expect_modes_restored() {
  [ -s "$E2E_DIR/stty.before" ] || e2e_fail "the terminal's modes were not noted before the program"
  e2e_wait_file "$E2E_DIR/stty.after"
  [ "$(cat "$E2E_DIR/stty.before")" = "$(cat "$E2E_DIR/stty.after")" ] ||
    e2e_fail "terminal modes changed: $(cat "$E2E_DIR/stty.before") -> $(cat "$E2E_DIR/stty.after")"
}

e2e_expect_eq() {
  [ "$1" = "$2" ] || e2e_fail "${3:-}: expected [$2], got [$1]"
}

# The version line as the program prints it (UTF-8), from the sources: the
# project's version in CMakeLists.txt, the words around it in version.h.
e2e_version_line() {
  local top version
  top="$(dirname "${BASH_SOURCE[0]}")/../.."
  version=$(sed -n 's/^project(astroclock VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
  sed -n 's/.*kVersionLine = "\(.*\)" ASTROCLOCK_VERSION "\(.*\)"_cp866;.*/\1'"$version"'\2/p' \
    "$top/src/data/version.h"
}

# The same without the copyright at its end, as it follows a name longer
# than nine columns: the program's own.
e2e_version_line_without_copyright() {
  e2e_version_line | sed 's/, (c) .*//'
}

# The first fenced block after a heading of the README (the line as it stands).
e2e_readme_block() {
  awk -v heading="$1" '$0 == heading { section = 1; next }
       section && /^```/ { if (inside) exit; inside = 1; next }
       inside' "$(dirname "${BASH_SOURCE[0]}")/../../README.md"
}

# The JSON documents, one a file, are as packaging/astroclock.schema.json says.
e2e_expect_schema() {
  local top
  top="$(dirname "${BASH_SOURCE[0]}")/../.."
  python3 -c 'import jsonschema' 2>/dev/null || e2e_fail "python3-jsonschema is not installed (scripts/install-deps.sh)"
  python3 "$top/tests/json/validate.py" "$top/packaging/astroclock.schema.json" "$@" > "$E2E_DIR/validate.err" 2>&1 ||
    e2e_fail "not as the schema says: $(head -c 2000 "$E2E_DIR/validate.err")"
}
