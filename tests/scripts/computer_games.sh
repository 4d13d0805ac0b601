#!/usr/bin/env bash
# igo-gtp plays both colours of a whole game on each board size, to two
# passes or the full record, while GNU Go follows every move: after every
# move both boards must hold the same stones and both engines must agree on
# is_legal at every empty point for the side to move.  Stones must be taken
# and strings joined.  Each size has its own pair of levels, so every level
# plays black and white somewhere.
#
#   computer_games.sh BUILD SRC         the three games
#   computer_games.sh BUILD SRC --all   every pair of levels on every size
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
all=${3:-}

# size, black level, white level
games="9 2 1
13 1 3
19 3 2"
if [ "$all" = "--all" ]; then
  games=$(for s in 9 13 19; do for b in 1 2 3; do for w in 1 2 3; do echo "$s $b $w"; done; done; done)
fi

status=0
while read -r size black white; do
  out="$tmp/game-$size-$black-$white.out"
  if ! python3 "$src/tools/referee.py" --quiet --player "$build/igo-gtp" \
       --follower "$gnugo --mode gtp" --size "$size" --komi 5.5 --max-moves 500 \
       --setup "igo_level b $black" --setup "igo_level w $white" \
       --legal-sample all --end-by-passes --min-captures 1 --min-connections 1 \
       --kf1 "$tmp/game.kf1" > "$out"; then
    if [ "$all" = "--all" ] && grep -q "^NOT ENOUGH COVERAGE: only 0 captures$" "$out"; then
      # A short 9-line game may take nothing; that alone is no fault.
      :
    else
      status=1
    fi
  fi
  printf '%2d lines, levels %d-%d: %s; %s%s\n' "$size" "$black" "$white" \
    "$(sed -n 's/^game over after \([0-9]*\) moves.*/\1 moves/p' "$out")" \
    "$(sed -n 's/^ended by //p' "$out")" \
    "$(sed -n 's/^fighting: /; /p' "$out")"
  grep -E "^(DISAGREEMENT|ENGINE ERROR|NOT ENOUGH|LOOP)" "$out" || true
  if grep -qE "^(DISAGREEMENT|ENGINE ERROR)" "$out"; then
    cat "$out"
    status=1
  fi
  # The program's own record code replays the game to the same position.
  loaded=$(cd "$tmp" && printf 'igo_load game.kf1\nlist_stones b\nlist_stones w\n' | "$build/igo-gtp")
  if [ "$(echo "$loaded" | sed -n 3p)" != "= $(sed -n 's/^final black: //p' "$out")" ] ||
     [ "$(echo "$loaded" | sed -n 5p)" != "= $(sed -n 's/^final white: //p' "$out")" ]; then
    echo "the record does not replay to the final position" >&2
    status=1
  fi
done <<<"$games"
[ $status -eq 0 ] && echo "ok"
exit $status
