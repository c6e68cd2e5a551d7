#!/usr/bin/env bash
# The table of days of the built program (--sky=FROM --days=N): a leap
# year's lines in 80 columns, a day of it against the sky screen of that
# date (--sky=DATE), its JSON array validated against the schema and its
# element against the single --sky --json; a polar place with its polar day
# and night; a year before AD 1; --place, --town, --at and --config with it;
# the mistakes, told as JSON too with --json.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# NAME then the options: the output into $E2E_DIR/NAME, stderr empty and
# status 0.
output_of() {
  local name=$1
  shift
  e2e_one_shot "$@"
  e2e_expect_eq "$status" 0 "exit status of $*"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "" "stderr of $*"
  mv "$E2E_DIR/out" "$E2E_DIR/$name"
}

# -- the README's week ---------------------------------------------------------
readme_table=$(e2e_readme_block '### The table of days')
[ -n "$readme_table" ] || e2e_fail "no table of days in the README"
output_of readme --sky=2002-03-18 --days=8
if [ "$(cat "$E2E_DIR/readme")" != "$readme_table" ]; then
  diff <(echo "$readme_table") "$E2E_DIR/readme" >&2
  e2e_fail "--sky=2002-03-18 --days=8 is not the README's table"
fi

# -- a leap year ---------------------------------------------------------------
output_of year_classic --sky=2024-01-01 --days=366
e2e_expect_eq "$(wc -l < "$E2E_DIR/year_classic")" 372 "lines of a leap year's table (6 of the header)"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/year_classic")" "  Солнце и Луна:  1 янв 2024 - 31 дек 2024, Зареск" "the title"
e2e_expect_eq "$(sed -n 7p "$E2E_DIR/year_classic" | cut -c1-5),$(tail -n 1 "$E2E_DIR/year_classic" | cut -c1-5)" \
  "01.01,31.12" "the first and the last day"
widest=$(python3 -c 'import sys; print(max(len(l.rstrip("\n")) for l in open(sys.argv[1], encoding="utf-8")))' \
  "$E2E_DIR/year_classic")
[ "$widest" -le 80 ] || e2e_fail "a line of the table is $widest columns wide"

# 15 July 2024 (the 197th day) against the sky screen of that date: each
# figure of the line is the one the screen shows, by both computations.
# The classic year is the table above.
precise_ini=$E2E_DIR/precise.ini
e2e_precise_configuration "$precise_ini"
output_of year_precise --sky=2024-01-01 --days=366 --config="$precise_ini"
for setting in classic precise; do
  config=()
  [ "$setting" = precise ] && config=(--config="$precise_ini")
  output_of "july_$setting" --sky=2024-07-15 "${config[@]}"
  python3 - "$E2E_DIR/year_$setting" "$E2E_DIR/july_$setting" > "$E2E_DIR/compare" 2>&1 <<'PY' ||
import sys
line = open(sys.argv[1], encoding="utf-8").read().splitlines()[6 + 196]
rows = open(sys.argv[2], encoding="utf-8").read().splitlines()
value = lambda row: rows[row - 1][27:]           # the value column of a row
clock = lambda text: text[1:6]                   # " hh:mm" without its sign position
twilight = lambda row: clock(value(row)) + "-" + clock(value(row)[8:])
length = value(7).split()                        # "12", "ч", "13", "мин"
expected = {
    "date": ("15.07", line[0:5]),
    "sunrise": (value(4), line[5:11]),
    "sunset": (value(5), line[11:17]),
    "length": ("%2d:%s" % (int(length[0]), length[2]), line[18:23]),
    "civil": (twilight(8), line[24:35]),
    "nautical": (twilight(9), line[36:47]),
    "astronomical": (twilight(10), line[48:59]),
    "moonrise": (clock(value(12)), line[60:65]),
    "moonset": (clock(value(13)), line[66:71]),
    "phase": (value(14).split()[0], line[72:75].strip()),
}
wrong = ["%s: screen %r, table %r" % (k, a, b) for k, (a, b) in expected.items() if a != b]
print("; ".join(wrong))
sys.exit(1 if wrong else 0)
PY
    e2e_fail "15 July, $setting: $(cat "$E2E_DIR/compare")"
done
e2e_expect_eq "$(cmp -s "$E2E_DIR/year_classic" "$E2E_DIR/year_precise" && echo same)" "" \
  "the precise table differs from the classic one"

# The same year as JSON: one day a line, as the schema says, each element
# the single --sky --json of its day.
output_of year.json --sky=2024-01-01 --days=366 --json
e2e_expect_eq "$(wc -l < "$E2E_DIR/year.json")" 366 "lines of the year's JSON"
output_of july.json --sky=2024-07-15 --json
python3 -c 'import json, sys
table = json.load(open(sys.argv[1]))
single = json.load(open(sys.argv[2]))
assert len(table) == 366, len(table)
assert [d["sky"]["date"] for d in table[:2]] == ["2024-01-01", "2024-01-02"], table[0]["sky"]["date"]
assert table[196] == single, "15 July differs"' "$E2E_DIR/year.json" "$E2E_DIR/july.json" 2> "$E2E_DIR/compare" ||
  e2e_fail "the year's JSON: $(tail -n 1 "$E2E_DIR/compare")"

