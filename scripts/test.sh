#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${HR_BUILD_DIR:-$root/build}
mkdir -p "$build/test-tmp"
cd "$build"
ctest --output-on-failure -j "${HR_JOBS:-$(nproc)}" --timeout 600
