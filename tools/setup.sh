#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures
# and builds one tree.
#   tools/setup.sh BUILD_DIR [cmake options...]
#   tools/setup.sh --packages PACKAGE...   only install what is missing of these
# IGO_JOBS=N limits the build to N jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n fonts-ipafont-mincho fonts-ipafont-gothic
          fonts-nanum fonts-droid-fallback python3 gnugo
          clang clang-format desktop-file-utils appstream libuchardet-dev nodejs xdg-utils)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# apt-get, waiting while another install holds the package manager's locks
# (an unattended upgrade, an install in another terminal) instead of failing.
# It gives up after half an hour.
apt_get() {
  local out status waited=0
  while :; do
    status=0
    out=$("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=60 "$@" 2>&1) || status=$?
    if [ $status -eq 0 ]; then
      [ -n "$out" ] && printf '%s\n' "$out"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' \
        <<<"$out"; then
      printf '%s\n' "$out" >&2
      return $status
    fi
    if [ $waited -ge 1800 ]; then
      printf '%s\n' "$out" >&2
      echo "error: the package manager stayed locked for $waited s" >&2
      return $status
    fi
    [ $waited -eq 0 ] && echo "Another program is using the package manager; waiting for it..."
    sleep 10
    waited=$((waited + 10))
  done
}

# Installs the packages given that are missing; 1 when that fails.
install_missing() {
  local missing=() p sudo_cmd=()
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: these packages are missing and neither root nor sudo is available:" >&2
      echo "  ${missing[*]}" >&2
      echo "install them with apt-get and run this again." >&2
      return 1
    fi
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  if ! apt_get update -qq || ! apt_get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "error: could not install: ${missing[*]}" >&2
    return 1
  fi
}

if [ "${1:-}" = "--packages" ]; then
  shift
  install_missing "$@"
  exit
fi

install_missing "${packages[@]}" || exit 1
# npm for the SGF round trip through a JavaScript parser; a Node.js that
# brings its own npm needs no package of it.
command -v npm >/dev/null 2>&1 || install_missing npm || exit 1

# The fuzzer's runtime belongs to the clang release installed, and its package
# is named by clang's major version.  Without it only the fuzz test is skipped.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
clang_rt=libclang-rt-$clang_major-dev
if ! installed "$clang_rt"; then
  if ! install_missing "$clang_rt"; then
    echo "note: $clang_rt is not available: the fuzz test will be skipped unless clang brings its fuzzer runtime itself"
  fi
fi

build_dir=$1
shift
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" "$@"
else
  cmake -S . -B "$build_dir" "$@" >/dev/null
fi
cmake --build "$build_dir" -j "${IGO_JOBS:-$(nproc)}"
