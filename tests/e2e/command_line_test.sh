#!/usr/bin/env bash
# The options of the built program.  --help and --version answer on
# standard output; --holidays and --print print their screens as text
# without any terminal (TERM unset, standard output a pipe, standard input
# /dev/null) and write nothing; a mistake ends the program with status 2
# and one line on stderr, before anything is started or written, in a
# terminal too; --config takes a file whose path has blanks and Cyrillic
# letters.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" --first-start
home=$E2E_DIR/home
config_folder=$home/.config/astroclock

# Nothing but the program in its folder, nothing in the user's folder.
expect_nothing_written() {
  e2e_expect_eq "$(ls -A "$E2E_DIR/bin")" "astroclock" "the program's folder, $1"
  e2e_expect_eq "$(ls -A "$home")" "" "the user's folder, $1"
}

# -- --help, --version ---------------------------------------------------------
for option in --help -h; do
  e2e_one_shot "$option"
  e2e_expect_eq "$status" 0 "exit status of $option"
  e2e_expect_eq "$(head -n 1 "$E2E_DIR/out")" "Использование: astroclock [ПАРАМЕТР]..." "$option's first line"
  for name in --help --version --config= --print --color --holidays --sky --days= --at= --place= --town= --save UTF-8; do
    grep -qF -- "$name" "$E2E_DIR/out" || e2e_fail "$option does not name $name"
  done
  [ -s "$E2E_DIR/err" ] && e2e_fail "$option wrote to stderr: $(cat "$E2E_DIR/err")"
done
# --version in the GNU form, the program's own name whatever a copy is called.
version=$(e2e_version_line | sed 's/^v\.\([^ ]*\) .*/\1/')
expected="astroclock $version
Copyright (C) 2026 the astroclock developers
License MIT: <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
for option in --version -V; do
  e2e_one_shot "$option"
  e2e_expect_eq "$status" 0 "exit status of $option"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "$expected" "$option"
done
cp "$E2E_BINARY" "$E2E_DIR/bin/clock"
E2E_BINARY=$E2E_DIR/bin/clock e2e_one_shot --version
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out")" "astroclock $version" "--version of a copy named clock"
rm -f "$E2E_DIR/bin/clock"
expect_nothing_written "after --help and --version"

# -- --holidays ----------------------------------------------------------------
# The README's listing is the screen's; the text ends with the last feast.
expected=$(e2e_readme_block '### Holidays (P)' | sed '$d' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
[ -n "$expected" ] || e2e_fail "no holidays listing in the README"
e2e_one_shot --holidays=2002
e2e_expect_eq "$status" 0 "exit status of --holidays=2002"
if [ "$(cat "$E2E_DIR/out")" != "$expected" ]; then
  diff <(echo "$expected") "$E2E_DIR/out" >&2
  e2e_fail "--holidays=2002 is not the README's listing"
fi
# This year is the clock's, or --at's.
e2e_one_shot --frozen "2002-06-01 12:00:00" --holidays
e2e_expect_eq "$(cat "$E2E_DIR/out")" "$expected" "--holidays in 2002"
e2e_one_shot --holidays --at "2002-12-31 23:59"
e2e_expect_eq "$(cat "$E2E_DIR/out")" "$expected" "--holidays --at in 2002"
e2e_one_shot --holidays=0
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out")" "  Празднование православных праздников в  1 д.н.э. году" "--holidays=0"
e2e_one_shot --holidays=1583
e2e_expect_eq "$(sed -n 11p "$E2E_DIR/out")" \
  "  Пасха - Светлое Христово Воскресение:     10 апр 1583 10 апр 1583" "--holidays=1583, Easter"
expect_nothing_written "after --holidays"

# -- --print -------------------------------------------------------------------
# Without a file --print shows what the first start would write: on this
# computer, whose zone names no town, the default town in its zone, precise.
e2e_one_shot --print --json --at='2002-03-21 21:30:17'
case $(cat "$E2E_DIR/out") in
  *'"town":"Зареск","zone":"Asia/Vladivostok"'*'"ephemeris":"precise"'*) ;;
  *) e2e_fail "--print without a file: $(cat "$E2E_DIR/out")" ;;
