#!/bin/bash
# Usage: tools/startup.sh [PROGRAM] [RUNS] [--xvfb]
# Time from starting the window program to its first paint reaching the
# window (Qt's first flush of the top-level window), in milliseconds: every
# run and the median.  Qt itself reports the flush (its widget-painting log),
# stamped with the wall clock; the program is stopped after it.
# Offscreen by default; with --xvfb on a private Xvfb display, as on a desktop.
set -eu
PROG=${1:-build/igo}
RUNS=${2:-5}
XVFB=${3:-}
command -v python3 >/dev/null || { echo "startup.sh needs python3" >&2; exit 1; }
xpid=
if [ "$XVFB" = --xvfb ]; then
  command -v Xvfb >/dev/null || { echo "startup.sh --xvfb needs Xvfb (apt-get install xvfb)" >&2; exit 1; }
  disp=:$((60 + RANDOM % 200))
  Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  trap 'kill "$xpid" 2>/dev/null' EXIT
  sleep 1
  export DISPLAY=$disp QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
export QT_LOGGING_RULES="qt.widgets.painting*=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-ddThh:mm:ss.zzz} %{message}"
# The wall clock in local time, as Qt stamps its messages.
cd "$(dirname "$PROG")"
for i in $(seq "$RUNS"); do
  t0=$(date +%Y-%m-%dT%H:%M:%S.%N)
  line=$(timeout 5 "./$(basename "$PROG")" 2>&1 | grep -m1 "Flushing top level" || true)
  echo "$t0 ${line%% *}"
done | python3 -c '
import sys, datetime, statistics
ms = []
for row in sys.stdin:
    a, b = row.split()[:2] if len(row.split()) >= 2 else (row.strip(), "")
    if not b:
        print("no paint seen"); continue
    t0 = datetime.datetime.fromisoformat(a[:26])
    t1 = datetime.datetime.fromisoformat(b)
    ms.append((t1 - t0).total_seconds() * 1000)
    print("%.0f ms" % ms[-1])
if ms:
    print("median %.0f ms to the first paint" % statistics.median(ms))
'
