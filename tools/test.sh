#!/usr/bin/env bash
# Builds and runs the whole test suite: every test under the sanitizers, then each fuzz target
# for a bounded time, then the benchmarks' release build (built, not run). Prints how long each
# phase took at the end (docs/building.md keeps the figures).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${BRAKKEL_FUZZ_SECONDS:-45}
phases=()
phase_start=$(date +%s)
phase_done() {  # phase_done NAME: records the time since the last phase ended
  local now; now=$(date +%s)
  phases+=("$(printf '%-28s %5d s' "$1" $((now - phase_start)))")
  phase_start=$now
}
print_phases() {
  echo "== phase times ($jobs cores)"
  printf '%s\n' "${phases[@]}"
}
trap 'status=$?; [ "$status" -eq 0 ] || print_phases; exit "$status"' EXIT

echo "== tests (address and undefined-behaviour sanitizers)"
cmake --preset asan >/dev/null
phase_done "configure (sanitizers)"
cmake --build --preset asan -j "$jobs"
phase_done "build (sanitizers)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The longest tests start first (ctest orders by the costs it finds here), so the whole-game runs
# overlap the short tests instead of ending the run alone. ctest keeps the file up to date.
costs=build/asan/Testing/Temporary/CTestCostData.txt
if [ ! -f "$costs" ] && [ -f tests/ctest-costs.txt ]; then
  mkdir -p "$(dirname "$costs")"
  cp tests/ctest-costs.txt "$costs"
fi
ctest_log=$(mktemp)
set +e
ctest --preset asan -j "$jobs" 2>&1 | tee "$ctest_log"
ctest_status=${PIPESTATUS[0]}
set -e
total=$(grep -Eo 'tests failed out of [0-9]+' "$ctest_log" | grep -Eo '[0-9]+$' | tail -n 1)
failed=$(grep -Eo '[0-9]+ tests failed out of' "$ctest_log" | grep -Eo '^[0-9]+' | tail -n 1)
rm -f "$ctest_log"
phase_done "tests (sanitizers)"
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"

echo "== fuzz targets (${fuzz_seconds} s each, side by side)"
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
mkdir -p build/fuzz/artifacts
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers
phase_done "build (fuzz targets)"
# Each target is one process on one core for its own fuzz_seconds; they run side by side, as
# many at once as there are cores.
fuzz_dir=$(mktemp -d)
run_fuzzer() {  # run_fuzzer PATH: fuzzes one target, leaving its log and exit status in fuzz_dir
  local fuzzer=$1 name work status
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name"/. "$work"/
  status=0
  "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 -close_fd_mask=3 \
    -artifact_prefix="build/fuzz/artifacts/${name}-" "$work" >"$fuzz_dir/$name.log" 2>&1 || status=$?
  echo "$status" >"$fuzz_dir/$name.status"
  rm -rf "$work"
}
running=0
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  run_fuzzer "$fuzzer" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
done
wait
fuzz_failed=0
for status_file in "$fuzz_dir"/*.status; do
  name=$(basename "$status_file" .status)
  echo "-- $name"
  if [ "$(cat "$status_file")" != 0 ]; then
    tail -n 60 "$fuzz_dir/$name.log"
    echo "fuzz target $name found a fault"
    fuzz_failed=1
  else
    grep -E '^stat::number_of_executed_units' "$fuzz_dir/$name.log" || true
  fi
done
rm -rf "$fuzz_dir"
phase_done "fuzzing"
[ "$fuzz_failed" -eq 0 ] || exit 1

echo "== benchmarks (release build)"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
phase_done "build (benchmarks, release)"
print_phases
echo "All tests passed."
echo "tests: $((total - failed)) passed, ${failed:-0} failed"
