#!/usr/bin/env bash
# Shared by ./run and ./test: install the missing Debian packages of packages.txt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing=()
while read -r pkg _; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done <"$root/packages.txt"

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    apt_get=(apt-get)
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    apt_get=(sudo apt-get)
  else
    echo "missing Debian packages: ${missing[*]} (install them as root: apt-get install ${missing[*]})" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}" >/dev/null 2>&1 ||
    { "${apt_get[@]}" update -q >/dev/null 2>&1 && "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}" >/dev/null; } ||
    { echo "could not install: ${missing[*]}" >&2; exit 1; }
fi
