# Sourced by ./run and ./test: installs what a fresh Debian machine lacks, then builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# SANITIZE=1 builds into its own folder with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE="${SANITIZE:-0}"
if [ "$SANITIZE" = 1 ]; then
  BUILD="${BUILD_DIR:-$ROOT/build-sanitize}"
  CMAKE_OPTIONS=(-DFIBRELAB_SANITIZE=ON)
  # Leaks count as failures, but not those of the system's libraries (tests/lsan.supp);
  # the discovery of the tests at build time runs under the same options.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  BUILD="${BUILD_DIR:-$ROOT/build}"
  CMAKE_OPTIONS=(-DFIBRELAB_SANITIZE=OFF)
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ -n "$SUDO" ] && ! command -v sudo >/dev/null; then
      echo "Missing packages and no sudo: run as root or install them: ${missing[*]}" >&2
      exit 1
    fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

BUILD_PACKAGES=(g++ cmake make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
# What the programs need on a desktop: Qt's window-system plugins, the icon theme
# with Qt's SVG icon engine, a sans-serif face with the widths the forms were laid
# out for, the opener that shows the protocol in the browser, and the toolkit's Czech texts.
RUN_PACKAGES=(qt6-qpa-plugins libqt6svg6 adwaita-icon-theme fonts-liberation2 xdg-utils qt6-translations-l10n)

configure() {
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CMAKE_OPTIONS[@]}" >/dev/null
}

# The conversion tests show that the machine's own locale changes nothing; they
# need one locale with a decimal comma to show it.
ensure_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$' && return 0
  need_packages locales
  $SUDO localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8 || echo "Note: no Czech locale; one test will be skipped." >&2
}

build_all() {
  need_packages "${BUILD_PACKAGES[@]}"
  configure
  cmake --build "$BUILD" -j"$(nproc)"
}

# Builds one program and what it needs, nothing else.
build_program() {
  need_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
  configure
  cmake --build "$BUILD" -j"$(nproc)" --target "$1"
}
