#!/usr/bin/env bash
# The GTP command files in tests/gtp, each answer checked.  They run in a
# scratch directory, where the file commands write, with the record files of
# tests/gtp/files.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
cp -r "$src/tests/gtp/files" .
python3 "$src/tests/gtp/check_gtp.py" "$build/igo-gtp" "$src"/tests/gtp/*.gtp
