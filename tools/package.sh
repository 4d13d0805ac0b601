#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it: lintian finds no
# error, and the package holds exactly the files the install rules name (with
# the programs in /usr/games, where Debian keeps games).
# Usage: tools/package.sh BUILD_DIR
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
"$src/tools/setup.sh" --packages dpkg-dev lintian
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$tmp/cpack.log")
[ -f "$deb" ] || { cat "$tmp/cpack.log"; echo "no package made" >&2; exit 1; }
echo "package: $deb"

# The files of the package against the files of an install into a prefix.
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
(cd "$tmp/prefix" && find . -type f -o -type l) | sed -e 's|^\./|/usr/|' -e 's|^/usr/bin/|/usr/games/|' |
  sort >"$tmp/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$tmp/packaged"
if ! diff -u "$tmp/installed" "$tmp/packaged"; then
  echo "the package does not hold what the install rules name" >&2
  exit 1
fi
echo "files: $(wc -l <"$tmp/packaged"), as the install rules name them"

for field in Depends Recommends Suggests; do
  echo "$field: $(dpkg-deb -f "$deb" "$field")"
done
dpkg-deb -f "$deb" Depends | grep -q 'fonts-ipafont-gothic, fonts-ipafont-mincho, libc6' ||
  { echo "the package's dependencies are not the fonts and those of the binaries" >&2; exit 1; }
[ "$(dpkg-deb -f "$deb" Suggests)" = gnugo ] || { echo "gnugo is not suggested" >&2; exit 1; }

# Errors fail; warnings are shown.  The one seen: the first upload closes no
# bug, a Debian archive's rule for new packages that does not apply here.
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$tmp/lintian" || true
if grep -q '^E:' "$tmp/lintian"; then
  echo "lintian found errors" >&2
  exit 1
fi
echo "lintian: no errors"
