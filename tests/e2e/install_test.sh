#!/usr/bin/env bash
# The installed program.  `cmake --install` of the build puts the program,
# its manual pages (English, and Russian under ru/), the bash completion of
# its options, the desktop entry and its icon, the licence and the changelog
# under a prefix; started from there by a user who cannot write the
# program's folder, the clock runs and keeps its files in the user's config
# folder, which the help screen names.  The program installed under the
# prefix it was built for writes nothing beside itself, even run by root:
# its files are in the user's config folder, its first start takes the
# system's template, and --print reads the user's file, not one beside it.  `man` shows the English page in an
# English locale and the Russian one in a Russian locale.  `cpack -G DEB`
# makes a Debian package with the same files, whose dependencies this
# machine has, which lintian finds no error in (lintian is installed when
# missing), and whose program starts once unpacked (the package is looked
# into, never installed here).
#
# The build folder is the folder of the program given as the argument.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
build=$(cd "$(dirname "$1")" && pwd)
[ -f "$build/cmake_install.cmake" ] || e2e_fail "no build folder at $build"

# A folder that another user must reach has to be open to them; files left
# read-only must be writable again before the cleanup removes them.
# The installation the program was built for lies in the build folder.
own_prefix=$build/e2e_install
[ -z "${E2E_KEEP:-}" ] && trap 'chmod -R u+w "$E2E_DIR" 2>/dev/null; rm -rf "$own_prefix"; e2e_cleanup' EXIT
chmod 755 "$E2E_DIR"

# The rows of the icon from the top, as the XPM draws them (. black,
# Y yellow, R red, W white): a row with the red pixel, and two that show
# the picture neither mirrored nor upside down.
icon_rows=(
  '"..........Y.....YYYYY.....YY.........",'
  '"........YYYYY....WYWR...YWYYYY.......",'
  '"................YYYYYY...............",'
)

sources=$(cd "$(dirname "$0")/../.." && pwd)

