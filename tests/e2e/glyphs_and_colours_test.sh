#!/usr/bin/env bash
# CP866 codes show as their PC glyphs in UTF-8 even where the locale is not
# UTF-8; the text-mode colours map to the terminal's: its bright colours
# where it has 16 or more, bold (and dim for dark grey) where it has 8, and
# reverse video for the marked day where it has none.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
probe=$(e2e_probe)

# The attributes in force at each ASCII letter of a screen row, from a
# capture with escapes: "B:fg=4,bg=0" or "W:bold,reverse".  The state runs on
# from the rows above, as tmux writes only the changes.
attributes_of_row() {
  e2e_screen -e | awk -v wanted="$1" '
    function reset() { fg = ""; bg = ""; bold = 0; dim = 0; rev = 0 }
    function apply(params,   n, p, i) {
      n = split(params, p, ";")
      if (params == "") { reset(); return }
      for (i = 1; i <= n; i++) {
        v = p[i] + 0
        if (v == 0) reset()
        else if (v == 1) bold = 1
        else if (v == 2) dim = 1
        else if (v == 7) rev = 1
        else if (v == 22) { bold = 0; dim = 0 }
        else if (v == 27) rev = 0
        else if (v >= 30 && v <= 37) fg = v - 30
        else if (v == 39) fg = ""
        else if (v >= 40 && v <= 47) bg = v - 40
        else if (v == 49) bg = ""
        else if (v >= 90 && v <= 97) fg = v - 90 + 8
        else if (v >= 100 && v <= 107) bg = v - 100 + 8
        else if ((v == 38 || v == 48) && p[i + 1] == 5) { if (v == 38) fg = p[i + 2]; else bg = p[i + 2]; i += 2 }
      }
    }
    function describe(c,   s) {
      s = ""
      if (fg != "") s = s ",fg=" fg
      if (bg != "") s = s ",bg=" bg
      if (bold) s = s ",bold"
      if (dim) s = s ",dim"
      if (rev) s = s ",reverse"
      return c ":" substr(s, 2)
    }
    BEGIN { reset() }
    {
      line = $0; out = ""
      while (length(line) > 0) {
        if (match(line, /^\033\[[0-9;]*m/)) {
          apply(substr(line, 3, RLENGTH - 3)); line = substr(line, RLENGTH + 1); continue
        }
        c = substr(line, 1, 1); line = substr(line, 2)
        if (NR == wanted && c ~ /[A-Za-z]/) out = out (out == "" ? "" : " ") describe(c)
      }
      if (NR == wanted) print out
    }'
}

check_terminal() {
  local term=$1 expected=$2
  e2e_start --program "$probe" --term "$term"
  e2e_wait_for 'Проба терминала'
  e2e_expect_eq "$(e2e_row 3)" "↑↓→←█▄▀° ЯяЁ░╔" "PC glyphs with TERM=$term"
  e2e_expect_eq "$(e2e_row 1)" "Проба терминала" "nothing scrolled with TERM=$term"
  e2e_expect_eq "$(e2e_row 25 | cut -c 76-)" "КОНЕЦ" "the bottom right cell with TERM=$term"
  e2e_expect_eq "$(attributes_of_row 5)" "$expected" "colours with TERM=$term"
  e2e_keys Escape
  e2e_wait_exit >/dev/null
}

# Samples: g light grey, B blue, R red, C cyan, Y yellow, D dark grey, W white
# on blue (a marked day); black on black shows no glyph.
check_terminal tmux-256color \
  "g:fg=7,bg=0 B:fg=4,bg=0 R:fg=1,bg=0 C:fg=6,bg=0 Y:fg=11,bg=0 D:fg=8,bg=0 W:fg=15,bg=4"
check_terminal screen \
  "g:fg=7,bg=0 B:fg=4,bg=0 R:fg=1,bg=0 C:fg=6,bg=0 Y:fg=3,bg=0,bold D:fg=7,bg=0,dim W:fg=7,bg=4,bold"
check_terminal xterm-mono "g: B: R: C: Y:bold D: W:bold,reverse"
echo "PASS"
