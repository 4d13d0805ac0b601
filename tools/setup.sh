#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures
# and builds one tree.  Usage: tools/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n fonts-ipafont-mincho fonts-ipafont-gothic python3 gnugo
          clang clang-format)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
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
  if ! "${sudo_cmd[@]}" apt-get update -qq ||
     ! "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "error: could not install: ${missing[*]}" >&2
    return 1
  fi
}

install_missing "${packages[@]}" || exit 1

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
cmake --build "$build_dir" -j "$(nproc)"
