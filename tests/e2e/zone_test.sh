#!/usr/bin/env bash
# The clock on a zone of the system's time-zone database.  A computer kept
# on UTC whose file names America/New_York shows New York's time, the UT
# line the instant itself, Moscow as Moscow keeps it and New York's standard
# offset on row 1, Monrovia's mean time of 1970 in hours and minutes, the
# default town on Etc/UTC the sunrise and sunset of its clock's date, and
# zoneinfo=system the POSIX rule of TZ (JST-9).  A
# misspelt zone says so and leaves the file's timezone in force; a file
# without a zone on a computer in another zone says so, and names the line
# to add.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
ini="$E2E_DIR/bin/astroclock.ini"

printf 'v.2.193\r\nlatitude=+40.7128\r\nlongitude=-74.0060\r\ntimezone=+10\r\ntown=Нью-Йорк.\r\nzoneinfo=America/New_York ;the place\r\n' > "$ini"
e2e_start --frozen "2025-07-01 16:00:00" --env TZ=UTC
e2e_wait_for 'Местное звездное время'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 40°42' Долгота: - 74°00' Час. пояс: UT-5 (Нью-Йорк)" "row 1 of New York"
e2e_expect_eq "$(e2e_columns 3 13 23)" " 1 июл 2025" "New York's date"
e2e_expect_eq "$(e2e_columns 5 5 28)" "   █ ▀▀▀█      █▀▀█ █▀▀█" "the big clock at 12:00"
e2e_expect_eq "$(e2e_columns 11 2 34)" "Московское:  1 июл 2025  19:00:00" "Moscow at UT+3"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025  16:00:00" "Universal Time, the instant"
e2e_expect_eq "$(e2e_row 25 | sed 's/^ *//; s/ *$//')" "<F1> - помощь, <P> - праздники, <Esc> - выход" \
  "no notice"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status in New York"
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages: $(e2e_stderr)"

# An offset of old: -0:44:30 is shown as -0:44, and the town stays on row 1.
printf 'v.2.193\r\nlatitude=+6.3\r\nlongitude=-10.8\r\ntown=Монровия.\r\nzoneinfo=Africa/Monrovia\r\n' |
  iconv -f UTF-8 -t CP866 > "$ini"
"$E2E_BINARY" --print --at='1970-06-01 11:15:30' > "$E2E_DIR/out" 2> "$E2E_DIR/err" < /dev/null
e2e_expect_eq "$?" 0 "exit status of --print in Monrovia"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" \
  "Широта: + 6°18' Долгота: - 10°48' Час. пояс: UT-0:44 (Монровия)" "row 1 of Monrovia in 1970"
e2e_expect_eq "$(sed -n 12p "$E2E_DIR/out" | sed 's/^ *//')" "Всемирное:  1 июн 1970  12:00:00" \
  "Universal Time in Monrovia"
rm -f "$E2E_DIR/out" "$E2E_DIR/err"

# The default town told on UT+0, 9.1 hours behind its mean time: the sunrise
# and sunset of the clock's own date (19:35, not - 4:24), on both screens.
printf 'v.2.193\r\nlatitude=+50.21511111111\r\nlongitude=+136.8953055556\r\ntimezone=+10\r\ntown=Зареск.\r\ndst=yes\r\nzoneinfo=Etc/UTC\r\n' |
  iconv -f UTF-8 -t CP866 > "$ini"
"$E2E_BINARY" --print --at='2026-04-28 21:00' > "$E2E_DIR/out" 2> "$E2E_DIR/err" < /dev/null
e2e_expect_eq "$?" 0 "exit status of --print on Etc/UTC"
e2e_expect_eq "$(sed -n 3,4p "$E2E_DIR/out" | sed 's/^.*\(Восход\|Заход\)/\1/; s/ *$//')" \
  "$(printf 'Восход солнца:  19:35\nЗаход солнца:   10:06')" "the default town's sunrise and sunset on UT+0"
"$E2E_BINARY" --sky=2026-04-28 > "$E2E_DIR/out" 2> "$E2E_DIR/err" < /dev/null
e2e_expect_eq "$?" 0 "exit status of --sky on Etc/UTC"
e2e_expect_eq "$(sed -n '4,5p; 7p' "$E2E_DIR/out" | sed 's/  */ /g')" \
  "$(printf ' Восход: 19:35\n Заход: 10:06\n Долгота дня: 14 ч 31 мин')" "the sky screen agrees"
rm -f "$E2E_DIR/out" "$E2E_DIR/err"

