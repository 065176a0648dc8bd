#!/usr/bin/env bash
# Builds and runs the whole test suite: every test under the sanitizers, then each fuzz target
# for a bounded time, and the benchmarks' release build (built, not run). The fuzz and benchmark
# builds run at the lowest priority beside the tests, on the cores the tests leave idle. Prints how
# long each phase took at the end (docs/building.md keeps the figures).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${BRAKKEL_FUZZ_SECONDS:-45}
phases=()
phase_start=$(date +%s)
phase_done() {  # phase_done NAME: records the time since the last phase ended
  local now; now=$(date +%s)
  phases+=("$(printf '%-38s %5d s' "$1" $((now - phase_start)))")
  phase_start=$now
}
print_phases() {
  echo "== phase times ($jobs cores)"
  printf '%s\n' "${phases[@]}"
}
side_dir=$(mktemp -d)
side_pid=
stop_side_builds() {
  if [ -n "$side_pid" ] && kill -0 "$side_pid" 2>/dev/null; then
    kill -- -"$side_pid" 2>/dev/null || kill "$side_pid" 2>/dev/null || true
    wait "$side_pid" 2>/dev/null || true
  fi
}
trap 'status=$?; stop_side_builds; rm -rf "$side_dir"; [ "$status" -eq 0 ] || print_phases; exit "$status"' EXIT

# side_build NAME PRESET [TARGET]: configures and builds one preset at the lowest priority, its log
# in side_dir/NAME.log, then NAME.status (exit status) and NAME.seconds.
side_build() {
  local name=$1 preset=$2 target=${3:-} start status=0
  # A build that already passed is not redone when the side builds are restarted.
  [ "$(cat "$side_dir/$name.status" 2>/dev/null)" = 0 ] && return 0
  [ -e "$side_dir/$name.start" ] || date +%s >"$side_dir/$name.start"
  start=$(cat "$side_dir/$name.start")
  {
    cmake --preset "$preset" >/dev/null &&
      nice -n 19 cmake --build --preset "$preset" -j "$side_jobs" ${target:+--target "$target"}
  } >"$side_dir/$name.log" 2>&1 || status=$?
  echo $(($(date +%s) - start)) >"$side_dir/$name.seconds"
  echo "$status" >"$side_dir/$name.status"
}
# await_side_build NAME LABEL: waits for a side build, records its own time as a phase, and stops
# the run with its log's end if it failed.
await_side_build() {
  local name=$1 label=$2
  while [ ! -e "$side_dir/$name.status" ]; do
    if ! kill -0 "$side_pid" 2>/dev/null && [ ! -e "$side_dir/$name.status" ]; then
      echo "the $label stopped without a result"; exit 1
    fi
    sleep 1
  done
  phase_done "waiting for the $label"
  phases+=("$(printf '%-38s %5d s' "  ($label beside the tests)" "$(cat "$side_dir/$name.seconds")")")
  if [ "$(cat "$side_dir/$name.status")" != 0 ]; then
    tail -n 80 "$side_dir/$name.log"
    echo "the $label failed"; exit 1
  fi
}

echo "== tests (address and undefined-behaviour sanitizers)"
cmake --preset asan >/dev/null
phase_done "configure (sanitizers)"
cmake --build --preset asan -j "$jobs"
phase_done "build (sanitizers)"
# Memory, not cores, bounds how many tests run at once: a whole-game run holds about 1.9 GB under the
# sanitizers, and a machine that runs out (there may be no swap) slows every process to a crawl
# instead of failing one. Each test states what it holds (MEMORY_MB in cmake/Brakkel.cmake); ctest
# starts no more than the free memory holds, in slots of 256 MB, leaving a fifth of it to the
# fuzz and benchmark builds beside the tests (a compile of eight sources holds up to about 1 GB) and 1 GB spare.
# A machine with under 12 GB builds them after the tests instead, with all of its memory.
mem_kb=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
free_mb=$(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1024 ))
compile_mb=1024
side_builds() {
  side_build fuzz fuzz fuzzers
  side_build bench bench
}
beside=0
[ "${mem_kb:-0}" -ge $((12 * 1024 * 1024)) ] && beside=1
side_mb=0
[ "$beside" = 1 ] && side_mb=$((free_mb / 5))
memory_slots=$(( (free_mb - side_mb - 1024) / 256 ))
[ "$memory_slots" -ge 8 ] || memory_slots=8  # one whole-game run at a time at least
resource_file=$side_dir/resources.json
printf '{"version":{"major":1,"minor":0},"local":[{"memory":[{"id":"0","slots":%d}]}]}\n' \
  "$memory_slots" >"$resource_file"
side_jobs_for() {  # side_jobs_for MB: compiles that fit in MB, 1 to $jobs
  local n=$(( $1 / compile_mb ))
  [ "$n" -ge 1 ] || n=1
  [ "$n" -le "$jobs" ] || n=$jobs
  echo "$n"
}
if [ "$beside" = 1 ]; then side_jobs=$(side_jobs_for "$side_mb"); else side_jobs=$(side_jobs_for "$free_mb"); fi
echo "== memory: ${free_mb} MB free; the tests take up to $((memory_slots * 256)) MB at once" \
  "(whole-game runs: $((memory_slots / 8)) at once), the side builds $side_jobs compiles at once"
if [ "$beside" = 1 ]; then
  echo "== fuzz and benchmark builds start beside the tests (lowest priority; logs kept until they end)"
  set -m
  side_builds &
  side_pid=$!
  set +m
fi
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
ctest --preset asan -j "$jobs" --resource-spec-file "$resource_file" 2>&1 | tee "$ctest_log"
ctest_status=${PIPESTATUS[0]}
set -e
total=$(grep -Eo 'tests failed out of [0-9]+' "$ctest_log" | grep -Eo '[0-9]+$' | tail -n 1)
failed=$(grep -Eo '[0-9]+ tests failed out of' "$ctest_log" | grep -Eo '^[0-9]+' | tail -n 1)
rm -f "$ctest_log"
phase_done "tests (sanitizers)"
[ "$ctest_status" -eq 0 ] || exit "$ctest_status"
# The side builds were held to a fifth of the memory while the tests ran: one still running starts
# again with all of it (ninja goes on from the last finished step).
if [ -n "$side_pid" ] && kill -0 "$side_pid" 2>/dev/null; then
  stop_side_builds
  side_jobs=$(side_jobs_for $(( $(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo) / 1024 )))
  echo "== the side builds go on with $side_jobs compiles at once"
  set -m
  side_builds &
  side_pid=$!
  set +m
fi

echo "== fuzz targets (${fuzz_seconds} s each, side by side)"
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
if [ -z "$side_pid" ]; then
  set -m
  side_builds &
  side_pid=$!
  set +m
fi
await_side_build fuzz "fuzz build"
mkdir -p build/fuzz/artifacts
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
# Only the fuzzers are waited for here: the benchmarks' build may still be running beside them.
fuzz_pids=()
for fuzzer in build/fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  run_fuzzer "$fuzzer" &
  fuzz_pids+=($!)
  if [ "$(jobs -rp | grep -cxFf <(printf '%s\n' "${fuzz_pids[@]}"))" -ge "$jobs" ]; then
    wait -n "${fuzz_pids[@]}" || true
  fi
done
wait "${fuzz_pids[@]}" || true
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
await_side_build bench "benchmark build"
print_phases
echo "All tests passed."
echo "tests: $((total - failed)) passed, ${failed:-0} failed"
