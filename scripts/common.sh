# Shared by scripts/run and scripts/test: installs what the build needs, then configures.
set -euo pipefail

GALV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GALV_BUILD="${GALV_BUILD:-$GALV_ROOT/build}"
# The build folders compile the same sources with the same flags: leaving the folder out of
# ccache's key lets one build reuse what another compiled.
export CCACHE_NOHASHDIR=true
# Paths inside the checkout enter ccache's key relative to the build folder, so that two checkouts
# of the same sources (a second clone, a work tree) share what either compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$GALV_ROOT}"
# The test programs precompile their common headers: ccache takes a precompiled header's
# inputs by content, not by time.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"

# Debian packages the build, the tests and the benchmarks need.
GALV_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libsqlite3-dev
  libwxgtk3.2-dev libgl-dev libglu1-mesa-dev
  libcairo2-dev  # the schematic writes its thin lines into the toolkit's pictures
  libgtk-3-dev  # printing asks with the toolkit's print dialog and writes PDF files itself
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth locales
  fonts-dejavu-core  # the only fonts the tests in a window draw with (tests/ui/test_display.h)
  python3  # the include check of the layers (scripts/check_layers.py)
  clang-format  # the format check (scripts/format --check)
  libx11-dev  # the window tests read their pictures back from the X server
  openbox  # a window manager on a test's virtual display: which window the user sees on top
  python3-ezdxf  # reads back the drawings the DXF writer makes, in the tests
)

galv_install_packages() {
  local missing=()
  for p in "${GALV_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

galv_configure() {
  if [ ! -f "$GALV_BUILD/build.ninja" ]; then
    cmake -S "$GALV_ROOT" -B "$GALV_BUILD" -G Ninja "$@"
  fi
}

# How many compilers and tests run at once: every core unless GALV_JOBS says fewer (a machine
# shared with other builds).
GALV_JOBS="${GALV_JOBS:-$(nproc)}"

galv_build() {
  cmake --build "$GALV_BUILD" --parallel "$GALV_JOBS" "$@"
}
