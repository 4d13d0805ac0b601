#!/usr/bin/env bash
# The installed tree: installed into a temporary prefix, moved elsewhere, and
# run from an unrelated folder.  igo-gtp plays a short GTP session; igo opens
# the files given on its command line under the offscreen backend and finds
# its pictures in the moved tree's share/igo.  The desktop entry, the
# AppStream file and the file types are checked with the desktop's own tools.
#
# IGO_START_CHECK makes igo print its state once start-up is done (window
# made, file opened, first paint) and quit, with every message box written to
# standard error as "caption: text".
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$tmp/first" >/dev/null
mv "$tmp/first" "$tmp/moved"
root=$tmp/moved
mkdir "$tmp/work"
cd "$tmp/work"

installed() {
  for f in "$@"; do
    [ -f "$root/$f" ] || fail "not installed: $f"
  done
}
installed bin/igo-gtp share/man/man6/igo-gtp.6.gz share/doc/igo/copyright

# ---- igo-gtp
[ "$("$root/bin/igo-gtp" --version)" = "igo-gtp (碁天丸) 2.96" ] || fail "igo-gtp --version"
"$root/bin/igo-gtp" --help | grep -q '^Usage: igo-gtp' || fail "igo-gtp --help"
if "$root/bin/igo-gtp" --bogus 2>/dev/null </dev/null; then fail "igo-gtp --bogus accepted"; fi
out=$(printf 'name\nboardsize 9\nclear_board\nplay b E5\nplay w C3\nplay b G7\nlist_stones b\nigo_save game.kf1\nquit\n' |
      "$root/bin/igo-gtp")
expected=$(printf '= 碁天丸\n\n=\n\n=\n\n=\n\n=\n\n=\n\n= G7 E5\n\n=\n\n=')
[ "$out" = "$expected" ] || fail "igo-gtp session answered:"$'\n'"$out"
[ -f game.kf1 ] || fail "igo-gtp did not write game.kf1"
printf 'boardsize 13\nplay b D4\nplay w K10\nigo_save pos.ban\nquit\n' | "$root/bin/igo-gtp" >/dev/null

if [ ! -x "$root/bin/igo" ]; then
  echo "the window program is not built: igo skipped"
  exit 0
fi

installed share/igo/BAN19.BMP share/igo/ISI9.BMP share/igo/igo.png \
  share/applications/invalid.gotenmaru.igo.desktop share/metainfo/invalid.gotenmaru.igo.metainfo.xml share/mime/packages/igo.xml \
  share/man/man6/igo.6.gz share/icons/hicolor/16x16/apps/igo.png \
  share/icons/hicolor/256x256/apps/igo.png

# ---- igo: the options need no display
for v in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; do unset "$v"; done
[ "$("$root/bin/igo" --version)" = "碁天丸 (igo) 2.96" ] || fail "igo --version"
"$root/bin/igo" --help | grep -q '^使い方: igo \[ファイル\]' || fail "igo --help"
[ "$("$root/bin/igo" -V)" = "碁天丸 (igo) 2.96" ] || fail "igo -V"

# ---- igo with a file: its state after start-up and every message it showed
export QT_QPA_PLATFORM=offscreen
# In the sanitized build: leaks inside the system's D-Bus and fontconfig are not ours.
export LSAN_OPTIONS="suppressions=$src/tests/lsan.supp:print_suppressions=0"
run_igo() {
  local status=0
  IGO_START_CHECK=1 "$root/bin/igo" "$@" >"$tmp/state" 2>"$tmp/stderr" || status=$?
  grep -v -e '^QStandardPaths:' -e 'propagateSizeHints' "$tmp/stderr" >"$tmp/messages" || true
  echo "$status $(cat "$tmp/state")"
}
expect_igo() { # expected "code state", expected messages, arguments...
  local want=$1 messages=$2
  shift 2
  local got
  got=$(run_igo "$@")
  [ "$got" = "$want" ] || fail "igo $*: got '$got', want '$want'; stderr: $(cat "$tmp/stderr")"
  [ "$(cat "$tmp/messages")" = "$messages" ] ||
    fail "igo $*: messages '$(cat "$tmp/messages")', want '$messages'"
}

# A record, as 棋譜読み込み: replay mode at its last move.  A position, as
# 局面読み込み.  No message: every picture was found in the moved tree.
expect_igo "0 banSize=9 tesuu=3 kifuLen=3 gameMode=50" "" game.kf1
expect_igo "0 banSize=13 tesuu=0 kifuLen=0 gameMode=0" "" pos.ban
cp game.kf1 GAME.KF1
expect_igo "0 banSize=9 tesuu=3 kifuLen=3 gameMode=50" "" "$tmp/work/GAME.KF1"
expect_igo "0 banSize=9 tesuu=3 kifuLen=3 gameMode=50" "" -- game.kf1
expect_igo "0 banSize=19 tesuu=0 kifuLen=0 gameMode=0" ""

