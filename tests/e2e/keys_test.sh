#!/usr/bin/env bash
# The keys of the key tables as a real terminal sends them, through the
# terminal backend: each arrives as its PC key text, one key per key, and
# unknown sequences never as Esc (which would end the program).
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
probe=$(e2e_probe)

# how to send | what is sent | the key text the probe shows
keys=(
  "keys|Up|ext72"            "keys|Down|ext80"          "keys|Left|ext75"      "keys|Right|ext77"
  "keys|Home|ext71"          "keys|PPage|ext73"         "keys|NPage|ext81"
  "keys|C-PPage|ext132"      "keys|C-NPage|ext118"      "keys|F1|ext59"        "keys|F2|ext60"
  "keys|Enter|chr13"         "keys|BSpace|chr8"         "keys|C-h|chr127"
  "type|+|chr43"             "type|-|chr45"             "type|=|chr61"         "type|P|chr80"
  "type|З|chr135"            "type|з|chr167"
  "bytes|1b 5b 37 7e|ext71"  "bytes|1b 4f 48|ext71"     "bytes|1b 5b 48|ext71"
  "bytes|1b 5b 35 5e|ext132" "bytes|1b 5b 5b 41|ext59"  "bytes|1b 5b 31 31 7e|ext59"
  "bytes|0a|chr13"
  # An unknown sequence, then a letter: only the letter arrives.
  "bytes|1b 5b 39 39 7e 61|chr97"
)

e2e_start --program "$probe"
e2e_wait_for "Клавиш: 0$"
count=0
for row in "${keys[@]}"; do
  IFS='|' read -r how sent expected <<<"$row"
  case $how in
    keys) e2e_keys "$sent" ;;
    type) e2e_type "$sent" ;;
    bytes) read -ra hex <<<"$sent"; e2e_bytes "${hex[@]}" ;;
  esac
  count=$((count + 1))
  e2e_wait_for "Клавиш: $count$"
  heard=$(e2e_row 8 | sed 's/ *$//')
  e2e_expect_eq "${heard##* }" "$expected" "$how $sent"
done

# A burst of keys that came together is still one key each.
e2e_bytes 1b 5b 41 1b 5b 42 7f 08 0d
count=$((count + 5))
e2e_wait_for "Клавиш: $count$"
e2e_expect_eq "$(e2e_row 8 | sed 's/ *$//' | awk '{print $(NF-4), $(NF-3), $(NF-2), $(NF-1), $NF}')" \
  "ext72 ext80 chr8 chr127 chr13" "a burst of keys"

# Esc alone ends the probe at once: no further byte is needed to decide.
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit 2)" 0 "Esc ends the probe"
echo "PASS"
