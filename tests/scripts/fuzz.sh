#!/usr/bin/env bash
# Fuzzes the record and position readers, loading what they accept into the
# game, and the SGF reader with its writer, for a few seconds each with
# libFuzzer, starting from valid files.
# Skipped (passes) when clang or its fuzzer runtime is not installed.
# Usage: fuzz.sh BUILD_DIR SOURCE_DIR [SECONDS]
#   By hand, for a long run on every core, for example:
#   tests/scripts/fuzz.sh build . 600
set -euo pipefail
build=$1
src=$2
seconds=${3:-5}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi
out=$build/fuzz
mkdir -p "$out/seeds" "$out/sgf_seeds" "$out/obj"
# The fuzzer's runtime is a package of its own (libclang-rt-N-dev).
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! clang++ -x c++ -fsanitize=fuzzer -o "$out/probe" - <<<"$probe" >/dev/null 2>&1; then
  echo "clang++ has no fuzzer runtime (libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev): fuzzing skipped"
  exit 0
fi
flags=(-std=c++17 -g -O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -I"$src/src"
       $(pkg-config --cflags uchardet))

# The game, once, as objects the targets share.
mapfile -t game < <(cd "$src" && ls src/board/*.cpp src/tactics/*.cpp src/analysis/*.cpp src/play/*.cpp \
  src/engine/*.cpp src/game/*.cpp src/records/*.cpp src/display/*.cpp src/window/*.cpp \
  src/platform/*.cpp src/platform/headless/*.cpp)
stamp=$out/obj/.built
if [ ! -f "$stamp" ] || [ -n "$(find "$src/src" "$src/tests/fuzz" -newer "$stamp" -print -quit)" ]; then
  rm -f "$out"/obj/*.o "$stamp"
  printf '%s\n' "${game[@]}" | xargs -P "$(nproc)" -I{} sh -c \
    'out=$1 file=$2 src=$3; shift 3; clang++ "$@" -c "$src/$file" -o "$out/obj/$(echo "$file" | tr / _).o"' \
    sh "$out" {} "$src" "${flags[@]}" -fsanitize=fuzzer-no-link
  for target in yomi_fuzz yomikomi_fuzz sgf_fuzz; do
    clang++ "${flags[@]}" -fsanitize=fuzzer "$src/tests/fuzz/$target.cpp" "$out"/obj/*.o \
      $(pkg-config --libs uchardet) -o "$out/$target"
  done
  touch "$stamp"
fi

# Seeds: one valid file of each layout (first byte: 0 .ban, 1 .kf1, 2 .kif),
# and the start positions a record may hold.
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
handicap = {(16, 4): 1, (4, 16): 1, (4, 4): 1, (16, 16): 1}
mixed = {(x, y): 1 + (x * 7 + y * 3) % 2 for x in range(1, 14) for y in range(1, 14)
         if (x * 5 + y * 11) % 4 == 0}
files = {
    "ban": "\0" + " 9\r\n" + board(9, {(1, 1): 1, (3, 3): 2}),
    "ban19": "\0" + "19\r\n" + board(19, handicap),
    "ban13": "\0" + "13\r\n" + board(13, mixed),
    "kf1": "\1" + "kuro\r\nsiro\r\n 9   4 55\r\n" + board(9, {(1, 1): 1, (1, 2): 2}) + moves,
    "kf1h": "\1" + "\r\n\r\n19   2  0\r\n" + board(19, handicap) + " 2 10,10   0\r\n 1  3, 3   0\r\n",
    "kif": "\2" + "kuro\nsiro\n19 100\n13 4\n" + board(13, {(4, 4): 1}).replace("\r\n", "\n") + moves,
    "stop": "\1" + "a\r\nb\r\n 9   1  0\r\n 3 3-1\r\n",
    # The extremes a header number can take, and moves the rules refuse.
    "komi-min": "\1" + "a\r\nb\r\n 9   1 -2147483648\r\n" + board(9, {}) + " 1  5, 5   0\r\n",
    "komi-max": "\1" + "a\r\nb\r\n 9   0 2147483647\r\n" + board(9, {}),
    "komi-9999": "\1" + "\r\n\r\n19   0 99990\r\n" + board(19, handicap),
    "suicide": "\1" + "a\r\nb\r\n 9   1  0\r\n" + board(9, {(2, 1): 1, (1, 2): 1}) + " 2  1, 1   0\r\n",
    "ko": "\1" + "a\r\nb\r\n 9   2  0\r\n"
          + board(9, {(2, 1): 1, (1, 2): 1, (2, 3): 1, (3, 1): 2, (2, 2): 2, (4, 2): 2, (3, 3): 2})
          + " 1  3, 2   1\r\n  2, 2\r\n 2  2, 2   1\r\n  3, 2\r\n",
}
for name, text in files.items():
    open(d + "/" + name, "wb").write(text.encode("latin-1"))
PY

# SGF seeds: the shapes an SGF file takes (a game with captures, a ko and
# passes, set-up stones and compressed lists, variations, a collection,
# escapes, the charsets).
python3 - "$out/sgf_seeds" <<'PY'
import sys
d = sys.argv[1]
files = {
    "game": "(;GM[1]FF[4]CA[UTF-8]SZ[9]KM[6.5]PB[黒]PW[白]\n;B[ee];W[de];B[ed];W[dd];B[dc];W[cd]"
            ";B[ef];W[df];B[eg];W[dg];B[dh];W[];B[tt])",
    "ko": "(;SZ[9]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb];W[ii];B[hh];W[bb])",
    "setup": "(;SZ[13]HA[3]AB[dd:ff][jj]AW[aa:ab]AE[ee]PL[W];W[gg];B[])",
    "variations": "(;SZ[19];B[pd](;W[dp];B[pp](;W[dd])(;W[dc]))(;W[dd]C[a \\] b])",
    "collection": "(;SZ[9];B[aa])\n(;SZ[13];B[bb])",
    "escapes": "(;PB[a\\]b\\\\c]PW[x\\\ny]GN[\\:])",
    "old": "(;SiZe[9]Black[aa]White[bb])",
    "komi": "(;SZ[9]KM[-1000.04];B[aa])",
}
for name, text in files.items():
    open(d + "/" + name, "wb").write(text.encode("utf-8"))
raw = {
    "sjis": b"(;CA[Shift_JIS]PB[\x83\x5c\x95\x5c]PW[\x8d\x95];B[aa])",
    "sjis-no-ca": b"(;PB[\x83\x5d]PW[\x94\x92];B[bb])",
    "euc": b"(;CA[EUC-JP]PB[\xb9\xf5])",
    "latin1": b"(;CA[ISO-8859-1]PB[caf\xe9 \xd7])",
}
for name, data in raw.items():
    open(d + "/" + name, "wb").write(data)
PY

# Dictionaries: the numbers at and past every limit of a header field, and the
# tokens of each layout.
cat > "$out/records.dict" <<'DICT'
"2147483647"
"-2147483648"
"2147483648"
"99990"
"10000"
"10001"
"-10001"
"500"
"501"
"361"
"360"
" 9"
"13"
"19"
"-1"
" 0"
" 3"
"\x0d\x0a"
DICT
cat > "$out/sgf.dict" <<'DICT'
"KM["
"SZ["
"AB["
"AW["
"AE["
";B["
";W["
"1000.04"
"-1000.99"
"1000.05"
"1001"
"2147483647"
"-2147483648"
"99999999999"
"9999"
"tt"
"CA[UTF-8]"
"CA[Shift_JIS]"
DICT

export ASAN_OPTIONS=detect_leaks=0
for target in yomi_fuzz yomikomi_fuzz sgf_fuzz; do
  echo "== $target"
  seeds=$out/seeds dict=$out/records.dict
  [ "$target" = sgf_fuzz ] && seeds=$out/sgf_seeds dict=$out/sgf.dict
  mkdir -p "$out/corpus/$target"
  "$out/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 -dict="$dict" \
    "$out/corpus/$target" "$seeds" 2>&1 | tail -15
done
