#!/usr/bin/env bash
# The executable against bad input in its data folder, its content folder and
# on its command line: each case must end by itself with the documented exit
# status and say what is wrong; a save is never replaced by an older one.
# Usage: bad_inputs.sh HERORESCUE CONTENT_DIR WORK_DIR
set -uo pipefail
exe=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failures=0

# run NAME EXPECTED_STATUS TEXT_IN_STDERR_OR_LOG ARGS...  (data folder: $work/NAME)
run() {
  local name=$1 want=$2 text=$3
  shift 3
  local dir=$work/$name
  mkdir -p "$dir"
  timeout 120 "$exe" --headless --frames 2 --data-dir "$dir" "$@" >"$work/$name.out" 2>"$work/$name.err"
  local got=$?
  local said
  said=$(cat "$work/$name.err")
  [[ -f $dir/log.txt ]] && said+=$(cat "$dir/log.txt")  # not when a pipe or folder is in its place
  if [[ $got -ne $want ]]; then
    echo "FAIL $name: exit status $got, expected $want"; sed 's/^/  | /' "$work/$name.err" | head -20
    failures=$((failures + 1))
  elif [[ $said != *"$text"* ]]; then
    echo "FAIL $name: nothing says \"$text\""; sed 's/^/  | /' "$work/$name.err" | head -20
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

prefs() {  # prefs FILE COINS: a good save holding Coins
  printf '{"version": 1, "ints": {"Coins": %s}, "floats": {}, "texts": {}}\n' "$2" >"$1"
}

# A content folder whose build list is replaced, the rest shared.
content_with_build_list() {
  local dir=$work/content-$1
  mkdir -p "$dir/scenes"
  for e in "$content"/*; do [[ $(basename "$e") == scenes ]] || ln -s "$e" "$dir/"; done
  for e in "$content"/scenes/*.json; do ln -s "$e" "$dir/scenes/"; done
  rm "$dir/scenes/build.json"
  printf '%s\n' "$2" >"$dir/scenes/build.json"
  echo "$dir"
}

# --- the data folder ---------------------------------------------------------
mkdir -p "$work/prefs-overflow"
echo '{"version":1,"ints":{},"floats":{"a":1e400},"texts":{}}' >"$work/prefs-overflow/prefs.json"
prefs "$work/prefs-overflow/prefs.json.bak" 4000
run prefs-overflow 0 "number overflow parsing '1e400'"
if ! grep -q '"Coins": 4000' "$work/prefs-overflow/prefs.json"; then
  echo "FAIL prefs-overflow: prefs.json not restored from the backup"; failures=$((failures + 1))
fi

mkdir -p "$work/prefs-deep"
{ printf '{"version": '; head -c 100000 /dev/zero | tr '\0' '['; } >"$work/prefs-deep/prefs.json"
run prefs-deep 0 "nested deeper than"

mkdir -p "$work/backup-overflow"
echo '{"version":1,"ints":{},"floats":{"a":1e400},"texts":{}}' >"$work/backup-overflow/prefs.json.bak"
run backup-overflow 0 "the backup $work/backup-overflow/prefs.json.bak is damaged"

mkdir -p "$work/prefs-unreadable"
prefs "$work/prefs-unreadable/kept.json" 4242
prefs "$work/prefs-unreadable/prefs.json.bak" 4000
ln -s prefs.json "$work/prefs-unreadable/prefs.json"  # a link to itself: it cannot be opened
run prefs-unreadable 0 "cannot be read"
if ! grep -q '"Coins": 4000' "$work/prefs-unreadable/prefs.json.bak" || [[ ! -L $work/prefs-unreadable/prefs.json ]]; then
  echo "FAIL prefs-unreadable: a file was written over"; failures=$((failures + 1))
fi

mkdir -p "$work/settings-overflow"
echo '{"ads.fill": 1e400}' >"$work/settings-overflow/settings.json"
run settings-overflow 0 "a number out of range (line 1, column"

for f in settings.json log.txt analytics.jsonl; do
  mkdir -p "$work/pipe-$f"
  mkfifo "$work/pipe-$f/$f"
done
run pipe-settings.json 0 "settings.json: it is a named pipe, not a regular file"
run pipe-log.txt 0 "no log file ($work/pipe-log.txt/log.txt: it is a named pipe, not a regular file)"
run pipe-analytics.jsonl 0 "it is a named pipe, not a regular file"

mkdir -p "$work/log-folder/log.txt"
run log-folder 0 "no log file ($work/log-folder/log.txt: it is a folder, not a regular file)"

# --- the build list ----------------------------------------------------------
named7=$(content_with_build_list named7 '{"scenes": [{"index": 0, "name": 7, "file": "0_splash.json"}]}')
run build-name-7 2 "scenes/build.json: scenes[0]: name: expected a scene name, got 7" --content-dir "$named7"
if [[ $(grep -c 'got 7' "$work/build-name-7.err") -ne 1 ]] || grep -q -- '--scene' "$work/build-name-7.err"; then
  echo "FAIL build-name-7: the fault is not said exactly once, or is blamed on --scene"; failures=$((failures + 1))
fi
overflow=$(content_with_build_list overflow '{"scenes": [{"index": 1e400, "name": "Splash", "file": "0_splash.json"}]}')
run build-overflow 2 "scenes/build.json: not valid JSON: line 1, column 27: number overflow parsing '1e400'" --content-dir "$overflow"

# --- the command line --------------------------------------------------------
mkfifo "$work/session.script"
run script-pipe 2 "--script: cannot read $work/session.script: it is a named pipe, not a regular file" --script "$work/session.script"
run frames-huge 2 'expected a whole number from 1 to 1000000000000, got "9223372036854775807"' --frames 9223372036854775807
run frames-past-64-bits 2 "expected a whole number from 1 to" --frames 99999999999999999999
run frames-fraction 2 'got "1.5"' --frames 1.5
run memory-decimal 2 'expected a whole number from 1 to 16777216, got "1.0"' --memory-mb 1.0
run seconds-overflow 2 'expected a number above 0 and at most 1000000000, got "1e400"' --seconds 1e400
run seconds-inf 2 'got "inf"' --seconds inf
run dt-too-long 2 'expected a number above 0 and at most 1, got "2"' --dt 2
run shots-headless 2 "--autoplay-shots: no window to take pictures of (--headless)" --autoplay stunt:1 \
  --autoplay-shots "$work/shots"
run shots-no-autoplay 2 "--autoplay-shots requires --autoplay" --autoplay-shots "$work/shots"
touch "$work/shots-file"
run shots-not-folder 2 "expected a folder, \"$work/shots-file\" is not one" --autoplay stunt:1 \
  --autoplay-shots "$work/shots-file"

if [[ $failures -ne 0 ]]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
