#!/usr/bin/env bash
# Installs the Debian packages that building and testing astroclock need,
# only those that are missing; through sudo when not root.
set -euo pipefail

packages=(build-essential cmake pkg-config libncurses-dev libabsl-dev tzdata libgtest-dev libgmock-dev
          libbenchmark-dev tmux faketime util-linux clang clang-format libclang-rt-14-dev desktop-file-utils
          python3-ephem strace tty-clock lintian man-db nlohmann-json3-dev python3-jsonschema)
if [ "${1:-}" = "--run-only" ]; then
  packages=(build-essential cmake pkg-config libncurses-dev libabsl-dev tzdata nlohmann-json3-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || true
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
