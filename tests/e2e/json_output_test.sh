#!/usr/bin/env bash
# The --json outputs of the built program (--print, --sky, --holidays, mistakes), each validated against
# packaging/astroclock.schema.json and read back for the figures that matter
# at the moments that are hard: the README's, a polar day, a day without
# moonrise, a year before AD 1.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# `name` then the options: the output in $E2E_DIR/NAME.json, which must be
# one line of JSON and nothing on stderr.
json_of() {
  local name=$1
  shift
  e2e_one_shot "$@"
  e2e_expect_eq "$status" 0 "exit status of $*"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "" "stderr of $*"
  mv "$E2E_DIR/out" "$E2E_DIR/$name.json"
  e2e_expect_eq "$(wc -l < "$E2E_DIR/$name.json")" 1 "lines of $*"
}

# A Python expression over the document `d` of NAME.json, and what it must give.
expect_json() {
  local name=$1 expression=$2 expected=$3
  local got
  got=$(python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(($expression))" "$E2E_DIR/$name.json") ||
    e2e_fail "$name.json: cannot read $expression"
  e2e_expect_eq "$got" "$expected" "$name.json: $expression"
}

json_of readme_sky --sky=2002-03-21 --json
json_of moscow_winter --sky=2026-12-26 --json --place=Europe/Moscow
json_of polar_day --sky=2026-06-21 --json --place=68.97,33.08
json_of no_moonrise --sky=2026-11-02 --json --place=Europe/Moscow
json_of before_ad --sky=-0500-03-21 --json --place=Europe/Moscow
json_of southern --sky=2026-06-21 --json --place=Antarctica/McMurdo
json_of holidays_2002 --holidays=2002 --json
json_of print_readme --print --json --at='2002-03-21 21:30:17'
json_of print_moscow --print --json --at='2026-12-26 08:00' --place=Europe/Moscow
json_of print_polar --print --json --at='2026-06-21 12:00' --place=68.97,33.08
json_of print_before_ad --print --json --at='-0500-03-21 12:00'
json_of holidays_1582 --holidays=1582 --json
json_of holidays_0 --holidays=0 --json
json_of holidays_32768 --holidays=32768 --json
# The same outputs under ephemeris=precise, a day of one crossing included.
precise="$E2E_DIR/precise.ini"
e2e_precise_configuration "$precise"
json_of precise_sky --sky=2002-03-21 --json --config="$precise"
sed -e 's/^latitude=[^ ]*/latitude=+70/' -e 's/^longitude=[^ ]*/longitude=+0/' -e 's/^timezone=[^ ]*/timezone=+0/' \
  -e 's/^dst=yes/dst=no/' "$precise" > "$E2E_DIR/precise70.ini"
json_of precise_sunset_only --sky=2024-07-26 --json --config="$E2E_DIR/precise70.ini"
json_of precise_polar_day --sky=2026-06-21 --json --config="$precise" --place=68.97,33.08
json_of precise_print --print --json --at='2002-03-21 21:30:17' --config="$precise"
json_of precise_print_before_ad --print --json --at='-0500-03-21 12:00' --config="$precise"

# A mistake: the line for the user as ever, then the same as JSON, exit 2.
mistake=1
for arguments in "--json" "--json --nope" "--sky=2002-02-30 --json" "--json --print --color" "--holidays=-1 --js" \
  "--sky --json --place=Moskva" "--json --sky --config=$E2E_DIR/home"; do
  read -r -a words <<< "$arguments"
  e2e_one_shot "${words[@]}"
  e2e_expect_eq "$status" 2 "exit status of $arguments"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "stdout of $arguments"
  e2e_expect_eq "$(wc -l < "$E2E_DIR/err")" 2 "lines on stderr of $arguments"
  line=$(sed -n 1p "$E2E_DIR/err")
  sed -n 2p "$E2E_DIR/err" > "$E2E_DIR/mistake_$mistake.json"
  expect_json "mistake_$mistake" '"astroclock: " + d["error"] + "; справка: astroclock --help"' "$line"
  mistake=$((mistake + 1))
done

e2e_expect_schema "$E2E_DIR"/*.json

expect_json readme_sky 'd["ephemeris"]' classic
expect_json print_readme 'd["ephemeris"]' classic
expect_json precise_sky 'd["ephemeris"]' precise
expect_json precise_print 'd["ephemeris"]' precise
expect_json precise_sunset_only 'd["sky"]["sun"]["sunrise"], d["sky"]["sun"]["sunrise_missing"], d["sky"]["sun"]["polar"]' \
  "(None, 'not_this_day', None)"
expect_json precise_polar_day 'd["sky"]["sun"]["sunrise_missing"], d["sky"]["sun"]["polar"]' "('polar_day', 'day')"

# The README's sky screen at the default place: sunrise 6:56, sunset 19:05.
expect_json readme_sky 'd["sky"]["sun"]["sunrise"][:16], d["sky"]["sun"]["sunset"][:16]' \
  "('2002-03-21T06:56', '2002-03-21T19:05')"
expect_json readme_sky 'd["program"], d["place"]["town"], d["sky"]["calendar"]' "('astroclock', 'Зареск', 'gregorian')"
expect_json moscow_winter 'd["sky"]["sun"]["sunrise"], d["place"]["zone"]' \
  "('2026-12-26T08:59:10+03:00', 'Europe/Moscow')"
expect_json polar_day 'd["sky"]["sun"]["sunrise"], d["sky"]["sun"]["sunrise_missing"], d["sky"]["sun"]["polar"]' \
  "(None, 'polar_day', 'day')"
expect_json polar_day 'd["sky"]["sun"]["civil_twilight"]' \
  "{'begin': None, 'end': None, 'begin_missing': 'sun_stays_above', 'end_missing': 'sun_stays_above'}"
expect_json no_moonrise 'd["sky"]["moon"]["rise"], d["sky"]["moon"]["rise_missing"], d["sky"]["moon"]["set"] is None' \
  "(None, 'not_this_day', False)"
expect_json southern 'd["sky"]["sun"]["polar"], d["sky"]["sun"]["sunset_missing"]' "('night', 'polar_night')"
expect_json before_ad 'd["sky"]["date"], d["sky"]["calendar"], d["sky"]["seasons"][0]["season"]' \
  "('-0500-03-21', 'julian', 'march_equinox')"
expect_json holidays_2002 'd["feasts"][7]["feast"], d["feasts"][7]["date"], d["western_easter"]' \
  "('easter', '2002-05-05', '2002-03-31')"
expect_json holidays_0 'd["feasts"][0]["date"], d["western_easter"], d["western_easter_missing"]' \
  "('-0001-12-25', None, 'before_gregorian_calendar')"
expect_json holidays_32768 'd["feasts"][7]["date"]' "+32768-11-24"
expect_json print_readme 'd["clock"]["local"], d["clock"]["ut"], d["sun"]["sunrise"][:16]' \
  "('2002-03-21T21:30:17+10:00', '2002-03-21T11:30:17Z', '2002-03-21T06:56')"
expect_json print_moscow 'd["place"]["zone"], d["sun"]["sunrise"][:16]' "('Europe/Moscow', '2026-12-26T08:59')"
expect_json print_polar 'd["sun"]["sunrise"], d["sun"]["sunrise_missing"]' "(None, 'polar_day')"
# The local mean time of the zone's first years, to the second.
expect_json before_ad 'd["sky"]["moon"]["rise"]' "-0500-03-21T23:56:31+02:30:17"
