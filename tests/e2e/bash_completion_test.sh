#!/usr/bin/env bash
# The bash completion of the options (packaging/astroclock.bash-completion).
# --at's moment has a blank, so it is offered quoted: the shell then hands
# the program one word.  Driven twice: the completion function on its own,
# with the words bash would give it, and a real interactive bash in a
# terminal, where Tab completes the line and Enter runs it.  The clock is
# frozen at 2002-03-21 21:30:17, so the moment offered is 2002-03-21 21:30.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
completion=$(cd "$(dirname "$0")/../../packaging" && pwd)/astroclock.bash-completion
[ -f "$completion" ] || e2e_fail "no completion at $completion"

# -- the function --------------------------------------------------------------
# Each row: the words as bash parts them, "|" between them (a last "|": the
# word completed is empty), "=>", the replies, "|" between them.  By default
# "=" parts words ("--at" "=" ""); without "=" in COMP_WORDBREAKS "--at=" is
# one word.  A quote the user opened stays the word's first character.
completions=(
  "astroclock|--print|--at|=| => '2002-03-21 21:30'"
  "astroclock|--print|--at| => '2002-03-21 21:30'"
  "astroclock|--print|--at|=|2002-03 => '2002-03-21 21:30'"
  "astroclock|--print|--at|=|' => 2002-03-21 21:30"
  "astroclock|--print|--at|=|\"2002-03-21 2 => 2002-03-21 21:30"
  "astroclock|--print|--at|=|1999 => "
  "astroclock|--print|--at= => --at='2002-03-21 21:30'"
  "astroclock|--print|--at=2002 => --at='2002-03-21 21:30'"
  "astroclock|--print|--at='20 => 2002-03-21 21:30"
  "astroclock|--sky= => --sky=2002-03-21"
  "astroclock|--sky|=| => 2002-03-21"
  "astroclock|--holidays= => --holidays=2002"
  "astroclock|--print|--color=a => --color=auto|--color=always"
  "astroclock|--hol => --holidays|--holidays="
  "astroclock|--place=Asia/Novos => --place=Asia/Novosibirsk"
  "astroclock|--place|=|Asia/Novos => Asia/Novosibirsk"
  "astroclock|--place|Novos => Novosibirsk"
  "astroclock|--place=New_Y => --place=New_York"
  "astroclock|--place=Qq => "
  "astroclock|--sa => --save"
  "astroclock|--pl => --place="
  "astroclock|--sky|--da => --days="
  "astroclock|--sky|--days= => --days=7|--days=31|--days=366|--days=36525"
  "astroclock|--sky|--days|=|3 => 31|366|36525"
  "astroclock|--sky|--days| => 7|31|366|36525"
)
for row in "${completions[@]}"; do
  words=${row%% => *} replies=${row#* => }
  got=$(env "LD_PRELOAD=$(e2e_faketime_library)" "FAKETIME=2002-03-21 21:30:17" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "TZ=$E2E_DEFAULT_PLACE_TZ" bash -c '
      source "$1"
      IFS="|" read -r -a COMP_WORDS <<< "$2"
      [[ $2 == *"|" ]] && COMP_WORDS+=("")
      COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
      _astroclock
      (IFS="|"; echo "${COMPREPLY[*]}")' completion "$completion" "$words" 2>&1)
  e2e_expect_eq "$got" "$replies" "completion of ${words//|/ }"
done

# -- an interactive bash ---------------------------------------------------------
# The line completed by Tab and run: a stand-in for the program prints each
# word it is given in brackets.
cat > "$E2E_DIR/bashrc" <<RC
PS1='$ '
astroclock() { printf '[%s]' "\$@"; echo; }
source $(printf %q "$completion")
RC
# A copy of bash: the harness knows the program has started when a program
# other than its own bash runs.  Bash writes its prompt and the line being
# edited to stderr.
cp "$(command -v bash)" "$E2E_DIR/bash"
e2e_start --stderr-on-screen --program "$E2E_DIR/bash" -- --noprofile --rcfile "$E2E_DIR/bashrc" -i
e2e_wait_for '^\$' || e2e_fail "no prompt of bash"
# The typed line, then what the stand-in was given; "=" parts words or not.
lines=(
  "astroclock --print --at=|[--print][--at=2002-03-21 21:30]"
  "astroclock --print --at |[--print][--at][2002-03-21 21:30]"
  "astroclock --print --at='|[--print][--at=2002-03-21 21:30]"
  "astroclock --print --at=\"2002-03-2|[--print][--at=2002-03-21 21:30]"
  "COMP_WORDBREAKS=\${COMP_WORDBREAKS//=/}|"
  "astroclock --print --at=|[--print][--at=2002-03-21 21:30]"
  "astroclock --print --at='2002|[--print][--at=2002-03-21 21:30]"
)
for row in "${lines[@]}"; do
  line=${row%%|*} expected=${row#*|}
  e2e_tmux send-keys -t e2e C-l
  e2e_wait_gone '\['
  e2e_type "$line"
  [ -n "$expected" ] && e2e_keys Tab
  e2e_keys Enter
  [ -n "$expected" ] || continue
  e2e_wait_for "^$(printf '%s' "$expected" | sed 's/[][\.*^$]/\\&/g')\$" ||
    e2e_fail "the line «$line» completed is not «$expected»"
done
e2e_keys C-d
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of bash"
echo "PASS"