# -- a polar place, a year before AD 1, the options that go with --sky --------
output_of polar --sky=2026-01-01 --days=365 --place=Arctic/Longyearbyen
output_of polar.json --sky=2026-01-01 --days=365 --place=Arctic/Longyearbyen --json
e2e_expect_eq "$(grep -c '^21\.06   полярный день ' "$E2E_DIR/polar")" 1 "the polar day on 21 June"
e2e_expect_eq "$(grep -c '^21\.12   полярная ночь ' "$E2E_DIR/polar")" 1 "the polar night on 21 December"
expect_polar=$(python3 -c 'import json, sys
table = json.load(open(sys.argv[1]))
polar = [d["sky"]["sun"]["polar"] for d in table]
print(polar[171], polar[354], table[0]["place"]["zone"], polar.count("day") > 100, polar.count("night") > 80)' \
  "$E2E_DIR/polar.json")
e2e_expect_eq "$expect_polar" "day night Arctic/Longyearbyen True True" "the polar year's JSON"
# The table's polar days are the JSON's.
e2e_expect_eq "$(grep -c 'полярный день' "$E2E_DIR/polar")" \
  "$(python3 -c 'import json,sys; print(sum(d["sky"]["sun"]["polar"] == "day" for d in json.load(open(sys.argv[1]))))' \
    "$E2E_DIR/polar.json")" "polar days in the text and the JSON"

output_of before_ad --sky=-0500-01-01 --days=366
output_of before_ad.json --sky=-0500-01-01 --days=366 --json
e2e_expect_eq "$(head -n 1 "$E2E_DIR/before_ad")" "  Солнце и Луна:  1 янв 501 до н.э. - 31 дек 501 до н.э., Зареск" \
  "the title of 501 BC"
e2e_expect_eq "$(sed -n '66p' "$E2E_DIR/before_ad" | cut -c1-5)" "29.02" "501 BC is a Julian leap year"
e2e_expect_eq "$(python3 -c 'import json,sys; t=json.load(open(sys.argv[1])); print(t[0]["sky"]["date"], t[-1]["sky"]["calendar"])' \
  "$E2E_DIR/before_ad.json")" "-0500-01-01 julian" "the JSON of 501 BC"

output_of town --sky=2024-03-20 --days=2 --place=Europe/Moscow --town=Столица
e2e_expect_eq "$(head -n 1 "$E2E_DIR/town")" "  Солнце и Луна: 20 мар 2024 - 21 мар 2024, Столица" "--place and --town"
e2e_expect_eq "$(sed -n 2p "$E2E_DIR/town")" "  широта + 55°45', долгота + 37°37'; время местное" "--place's coordinates"
output_of at --sky --days=3 --at='2002-03-21 12:00'
# The README's sky screen of that day: sunrise 6:56, sunset 19:05, civil twilight 6:22 to 19:38.
e2e_expect_eq "$(sed -n '1p;7p' "$E2E_DIR/at" | sed 's/^\(21.03 .\{29\}\).*/\1/')" \
  "$(printf '%s\n' '  Солнце и Луна: 21 мар 2002 - 23 мар 2002, Зареск' '21.03  6:56 19:05 12:09  6:22-19:38')" \
  "--at's date starts the table"
printf 'v.%s\r\nlatitude=+55.75\r\nlongitude=+37.62\r\ntimezone=+3\r\ntown=Moskva.\r\ndst=no\r\n' \
  "$(e2e_program_version)" > "$E2E_DIR/moscow.ini"
output_of config --sky=2002-03-21 --days=1 --config="$E2E_DIR/moscow.ini"
e2e_expect_eq "$(sed -n '1p;7p' "$E2E_DIR/config")" \
  "$(printf '%s\n' '  Солнце и Луна: 21 мар 2002, Moskva' '21.03  6:31 18:44 12:13  5:53-19:21  5:09-20:05  4:22-20:52  9:20  2:05  42')" \
  "--config's place"

e2e_expect_schema "$E2E_DIR"/*.json

# -- mistakes ------------------------------------------------------------------
# The line for the user as ever, exit 2; with --json the same as JSON too.
mistakes=(
  "--sky=2024-01-01 --days=367|число дней «367» для --days вне 1..366 (с --json - до 36525)"
  "--sky --days=0|число дней «0» для --days вне 1..366 (с --json - до 36525)"
  "--sky --days=x|число дней «x» для --days не целое число"
  "--days=7|--days действует только вместе с --sky"
  "--print --days=7|--days действует только вместе с --sky"
  "--sky=32768-09-20 --days=5|последний день таблицы (--days=5 с 32768-09-20) вне календаря (последний день - 22 сентября 32768 г.)"
  "--json --sky --days=36526|число дней «36526» для --days вне 1..36525"
  "--holidays --days=7 --json|--days действует только вместе с --sky"
  "--sky=32768-09-20 --days=5 --json|последний день таблицы (--days=5 с 32768-09-20) вне календаря (последний день - 22 сентября 32768 г.)"
)
mistake=1
for row in "${mistakes[@]}"; do
  arguments=${row%%|*} problem=${row#*|}
  read -r -a words <<< "$arguments"
  e2e_one_shot "${words[@]}"
  e2e_expect_eq "$status" 2 "exit status of $arguments"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "stdout of $arguments"
  e2e_expect_eq "$(sed -n 1p "$E2E_DIR/err")" "astroclock: $problem; справка: astroclock --help" "stderr of $arguments"
  if [[ $arguments == *--json* ]]; then
    sed -n 2p "$E2E_DIR/err" > "$E2E_DIR/mistake_$mistake.json"
    e2e_expect_eq "$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["error"])' "$E2E_DIR/mistake_$mistake.json")" \
      "$problem" "the JSON of $arguments"
    e2e_expect_schema "$E2E_DIR/mistake_$mistake.json"
    mistake=$((mistake + 1))
  else
    e2e_expect_eq "$(wc -l < "$E2E_DIR/err")" 1 "lines on stderr of $arguments"
  fi
done

e2e_expect_eq "$(ls -A "$E2E_DIR/home")" "" "nothing written in the user's folder"
echo "PASS"
