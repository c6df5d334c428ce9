#!/usr/bin/env bash
# Configures and builds Hero Rescue in build/ (or $HR_BUILD_DIR), in parallel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HR_BUILD_DIR:-$root/build}
jobs=${HR_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${HR_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "$jobs"
