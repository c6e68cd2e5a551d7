#!/usr/bin/env bash
# The first start, with no configuration file: a computer in a town's zone
# gets that town, its zone and its standard offset; a computer on UTC gets
# the default town in its own zone, with the clock, UT and Moscow right all
# the same, and a hint on the key line for setting one's own place.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" --first-start
ini="$E2E_DIR/bin/astroclock.ini"
[ -r /usr/share/zoneinfo/zone1970.tab ] || { echo "SKIP: no zone tables"; exit 0; }

# The computer's clock at 2025-07-01 09:00:00 UTC, shown in its own zone.
e2e_start --frozen "2025-07-01 16:00:00" --env TZ=Asia/Novosibirsk
e2e_wait_for 'Местное звездное время'
row1=$(e2e_row 1 | sed 's/^ *//; s/ *$//')
case $row1 in
  "Широта: + 55°0"?"' Долгота: + 82°5"?"' Час. пояс: UT+7 (Новосибирск)") ;;
  *) e2e_fail "row 1 in Novosibirsk: $row1" ;;
esac
e2e_expect_eq "$(e2e_columns 11 2 34)" "Московское:  1 июл 2025  12:00:00" "Moscow in Novosibirsk"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025   9:00:00" "Universal Time in Novosibirsk"
e2e_expect_eq "$(e2e_row 25 | sed 's/^ *//; s/ *$//')" "<F1> - помощь, <P> - праздники, <Esc> - выход" \
  "no notice in Novosibirsk"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status in Novosibirsk"
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages in Novosibirsk: $(e2e_stderr)"
grep -q $'^zoneinfo=Asia/Novosibirsk' "$ini" || e2e_fail "no zoneinfo line: $(cat "$ini")"
grep -q '^ephemeris=precise ' "$ini" || e2e_fail "a new file is not precise: $(cat "$ini")"
grep -q $'^dst=no' "$ini" || e2e_fail "Novosibirsk keeps no summer time: $(cat "$ini")"
head -n 1 "$ini" | grep -q '^v\.' || e2e_fail "the signature line is gone"

# New York in summer: the standard offset, the clock four hours behind UT.
# Before the first start --print shows what that start will write, and
# writes nothing itself.  The computer is in New York for it too.
rm -f "$ini"
e2e_one_shot --env TZ=America/New_York --print --json --at='2025-07-01 08:00'
printed_before=$(cat "$E2E_DIR/out")
[ -e "$ini" ] && e2e_fail "--print wrote the file: $(cat "$ini")"
case $printed_before in
  *'"town":"Нью-Йорк","zone":"America/New_York"'*'"ephemeris":"precise"'*) ;;
  *) e2e_fail "--print before the first start: $printed_before" ;;
esac
e2e_start --frozen "2025-07-01 12:00:00" --env TZ=America/New_York
e2e_wait_for 'Местное звездное время'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 40°42' Долгота: - 74°00' Час. пояс: UT-5 (Нью-Йорк)" "row 1 in New York"
e2e_expect_eq "$(e2e_columns 5 5 28)" "   █ ▀▀▀█      █▀▀█ █▀▀█" "the big clock at 12:00"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025  16:00:00" "Universal Time in New York"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status in New York"
grep -q '^dst=yes' "$ini" || e2e_fail "New York keeps summer time: $(cat "$ini")"
grep -q '^zoneinfo=America/New_York' "$ini" || e2e_fail "no zoneinfo line: $(cat "$ini")"
e2e_one_shot --env TZ=America/New_York --print --json --at='2025-07-01 08:00'
e2e_expect_eq "$(cat "$E2E_DIR/out")" "$printed_before" \
  "--print before and after the first start"

# UTC: the default town at UT+10, the UT line the instant itself.
rm -f "$ini"
e2e_start --frozen "2025-07-01 16:00:00" --env TZ=UTC
e2e_wait_for 'Свое место: astroclock --place=Город --save'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)" "row 1 on UTC"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025  16:00:00" "Universal Time on UTC"
e2e_expect_eq "$(e2e_columns 11 2 34)" "Московское:  1 июл 2025  19:00:00" "Moscow on UTC"
e2e_expect_eq "$(e2e_columns 3 13 23)" " 2 июл 2025" "the default town's date, ten hours ahead"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status on UTC"
e2e_stderr | grep -q 'astroclock --place=Город --save' || e2e_fail "no hint on stderr: $(e2e_stderr)"
grep -q '^zoneinfo=Asia/Vladivostok' "$ini" || e2e_fail "no zoneinfo line: $(cat "$ini")"
grep -q '^ephemeris=precise ' "$ini" || e2e_fail "a new file is not precise: $(cat "$ini")"

# The next start has its file, and says nothing.
e2e_start --frozen "2025-07-01 16:00:00" --env TZ=UTC
e2e_wait_for '<F1> - помощь'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the next start"
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages at the next start: $(e2e_stderr)"
echo "PASS"