esac
expect_nothing_written "after --print without a file"
# The README's captures are of a file of the earlier default layout, read
# from elsewhere so that nothing is written beside the program.
classic=$E2E_DIR/classic/astroclock.ini
mkdir -p "$E2E_DIR/classic"
e2e_classic_configuration "$classic" "$E2E_BINARY"
expected=$(e2e_readme_block '## The main screen')
[ -n "$expected" ] || e2e_fail "no capture of the main screen in the README"
e2e_one_shot --print --config="$classic" --at='2002-03-21 21:30:17'
e2e_expect_eq "$status" 0 "exit status of --print"
e2e_expect_eq "$(wc -l < "$E2E_DIR/out")" 25 "lines of --print"
if [ "$(cat "$E2E_DIR/out")" != "$expected" ]; then
  diff <(echo "$expected") "$E2E_DIR/out" >&2
  e2e_fail "--print is not the README's capture of the main screen"
fi
grep -q $'\e' "$E2E_DIR/out" && e2e_fail "--print into a pipe has colours"
e2e_one_shot --print --config="$classic" --color=always
grep -q $'\e\[90;40mШирота: + 50°12' "$E2E_DIR/out" || e2e_fail "--color=always lacks the colours of row 1"
e2e_expect_eq "$(sed 's/\x1b\[[0-9;]*m//g' "$E2E_DIR/out")" "$expected" "--print --color=always, its text"
expect_nothing_written "after --print"
# From a terminal into a file: no colours; onto the terminal: colours.
e2e_start --stdout "$E2E_DIR/screen-out" -- --print --config="$classic"
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of --print into a file"
e2e_expect_eq "$(cat "$E2E_DIR/screen-out")" "$expected" "--print into a file"
e2e_start --size 80x30 -- --print --config="$classic"
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of --print on a terminal"
e2e_expect_eq "$(e2e_pane '#{alternate_on}')" 0 "--print takes no terminal over"
e2e_wait_for '^ Московское: 21 мар 2002  14:30:17'
e2e_screen -e | grep -q $'\e\[[0-9;]*mШирота' || e2e_fail "--print on a terminal has no colours"
rm -f "$E2E_DIR/screen-out"
expect_nothing_written "after --print in a terminal"

# -- --sky ---------------------------------------------------------------------
# The README's capture of the sky screen, without its key row.
expected=$(e2e_readme_block '### Sky (F2)' | sed '$d')
[ -n "$expected" ] || e2e_fail "no sky screen in the README"
e2e_one_shot --sky=2002-03-21 --config="$classic"
e2e_expect_eq "$status" 0 "exit status of --sky=2002-03-21"
if [ "$(cat "$E2E_DIR/out")" != "$expected" ]; then
  diff <(echo "$expected") "$E2E_DIR/out" >&2
  e2e_fail "--sky=2002-03-21 is not the README's capture"
fi
# Today is the clock's, or --at's.
e2e_one_shot --sky --config="$classic"
e2e_expect_eq "$(cat "$E2E_DIR/out")" "$expected" "--sky on 21 March 2002"
e2e_one_shot --frozen "2002-01-01 00:00:00" --sky --config="$classic" --at "2002-03-21 23:59"
e2e_expect_eq "$(cat "$E2E_DIR/out")" "$expected" "--sky --at"
e2e_one_shot --sky=-4712-01-01
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out")" "  Солнце и Луна:  1 янв 4713 до н.э., Зареск" "--sky at the calendar's start"
expect_nothing_written "after --sky"

