#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it, with the
# arguments given (./run.sh FILE opens a record or position file).
set -euo pipefail
here=$PWD
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ ! -x build/igo ]; then
  echo "The window program is not built yet: the game library and its tests are."
  exit 0
fi
# From the caller's folder, so that a file named on the command line is found;
# the program finds its pictures beside itself.
cd "$here"
exec "$root/build/igo" "$@"
