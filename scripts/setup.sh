#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Safe to run again: it only
# installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  duktape-dev libzip-dev libxlsxwriter-dev zlib1g-dev libboost-dev libexpat1-dev libsodium-dev libfreexl-dev
  libqt6sql6-sqlite libqt6sql6-odbc libsqlite3-dev
  qt6-base-dev qt6-svg-dev qt6-serialport-dev libgl-dev
  clang-format
  tango-icon-theme
  postgresql odbc-postgresql unixodbc
  # poppler-utils: pdftotext and pdftoppm, with which the print tests and CI read the printed PDFs back.
  desktop-file-utils shared-mime-info dpkg-dev poppler-utils
  # xvfb, x11-utils: the install test starts each menu entry on a display without a window manager
  # and measures the window it opens.
  xvfb x11-utils
  # time: GNU time, which counts a program's peak memory for the benchmarks.
  time
  # fonts-urw-base35: many desktops resolve "Arial" to its Nimbus Sans, wider than the other faces;
  # the legibility tests run with it so that a window cut with that face fails here.
  fonts-urw-base35
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >/dev/null
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