# -- mistakes ------------------------------------------------------------------
mkdir "$E2E_DIR/a folder"
mistakes=(
  "--nope|неизвестный параметр «--nope»"
  "-x|неизвестный параметр «-x»"
  "--config|у параметра --config нет значения"
  "--holidays=-1|год -1: праздники показываются с года 0 (1 г. до н.э.)"
  "--holidays=32769|год 32769 вне календаря (последний год - 32768)"
  "--holidays=1583x|год «1583x» не целое число"
  "--print --at=2002-02-30 12:00|момент «2002-02-30 12:00» для --at: нет такого дня"
  "--at=2002-03-21 12:00|--at действует только вместе с --print, --holidays или --sky"
  "--sky=2002-02-30|дата «2002-02-30» для --sky: нет такого дня"
  "--sky --print|--print и --sky нельзя давать вместе"
  "--print --color=blue|значение «blue» для --color: ожидается auto, always или never"
  "--config=$E2E_DIR/a folder|файл настроек «$E2E_DIR/a folder» - это папка"
  "--config=/proc/self/mem|файл настроек «/proc/self/mem» не читается: ошибка ввода-вывода"
  "--sky=24-01-01|дата «24-01-01» для --sky: ожидается 'ГГГГ-ММ-ДД'"
  "surplus|лишний аргумент «surplus»"
  "--place=Moskva|место «Moskva» для --place не найдено; похожие: Москва (Europe/Moscow), Омск (Asia/Omsk)"
  "--print --place=Novosibirks|место «Novosibirks» для --place не найдено; похожие: Новосибирск (Asia/Novosibirsk)"
  "--save|--save действует только вместе с --place или --town"
  "--place=Asia/Tokyo --save --print|--print и --save нельзя давать вместе"
  "--town=г.Оскол --save|название «г.Оскол» для --town: точка закончила бы его раньше времени"
)
for row in "${mistakes[@]}"; do
  arguments=${row%%|*} problem=${row#*|}
  # The words of a row part at the blanks, but --at's value stays one.
  if [[ $arguments == *--at=* ]]; then
    read -r -a words <<< "${arguments%%--at=*}"
    words+=("--at=${arguments#*--at=}")
  elif [[ $arguments == --config=* ]]; then
    words=("$arguments")
  else
    read -r -a words <<< "$arguments"
  fi
  e2e_one_shot "${words[@]}"
  e2e_expect_eq "$status" 2 "exit status of $arguments"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "astroclock: $problem; справка: astroclock --help" "stderr of $arguments"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "stdout of $arguments"
done
rmdir "$E2E_DIR/a folder"
expect_nothing_written "after the mistakes"

# --at is the place's local time: in Berlin 02:30 on 31 March 2024 never
# came (the clocks went from 02:00 to 03:00), and 02:30 on 27 October came
# twice, first in summer time.
berlin="$E2E_DIR/berlin.ini"
printf 'v.2.193\r\nzoneinfo=Europe/Berlin\r\n' > "$berlin"
skipped="момент «2024-03-31 02:30» для --at: время с 02:00 до 03:00 пропущено при переводе часов в поясе Europe/Berlin"
for output in --print --sky --holidays; do
  e2e_one_shot "$output" --config="$berlin" --at='2024-03-31 02:30'
  e2e_expect_eq "$status" 2 "exit status of $output at a skipped moment"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "astroclock: $skipped; справка: astroclock --help" "stderr of $output at a skipped moment"
  e2e_expect_eq "$(cat "$E2E_DIR/out")" "" "stdout of $output at a skipped moment"
done
e2e_one_shot --print --config="$berlin" --at='2024-10-27 02:30'
e2e_expect_eq "$status" 0 "exit status of --print at a moment that came twice"
e2e_expect_eq "$(sed -n 12p "$E2E_DIR/out" | sed 's/^ *//')" "Всемирное: 27 окт 2024   0:30:00" \
  "a moment that came twice: the first"
rm -f "$berlin"

# In a terminal a mistake starts nothing: no alternate screen, no version line.
e2e_start -- --nope
e2e_expect_eq "$(e2e_wait_exit)" 2 "exit status of --nope in a terminal"
e2e_wait_for '@@exit='
e2e_expect_eq "$(e2e_screen | grep -v '^$')" "@@exit=2@@" "the screen after --nope"
e2e_expect_modes_restored
expect_nothing_written "after --nope in a terminal"

# -- --config ------------------------------------------------------------------
places="$E2E_DIR/Мои места"
mkdir "$places"
chosen="$places/дача у реки.ini"
e2e_start -- --config "$chosen"
e2e_wait_for 'Местное звездное время'
e2e_keys F1
e2e_wait_for 'Исходные данные находятся в файле'
e2e_screen -J | tr -d '\n' | grep -qF -- "$chosen" || e2e_fail "the help screen does not name $chosen"
e2e_keys Escape
e2e_wait_for 'Местное звездное время'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status with --config"
e2e_expect_eq "$(head -n 1 "$chosen" | tr -d '\r')" "v.2.193" "the chosen file, written with the defaults"
e2e_expect_eq "$(ls -A "$E2E_DIR/bin" | sort | tr '\n' ' ')" "astroclock astroclock.ico " \
  "the program's folder with --config: the icon only"

# The place of the chosen file, read by --print (relative to the folder it
# is started in) and left as it was.
iconv -f CP866 -t UTF-8 "$chosen" | sed 's/^town=[^;]*/town=Дача.  /' | iconv -f UTF-8 -t CP866 > "$E2E_DIR/cp866" &&
  mv "$E2E_DIR/cp866" "$chosen" || e2e_fail "the chosen file could not be edited"
before=$(md5sum < "$chosen")
cd "$places" || e2e_fail "no folder $places"
e2e_one_shot --print --config "дача у реки.ini"
cd - > /dev/null || e2e_fail "no way back"
e2e_expect_eq "$status" 0 "exit status of --print --config"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" \
  "Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Дача)" "row 1 from the chosen file"
