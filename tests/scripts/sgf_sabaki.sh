#!/usr/bin/env bash
# SGF round trips on a table of records (tests/sgf): Korean, Chinese and
# Japanese names with and without CA, the root properties, comments on
# several moves, variations and markup, PL[W].  igo-gtp reads each and
# writes it (printsgf); a JavaScript SGF parser (npm's @sabaki/sgf) must
# find the same nodes on the main line with the same properties in the
# written file as in the original, and the written file read and written
# again must come out byte for byte the same.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
command -v node >/dev/null 2>&1 || { echo "node is not installed (tools/setup.sh installs it)" >&2; exit 1; }
command -v npm >/dev/null 2>&1 || { echo "npm is not installed (tools/setup.sh installs it)" >&2; exit 1; }

# The parser, installed once into the build tree.
modules=$build/npm-sabaki
if [ ! -f "$modules/node_modules/@sabaki/sgf/package.json" ]; then
  mkdir -p "$modules"
  if ! (cd "$modules" && npm install --no-audit --no-fund --no-save @sabaki/sgf@3.4.7) \
      >"$modules/install.log" 2>&1; then
    if grep -qE 'ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH' "$modules/install.log"; then
      echo "SKIPPED: npm's registry cannot be reached, so @sabaki/sgf cannot be installed:"
      grep -m1 -E 'ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH' "$modules/install.log"
      exit 0
    fi
    cat "$modules/install.log" >&2
    exit 1
  fi
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/once" "$tmp/twice"
for f in "$src"/tests/sgf/*.sgf; do
  name=$(basename "$f")
  out=$(printf 'loadsgf %s\nprintsgf %s\nloadsgf %s\nprintsgf %s\n' "$f" "$tmp/once/$name" \
    "$tmp/once/$name" "$tmp/twice/$name" | "$build/igo-gtp")
  if grep -q '^?' <<<"$out"; then
    echo "$name: $out" >&2
    exit 1
  fi
  cmp "$tmp/once/$name" "$tmp/twice/$name" || { echo "$name: not the same when written again" >&2; exit 1; }
done
node "$src/tests/sgf/compare.js" "$modules" "$src/tests/sgf" "$tmp/once"
