#!/usr/bin/env bash
# The perpetual calendar in a real terminal: the page and cursor keys move
# the selected date, Home brings today back, and the day jump moves it by a
# typed number of days.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start --frozen "2002-03-21 21:30:17"

# Today, 21 March 2002, selected; its Julian Day number on row 24.
e2e_wait_for 'JD= 2452355( |$)'
e2e_expect_eq "$(e2e_columns 15 30 39)" "Март, 2002" "the civil month"

e2e_keys PPage
e2e_wait_for 'JD= 2452720( |$)'
e2e_expect_eq "$(e2e_columns 15 30 39)" "Март, 2003" "a year forward"
e2e_expect_eq "$(e2e_columns 15 4 13)" "Март, 2002" "today's month stays"

e2e_keys Down
e2e_wait_for 'JD= 2452721( |$)'

e2e_keys Home
e2e_wait_for 'JD= 2452355( |$)'
e2e_expect_eq "$(e2e_columns 15 30 39)" "Март, 2002" "back to today"

# "+", 100, Enter: 29 June 2002.
e2e_type "+"
e2e_wait_for 'Вперед на: +дней'
e2e_type "100"
e2e_wait_for 'Вперед на: 100 +дней'
e2e_keys Enter
e2e_wait_for 'JD= 2452455( |$)'
e2e_expect_eq "$(e2e_columns 15 30 39)" "Июнь, 2002" "a hundred days on"

# Back before the calendar reform: the Julian month alone, in the middle.
e2e_type "-"
e2e_wait_for 'Назад на: +дней'
e2e_type "200000"
e2e_keys Enter
e2e_wait_for 'JD= 2252455( |$)'
e2e_expect_eq "$(e2e_columns 15 45 68)" "Ноябрь, 1454(ст)" "the single Julian grid"

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc ends the program"
echo "PASS"
