#!/usr/bin/env bash
# One level played by the autoplay in a window under Xvfb with its pictures:
# the run's table goes to the output (the test looks for the completed
# level there), then each picture must exist and not be blank.
# Usage: autoplay_shots.sh HERORESCUE PNG_CHECK WORK_DIR LEVEL MOMENT... [-- GAME_ARGS...]
#   LEVEL as --autoplay takes it (stunt:2); MOMENT: start, jump, goal, ...
set -uo pipefail
game=$1 checker=$2 work=$3 level=$4
shift 4
moments=()
while [[ $# -gt 0 && $1 != -- ]]; do moments+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
rm -rf "$work" && mkdir -p "$work/data"
shots=$work/shots
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --autoplay "$level" --autoplay-shots "$shots" \
  --data-dir "$work/data" "$@"
echo "exit status $?"
failures=0
for moment in "${moments[@]}"; do
  file=$shots/${level/:/-}-$moment.png
  if [[ ! -f $file ]]; then
    echo "FAIL: no picture $file"
    failures=$((failures + 1))
  elif ! "$checker" "$file" --min-colours 200 --size 1280 720; then
    echo "FAIL: $file is blank or of the wrong size"
    failures=$((failures + 1))
  else
    echo "picture $file"
  fi
done
exit $failures
