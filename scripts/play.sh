#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to
# the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${HR_BUILD_DIR:-$root/build}/herorescue" "$@"
