#!/usr/bin/env bash
# The clock with ephemeris=precise in its file: the main screen in a real
# terminal shows sensible figures of the precise setting, the same as
# --print of the same moment, and the sky screen (F2) the same sunrise and
# sunset; --print --json names the setting.  Without the key (every other
# e2e test) nothing changes.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
ini="$E2E_DIR/bin/astroclock.ini"
classic="$E2E_DIR/classic.ini"
cp "$ini" "$classic"
e2e_precise_configuration "$ini"

# The program at the frozen moment, without a terminal: its output in
# $E2E_DIR/out, status 0 and nothing on stderr.
one_shot() {
  local moment=$1
  shift
  e2e_one_shot --frozen "$moment" "$@"
  e2e_expect_eq "$status" 0 "exit status of $*"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "" "stderr of $*"
}

# A winter noon at the default place, and a summer evening (the sundial and
# the Sun's coordinates take turns on rows 9 and 10).
for moment in "2024-12-21 12:00:00" "2026-06-10 19:45:30"; do
  e2e_start --frozen "$moment"
  e2e_wait_for 'Местное звездное время'
  e2e_wait_for 'JD= '
  screen=$(e2e_screen | sed 's/ *$//')
  one_shot "$moment" --print
  printed=$(sed 's/ *$//' "$E2E_DIR/out")
  if [ "$screen" != "$printed" ]; then
    diff <(echo "$printed") <(echo "$screen") >&2
    e2e_fail "the screen at $moment differs from --print"
  fi
  # Some figure of the precise setting differs from the classic one here.
  one_shot "$moment" --print --config="$classic"
  [ "$(sed 's/ *$//' "$E2E_DIR/out")" != "$printed" ] || e2e_fail "the precise screen at $moment is the classic one"
  grep -q 'другой версии\|ephemeris' <<< "$screen" && e2e_fail "a notice about the file: $screen"
  [[ $(e2e_columns 3 40 80) =~ ^Восход\ солнца:\ +[0-9]{1,2}:[0-9]{2}$ ]] || e2e_fail "sunrise: $(e2e_row 3)"
  [[ $(e2e_columns 4 40 80) =~ ^Заход\ солнца:\ +[0-9]{1,2}:[0-9]{2}$ ]] || e2e_fail "sunset: $(e2e_row 4)"
  [[ $(e2e_columns 5 40 80) =~ ^Высота:[-+]\ +[0-9]{1,2}°[0-9]{2}\'\ +Азимут:\+\ +[0-9]{1,3}°[0-9]{2}\'$ ]] ||
    e2e_fail "altitude and azimuth: $(e2e_row 5)"
  [[ $(e2e_columns 7 40 80) =~ ^Фаза\ луны:\ +[0-9]{1,3}\ %\ +\(\ ?[0-9]{1,2}\ й\ день\)$ ]] ||
    e2e_fail "the Moon: $(e2e_row 7)"
  [[ $(e2e_columns 11 40 80) =~ ^Местное\ звездное\ время:\ +[0-9]{1,2}:[0-9]{2}:[0-9]{2}$ ]] ||
    e2e_fail "sidereal time: $(e2e_row 11)"
  sunrise=$(e2e_columns 3 55 60)
  sunset=$(e2e_columns 4 55 60)

  # The sky screen of the day: the same sunrise and sunset.
  e2e_keys F2
  e2e_wait_for 'Солнце и Луна'
  [[ $(e2e_columns 4 1 40) =~ Восход:\ +${sunrise# *}$ ]] || e2e_fail "the sky screen's sunrise: $(e2e_row 4), main $sunrise"
  [[ $(e2e_columns 5 1 40) =~ Заход:\ +${sunset# *}$ ]] || e2e_fail "the sky screen's sunset: $(e2e_row 5), main $sunset"
  e2e_keys Escape
  e2e_wait_for 'Местное звездное время'
  e2e_keys Escape
  status=$(e2e_wait_exit)
  e2e_expect_eq "$status" 0 "exit status at $moment"
done

one_shot "2024-12-21 12:00:00" --print --json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); sys.exit(d["ephemeris"] != "precise")' "$E2E_DIR/out" ||
  e2e_fail "--print --json: $(cat "$E2E_DIR/out")"
one_shot "2024-12-21 12:00:00" --sky=2024-12-21 --json
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); sys.exit(d["ephemeris"] != "precise")' "$E2E_DIR/out" ||
  e2e_fail "--sky --json: $(cat "$E2E_DIR/out")"
# The file is read, never changed.
e2e_expect_eq "$(tail -n 1 "$ini")" $'ephemeris=precise\r' "the file's last line"
e2e_note "ok"