e2e_expect_eq "$(md5sum < "$chosen")" "$before" "the chosen file after --print"
e2e_expect_eq "$(ls -A "$places" | tr '\n' ' ')" "дача у реки.ini " "the chosen file's folder after --print"
# A chosen file that is missing: --print takes the defaults and creates nothing.
e2e_one_shot --print --config "$places/новый.ini"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out")" \
  "         Широта: + 50°12' Долгота: + 136°53' Час. пояс: UT+10 (Зареск)" "row 1 without the chosen file"
[ -e "$places/новый.ini" ] && e2e_fail "--print created the chosen file"

# -- --place, --town, --save ----------------------------------------------------
# For the run only: row 1 has the place, and no file is written or changed.
e2e_one_shot --print --place=Asia/Novosibirsk
e2e_expect_eq "$status" 0 "exit status of --print --place=Asia/Novosibirsk"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" \
  "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+6 (Новосибирск)" "row 1 of --place=Asia/Novosibirsk (UT+6 in 2002)"
e2e_expect_eq "$(sed -n 12p "$E2E_DIR/out" | sed 's/^ *//')" "Всемирное: 21 мар 2002  11:30:17" \
  "the UT line of --place=Asia/Novosibirsk: the computer's clock, read as it is"
e2e_one_shot --print --config "$chosen" --place=55.03,82.92 --town=Дом
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" \
  "Широта: + 55°01' Долгота: + 82°55' Час. пояс: UT+10 (Дом)" "row 1 of coordinates and a town"
e2e_one_shot --sky=2002-03-21 --place=Новосибирск
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" "Солнце и Луна: 21 мар 2002, Новосибирск" \
  "the sky of --place"
e2e_expect_eq "$(md5sum < "$chosen")" "$before" "the chosen file after --place for the run"
[ -e "$E2E_DIR/bin/astroclock.ini" ] && e2e_fail "--place for the run wrote the program's file"

# --save changes the place's entries only, every other line byte for byte,
# and keeps the previous file as the backup.
saved="$E2E_DIR/saved.ini"
{ cat "$chosen"; printf '; %s\r\n' "$(echo 'мой комментарий' | iconv -f UTF-8 -t CP866)"; } > "$saved"
cp "$saved" "$E2E_DIR/saved.before"
e2e_one_shot --config "$saved" --place=novosibirsk --save
e2e_expect_eq "$status" 0 "exit status of --save"
e2e_expect_eq "$(cat "$E2E_DIR/out")" \
  "Новосибирск (Asia/Novosibirsk): сохранено в $saved (прежний файл - $E2E_DIR/saved.old)" "what --save says"
cmp -s "$E2E_DIR/saved.before" "$E2E_DIR/saved.old" || e2e_fail "the backup is not the previous file"
removed=$(diff "$E2E_DIR/saved.before" "$saved" | grep -a '^<' | cut -c3- | cut -d= -f1 | tr '\n' ' ')
added=$(diff "$E2E_DIR/saved.before" "$saved" | grep -a '^>' | iconv -f CP866 -t UTF-8 | tr -d '\r')
# In 2002 Novosibirsk kept UT+6 and summer time: dst=yes stays as it was.
# The first start wrote the default town's zone, which gives way.
e2e_expect_eq "$removed" "latitude longitude timezone town zoneinfo " "the lines --save changed"
e2e_expect_eq "$added" "> latitude=+55.0333333333      ;широта места, град.
> longitude=+82.9166666667     ;долгота места, град.
> timezone=+6        ;разница поясного времени и UT, час. Для Москвы = +3
> town=Новосибирск. ;название населенного пункта, ЗАВЕРШИТЬ ТОЧКОЙ!!!
> zoneinfo=Asia/Novosibirsk ;пояс из базы часовых поясов (tzdata)" "the lines --save wrote"
e2e_one_shot --print --config "$saved"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/out" | sed 's/^ *//')" \
  "Широта: + 55°02' Долгота: + 82°55' Час. пояс: UT+6 (Новосибирск)" "row 1 after --save"
e2e_expect_eq "$(ls -A "$E2E_DIR" | grep '^saved' | tr '\n' ' ')" "saved.before saved.ini saved.old " \
  "the files beside the saved one"

