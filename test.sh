#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test twice:
# in the ordinary build and under AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIGO_WERROR=ON
tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DIGO_SANITIZE=ON -DIGO_WERROR=ON -DIGO_BUILD_BENCH=OFF

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}

echo "== tests (ordinary build)"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
echo "== tests (sanitized build)"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900
