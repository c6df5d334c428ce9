#!/usr/bin/env bash
# Full screen on a 1920 x 1080 screen with no window manager: the picture
# must be the screen's size and reach all four corners (a window left at its
# own size would show only the picture's bottom-left part).
set -euo pipefail
game=$1 checker=$2 out=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --fullscreen --scene 4 --screenshot "$out" --screenshot-at 1 \
  --data-dir "$data"
"$checker" "$out" --min-colours 200 --size 1920 1080 --corners
