#!/usr/bin/env bash
# The window program and its settings file: a file seeded by hand is read
# without a word, a damaged one is said once and the program goes on, and a
# settings folder that cannot be made never stops it.
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -x "$build/igo" ] || { echo "the window program is not built: skipped"; exit 0; }
export QT_QPA_PLATFORM=offscreen
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Starts the program with XDG_CONFIG_HOME=$1: its state and its messages.
start() {
  local status=0
  (cd "$tmp" && XDG_CONFIG_HOME=$1 IGO_START_CHECK=1 "$build/igo" >"$tmp/state" 2>"$tmp/stderr") ||
    status=$?
  grep -v -e '^QStandardPaths:' -e 'propagateSizeHints' "$tmp/stderr" >"$tmp/messages" || true
  [ $status -eq 0 ] || fail "exit $status: $(cat "$tmp/stderr")"
  [ "$(cat "$tmp/state")" = "banSize=19 tesuu=0 kifuLen=0 gameMode=0" ] ||
    fail "state $(cat "$tmp/state")"
}

mkdir -p "$tmp/seeded/igo"
printf '[engines]\nsize=1\n1\\name=GNU Go\n1\\command=gnugo --mode gtp --level 10\n' \
  >"$tmp/seeded/igo/igo.conf"
start "$tmp/seeded"
[ ! -s "$tmp/messages" ] || fail "a good file gave messages: $(cat "$tmp/messages")"

mkdir -p "$tmp/damaged/igo"
printf '[window]\nwidth=700\nthis is no setting\n\x00\x01garbage\n' >"$tmp/damaged/igo/igo.conf"
start "$tmp/damaged"
[ "$(grep -c '壊れています' "$tmp/messages")" = 1 ] ||
  fail "a damaged file: messages '$(cat "$tmp/messages")'"

# A plain file where the settings folder should be.
mkdir -p "$tmp/blocked"
echo "not a folder" >"$tmp/blocked/igo"
start "$tmp/blocked"
[ ! -s "$tmp/messages" ] || fail "a folder that cannot be made: '$(cat "$tmp/messages")'"
echo "settings file: seeded, damaged and unwritable all start the program"