expect_installed_files() {
  local root=$1
  [ -x "$root/bin/astroclock" ] || e2e_fail "no program at $root/bin/astroclock"
  # The manual pages gzipped, the English one where man looks first.
  local page source
  for page in man1/astroclock.1.gz:astroclock.en.1 ru/man1/astroclock.1.gz:astroclock.1; do
    source=${page#*:} page=$root/share/man/${page%:*}
    [ -f "$page" ] || e2e_fail "no manual page $page"
    gzip -dc "$page" | cmp -s - "$sources/packaging/$source" ||
      e2e_fail "the manual page $page is not packaging/$source"
  done
  # The licence: Debian's copyright file, whose licence text is LICENSE's.
  local doc=$root/share/doc/astroclock
  [ -f "$doc/copyright" ] || e2e_fail "no copyright file in $doc"
  e2e_expect_eq "$(sed -n '/^License: Expat$/,/^$/p' "$doc/copyright" | sed '1d; s/^ //; s/^\.$//')" \
    "$(sed '1,/^Copyright (c)/d' "$sources/LICENSE" | sed '1{/^$/d}')" "the licence text of $doc/copyright"
  [ -f "$doc/changelog.gz" ] || e2e_fail "no changelog in $doc"
  local completion=$root/share/bash-completion/completions/astroclock
  cmp -s "$completion" "$sources/packaging/astroclock.bash-completion" ||
    e2e_fail "the bash completion under $root is not packaging/astroclock.bash-completion"
  # Loaded as bash-completion loads it, it completes the options.
  local completed
  completed=$(bash -c 'source "$1"; COMP_WORDS=(astroclock --hol); COMP_CWORD=1; _astroclock; echo "${COMPREPLY[*]}"' \
    completion "$completion" 2>&1)
  e2e_expect_eq "$completed" "--holidays --holidays=" "completion of --hol"
  local desktop=$root/share/applications/astroclock.desktop
  [ -f "$desktop" ] || e2e_fail "no desktop entry under $root"
  local key
  for key in Type=Application Exec=astroclock Terminal=true Icon=astroclock; do
    grep -qx "$key" "$desktop" || e2e_fail "the desktop entry lacks $key"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" > "$E2E_DIR/desktop.log" 2>&1 ||
      e2e_fail "the desktop entry is not valid: $(cat "$E2E_DIR/desktop.log")"
    [ -s "$E2E_DIR/desktop.log" ] && e2e_fail "the desktop entry draws remarks: $(cat "$E2E_DIR/desktop.log")"
  else
    e2e_note "desktop-file-validate is not installed (desktop-file-utils): the desktop entry is not validated"
  fi
  local xpm=$root/share/pixmaps/astroclock.xpm
  [ -f "$xpm" ] || e2e_fail "no icon for the desktop entry under $root"
  grep -qx '"37 41 4 1",' "$xpm" || e2e_fail "the icon is not a 37x41 picture of 4 colours"
  local row
  for row in "${icon_rows[@]}"; do
    grep -qxF -- "$row" "$xpm" || e2e_fail "the icon lacks the row $row"
  done
  [ "$(grep -c '^"[.YRW]\{37\}",\?$' "$xpm")" = 41 ] || e2e_fail "the icon has not 41 rows of 37 pixels"
}

# The main screen of the frozen moment, then Esc.
expect_clock_runs() {
  local what=$1
  e2e_wait_for 'Местное звездное время' || e2e_fail "$what: no main screen"
  e2e_wait_for '█▄▄▄    █      ▄▄▄█ █▄▄█ 17'
  e2e_wait_for 'JD= 2452355'
}

# -- cmake --install ---------------------------------------------------------
prefix=$E2E_DIR/prefix
cmake --install "$build" --prefix "$prefix" > "$E2E_DIR/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
expect_installed_files "$prefix"
chmod -R a+rX "$prefix"
# The manual pages render without a complaint; the English one in ASCII too,
# as man renders it in the C locale.
if command -v groff >/dev/null && command -v preconv >/dev/null; then
  for page in "$prefix"/share/man/man1/astroclock.1.gz "$prefix"/share/man/ru/man1/astroclock.1.gz; do
    gzip -dc "$page" | preconv | groff -man -Tutf8 -ww -z > "$E2E_DIR/man.log" 2>&1
    [ -s "$E2E_DIR/man.log" ] && e2e_fail "the manual page $page draws warnings: $(cat "$E2E_DIR/man.log")"
  done
  gzip -dc "$prefix/share/man/man1/astroclock.1.gz" | groff -man -Tascii -ww -z > "$E2E_DIR/man.log" 2>&1
  [ -s "$E2E_DIR/man.log" ] && e2e_fail "the English manual page draws warnings in ASCII: $(cat "$E2E_DIR/man.log")"
else
  e2e_note "groff is not installed: the manual pages are not rendered"
fi
# man in an English and in a Russian locale.  The Russian locale is made in
# the test's folder when the machine has none; without the locale's sources
# man is told the language (-L) in a UTF-8 locale.
if command -v man >/dev/null; then
  # read_manual VARIABLE=VALUE... [-- OPTION...]: man's page, its complaints in man.log.
  read_manual() {
    local -a assignments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do assignments+=("$1"); shift; done
    [ "${1:-}" = -- ] && shift
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "MANPATH=$prefix/share/man" MANWIDTH=80 "${assignments[@]}" \
      man "$@" astroclock 2> "$E2E_DIR/man.log"
  }
  english=$(read_manual LANG=C)
  [ -s "$E2E_DIR/man.log" ] && e2e_fail "man astroclock in the C locale complains: $(cat "$E2E_DIR/man.log")"
  for heading in NAME SYNOPSIS OPTIONS KEYS FILES 'EXIT STATUS'; do
    grep -qx "$heading" <<< "$english" || e2e_fail "man astroclock in the C locale has no $heading"
  done
  LC_ALL=C grep -q '[^ -~]' <<< "$english" && e2e_fail "man astroclock in the C locale shows characters it cannot"
  russian_locale=(LANG=ru_RU.UTF-8)
  if ! locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    mkdir -p "$E2E_DIR/locales"
    if localedef -i ru_RU -f UTF-8 "$E2E_DIR/locales/ru_RU.UTF-8" > /dev/null 2>&1; then
      russian_locale+=("LOCPATH=$E2E_DIR/locales")
    else
      russian_locale=(LANG=C.UTF-8 -- -L ru_RU.UTF-8)
    fi
  fi
  russian=$(read_manual "${russian_locale[@]}")
  [ -s "$E2E_DIR/man.log" ] && e2e_fail "man astroclock in a Russian locale complains: $(cat "$E2E_DIR/man.log")"
  for heading in ИМЯ СИНТАКСИС ПАРАМЕТРЫ 'КОД ВОЗВРАТА'; do
    grep -qx "$heading" <<< "$russian" || e2e_fail "man astroclock in a Russian locale has no $heading"
  done
else
  e2e_note "man is not installed (man-db): the manual pages are not looked up"
fi

# A user who cannot write bin/: as root, the unprivileged user nobody (root
# could write any folder); as anyone else, the user with bin/ made read-only.
home=$E2E_DIR/home
config=$home/.config/astroclock
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home"
  setpriv --reuid=65534 --regid=65534 --clear-groups -- test -x "$prefix/bin/astroclock" ||
    e2e_fail "the user nobody cannot reach $prefix: TMPDIR (${TMPDIR:-/tmp}) must be open to all users"
  # libfaketime set up in a root process cannot be used after the switch to
  # nobody, so the clock is frozen only once the program runs as nobody.
  e2e_start --real-time --program "$(command -v setpriv)" -- --reuid=65534 --regid=65534 --clear-groups -- \
    env "LD_PRELOAD=$(e2e_faketime_library)" "FAKETIME=2002-03-21 21:30:17" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    FAKETIME_NO_CACHE=1 "$prefix/bin/astroclock"
else
  chmod a-w "$prefix/bin"
  e2e_start --program "$prefix/bin/astroclock"
fi
expect_clock_runs "the installed program"

e2e_keys F1
e2e_wait_for 'Исходные данные находятся в файле'
# The name as it is on disk (Linux names are case-sensitive); one too long
# for a row runs on over the next.
shown_name=$config/astroclock.ini
help_text=$(e2e_screen -J | tr -d '\n')
grep -qF -- "$shown_name" <<< "$help_text" || e2e_fail "the help screen does not name $shown_name"
e2e_keys Escape
e2e_wait_for 'Местное звездное время'
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the installed program"

[ -f "$config/astroclock.ini" ] || e2e_fail "no configuration file in $config"
e2e_expect_eq "$(head -n 1 "$config/astroclock.ini" | tr -d '\r')" "v.2.193" "first line of the configuration"
e2e_expect_eq "$(sed -n 2p "$config/astroclock.ini" | tr -d '\r')" \
  "Program initialization file for $prefix/bin/astroclock" "second line of the configuration"
e2e_expect_eq "$(stat -c %s "$config/astroclock.ico")" 890 "size of the icon file in the config folder"
if [ "$(id -u)" -eq 0 ]; then
  e2e_expect_eq "$(stat -c %u "$config/astroclock.ini")" 65534 "owner of the configuration file"
fi
e2e_expect_eq "$(ls "$prefix/bin")" "astroclock" "the program's folder after the run"
# The one-shot outputs of the installed program, without a terminal.
e2e_expect_eq "$(env -u TERM "$prefix/bin/astroclock" --holidays=2002 < /dev/null | sed -n 11p)" \
  "  Пасха - Светлое Христово Воскресение:      5 май 2002 31 мар 2002" "--holidays=2002 of the installed program"

# -- the installation the program was built for -------------------------------
# A program knows the bin folder of its installation from its build, and a
# build is configured for one prefix; the build's astroclock_installed_e2e
# is the program built for a prefix in the build folder, installed there
# here in the program's place.  It runs as whoever runs the test: root
# could write its bin folder, and must not.
installed_build=${ASTROCLOCK_INSTALLED_E2E:-$build/astroclock_installed_e2e}
[ -x "$installed_build" ] || e2e_fail "no program built for an installation at $installed_build"
rm -rf "$own_prefix"
cmake --install "$build" --prefix "$own_prefix" > "$E2E_DIR/own_install.log" 2>&1 ||
  e2e_fail "cmake --install into $own_prefix failed: $(cat "$E2E_DIR/own_install.log")"
cp "$installed_build" "$own_prefix/bin/astroclock"
own_home=$E2E_DIR/own_home
own_config=$E2E_DIR/own_xdg/astroclock
# The administrator's template: the default file with a town of its own.
system_folders=$E2E_DIR/etc_xdg
mkdir -p "$system_folders/astroclock" "$own_home"
laid_out=$system_folders/astroclock/astroclock.ini
sed 's/^town=[^ ]*/town=Template./' "$config/astroclock.ini" > "$laid_out"
own_environment=(--env "HOME=$own_home" --env "XDG_CONFIG_HOME=$E2E_DIR/own_xdg"
                 --env "XDG_CONFIG_DIRS=$E2E_DIR/nowhere:$system_folders")
e2e_start "${own_environment[@]}" --program "$own_prefix/bin/astroclock"
expect_clock_runs "the program installed where it was built for"
e2e_wait_for '(Template)' || e2e_fail "the first start did not take the system's template"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the program installed where it was built for"
e2e_expect_eq "$(ls -A "$own_prefix/bin")" "astroclock" "the installed program's folder after its run"
cmp -s "$laid_out" "$own_config/astroclock.ini" ||
  e2e_fail "the user's file in $own_config is not the system's template"
e2e_expect_eq "$(stat -c %s "$own_config/astroclock.ico")" 890 "size of the icon file in the user's folder"
e2e_expect_eq "$(ls -A "$own_home")" "" "the home folder, with XDG_CONFIG_HOME set"
# A file an older version left beside it is neither read nor touched.
sed 's/^town=[^ ]*/town=Beside./' "$config/astroclock.ini" > "$own_prefix/bin/astroclock.ini"
cp "$own_prefix/bin/astroclock.ini" "$E2E_DIR/beside.ini"
printed=$(env -u TERM "HOME=$own_home" "XDG_CONFIG_HOME=$E2E_DIR/own_xdg" "$own_prefix/bin/astroclock"             --print --at='2002-03-21 21:30' < /dev/null 2> "$E2E_DIR/print.log") ||
  e2e_fail "--print of the installed program failed: $(cat "$E2E_DIR/print.log")"
grep -qF '(Template)' <<< "$printed" || e2e_fail "--print of the installed program does not read the user's file"
cmp -s "$E2E_DIR/beside.ini" "$own_prefix/bin/astroclock.ini" || e2e_fail "the file beside the program was changed"
e2e_expect_eq "$(ls -A "$own_prefix/bin")" "$(printf 'astroclock\nastroclock.ini')" \
  "the installed program's folder after --print"
rm -rf "$own_prefix"

# -- cpack -G DEB ------------------------------------------------------------
(cd "$E2E_DIR" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_DIR/package") \
  > "$E2E_DIR/cpack.log" 2>&1 || e2e_fail "cpack -G DEB failed: $(tail -n 20 "$E2E_DIR/cpack.log")"
shopt -s nullglob
packages=("$E2E_DIR"/package/astroclock_*.deb)
shopt -u nullglob
[ ${#packages[@]} -eq 1 ] || e2e_fail "cpack made no single astroclock_*.deb: $(ls "$E2E_DIR/package")"
package=${packages[0]}

listing=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in ./usr/bin/astroclock ./usr/share/man/man1/astroclock.1.gz ./usr/share/man/ru/man1/astroclock.1.gz \
            ./usr/share/bash-completion/completions/astroclock \
            ./usr/share/applications/astroclock.desktop ./usr/share/pixmaps/astroclock.xpm \
            ./usr/share/doc/astroclock/copyright ./usr/share/doc/astroclock/changelog.gz; do
  grep -qx -- "$file" <<< "$listing" || e2e_fail "the package lacks $file"
done
e2e_expect_eq "$(dpkg-deb -f "$package" Package)" astroclock "the package's name"
# The changelog's latest entry is this version.
version=$(dpkg-deb -f "$package" Version)
e2e_expect_eq "$(dpkg-deb --fsys-tarfile "$package" | tar -xOf - ./usr/share/doc/astroclock/changelog.gz |
                 gzip -dc | head -n 1)" "astroclock ($version) unstable; urgency=medium" "the changelog's first line"

# lintian finds no error (E:) in it; warnings are shown.
if ! command -v lintian >/dev/null; then
  e2e_note "installing lintian"
  apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || e2e_fail "lintian is missing, and neither root nor sudo can install it"
    apt_get=(sudo -n "${apt_get[@]}")
  fi
  install_lintian() {
    "${apt_get[@]}" install -y -qq --no-install-recommends lintian >> "$E2E_DIR/apt.log" 2>&1
  }
  install_lintian || { "${apt_get[@]}" update -qq >> "$E2E_DIR/apt.log" 2>&1; install_lintian; } ||
    e2e_fail "lintian could not be installed: $(tail -n 5 "$E2E_DIR/apt.log")"
fi
lintian_started=$(date +%s%N)
lintian "$package" > "$E2E_DIR/lintian.log" 2>&1
lintian_status=$?
e2e_note "lintian took $(( ($(date +%s%N) - lintian_started) / 1000000 )) ms"
# lintian warns when run as root; that line is no finding.
findings=$(grep -E '^[EWIPXO]: ' "$E2E_DIR/lintian.log")
[ -n "$findings" ] && e2e_note "lintian: $findings"
grep -q '^E: ' <<< "$findings" && e2e_fail "lintian finds errors in the package: $(grep '^E: ' <<< "$findings")"
[ "$lintian_status" -eq 0 ] || e2e_fail "lintian failed (status $lintian_status): $(tail -n 20 "$E2E_DIR/lintian.log")"

# It would install: every package it depends on is installed here.
depends=$(dpkg-deb -f "$package" Depends)
[ -n "$depends" ] || e2e_fail "the package names no dependencies"
IFS=',' read -r -a dependencies <<< "$depends"
for dependency in "${dependencies[@]}"; do
  name=$(awk '{print $1}' <<< "$dependency" | cut -d: -f1)
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    e2e_fail "the package depends on $name, which this machine lacks"
done

unpacked=$E2E_DIR/unpacked
dpkg-deb -x "$package" "$unpacked"
expect_installed_files "$unpacked/usr"
# Unpacked where the user may write, the program keeps its files beside it.
e2e_start --program "$unpacked/usr/bin/astroclock"
expect_clock_runs "the program of the package"
e2e_keys Escape
e2e_expect_eq "$(e2e_wait_exit)" 0 "exit status of the program of the package"
[ -f "$unpacked/usr/bin/astroclock.ini" ] || e2e_fail "the package's program wrote no configuration beside it"
echo "PASS"
