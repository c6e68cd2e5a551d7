# The colours and attributes of the cells of a tmux pane, from its
# capture with escape sequences (capture-pane -e).  Sourced by tests after
# lib.sh.
#
#   e2e_cell_style 20 42        # -> "fg=-1 bg=4 bold=0 dim=0 reverse=0"
#
# Colours are the terminal's numbers: 0..7 the ANSI colours (red 1, blue 4),
# 8..15 their bright forms, up to 255 from the 256-colour palette; -1 is the
# terminal's default.  Rows and columns are 1-based.  tmux writes each line
# of a capture from the default style, so one line is read on its own.

# Prints, for every cell of the line on stdin (one capture-pane -e line),
# "column fg bg bold dim reverse", one cell a line.
e2e_line_styles() {
  local line fg=-1 bg=-1 bold=0 dim=0 reverse=0 column=0 params rest
  local LC_ALL=C.UTF-8
  IFS= read -r line || return 0
  local -a numbers
  while [ -n "$line" ]; do
    if [[ $line =~ ^$'\e'\[([0-9\;]*)m(.*)$ ]]; then
      params=${BASH_REMATCH[1]}
      rest=${BASH_REMATCH[2]}
      IFS=';' read -r -a numbers <<< "${params:-0}"
      local i=0 n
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
          38|48)
            if [ "${numbers[$((i + 1))]:-}" = 5 ]; then
              if [ "$n" = 38 ]; then fg=${numbers[$((i + 2))]}; else bg=${numbers[$((i + 2))]}; fi
              i=$((i + 2))
            elif [ "${numbers[$((i + 1))]:-}" = 2 ]; then
              # A direct colour: noted as such, the program never sends one.
              if [ "$n" = 38 ]; then fg=rgb; else bg=rgb; fi
              i=$((i + 4))
            fi ;;
        esac
        i=$((i + 1))
      done
      line=$rest
    elif [[ $line == $'\e'* ]]; then
      # Another sequence (a hyperlink, a charset switch): skipped up to its end.
      line=${line:1}
      line=${line#\[*[@-~]}
    else
      column=$((column + 1))
      echo "$column $fg $bg $bold $dim $reverse"
      line=${line:1}
    fi
  done
}

# The style of one cell: "fg=N bg=N bold=B dim=B reverse=B"; a cell beyond
# the line's last character (a blank that tmux left out) has the default.
e2e_cell_style() {
  local row=$1 column=$2 found
  found=$(e2e_screen -e | sed -n "${row}p" | e2e_line_styles | awk -v c="$column" '$1 == c')
  [ -n "$found" ] || found="$column -1 -1 0 0 0"
  set -- $found
  echo "fg=$2 bg=$3 bold=$4 dim=$5 reverse=$6"
}

# True when no cell of the screen has a colour of its own.
e2e_screen_without_colour() {
  ! e2e_screen -e | grep -Eq $'\e\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])(;[0-9;]*)?m'
}
