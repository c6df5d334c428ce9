#!/usr/bin/env bash
# Renders the start of the play scene in a window under Xvfb and checks the
# picture: not blank, and the level label of the heads-up display drawn.
set -euo pipefail
game=$1 checker=$2 out=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scene 4 --screenshot "$out" --screenshot-at 1 --data-dir "$data"
# The level label sits top-left: 20 px in, 220 x 64.
"$checker" "$out" --min-colours 200 --text 24 24 212 56
