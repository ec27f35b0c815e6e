#!/usr/bin/env bash
# Makes the Debian package from a built folder and checks what it holds: the programs, the menu
# entries with their icons, the sample, and the Debian packages it depends on; apt would install it.
#   package_test.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)

rm -f "$build"/jexline_*.deb
start=$(date +%s)
cmake --build "$build" --target package >"$build/package.log" 2>&1 || {
    cat "$build/package.log" >&2
    exit 1
}
shopt -s nullglob
packages=("$build"/jexline_*.deb)
[ ${#packages[@]} -eq 1 ] || {
    echo "FAIL: expected one jexline_*.deb in $build, found ${#packages[@]}" >&2
    exit 1
}
package=${packages[0]}
echo "Package $(basename "$package") ($(du -h "$package" | cut -f1)) made in $(($(date +%s) - start)) s"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
unpacked=$(mktemp -d "${TMPDIR:-/tmp}/jx-package-XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -c "$package" >"$build/package-contents.txt"
dpkg-deb -x "$package" "$unpacked"
expect() {
    grep -q " \./usr/$1\$" "$build/package-contents.txt" || fail "the package lacks /usr/$1"
}
expect bin/JX
expect share/jexline/samples/Line1.jxt
expect share/mime/packages/jexline.xml
entries=("$unpacked"/usr/share/applications/*.desktop)
[ ${#entries[@]} -gt 0 ] || fail "the package holds no menu entries"
for entry in "${entries[@]}"; do
    expect "share/applications/$(basename "$entry")"
    grep -qx 'TryExec=/usr/bin/[A-Za-z0-9]*' "$entry" || fail "$(basename "$entry") does not start a program of /usr/bin"
    expect "share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg"
done

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libzip4 libc6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
# apt resolves it against this machine's packages without changing anything.
apt-get install --simulate -qq "$package" >"$build/package-apt.log" 2>&1 || {
    cat "$build/package-apt.log" >&2
    fail "apt would not install $(basename "$package")"
}
[ "$failures" -eq 0 ] || exit 1
echo "The package holds bin/JX and ${#entries[@]} menu entries with their icons (contents: $build/package-contents.txt)"
