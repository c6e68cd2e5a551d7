#!/usr/bin/env bash
# Fails when a source includes a header of a folder it may not use, as the
# table layers.txt says; header-only folders count like the others.  It also
# holds the table itself to its own rules: a folder under src/ has a row, a
# library names only libraries above it and only what its sources include, and
# none of them names a folder kept for the programs.
#   bash tests/layers/check_layers.sh [SOURCE_DIR]
set -euo pipefail
top=${1:-$(dirname "$0")/../..}
cd "$top"

problems=()
problem() { problems+=("$1"); }

# The table: "place: folders", comments and blank lines aside.
declare -A row=()        # place -> the folders it may include
declare -A position=()   # library -> its row's number, counted from the top
declare -A programs_only=()
places=()
libraries=()
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
  line_number=$((line_number + 1))
  line=${line%%#*}
  [[ "$line" =~ ^[[:space:]]*$ ]] && continue
  if [[ ! "$line" =~ ^([^:]+):(.*)$ ]]; then
    problem "layers.txt:$line_number: not a row \"place: folders\": $line"
    continue
  fi
  place=${BASH_REMATCH[1]}
  read -r -a folders <<<"${BASH_REMATCH[2]}"
  if [ "$place" = "programs only" ]; then
    for folder in "${folders[@]}"; do programs_only[$folder]=1; done
    continue
  fi
  places+=("$place")
  row[$place]="${folders[*]}"
  if [[ "$place" =~ ^[a-z_0-9]+$ ]]; then
    libraries+=("$place")
    position[$place]=${#libraries[@]}
  fi
done <layers.txt

is_library() { [ -n "${position[$1]:-}" ]; }

# The table's own rules.
for folder_path in src/*/; do
  folder=$(basename "$folder_path")
  is_library "$folder" || problem "src/$folder/ has no row in layers.txt"
done
for library in "${libraries[@]}"; do
  [ -d "src/$library" ] || problem "layers.txt names $library, which is not a folder under src/"
  for used in ${row[$library]}; do
    if ! is_library "$used"; then
      problem "layers.txt: $library names $used, which is no folder of the table"
    elif [ "${position[$used]}" -ge "${position[$library]}" ]; then
      problem "layers.txt: $library names $used, which is not above it: the arrow would run back up"
    elif [ -n "${programs_only[$used]:-}" ]; then
      problem "layers.txt: $library names $used, which only the programs may use"
    fi
  done
done
for folder in "${!programs_only[@]}"; do
  is_library "$folder" || problem "layers.txt: \"programs only\" names $folder, which is no folder of the table"
done
for place in "${places[@]}"; do
  is_library "$place" && continue
  for used in ${row[$place]}; do
    is_library "$used" || problem "layers.txt: $place names $used, which is no folder of the table"
  done
done

# Everything below a folder, through the rows of the folders it names.
declare -A below=()
for library in "${libraries[@]}"; do  # from the top row down: the rows named are done already
  declare -A reach=()
  for used in ${row[$library]}; do
    reach[$used]=1
    for deeper in ${below[$used]:-}; do reach[$deeper]=1; done
  done
  below[$library]="${!reach[*]}"
  unset reach
done

# A unit test, or a header only tests include, by its name.
is_test_source() { [[ "$1" =~ _test\.cpp$ || "$1" =~ _harness\.h$ ]]; }

# The place a source answers to: its folder under src/, or the longest place
# of the table that is the file or a folder holding it.
place_of() {
  local file=$1
  if [[ "$file" =~ ^src/([^/]+)/ ]]; then
    echo "${BASH_REMATCH[1]}"
    return
  fi
  local best=""
  for place in "${places[@]}"; do
    is_library "$place" && continue
    if [ "$file" = "$place" ] || { [[ "$place" == */ ]] && [[ "$file" == "$place"* ]]; }; then
      [ ${#place} -gt ${#best} ] && best=$place
    fi
  done
  echo "$best"
}

declare -A used_by_place=()  # "place folder" -> 1 when a source of the place includes the folder
mapfile -t sources < <(find src bench fuzz tests packaging -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) 2>/dev/null | sort)
for file in "${sources[@]}"; do
  mapfile -t included < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)\/.*/\1/p' "$file" | sort -u)
  [ ${#included[@]} -eq 0 ] && continue
  place=$(place_of "$file")
  if [ -z "$place" ]; then
    problem "$file includes ${included[*]} but answers to no row of layers.txt"
    continue
  fi
  if is_library "$place" && is_test_source "$file"; then
    allowed=" $place ${row[$place]} ${below[$place]} ${row[unit tests]:-} "
  elif is_library "$place"; then
    allowed=" $place ${row[$place]} "
  else
    allowed=" ${row[$place]:-} "
  fi
  for folder in "${included[@]}"; do
    if ! is_library "$folder"; then
      problem "$file includes a header of $folder/, which is no folder of layers.txt"
    elif [[ "$allowed" != *" $folder "* ]]; then
      if is_library "$place" && [ "${position[$folder]}" -gt "${position[$place]}" ]; then
        problem "$file ($place) includes a header of $folder/, a folder above it: the arrow runs back up"
      else
        problem "$file ($place) includes a header of $folder/, which its row of layers.txt does not name"
      fi
    fi
    is_test_source "$file" || used_by_place["$place $folder"]=1
  done
done

# A row names only what its sources include: each library links what it includes, and no more.
for place in "${places[@]}"; do
  [ "$place" = "unit tests" ] && continue
  for used in ${row[$place]}; do
    [ -n "${used_by_place["$place $used"]:-}" ] ||
      problem "layers.txt: $place names $used, but none of its sources includes a header of it"
  done
done

if [ ${#problems[@]} -gt 0 ]; then
  echo "Includes against the layers (${#problems[@]}):" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "${#sources[@]} sources keep to the ${#places[@]} rows of layers.txt"
