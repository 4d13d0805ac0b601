#!/usr/bin/env bash
# A short soak: seeded computer-against-computer games with every consistency
# check on (tools/soak.cpp); the long one is in the README.  The sanitized
# build plays fewer games in about the same time.
set -euo pipefail
build=$(cd "$1" && pwd)
games=400
if grep -q '^IGO_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then games=64; fi
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then jobs=8; fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
"$build/soak" --games "$games" --seed 1 --jobs "$jobs"
# A game alone replays as it ran in the soak.
"$build/soak" --seed 1 --game 3
