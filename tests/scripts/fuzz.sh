#!/usr/bin/env bash
# Fuzzes the record and position readers for a few seconds with libFuzzer,
# starting from valid files.  Skipped (passes) when clang is not installed.
# Usage: fuzz.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi
out=$build/fuzz
mkdir -p "$out/seeds" "$out/corpus"
# The fuzzer's runtime is a package of its own (libclang-rt-N-dev).
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! clang++ -x c++ -fsanitize=fuzzer -o "$out/probe" - <<<"$probe" >/dev/null 2>&1; then
  echo "clang++ has no fuzzer runtime (libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev): fuzzing skipped"
  exit 0
fi
bin=$out/yomi_fuzz
sources=("$src/tests/fuzz/yomi_fuzz.cpp" "$src/src/records/kifu_yomi.cpp" "$src/src/platform/sjis.cpp")
if [ ! -x "$bin" ] || [ -n "$(find "${sources[@]}" "$src/src/records/yomi.h" -newer "$bin")" ]; then
  clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src/src" "${sources[@]}" -o "$bin.tmp"
  mv "$bin.tmp" "$bin"
fi

# Seeds: one valid file of each layout (first byte: 0 .ban, 1 .kf1, 2 .kif).
python3 - "$out/seeds" <<'PY'
import sys
d = sys.argv[1]
def board(n, stones):
    s = ""
    for x in range(n + 2):
        for y in range(n + 2):
            v = 3 if x in (0, n + 1) or y in (0, n + 1) else stones.get((x, y), 0)
            s += "%2d" % v
        s += "\r\n"
    return s
moves = " 1  5, 5   0\r\n 2  4, 5   0\r\n 1  0, 0   0\r\n 2  2, 1   1\r\n  1, 1\r\n"
files = {
    "ban": "\0" + " 9\r\n" + board(9, {(1, 1): 1, (3, 3): 2}),
    "kf1": "\1" + "kuro\r\nsiro\r\n 9   4 55\r\n" + board(9, {(1, 1): 1, (1, 2): 2}) + moves,
    "kif": "\2" + "kuro\nsiro\n19 100\n13 4\n" + board(13, {(4, 4): 1}).replace("\r\n", "\n") + moves,
    "stop": "\1" + "a\r\nb\r\n 9   1  0\r\n 3 3-1\r\n",
}
for name, text in files.items():
    open(d + "/" + name, "wb").write(text.encode("latin-1"))
PY

export ASAN_OPTIONS=detect_leaks=0
"$bin" -max_total_time=5 -max_len=4096 -print_final_stats=1 "$out/corpus" "$out/seeds" 2>&1 | tail -15
