#!/usr/bin/env bash
# A measured headless run: three minutes of game time in the play scene at the
# fixed frame time of 1/60 s. Prints the wall time it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${HR_BUILD_DIR:-$root/build}/herorescue
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
start=$(date +%s.%N)
"$bin" --headless --scene 4 --seconds 180 --data-dir "$data" >/dev/null
end=$(date +%s.%N)
echo "3 minutes of the play scene headless: $(echo "$end - $start" | bc) s of wall time"
