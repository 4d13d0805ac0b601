#!/usr/bin/env bash
# The manual of igo-gtp names every command the engine knows, and no other:
# the commands under COMMANDS in igo-gtp(6) against the answer to
# list_commands.  A command added with its line in the manual passes.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf 'list_commands\nquit\n' | "$build/igo-gtp" | sed -e 's/^= //' -e '/^=\?$/d' | sort >"$tmp/engine"
# Under COMMANDS each command is a tagged paragraph: ".TP", then ".B name ...".
awk '/^\.SH /{inside = ($2 == "COMMANDS")} inside && prev == ".TP" && /^\.B /{print $2} {prev = $0}' \
  "$src/data/man/igo-gtp.6" | sed 's/\\-/-/g' | sort >"$tmp/manual"
[ -s "$tmp/engine" ] || { echo "FAIL: list_commands answered nothing" >&2; exit 1; }
if ! diff -u --label engine --label manual "$tmp/engine" "$tmp/manual"; then
  echo "FAIL: the manual's commands (+) and the engine's (-) differ" >&2
  exit 1
fi
echo "igo-gtp(6) names the $(wc -l <"$tmp/engine") commands of list_commands"
