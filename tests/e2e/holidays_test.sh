#!/usr/bin/env bash
# The holidays screen in a real terminal: P opens it for the selected year,
# PgUp pages, Esc returns to the clock without ending the program.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
e2e_start --frozen "2002-03-21 21:30:17"
e2e_wait_for 'JD= 2452355( |$)'

e2e_type "P"
e2e_wait_for '^  Празднование православных праздников в  2002 году'
e2e_wait_for '^  Пасха - Светлое Христово Воскресение:      5 май 2002 +31 мар 2002'

e2e_keys PPage
e2e_wait_for '^  Празднование православных праздников в  2003 году'
e2e_wait_for '^  Пасха - Светлое Христово Воскресение:     27 апр 2003 +20 апр 2003'

# Esc only leaves the screen: the clock comes back with 2003 selected.
e2e_keys Escape
e2e_wait_for 'JD= 2452720( |$)'
e2e_wait_gone 'Празднование'
e2e_running || e2e_fail "Esc on the holidays screen ended the program"
e2e_expect_eq "$(e2e_columns 15 30 39)" "Март, 2003" "the year reached stays selected"

# The Cyrillic letter on the same key opens it as well.
e2e_type "з"
e2e_wait_for 'в  2003 году'
e2e_keys Escape
e2e_wait_for 'JD= 2452720( |$)'

e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "Esc on the main screen ends the program"
echo "PASS"