# Two copies saving at once: the file is whole, one copy's result (on the
# file before, or on the other's result when that came first), and the
# backup a whole file too: the one before, or the other copy's result.
save_alone() {
  cp "$1" "$E2E_DIR/alone.ini"
  e2e_one_shot --config "$E2E_DIR/alone.ini" "$2" --save
  [ "$status" -eq 0 ] || e2e_fail "--save $2 alone"
  cp "$E2E_DIR/alone.ini" "$3"
}
save_alone "$E2E_DIR/saved.before" --place=Asia/Tokyo "$E2E_DIR/tokyo"
save_alone "$E2E_DIR/saved.before" --place=Europe/Berlin "$E2E_DIR/berlin"
save_alone "$E2E_DIR/tokyo" --place=Europe/Berlin "$E2E_DIR/tokyo-berlin"
save_alone "$E2E_DIR/berlin" --place=Asia/Tokyo "$E2E_DIR/berlin-tokyo"
tokyo=$(md5sum < "$E2E_DIR/tokyo") berlin_file=$(md5sum < "$E2E_DIR/berlin")
results=" $tokyo $berlin_file $(md5sum < "$E2E_DIR/tokyo-berlin") $(md5sum < "$E2E_DIR/berlin-tokyo") "
backups=" $(md5sum < "$E2E_DIR/saved.before") $tokyo $berlin_file "
for round in 1 2 3 4 5 6 7 8; do
  cp "$E2E_DIR/saved.before" "$saved"
  # Both at once: e2e_one_shot's command, each in the background.
  e2e_one_shot_command --config "$saved" --place=Asia/Tokyo --save
  "${E2E_COMMAND[@]}" < /dev/null > /dev/null 2>&1 &
  first=$!
  e2e_one_shot_command --config "$saved" --place=Europe/Berlin --save
  "${E2E_COMMAND[@]}" < /dev/null > /dev/null 2>&1 &
  second=$!
  wait "$first" || e2e_fail "round $round: the first copy's --save failed"
  wait "$second" || e2e_fail "round $round: the second copy's --save failed"
  result=$(md5sum < "$saved") backup=$(md5sum < "$E2E_DIR/saved.old")
  [[ $results == *" $result "* ]] || e2e_fail "round $round: the file is no copy's result"
  [[ $backups == *" $backup "* ]] || e2e_fail "round $round: the backup is no whole file"
  e2e_expect_eq "$(ls -A "$E2E_DIR" | grep '^saved' | tr '\n' ' ')" "saved.before saved.ini saved.old " \
    "round $round: the files beside the saved one"
done
rm -f "$saved" "$E2E_DIR"/saved.* "$E2E_DIR"/alone.* "$E2E_DIR"/tokyo* "$E2E_DIR"/berlin-tokyo "$E2E_DIR/berlin"

# Without --config, the file the clock would read: beside the program here.
e2e_one_shot --place=Новосибирск --save
e2e_expect_eq "$status" 0 "exit status of --save into the program's file"
e2e_expect_eq "$(cat "$E2E_DIR/out")" "Новосибирск (Asia/Novosibirsk): сохранено в $E2E_DIR/bin/astroclock.ini" \
  "what --save says of a missing file"
e2e_expect_eq "$(head -n 1 "$E2E_DIR/bin/astroclock.ini" | tr -d '\r')" "v.2.193" "the file --save created"
[ -e "$E2E_DIR/bin/astroclock.old" ] && e2e_fail "--save made a backup of a missing file"
rm -f "$E2E_DIR/bin/astroclock.ini"

# -- what the clock would say --------------------------------------------------
# A value out of range and a misspelt zone: each output goes on with the
# defaults, exit status 0, and says on stderr what the clock would say.
odd="$E2E_DIR/odd.ini"
printf 'v.2.193\r\nlatitude=95\r\nzoneinfo=Europe/Berlinn\r\n' > "$odd"
for option in --print --sky --holidays; do
  e2e_one_shot "$option" --config "$odd"
  e2e_expect_eq "$status" 0 "exit status of $option with odd values"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" \
    "Файл настроек $odd: latitude=95 вне -90..+90, взято значение по умолчанию +50.21511111111.
Файл настроек $odd: нет пояса Europe/Berlinn в базе часовых поясов, время по timezone и dst" \
    "stderr of $option with odd values"
done
printf 'v.2.192\r\ntown=Старый.\r\n' > "$odd"
e2e_one_shot --print --config "$odd"
e2e_expect_eq "$(cat "$E2E_DIR/err")" \
  "Файл настроек $odd другой версии: взяты настройки по умолчанию (часы при запуске сохранят его как $E2E_DIR/odd.old)." \
  "stderr of --print with a file of another version"
[ -e "$E2E_DIR/odd.old" ] && e2e_fail "--print set the file of another version aside"
echo "PASS"
