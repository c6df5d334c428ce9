#!/usr/bin/env bash
# The performance table: builds Release (in build-release/, or $HR_BUILD_DIR)
# and measures every figure the same way each time, so anyone can repeat it.
#
#   bench/perf-report.sh            # 5 runs of each headless figure, 3 of each windowed one
#   RUNS=7 bench/perf-report.sh
#
# Headless runs use the fixed 1/60 s frame. Windowed runs go through Xvfb
# (Mesa llvmpipe) at 1280 x 720; frames per second are counted from 1 s after
# the first frame to 4 s (before the quality adjuster acts), without waiting
# for the display's refresh (--no-vsync), on two cores (taskset -c 0,1,
# LP_NUM_THREADS=2) and on all of them. Each figure prints min / median over
# the runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HR_BUILD_DIR:-$root/build-release}
runs=${RUNS:-5}
wruns=${WINDOW_RUNS:-3}
jobs=${HR_JOBS:-6}

# HR_BIN measures a binary built elsewhere (an older commit, for a before-and-after).
if [[ -n ${HR_BIN:-} ]]; then
    bin=$HR_BIN
else
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j "$jobs" --target herorescue >/dev/null
    bin=$build/herorescue
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# min / median of numbers on stdin
stats() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) {print "n/a"; exit} printf "%s / %s", a[1], a[int((NR+1)/2)]}'; }

# Runs "$@" with a fresh data folder; prints wall seconds and peak resident MB.
# The data folder is given as the last argument by the caller's "DATA" word.
timed() {
    local data=$work/data-$RANDOM$RANDOM
    mkdir -p "$data"
    local args=()
    for a in "$@"; do [[ $a == DATA ]] && args+=("$data") || args+=("$a"); done
    local start end
    start=$(date +%s.%N)
    /usr/bin/time -f '%M' -o "$work/rss" "${args[@]}" >"$work/out" 2>&1 || { cat "$work/out" >&2; return 1; }
    end=$(date +%s.%N)
    LAST_DATA=$data
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.3f", b - a}') $(awk '{printf "%.1f", $1 / 1024}' "$work/rss")"
}

headless_row() {  # label, game seconds, command...
    local label=$1 game=$2
    shift 2
    : >"$work/t"
    : >"$work/m"
    for _ in $(seq "$runs"); do
        read -r t m < <(timed "$@")
        echo "$t" >>"$work/t"
        echo "$m" >>"$work/m"
    done
    local med
    med=$(sort -g "$work/t" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    # "-": the game time the run reports itself ("N s of game time").
    [[ $game == - ]] && game=$(sed -n 's/.*; \([0-9.]*\) s of game time.*/\1/p' "$work/out" | tail -1)
    [[ $label == *GAME* ]] && label=${label/GAME/$game}
    printf '%-58s %s s (%.0fx real time), peak %s MB\n' "$label" "$(stats <"$work/t")" \
        "$(echo "$game / $med" | bc -l)" "$(stats <"$work/m")"
}

echo "Hero Rescue performance, $(git -C "$root" rev-parse --short HEAD), $(nproc) cores, $(date -u +%Y-%m-%d)," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
headless_row "headless --scene 4 --seconds 180:" 180 "$bin" --headless --scene 4 --seconds 180 --data-dir DATA
headless_row "headless --autoplay rescue (GAME s of game time):" - "$bin" --headless --autoplay rescue --data-dir DATA
headless_row "headless --autoplay stunt (GAME s of game time):" - "$bin" --headless --autoplay stunt --data-dir DATA

# Windowed: frames per second, the first frame and peak memory, from the game's log.
window_run() {  # scene, cores ("" = all), data dir, extra options...; prints "fps first-frame-ms peak-MB"
    local scene=$1 cores=$2 data=$3
    shift 3
    local pin=()
    [[ -n $cores ]] && pin=(taskset -c "$cores" env LP_NUM_THREADS=2)
    rm -f "$data/log.txt" "$work/cpu"
    xvfb-run -a -s "-screen 0 1280x720x24" "${pin[@]}" /usr/bin/time -f '%U %S' -o "$work/cpu" "$bin" \
        --scene "$scene" --seconds 4.5 --size 1280x720 --windowed --no-vsync --data-dir "$data" "$@" >/dev/null 2>&1 || true
    local fps first mb frames cpu
    fps=$(sed -n 's/.*frames per second from 1 s after the first frame: \([0-9.]*\).*/\1/p' "$data/log.txt" | tail -1)
    first=$(sed -n 's/.*first frame drawn \([0-9]*\) ms after start.*/\1/p' "$data/log.txt" | tail -1)
    mb=$(sed -n 's/.*peak resident memory \([0-9.]*\) MB.*/\1/p' "$data/log.txt" | tail -1)
    # CPU time (every thread, start-up included) per frame drawn: less
    # sensitive than frames per second to other work on a shared machine.
    frames=$(sed -n 's/.*renderer: \([0-9]*\) frames.*/\1/p' "$data/log.txt" | tail -1)
    cpu=$(awk -v f="${frames:-0}" '{ if (f > 0) printf "%.1f", ($1 + $2) * 1000 / f; else print "n/a" }' "$work/cpu" 2>/dev/null)
    echo "${fps:-n/a} ${first:-n/a} ${mb:-n/a} ${cpu:-n/a}"
}

if command -v xvfb-run >/dev/null; then
    for pinned in 0,1 ""; do
        : >"$work/f"
        : >"$work/m"
        : >"$work/c"
        for _ in $(seq "$wruns"); do
            mkdir -p "$work/w"
            # The play scene itself, not the app-open test ad over it (its panel
            # hides most of the world and would flatter the rate).
            read -r fps _ mb cpu < <(window_run 4 "$pinned" "$work/w" --set ads.fill.app_open=never)
            echo "$fps" >>"$work/f"
            echo "$mb" >>"$work/m"
            echo "$cpu" >>"$work/c"
        done
        label="window 1280 x 720, all $(nproc) cores:"
        [[ -n $pinned ]] && label="window 1280 x 720 pinned to 2 cores (llvmpipe, 2 threads):"
        printf '%-58s %s frames per second, %s ms CPU a frame, peak %s MB\n' "$label" "$(stats <"$work/f")" \
            "$(stats <"$work/c")" "$(stats <"$work/m")"
    done
    for scene in 0 4; do
        : >"$work/f"
        for _ in $(seq "$wruns"); do
            mkdir -p "$work/w$scene"
            read -r _ first _ < <(window_run "$scene" "" "$work/w$scene")
            echo "$first" >>"$work/f"
        done
        printf '%-58s %s ms\n' "start to first drawn frame, windowed, scene $scene:" "$(stats <"$work/f")"
    done
else
    echo "xvfb-run missing: windowed rows skipped"
fi

# Loading the play scene: the first load at start and a reload by a script.
cat >"$work/reload.script" <<'EOF'
frames 2
load 4
frames 2
EOF
: >"$work/first"
: >"$work/again"
for _ in $(seq "$runs"); do
    timed "$bin" --headless --scene 4 --script "$work/reload.script" --data-dir DATA >/dev/null
    mapfile -t ms < <(sed -n 's/.*scene ".*" loaded in \([0-9.]*\) ms.*/\1/p' "$LAST_DATA/log.txt")
    echo "${ms[0]:-n/a}" >>"$work/first"
    echo "${ms[1]:-n/a}" >>"$work/again"
done
printf '%-58s %s ms; %s ms\n' "first load of scene 4 / its reload:" "$(stats <"$work/first")" "$(stats <"$work/again")"
