# Sourced by the scripts that play against GNU Go, run as SCRIPT BUILD [SRC]:
# sets build and src to the two trees, gnugo to the engine (also looked for
# in /usr/games), and tmp to a temporary folder removed on exit.
build=$(cd "$1" && pwd)
src=$(cd "${2:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)

gnugo=$(command -v gnugo || true)
[ -z "$gnugo" ] && [ -x /usr/games/gnugo ] && gnugo=/usr/games/gnugo
if [ -z "$gnugo" ]; then
  echo "gnugo is not installed (./test.sh installs it)" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
