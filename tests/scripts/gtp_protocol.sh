#!/usr/bin/env bash
# The GTP command files in tests/gtp, each answer checked.
set -euo pipefail
build=$1
src=$2
python3 "$src/tests/gtp/check_gtp.py" "$build/igo-gtp" "$src"/tests/gtp/*.gtp
