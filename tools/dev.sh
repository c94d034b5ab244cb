#!/usr/bin/env bash
# One entry point for newcomers and CI:
#   bash tools/dev.sh run    install what is needed, build, start the course
#   bash tools/dev.sh test   install what is needed, build, run every test (normal and sanitizer builds)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n libdbus-1-dev
          qt6-tools-dev libqt6opengl6-dev
          fonts-arphic-uming fonts-wqy-zenhei xvfb xauth xdotool x11-utils imagemagick
          desktop-file-utils dpkg-dev pkgconf python3 dbus-x11
          dbus openbox at-spi2-core python3-pyatspi strace
          qt6-svg-dev help2man lintian devscripts appstream man-db
          zlib1g-dev libxml2-utils
          chromium fonttools python3-brotli libimagequant-dev libdeflate-dev)
# Node.js and npm for the web edition's browser tests: Debian's, unless the machine brings its own.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() { # preset
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}

case "${1:-}" in
  run)
    install_packages
    build default
    exec ./build/servo-course
    ;;
  test)
    install_packages
    # The browser tests' packages, exactly as locked (test-only; nothing of them is shipped).
    npm ci --prefix tests/web --ignore-scripts --no-audit --no-fund --loglevel=error
    build werror # the default build, warnings as errors
    ctest --preset werror
    build sanitize
    ctest --preset sanitize
    ;;
  *)
    echo "usage: bash tools/dev.sh run|test" >&2
    exit 2
    ;;
esac
