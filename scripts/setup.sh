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
# Another package install may hold the package manager's lock, as a fresh machine's automatic
# updates do for some minutes after boot: waited for this long, saying what holds it.
lock_wait=900

# apt-get as root, unattended, its messages in English (matched below); through env, which sudo
# does not clear.
apt_get() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get "$@"
}

# The package lists: apt-get update does not wait for their lock, so it is tried again while
# another program holds it.
update_lists() {
  local errors waited=0
  errors=$(mktemp)
  until apt_get update -qq >/dev/null 2>"$errors"; do
    if ! grep -q 'Could not get lock' "$errors" || [ "$waited" -ge "$lock_wait" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "setup.sh: waiting up to ${lock_wait} s: $(grep -m1 'Could not get lock' "$errors" | sed 's/^E: //')" >&2
    fi
    sleep 5
    waited=$((waited + 5))
  done
  rm -f "$errors"
}

# apt-get install waits for the lock itself; of its output only what it waits for is shown, once
# for each holder.
install_packages() {
  apt_get install -y -q --no-install-recommends -o DPkg::Lock::Timeout="$lock_wait" "$@" |
    awk -v wait="$lock_wait" '/^Waiting for cache lock/ {
      if ($0 != shown) print "setup.sh: waiting up to " wait " s: " substr($0, 25)
      shown = $0
      fflush()
    }' >&2
}

update_lists
install_packages "${missing[@]}"
