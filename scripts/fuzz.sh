#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with the address and undefined
# sanitizers) in build-fuzz/ (or $HR_FUZZ_BUILD_DIR) and runs every target
# for SECONDS (default 60) at the same time, each on a copy of its seed corpus
# in fuzz/corpus/<target>/.
#
# Fails when a target crashes, hangs or runs out of memory; the input that did
# it is kept as build-fuzz/fuzz-out/<target>/crash-* (or timeout-*, oom-*) and
# can be replayed with: build-fuzz/fuzz/<target> FILE
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS]  (a whole number above 0)" >&2; exit 2; }
build=${HR_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${HR_JOBS:-$(nproc)}

"$root/scripts/install-deps.sh" --with-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHR_FUZZ=ON \
  -DHR_BUILD_TESTS=OFF -DHR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets

targets=()
for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
out=$build/fuzz-out
mkdir -p "$out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "fuzz: ${#targets[@]} targets for ${seconds} s each, in parallel"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus"
  rm -f "$out/$t"/crash-* "$out/$t"/timeout-* "$out/$t"/oom-* "$out/$t"/leak-*
  # New inputs go to the working corpus in the build folder; the seeds in the
  # tree are only read.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$out/$t/" "$out/$t/corpus" "$root/fuzz/corpus/$t" \
    >"$out/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
printf '%-20s %-8s %12s %10s %8s %s\n' target result executions "per s" coverage "corpus"
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$t.log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$out/$t.log" | tail -1 | cut -d' ' -f2)
  corpus=$(find "$out/$t/corpus" -type f | wc -l)
  result=ok
  if [[ $status -ne 0 ]]; then
    result=FAILED
    failed=$((failed + 1))
  fi
  printf '%-20s %-8s %12s %10s %8s %s\n' "$t" "$result" "${runs:-?}" "${rate:-?}" "${cov:-?}" "$corpus"
  if [[ $status -ne 0 ]]; then
    grep -E 'ERROR|SUMMARY|fuzz property|runtime error|Test unit written' "$out/$t.log" | head -8 | sed 's/^/    /'
    ls "$out/$t"/crash-* "$out/$t"/timeout-* "$out/$t"/oom-* "$out/$t"/leak-* 2>/dev/null | sed 's/^/    kept: /' || true
  fi
done
if [[ $failed -ne 0 ]]; then
  echo "fuzz: $failed target(s) failed; logs in $out"
  exit 1
fi
echo "fuzz: nothing found (logs in $out)"
