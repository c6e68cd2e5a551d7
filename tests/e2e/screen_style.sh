# The colours and attributes of the cells of a tmux pane, from its
# capture with escape sequences (capture-pane -e).  Sourced by tests after
# lib.sh.
#
#   e2e_take_styles             # the screen as it stands now
#   e2e_cell_style 20 43        # -> "fg=7 bg=4 bold=0 dim=0 reverse=0"
#
# Colours are the terminal's numbers: 0..7 the ANSI colours (red 1, blue 4),
# 8..15 their bright forms, up to 255 from the 256-colour palette; -1 is the
# terminal's default.  Rows and columns are 1-based.  tmux writes only the
# changes of style, and they run on from one line of a capture to the next,
# so the capture is read from its top.

# Prints, for every cell of a capture-pane -e capture on stdin,
# "row column fg bg bold dim reverse", one cell a line.
e2e_capture_styles() {
  local LC_ALL=C.UTF-8
  local line rest params fg=-1 bg=-1 bold=0 dim=0 reverse=0 row=0 column i n
  local -a numbers
  while IFS= read -r line; do
    row=$((row + 1))
    column=0
    while [ -n "$line" ]; do
      if [[ $line =~ ^$'\e'\[([0-9\;]*)m(.*)$ ]]; then
        params=${BASH_REMATCH[1]}
        rest=${BASH_REMATCH[2]}
        IFS=';' read -r -a numbers <<< "${params:-0}"
        i=0
        while [ $i -lt ${#numbers[@]} ]; do
          n=${numbers[$i]:-0}
          case $n in
            0) fg=-1; bg=-1; bold=0; dim=0; reverse=0 ;;
            1) bold=1 ;;
            2) dim=1 ;;
            7) reverse=1 ;;
            22) bold=0; dim=0 ;;
            27) reverse=0 ;;
            3[0-7]) fg=$((n - 30)) ;;
            39) fg=-1 ;;
            4[0-7]) bg=$((n - 40)) ;;
            49) bg=-1 ;;
            9[0-7]) fg=$((n - 90 + 8)) ;;
            10[0-7]) bg=$((n - 100 + 8)) ;;
            38 | 48)
              if [ "${numbers[$((i + 1))]:-}" = 5 ]; then
                if [ "$n" = 38 ]; then fg=${numbers[$((i + 2))]:-}; else bg=${numbers[$((i + 2))]:-}; fi
                i=$((i + 2))
              elif [ "${numbers[$((i + 1))]:-}" = 2 ]; then
                # A direct colour, noted as such: the program never sends one.
                if [ "$n" = 38 ]; then fg=rgb; else bg=rgb; fi
                i=$((i + 4))
              fi ;;
          esac
          i=$((i + 1))
        done
        line=$rest
      elif [[ $line == $'\e'* ]]; then
        # Another sequence (a hyperlink, a charset switch): skipped to its end.
        line=${line:1}
        line=${line#\[*[@-~]}
      else
        column=$((column + 1))
        echo "$row $column $fg $bg $bold $dim $reverse"
        line=${line:1}
      fi
    done
  done
}

# Takes the screen's styles once; e2e_cell_style then reads from them.
E2E_STYLES=""
e2e_take_styles() { E2E_STYLES=$(e2e_screen -e | e2e_capture_styles); }

# The style of one cell of the screen last taken: "fg=N bg=N bold=B dim=B
# reverse=B"; a cell beyond a line's last character (blanks that tmux leaves
# out) is "none".
e2e_cell_style() {
  local found
  found=$(awk -v r="$1" -v c="$2" '$1 == r && $2 == c' <<< "$E2E_STYLES")
  if [ -z "$found" ]; then echo none; return; fi
  set -- $found
  echo "fg=$3 bg=$4 bold=$5 dim=$6 reverse=$7"
}

# True when no cell of the screen has a colour of its own.
e2e_screen_without_colour() {
  ! e2e_screen -e | grep -Eq $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m'
}
