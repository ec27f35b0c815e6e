#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and runs
# each for the given seconds (default 180), one for every two cores (at least three) at a time.
# Crashing, hanging or over-allocating inputs are kept in build-fuzz/fuzz-crashes/; the corpus grows
# in build-fuzz/fuzz-corpus/.
# Ends with a failure status when any target found something.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
seconds=${1:-180}
dir=${JX_FUZZ_BUILD:-build-fuzz}
# Each target has a core of its own and the machine keeps half of them: every target still runs for
# the full time, in fewer rounds.
parallel=$(($(nproc) / 2))
[ "$parallel" -ge 3 ] || parallel=3

# Line tables are all a finding's stack needs.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DJX_FUZZ=ON -DJX_QT=OFF -DJX_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
# The fuzz build needs only the libraries the targets link.
cmake --build "$dir" -j "${JX_FUZZ_JOBS:-$(nproc)}" --target jx_fuzz

corpus=$dir/fuzz-corpus
crashes=$dir/fuzz-crashes
logs=$dir/fuzz-logs
mkdir -p "$corpus" "$crashes" "$logs"
# Each target writes its inputs into a folder of its own; memory is faster than the disk.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_target() {  # <target binary>
    local target=$1 name
    name=$(basename "$target")
    mkdir -p "$corpus/$name"
    # The seeds are written by the target itself; a fault there is a finding too.
    JX_FUZZ_SEEDS="$corpus/$name" "$target" >"$logs/$name.log" 2>&1 || return 1
    "$target" "$corpus/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=512 -max_len=16384 -print_final_stats=1 -artifact_prefix="$crashes/$name-" \
        >"$logs/$name.log" 2>&1
}

targets=("$dir"/fuzz/fuzz_*)
pids=() names=()
for target in "${targets[@]}"; do
    [ -x "$target" ] || continue
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    run_target "$target" &
    pids+=($!) names+=("$(basename "$target")")
done

failed=0
for i in "${!pids[@]}"; do
    name=${names[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log" | tail -n 1)
    if [ "$status" -eq 0 ]; then
        echo "$name: ${runs:-?} runs, nothing found"
    else
        failed=1
        echo "$name: FOUND A FAULT after ${runs:-?} runs (log $logs/$name.log, inputs $crashes/$name-*)"
        grep -m 3 -E "ERROR: |runtime error|SUMMARY" "$logs/$name.log" || true
    fi
done
exit "$failed"
