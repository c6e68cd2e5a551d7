#!/usr/bin/env bash
# Hand-edited configuration files as users write them.  A value out of its
# range keeps the key's default: the key line names it for about ten
# seconds, stderr once more at exit, and the program runs on (a latitude of
# hundreds of digits once stopped it after two seconds).  A file with
# CR-only line ends is read line by line.  A copy of the program named like
# its own configuration file runs on the defaults and leaves itself alone.
# A file of another version is kept as the backup, with a notice.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
ini="$E2E_DIR/bin/astroclock.ini"
default_row1="         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)"

# latitude=95, with the clock running so that the notice can expire.
printf 'v.2.193\r\nlatitude=95     ;x\r\ntown=Зареск.\r\n' > "$ini"
e2e_start --from "2002-03-21 21:30:17"
e2e_wait_for 'latitude=95 вне -90\.\.\+90: взято значение по умолчанию'
e2e_expect_eq "$(e2e_row 25 | sed 's/ *$//')" \
  "                latitude=95 вне -90..+90: взято значение по умолчанию" "the notice on the key line"
e2e_expect_eq "$(e2e_row 1 | sed 's/ *$//')" "$default_row1" "row 1 with the default latitude"
e2e_wait_for 'Восход солнца:   6:56'
started=$(date +%s)
e2e_wait_for '<F1> - помощь, <P> - праздники, <Esc> - выход' 20
shown=$(( $(date +%s) - started ))
[ "$shown" -ge 7 ] || e2e_fail "the notice stood for only about $shown s"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $ini: latitude=95 вне -90..+90, взято значение по умолчанию +50.21511111111." \
  "stderr at exit"
e2e_expect_modes_restored

# Four hundred digits: the program runs on past the moment it used to stop.
printf 'v.2.193\r\nlatitude=%s\r\n' "$(printf '9%.0s' $(seq 400))" > "$ini"
e2e_start --from "2002-03-21 21:30:17"
e2e_wait_for 'latitude=99999999\.\.\. слишком велико: взято значение по умолчанию'
sleep 3
e2e_running || e2e_fail "the program ended on a latitude of 400 digits"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after a latitude of 400 digits"
e2e_stderr | grep -q '^Файл настроек .*: latitude=9\{37\}\.\.\. слишком велико, взято значение по умолчанию' ||
  e2e_fail "stderr lacks the latitude: $(e2e_stderr)"

# CR-only line ends.
printf 'v.2.193\rlatitude=+55.75\rlongitude=+37.6166666667\rtimezone=+3\rtown=Moscow.\rdst=no\r' > "$ini"
# A computer kept in Moscow's zone, as the file says.
e2e_start --frozen "2002-03-21 21:30:17" --env TZ=Europe/Moscow
e2e_wait_for 'Местное звездное время'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 55°45' Долгота: + 37°37' Час. пояс: UT+3 (Moscow)" "row 1 of a file with CR line ends"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after the CR file"
[ -s "$E2E_DIR/stderr" ] && e2e_fail "unexpected messages: $(e2e_stderr)"

# A sparse file of 4 GB: the start of it is read, the clock comes up at
# once and says so.
printf 'v.2.193\r\nlatitude=+55.75\r\n' > "$ini"
truncate -s 4G "$ini"
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'Файл настроек длиннее 64 КБ: прочитано только начало'
e2e_expect_eq "$(e2e_row 1 | sed 's/^ *//; s/ *$//')" \
  "Широта: + 55°45' Долгота: + 136°53' Час. пояс: UT+10 ()" "row 1 from the start of a huge file"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after a huge file"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $ini длиннее 64 КБ: прочитаны первые 64 КБ, остальное пропущено." "stderr after a huge file"
rm -f "$ini"

# A hand-written file without the signature line is of another version:
# kept as the backup, and the program says so.
printf 'latitude=+55.75\ntown=Москва.\n' > "$ini"
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'Настройки по умолчанию: файл другой версии - в astroclock\.old'
e2e_expect_eq "$(e2e_row 1 | sed 's/ *$//')" "$default_row1" "row 1 after a file of another version"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status after a file of another version"
e2e_expect_eq "$(cat "$E2E_DIR/bin/astroclock.old")" "$(printf 'latitude=+55.75\ntown=Москва.')" \
  "the user's file kept as the backup"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $ini другой версии сохранен как $E2E_DIR/bin/astroclock.old. Программа работает с настройками по умолчанию." \
  "stderr after a file of another version"

# cp astroclock clock.ini && ./clock.ini
cp "$E2E_BINARY" "$E2E_DIR/bin/clock.ini"
e2e_start --frozen "2002-03-21 21:30:17" --program "$E2E_DIR/bin/clock.ini"
e2e_wait_for 'Настройки по умолчанию: файл не тронут, это сама программа'
e2e_expect_eq "$(e2e_row 1 | sed 's/ *$//')" "$default_row1" "row 1 of the copy named clock.ini"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the copy named clock.ini"
cmp -s "$E2E_BINARY" "$E2E_DIR/bin/clock.ini" || e2e_fail "the program named clock.ini was changed"
[ -e "$E2E_DIR/bin/clock.old" ] && e2e_fail "the program named clock.ini was set aside as clock.old"
e2e_expect_eq "$(e2e_stderr | grep -v '^$')" \
  "Файл настроек $E2E_DIR/bin/clock.ini - это сама программа, он не тронут. Программа работает с настройками по умолчанию." \
  "stderr of the copy named clock.ini"
echo "PASS"
