#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ ! -x build/igo ]; then
  echo "The window program is not built yet: the game library and its tests are."
  exit 0
fi
cd build
exec ./igo "$@"
