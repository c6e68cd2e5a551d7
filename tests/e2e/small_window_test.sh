#!/usr/bin/env bash
# A window smaller than 80x24 shows a notice with the size needed and the
# size there is, until it is large enough; then the face comes back, redrawn
# by the terminal backend alone (no key reaches the program for a resize).
# A window of 24 rows shows the face without its spare row (row 25 unless
# the screen names another); a larger window shows the face centred.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
probe=$(e2e_probe)

e2e_start --program "$probe" --size 80x23
e2e_wait_for 'нужно 80x24, сейчас 80x23'
e2e_resize 80 25
e2e_wait_for 'Проба терминала'
e2e_wait_gone 'нужно 80x24'
e2e_expect_eq "$(e2e_row 7)" "Клавиш: 0" "keys heard after a resize"

# 24 rows: the face without its last row (the probe's spare row is 25).
e2e_resize 80 24
e2e_wait_gone 'КОНЕЦ'
e2e_expect_eq "$(e2e_row 1)" "Проба терминала" "the face's first row on 24 rows"
e2e_expect_eq "$(e2e_screen | grep -c 'нужно')" 0 "no notice on 80x24"
e2e_resize 79 24
e2e_wait_for 'нужно 80x24, сейчас 79x24'
e2e_resize 80 25
e2e_wait_for 'КОНЕЦ'

# Centred in a larger window: 10 columns and 2 rows to spare on each side.
e2e_resize 100 29
e2e_wait_for '^ {10}Проба терминала'
e2e_expect_eq "$(e2e_row 3)" "          Проба терминала" "the face's first row"
e2e_expect_eq "$(e2e_row 27 | sed 's/ *$//')" "$(printf '%85s' '')КОНЕЦ" "the face's last row ends at column 90"

# Too narrow now; a key typed meanwhile is heard and shown once the face is back.
e2e_resize 79 25
e2e_wait_for 'нужно 80x24, сейчас 79x25'
e2e_type x
e2e_resize 80 25
e2e_wait_for 'Клавиш: 1'
e2e_expect_eq "$(e2e_row 8)" "Слышал: chr120" "the key typed while the window was small"

# The cursor shows only when the screen asks for it, where it stands on the face.
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "the cursor hidden"
e2e_type c
e2e_wait_pane '#{cursor_flag} #{cursor_x},#{cursor_y}' "1 4,9"
e2e_resize 100 29
e2e_wait_pane '#{cursor_flag} #{cursor_x},#{cursor_y}' "1 14,11"
e2e_resize 80 23
e2e_wait_for 'нужно 80x24'
e2e_expect_eq "$(e2e_pane '#{cursor_flag}')" 0 "no cursor over the notice"
e2e_resize 80 25
e2e_type c
e2e_wait_pane '#{cursor_flag}' 0

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the probe"
e2e_expect_modes_restored

# The program itself, once it runs until told to end.
e2e_start --size 80x23
if e2e_wait_running; then
  e2e_wait_for 'нужно 80x24, сейчас 80x23'
  e2e_resize 80 25
  e2e_wait_gone 'нужно 80x24'
  e2e_wait_for '<F1> - помощь'
  # A resize does not end a modal screen that waits for its key.
  e2e_keys F1
  e2e_wait_for 'Исходные данные находятся в файле'
  e2e_resize 80 23
  e2e_wait_for 'нужно 80x24, сейчас 80x23'
  e2e_resize 80 25
  e2e_wait_for 'Исходные данные находятся в файле'
  e2e_keys Escape
  e2e_wait_for '<F1> - помощь'
  e2e_keys Escape
  e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the program"
else
  e2e_note "the program ends by itself: the notice is tried on the probe only"
fi
echo "PASS"
