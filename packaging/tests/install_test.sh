#!/usr/bin/env bash
# Installs the suite from a build folder into a fresh prefix and uses it from there, as a new user
# on a clean account would: the viewer prints the Control screen of a copy of the shipped sample,
# every menu entry is valid and names an icon and a program that are there, the template type is
# readable, the setup hub finds its product key without scripts/install.sh, and each program answers
# --help and --version.
#   install_test.sh <build folder> <program>...
set -euo pipefail
build=$1
shift
programs=("$@")

work=$(mktemp -d "${TMPDIR:-/tmp}/jx-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log" >&2
    exit 1
}

# Nothing of this account or of the build tree: the programs find their folders from where they
# were installed and from the (empty) home folder.
export HOME=$work/home
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME JX_SYSTEM_DIR JX_PROGRAM_DIR JX_REGISTRY JX_LIVE_SERVER JX_TRACE
export QT_QPA_PLATFORM=offscreen

for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done

# Each installed program tells its command line and its version without a display.
for program in "${programs[@]}"; do
    [ -x "$prefix/bin/$program" ] || continue
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help >"$work/help.txt" 2>&1 ||
        fail "$program --help ended with an error"
    grep -q "^usage: $program" "$work/help.txt" || fail "$program --help prints no command line"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version >"$work/version.txt" 2>&1 ||
        fail "$program --version ended with an error"
    grep -qE "^$program [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+" "$work/version.txt" || fail "$program --version prints no version"
done

# The viewer on a copy of the installed sample (the installation itself stays as shipped).
samples=$prefix/share/jexline/samples
mkdir -p "$work/sample"
cp "$samples"/Line1.* "$work/sample/" || fail "the sample application is not under share/jexline/samples"
pdf=$work/sample/Line1-Control.pdf
if ! "$prefix/bin/JX" --screen=Control --print="$pdf" "$work/sample/Line1.jxt" >"$work/viewer.log" 2>&1; then
    cat "$work/viewer.log" >&2
    fail "the installed viewer ended with an error"
fi
if [ ! -s "$pdf" ]; then
    fail "the installed viewer wrote no PDF"
elif command -v pdftotext >/dev/null; then
    pdftotext "$pdf" - | grep -q "Line 1 - Shaft machining" || fail "the PDF does not show the sample's title"
else
    echo "pdftotext (poppler-utils) is missing: the PDF's text is not checked"
fi

# Every menu entry: valid, its icon drawn, its program installed; the viewer's file type defined.
entries=("$prefix"/share/applications/*.desktop)
[ -e "${entries[0]}" ] || fail "no menu entries under share/applications"
for entry in "${entries[@]}"; do
    [ -e "$entry" ] || continue
    name=$(basename "$entry")
    desktop-file-validate "$entry" || fail "$name does not validate"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$name names the icon '$icon', which is missing"
    try=$(sed -n 's/^TryExec=//p' "$entry")
    [ -x "$try" ] || fail "$name starts '$try', which is not an installed program"
    case "$try" in "$prefix"/bin/*) ;; *) fail "$name starts '$try', outside the installation" ;; esac
    for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
        grep -q "type=\"$type\"" "$prefix"/share/mime/packages/*.xml || fail "$name opens $type, which no installed file type defines"
    done
done
grep -q '^MimeType=application/x-jexline-template;' "$prefix/share/applications/jexline-viewer.desktop" ||
    fail "the viewer does not open application templates"
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" 2>"$work/mime.log" || fail "the file types do not load: $(cat "$work/mime.log")"
    grep -q '^application/x-jexline-template:\*\.jxt$' "$prefix/share/mime/globs" || fail "*.jxt is no application template"
fi
[ -f "$prefix/share/icons/hicolor/scalable/mimetypes/application-x-jexline-template.svg" ] ||
    fail "the template type's icon is missing"

# The first start of the installed setup hub registers it: no installation message, and the key is
# in this account's settings store.
if ! "$prefix/bin/JXSetup" >"$work/hub.log" 2>&1; then
    cat "$work/hub.log" >&2
    fail "the installed setup hub did not start on a fresh account"
fi
grep -qix '\[HKEY_LOCAL_MACHINE\\software\\tarvenic\\products\\JXSetup\]' "$HOME/.config/jexline/registry.txt" ||
    fail "the installed setup hub did not write its product key"

[ "$failures" -eq 0 ] || exit 1
echo "Installed into a fresh prefix: ${#programs[@]} programs, ${#entries[@]} menu entries; the viewer printed $(stat -c %s "$pdf") bytes"
