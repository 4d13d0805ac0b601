#!/usr/bin/env bash
# igo-gtp follows a 9-line game that GNU Go plays against itself at level 1
# with a fixed seed.  After every move both boards must hold the same stones
# and both engines must agree on is_legal at every empty point for the side
# to move.  The opening is fixed so that the game holds a real ko (refused at
# once, retaken later) and a snapback (a throw-in taken back with 3 stones);
# GNU Go then plays on to two passes.
#
# The rules agree on purpose: suicide is illegal and a single-stone ko may
# not be retaken at once, as in GNU Go's defaults, and a snapback is legal.
# No case is known where they differ, so any disagreement fails the test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

opening="b D4 w E4 b C3 w F3 b D2 w E2 b G9 w H9 b G8 w H8 b H7 w B8 b J7
         w D3 b E3 w C7 b J9 w J8 b J9"
python3 "$src/tools/referee.py" --quiet \
  --player "$gnugo --mode gtp --level 1 --seed 1" --follower "$build/igo-gtp" \
  --size 9 --komi 5.5 --opening "$opening" --legal-sample all --max-moves 300 \
  --min-full-checks 30 --min-ko 1 --min-snapbacks 1 --kf1 "$tmp/game.kf1" | tee "$tmp/out"

# The record: names, header, a border line, and one move line per move.
moves=$(sed -n 3p "$tmp/game.kf1" | tr -d '\r' | awk '{print $2}')
[ "$(sed -n 3p "$tmp/game.kf1" | tr -d '\r' | cut -c1-2)" = " 9" ]
[ "$(sed -n 4p "$tmp/game.kf1" | tr -d '\r')" = " 3 3 3 3 3 3 3 3 3 3 3" ]
grep -q "game over after $moves moves" "$tmp/out"
# Move 19 is the snapback: black at J9 (9, 1) takes three stones.
[ "$(grep -c '^ [12] ' "$tmp/game.kf1")" -eq "$moves" ]
grep -q $'^ 1  9, 1   3\r$' "$tmp/game.kf1"
# The program's own record code replays the record, captures as recorded,
# to the same final position.
loaded=$(cd "$tmp" && printf 'igo_load game.kf1\nlist_stones b\nlist_stones w\n' | "$build/igo-gtp")
[ "$(echo "$loaded" | sed -n 3p)" = "= $(sed -n 's/^final black: //p' "$tmp/out")" ]
[ "$(echo "$loaded" | sed -n 5p)" = "= $(sed -n 's/^final white: //p' "$tmp/out")" ]

# The program's handicap points are GNU Go's (GTP's standard ones) on every
# size, for every number of stones.
for size in 9 13 19; do
  for n in 2 3 4 5 6 7 8 9; do
    python3 "$src/tools/referee.py" --quiet --player "$gnugo --mode gtp --level 1 --seed 1" \
      --follower "$build/igo-gtp" --size $size --handicap $n --komi 0 --max-moves 0 \
      > "$tmp/handicap.out" || { cat "$tmp/handicap.out"; exit 1; }
  done
done

# The referee stops at the first disagreement: a follower that calls every
# point legal is caught in the ko position.
cat > "$tmp/liar.py" <<'PY'
import subprocess, sys
engine = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
for line in sys.stdin:
    if line.startswith("is_legal"):
        sys.stdout.write("= 1\n\n")
    else:
        engine.stdin.write(line)
        engine.stdin.flush()
        while True:
            out = engine.stdout.readline()
            sys.stdout.write(out)
            if out in ("\n", ""):
                break
    sys.stdout.flush()
PY
if python3 "$src/tools/referee.py" --quiet --player "$gnugo --mode gtp --level 1 --seed 1" \
     --follower "python3 $tmp/liar.py $build/igo-gtp" --opening "$opening" \
     --legal-sample all > "$tmp/liar.out"; then
  echo "the referee missed a disagreement" >&2
  exit 1
fi
grep -q "DISAGREEMENT at move 15: is_legal white D3: player says 0, follower says 1" "$tmp/liar.out"
echo "ok"
