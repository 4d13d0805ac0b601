#!/usr/bin/env bash
# Makes the pictures of the window in docs/screenshots: a few moves on each
# board size and a judgement, drawn by the real Qt backend without a display.
#   tools/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  tools/setup.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target igo_qt_tests igo_pictures
out=$(pwd)/docs/screenshots
mkdir -p "$out"
# The tests find the pictures next to themselves.  Once at scale 1, once as a
# screen of scale 2 shows the window (board19@2x.png ...).
for factor in 1 2; do
  (cd "$build/tests" &&
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor IGO_SCREENSHOTS="$out" \
      ./igo_qt_tests --gtest_filter='QtDisplay.ScreenshotOfEachSize:QtReview.ScreenshotOf*')
done
ls -l "$out"
