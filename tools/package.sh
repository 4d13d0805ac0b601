#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it: lintian finds no
# error, and the package holds exactly the files the install rules name (with
# the programs in /usr/games, where Debian keeps games).
# Usage: tools/package.sh BUILD_DIR [--install-check]
#   --install-check  also installs the package on this machine with apt-get,
#                    checks the menu entry and the programs, and purges it
#                    again, checking that none of its files is left (as root
#                    or with sudo; it changes the system, so ./test.sh does not)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
install_check=0
[ "${2:-}" = "--install-check" ] && install_check=1
"$src/tools/setup.sh" --packages dpkg-dev lintian appstream desktop-file-utils
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The project also builds with CMake's default generator (Make), as a plain
# "cmake -S . -B b && cmake --build b" would.
cmake -S "$src" -B "$tmp/make" -G "Unix Makefiles" -DIGO_BUILD_BENCH=OFF >"$tmp/make.log" 2>&1 &&
  cmake --build "$tmp/make" -j "$(nproc)" >>"$tmp/make.log" 2>&1 ||
  { tail -n 30 "$tmp/make.log"; echo "the build with Unix Makefiles failed" >&2; exit 1; }
echo "Unix Makefiles: built"
rm -rf "$tmp/make"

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

# The desktop entry and the AppStream file as packaged: both valid, without
# a warning.
dpkg-deb -x "$deb" "$tmp/deb"
desktop-file-validate "$tmp/deb/usr/share/applications/invalid.gotenmaru.igo.desktop" ||
  { echo "desktop-file-validate failed" >&2; exit 1; }
appstreamcli validate --no-net "$tmp/deb/usr/share/metainfo/invalid.gotenmaru.igo.metainfo.xml" | tee "$tmp/appstream" ||
  { echo "appstreamcli validate failed" >&2; exit 1; }
if grep -qE '^(E|W):' "$tmp/appstream"; then
  echo "appstreamcli found warnings" >&2
  exit 1
fi
echo "desktop entry and AppStream file: valid"

# Errors fail; warnings are shown.  The one seen: the first upload closes no
# bug, a Debian archive's rule for new packages that does not apply here.
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$tmp/lintian" || true
if grep -q '^E:' "$tmp/lintian"; then
  echo "lintian found errors" >&2
  exit 1
fi
echo "lintian: no errors"

[ $install_check -eq 1 ] || exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if dpkg-query -W -f='${Status}' igo 2>/dev/null | grep -q 'install ok installed'; then
  echo "igo is installed already: the install check would replace it" >&2
  exit 1
fi
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
dpkg -L igo | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort >"$tmp/owned"
diff -u "$tmp/packaged" "$tmp/owned"
grep -q 'application/x-igo-record=invalid.gotenmaru.igo.desktop' /usr/share/applications/mimeinfo.cache
grep -q 'application/x-igo-position' /usr/share/mime/globs2
(cd "$tmp" && printf 'boardsize 9\nplay b E5\nigo_save p.ban\nquit\n' | /usr/games/igo-gtp >/dev/null)
state=$(cd / && QT_QPA_PLATFORM=offscreen IGO_START_CHECK=1 /usr/games/igo "$tmp/p.ban" 2>"$tmp/stderr")
[ "$state" = "banSize=9 tesuu=0 kifuLen=0 gameMode=0" ] || { cat "$tmp/stderr"; exit 1; }
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq igo >/dev/null
while read -r f; do
  if [ -e "$f" ]; then echo "left behind: $f" >&2; exit 1; fi
done <"$tmp/owned"
for d in /usr/share/igo /usr/share/doc/igo; do
  if [ -e "$d" ]; then echo "left behind: $d" >&2; exit 1; fi
done
if grep -q 'x-igo-' /usr/share/mime/globs2 || grep -q 'invalid.gotenmaru.igo.desktop' /usr/share/applications/mimeinfo.cache; then
  echo "the desktop's caches still name igo" >&2
  exit 1
fi
echo "install check: installed, menu entry and file types registered, both programs run, purged without a trace"
