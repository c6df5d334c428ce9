#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#
# With CI=true (as .ci/run is called) or HR_FULL_CHECKS=1 it also builds the
# tree with the address and undefined sanitizers (build-sanitize/, GCC) and the
# fuzz targets (build-fuzz/, clang), all three builds at the same time, then
# runs the unit tests and one autoplay level under the sanitizers and each
# fuzz target for $HR_FUZZ_SECONDS (30) seconds. A person's plain run skips
# those stages (they need clang and take longer); scripts/fuzz.sh runs the
# fuzzing alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HR_BUILD_DIR:-$root/build}
jobs=${HR_JOBS:-$(nproc)}

full=0
[[ ${CI:-} == true || ${HR_FULL_CHECKS:-0} == 1 ]] && full=1

if [[ $full -eq 0 ]]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh"
  mkdir -p "$build/test-tmp"
  cd "$build"
  exec ctest --output-on-failure -j "$jobs" --timeout 600
fi

"$root/scripts/install-deps.sh" --with-fuzz
sanitize=${HR_SANITIZE_BUILD_DIR:-$root/build-sanitize}
fuzzbuild=${HR_FUZZ_BUILD_DIR:-$root/build-fuzz}
logs=$build/ci-logs
mkdir -p "$logs"
# The three builds share the cores; the sanitized one is the slowest (every
# file and every test built with the sanitizers), so it gets the most.
at_least2() { echo $(( $1 > 2 ? $1 : 2 )); }
share_plain=$(at_least2 $(( jobs / 3 )))
share_sanitize=$(at_least2 $(( jobs / 2 )))
share_fuzz=$(at_least2 $(( jobs / 5 )))
t0=$(date +%s)
stamp() { echo "[$(( $(date +%s) - t0 )) s] $*"; }

plain_stage() {
  HR_JOBS=$share_plain "$root/scripts/build.sh"
  stamp "plain build done"
  mkdir -p "$build/test-tmp"
  (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

sanitize_stage() {
  HR_JOBS=$share_sanitize HR_BUILD_DIR=$sanitize "$root/scripts/build.sh" -DHR_SANITIZE=ON -DHR_BUILD_BENCH=OFF
  stamp "sanitized build done"
  mkdir -p "$sanitize/test-tmp"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  # The unit tests; the end-to-end runs (windows under Xvfb, whole sessions)
  # stay with the plain build, and one driven level stands for them here.
  (cd "$sanitize" && ctest --output-on-failure -j "$jobs" --timeout 900 -E '^(scenario|autoplay)\.')
  stamp "sanitized unit tests done"
  local level=${HR_SANITIZE_AUTOPLAY:-city:1}
  local start=$(date +%s)
  "$sanitize/herorescue" --headless --autoplay "$level"
  stamp "autoplay $level under the sanitizers passed in $(( $(date +%s) - start )) s"
}

fuzz_stage() {
  HR_JOBS=$share_fuzz HR_FUZZ_BUILD_DIR=$fuzzbuild "$root/scripts/fuzz.sh" "${HR_FUZZ_SECONDS:-30}"
}

pids=() names=()
for stage in plain sanitize fuzz; do
  "${stage}_stage" >"$logs/$stage.log" 2>&1 &
  pids+=($!) names+=("$stage")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    stamp "${names[$i]}: passed"
  else
    stamp "${names[$i]}: FAILED (log: $logs/${names[$i]}.log)"
    { grep -E '\*\*\*Failed|\*\*\*Timeout|\*\*\*Exception|FAILED|Error [0-9]|error:|ERROR|runtime error|SUMMARY' \
        "$logs/${names[$i]}.log" || tail -n 30 "$logs/${names[$i]}.log"; } | tail -n 40 | sed "s/^/  ${names[$i]} | /"
    failed=1
  fi
done
for stage in "${names[@]}"; do
  echo "--- $stage"
  grep -E '^\[[0-9]+ s\]|tests passed|tests failed|^fuzz|^[a-z_]+_fuzz ' "$logs/$stage.log" || true
done
exit $failed
