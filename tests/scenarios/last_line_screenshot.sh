#!/usr/bin/env bash
# A windowed session under Xvfb whose last line is a screenshot: the picture
# is written (and shows the play scene's HUD) before the session says passed.
set -euo pipefail
game=$1 checker=$2 script=$3 work=$4
mkdir -p "$work"
cd "$work"
rm -f last_line.png
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --script "$script" --data-dir "$data" | grep -q "4 passed, 0 failed"
# The level label sits top-left: 20 px in, 220 x 64.
"$checker" last_line.png --min-colours 200 --text 24 24 212 56
