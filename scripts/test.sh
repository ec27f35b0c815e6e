#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# With CI=true it also builds the Debian package and checks it, builds a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests under them, and checks the
# code style.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh
jobs=$(nproc)

run_suite() {  # <build dir> <build type> <cmake options...>
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 300)
}

if [ "${CI:-}" = "true" ]; then
    bash scripts/check-format.sh
fi

# The optimised build users, scripts/run.sh and the benchmarks run: warnings that only -O3 finds fail here.
run_suite build Release

if [ "${CI:-}" = "true" ]; then
    # The Debian package of that build (CPack; nothing is compiled again) and what it holds.
    bash packaging/tests/package_test.sh build
fi

# The sanitizer reports need file and line only: line tables build in about half the time of full
# debug information, and -O1 compiles the instrumented units in two thirds of the time of -O2.
line_tables_only="-O1 -g1 -DNDEBUG"

if [ "${CI:-}" = "true" ]; then
    # intercept_tls_get_addr=0: the leak check does not take the thread-local blocks of libraries
    # loaded at run time (libjpeg, through Qt's JPEG image plugin) from its __tls_get_addr hook. In
    # g++ 12's runtime that hook guesses a block's bounds: a block that starts 16 bytes past a page
    # boundary has the allocator's own chunk header read as glibc's, and the tracer then reads
    # unmapped memory and dies ("Tracer caught signal 11") at the exit of a test that passed, on
    # every run with the same heap layout. No leak is hidden: glibc allocates these blocks through
    # the sanitizer's malloc from within its dynamic linker, and the leak check scans every block
    # the linker allocated as a root (use_ld_allocations), so what only a thread-local holds stays
    # held.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS=suppressions=$top/testing/lsan.supp:intercept_tls_get_addr=0 \
        run_suite build-asan RelWithDebInfo -DJX_SANITIZE=ON -DJX_BENCH=OFF \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$line_tables_only" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$line_tables_only"
fi

if [ "${CI:-}" = "true" ]; then
    # Every reader of stored files and scripts fed arbitrary bytes for a short while.
    bash scripts/fuzz.sh 20
fi