# Files that cannot be opened: their message, then the empty board.
empty="0 banSize=19 tesuu=0 kifuLen=0 gameMode=0"
expect_igo "$empty" "メッセージ: ファイルが見つかりません" missing.kf1
printf 'name\nname\n 7   0 55\n' > bad.kf1
expect_igo "$empty" "メッセージ: ファイルを読み込めません。
3行目: 盤の大きさ 7 は 9, 13, 19 のどれでもありません。" bad.kf1
echo "x" > game.sgf
expect_igo "$empty" "メッセージ: ファイルを読み込めません。
SGF ファイルではありません（「(;」で始まっていません）。" game.sgf
printf '(;GM[1]FF[4]SZ[13];B[dd];W[jj])\n' > good.sgf
expect_igo "0 banSize=13 tesuu=2 kifuLen=2 gameMode=50" "" good.sgf
expect_igo "$empty" "メッセージ: ファイルを読み込めません。
ファイルの名前が .kf1、.kif、.sgf、.ban のどれでも終わっていません。" notes.txt
long=$(printf 'd%.0s' $(seq 300)).kf1
expect_igo "$empty" "メッセージ: ファイルを開けません。
ファイルの場所と名前が長すぎます。" "$long"

# A wrong command line: a message and code 2, no window.
got=$(run_igo --bogus)
[ "$got" = "2 " ] || fail "igo --bogus: $got"
grep -q '知らないオプションです: --bogus' "$tmp/stderr" || fail "igo --bogus: $(cat "$tmp/stderr")"
got=$(run_igo game.kf1 pos.ban)
[ "$got" = "2 " ] || fail "igo with two files: $got"

# The pictures really come from the moved tree: without its share/igo the
# first paint stops at the missing picture.
mv "$root/share/igo" "$root/share/igo.away"
expect_igo "0 " "メッセージ: LoadBitmap Error" game.kf1
mv "$root/share/igo.away" "$root/share/igo"

# ---- the desktop's own checks of the desktop entry, AppStream and file types
desktop=$root/share/applications/invalid.gotenmaru.igo.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -q '^Exec=igo %f$' "$desktop" || fail "Exec line"
# AppStream: valid without a warning; the id is the desktop entry's.
appstreamcli validate --no-net "$root/share/metainfo/invalid.gotenmaru.igo.metainfo.xml" >"$tmp/appstream" ||
  fail "appstreamcli: $(cat "$tmp/appstream")"
if grep -qE '^(E|W):' "$tmp/appstream"; then fail "appstreamcli: $(cat "$tmp/appstream")"; fi
grep -q '<launchable type="desktop-id">invalid.gotenmaru.igo.desktop</launchable>' \
  "$root/share/metainfo/invalid.gotenmaru.igo.metainfo.xml" || fail "metainfo launchable"
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/invalid.gotenmaru.igo.metainfo.xml" ||
  fail "metainfo project_license"
for m in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
  grep -q "<mediatype>$m</mediatype>" "$root/share/metainfo/invalid.gotenmaru.igo.metainfo.xml" ||
    fail "metainfo does not provide $m"
done
grep -q '^License: MIT$' "$root/share/doc/igo/copyright" || fail "copyright licence"
mkdir -p "$tmp/mime/packages"
cp "$root/share/mime/packages/igo.xml" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" || fail "update-mime-database"
for g in '50:application/x-igo-record:\*.kf1' '40:application/x-igo-record:\*.kif' \
         '50:application/x-igo-position:\*.ban'; do
  grep -q "^$g$" "$tmp/mime/globs2" || fail "file type glob $g"
done
for m in igo.6.gz igo-gtp.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l "$root/share/man/man6/$m" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $m: $warnings"
done

# ---- a prefix in the user's own data folder registers the file types there
home=$tmp/home
mkdir -p "$home"
env -u XDG_DATA_HOME HOME=$home cmake --install "$build" --prefix "$home/.local" >"$tmp/user-install" ||
  fail "install into ~/.local: $(cat "$tmp/user-install")"
grep -q 'File types and menu entry registered' "$tmp/user-install" ||
  fail "install into ~/.local registered nothing: $(cat "$tmp/user-install")"
grep -q 'application/x-igo-record:\*.kf1' "$home/.local/share/mime/globs2" ||
  fail "the user's file types"
if command -v xdg-mime >/dev/null && command -v gio >/dev/null; then
  echo x >"$tmp/work/game.kf1"
  got=$(env -u XDG_DATA_HOME HOME=$home XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$tmp/work/game.kf1")
  [ "$got" = application/x-igo-record ] || fail "xdg-mime query filetype game.kf1: $got"
  got=$(env -u XDG_DATA_HOME HOME=$home XDG_CURRENT_DESKTOP=GNOME xdg-mime query default application/x-igo-record)
  [ "$got" = invalid.gotenmaru.igo.desktop ] || fail "xdg-mime query default: $got"
fi
# Any other prefix says how.
cmake --install "$build" --prefix "$tmp/elsewhere" >"$tmp/other-install"
grep -q "update-mime-database $tmp/elsewhere/share/mime" "$tmp/other-install" ||
  fail "install elsewhere does not say how to register: $(cat "$tmp/other-install")"
echo "installed tree: all checks passed"