# Misspelt: the notice, and the clock on the file's timezone (-5, no summer time).
printf 'v.2.193\r\nlatitude=+40.7128\r\nlongitude=-74.0060\r\ntimezone=-5\r\ndst=no\r\ntown=NY.\r\nzoneinfo=America/New_Yrok\r\n' > "$ini"
e2e_start --frozen "2025-07-01 16:00:00" --env TZ=UTC
e2e_wait_for 'Нет пояса America/New_Yrok: время по timezone и dst'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 40°42' Долгота: - 74°00' Час. пояс: UT-5 (NY)" "row 1 on the file's timezone"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025  21:00:00" \
  "the computer's clock read as the file's zone"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status with a misspelt zone"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $ini: нет пояса America/New_Yrok в базе часовых поясов, время по timezone и dst" \
  "stderr at exit"

# zoneinfo=system on a computer whose TZ is a POSIX rule: the rule's time,
# its standard offset on row 1, no notice.
printf 'v.2.193\r\nlatitude=+35.6895\r\nlongitude=+139.6917\r\ntimezone=+3\r\ndst=no\r\ntown=Токио.\r\nzoneinfo=system\r\n' |
  iconv -f UTF-8 -t CP866 > "$ini"
e2e_start --frozen "2025-07-01 21:00:00" --env TZ=JST-9
e2e_wait_for 'Местное звездное время'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 35°41' Долгота: + 139°41' Час. пояс: UT+9 (Токио)" "row 1 on TZ=JST-9"
e2e_expect_eq "$(e2e_columns 5 5 28)" "▀▀▀█    █      █▀▀█ █▀▀█" "the big clock at 21:00"
e2e_expect_eq "$(e2e_columns 11 2 34)" "Московское:  1 июл 2025  15:00:00" "Moscow on TZ=JST-9"
e2e_expect_eq "$(e2e_columns 12 3 34)" "Всемирное:  1 июл 2025  12:00:00" "Universal Time on TZ=JST-9"
e2e_expect_eq "$(e2e_row 25 | sed 's/^ *//; s/ *$//')" "<F1> - помощь, <P> - праздники, <Esc> - выход" \
  "no notice on TZ=JST-9"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status on TZ=JST-9"
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages on TZ=JST-9: $(e2e_stderr)"

# A rule with summer time: New York's, in July UT-4 on the clock, UT-5 on row 1.
TZ='EST5EDT,M3.2.0,M11.1.0' "$E2E_BINARY" --print --at='2025-07-01 12:00' > "$E2E_DIR/out" 2> "$E2E_DIR/err" < /dev/null
e2e_expect_eq "$?" 0 "exit status of --print on a rule with summer time"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^.*Час/Час/; s/ *$//')" "Час. пояс: UT-5 (Токио)" \
  "row 1 on the rule's standard offset"
e2e_expect_eq "$(sed -n 12p "$E2E_DIR/out" | sed 's/^ *//')" "Всемирное:  1 июл 2025  16:00:00" \
  "Universal Time in the rule's summer time"
rm -f "$E2E_DIR/out" "$E2E_DIR/err"

# A rule that is none: the notice of a zone that does not load, and the
# file's timezone (+3, no summer time).
e2e_start --frozen "2025-07-01 21:00:00" --env 'TZ=JST-9,'
e2e_wait_for 'Нет пояса system: время по timezone и dst'
e2e_expect_eq "$(e2e_row 1 | sed 's/^.*Час/Час/; s/ *$//')" "Час. пояс: UT+3 (Токио)" "row 1 on the file's timezone"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status on a TZ that is no rule"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $ini: нет пояса system в базе часовых поясов, время по timezone и dst" \
  "stderr at exit on a TZ that is no rule"

# No zone in the file, the computer on UTC: the UT+10 of the default file
# that an earlier version wrote differs.
e2e_classic_configuration "$ini" "$E2E_BINARY"
e2e_start --frozen "2002-03-21 21:30:17" --env TZ=UTC
e2e_wait_for 'Пояс компьютера UT\+0, файла UT\+10: добавьте строку zoneinfo=\.\.\.'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status on a computer kept on UTC"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Пояс компьютера UT+0 не совпадает с UT+10 файла настроек $ini: добавьте в него строку zoneinfo= с поясом места из базы часовых поясов (например zoneinfo=Europe/Moscow) или задайте свое место: astroclock --place=Город --save" \
  "stderr at exit"

# The computer in Moscow's zone: the notice names the line that would mend it.
e2e_start --frozen "2002-03-21 21:30:17" --env TZ=Europe/Moscow
e2e_wait_for 'Компьютер UT\+3, файл UT\+10: добавьте zoneinfo=Europe/Moscow'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status on a computer in Moscow"
e2e_stderr | grep -q "$ini: добавьте в него строку zoneinfo=Europe/Moscow," ||
  e2e_fail "stderr in Moscow: $(e2e_stderr)"
grep -q zoneinfo "$ini" && e2e_fail "the file was changed: $(cat "$ini")"
echo "PASS"
