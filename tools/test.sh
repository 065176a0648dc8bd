#!/usr/bin/env bash
# Builds and runs the whole test suite: every test under the sanitizers, then each fuzz target
# for a bounded time, then the benchmarks' release build (built, not run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${BRAKKEL_FUZZ_SECONDS:-45}

echo "== tests (address and undefined-behaviour sanitizers)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest_log=$(mktemp)
ctest --preset asan -j "$jobs" 2>&1 | tee "$ctest_log"
ctest_status=${PIPESTATUS[0]}
total=$(grep -Eo 'tests failed out of [0-9]+' "$ctest_log" | grep -Eo '[0-9]+$' | tail -n 1)
failed=$(grep -Eo '[0-9]+ tests failed out of' "$ctest_log" | grep -Eo '^[0-9]+' | tail -n 1)
rm -f "$ctest_log"
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"

echo "== fuzz targets (${fuzz_seconds} s each)"
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
mkdir -p build/fuzz/artifacts
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzzers
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  corpus=fuzz/corpus/$name
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "-- $name"
  fuzz_log=$(mktemp)
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 -close_fd_mask=3 \
      -artifact_prefix=build/fuzz/artifacts/ "$work" >"$fuzz_log" 2>&1; then
    tail -n 60 "$fuzz_log"
    echo "fuzz target $name found a fault"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$fuzz_log" || true
  rm -rf "$work" "$fuzz_log"
done

echo "== benchmarks (release build)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
echo "All tests passed."
echo "tests: $((total - failed)) passed, ${failed:-0} failed"
