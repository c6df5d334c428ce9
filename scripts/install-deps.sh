#!/usr/bin/env bash
# Installs the Debian packages Hero Rescue needs to build, test and run.
# Idempotent: quiet when everything is present; updates the package index
# itself only when something is missing.
#
#   install-deps.sh [--with-fuzz]   (--with-fuzz: also clang and its libFuzzer
#                                     runtime, for scripts/fuzz.sh and CI)
set -euo pipefail

packages=(
  build-essential cmake git pkg-config
  libbullet-dev nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
  libsdl2-dev libepoxy-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libjemalloc-dev
  libgl1-mesa-dri xvfb xauth
  python3
)
if [[ ${1:-} == --with-fuzz ]]; then
  packages+=(clang libclang-rt-14-dev)
elif [[ $# -gt 0 ]]; then
  echo "usage: install-deps.sh [--with-fuzz]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"
