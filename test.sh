#!/usr/bin/env bash
# Builds everything (installing what is missing), checks the formatting, and
# runs every test three times: in the ordinary GCC build, in a clang build
# and under AddressSanitizer + UndefinedBehaviorSanitizer.  Warnings are
# errors in all three.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIGO_WERROR=ON

# The tree is formatted by clang-format 14; other releases place some lines
# differently, so they are not asked.
format_version=$(clang-format --version | grep -o '[0-9][0-9.]*' | head -1)
if [ "${format_version%%.*}" = 14 ]; then
  echo "== formatting (clang-format $format_version)"
  git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
    'tools/*.cpp' 'tools/*.h' | xargs -0 clang-format --dry-run -Werror
else
  echo "== formatting not checked: clang-format $format_version is not the release the tree is formatted with (14)"
fi

echo "== include direction"
tools/check_includes.sh

# The second compiler finds what the first lets pass; the benchmarks add
# nothing there.
tools/setup.sh build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIGO_WERROR=ON -DIGO_BUILD_BENCH=OFF
tools/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DIGO_SANITIZE=ON -DIGO_WERROR=ON -DIGO_BUILD_BENCH=OFF

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
# Leaks inside the system's D-Bus and fontconfig libraries are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0}

# The random user in the window takes a new seed in every run (printed, and
# replayed with IGO_RANDOM_USER_SEED); it runs its full time under the
# sanitizers, where a fault shows most surely, and briefly in the other two.
echo "== tests (ordinary build)"
IGO_RANDOM_USER_SECONDS=15 ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600
# ctest runs each test in a process of its own; the whole unit binary in one
# process, in shuffled orders, shows a test that leans on what another left.
echo "== unit tests in one process, shuffled"
for seed in 1 2 3; do
  (cd build/tests && ./igo_tests --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1)
done
echo "== Debian package"
tools/package.sh build
echo "== tests (clang build)"
IGO_RANDOM_USER_SECONDS=15 ctest --test-dir build-clang --output-on-failure -j "$jobs" --timeout 600
echo "== tests (sanitized build)"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 900
