#!/usr/bin/env bash
# The end-of-game count beside GNU Go's: games of the characters on 9 and 13
# lines to two passes; on each final position GNU Go's dead stones are marked
# in igo-gtp (igo_mark_dead), and wherever both engines count the position
# by its regions the two final_score answers must be equal.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
python3 "$src/tools/judge_compare.py" --igo "$build/igo-gtp" \
  --gnugo "$gnugo --mode gtp --level 1" --sizes 9,13 --games 30 --min-both 5
