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

# The installed version lister reads the product file shipped with the suite, which names every
# installed program; without it, it says so.
product_file=$prefix/share/jexline/jxversion.ijx
if [ ! -f "$product_file" ]; then
    fail "no product file share/jexline/jxversion.ijx is installed"
else
    for program in "${programs[@]}"; do
        grep -qx "FILENAME=$program"$'\r' "$product_file" || fail "the product file does not list $program"
    done
    "$prefix/bin/JXVersion" >"$work/versions.log" 2>&1 || fail "the installed JXVersion ended with an error"
    if grep -q "product file is missing" "$work/versions.log"; then fail "the installed JXVersion does not find its product file"; fi
    mv "$product_file" "$work/jxversion.ijx"
    "$prefix/bin/JXVersion" >"$work/versions.log" 2>&1 || fail "JXVersion without its product file ended with an error"
    grep -q "product file is missing.*$product_file" "$work/versions.log" ||
        fail "JXVersion does not name its missing product file: $(cat "$work/versions.log")"
    mv "$work/jxversion.ijx" "$product_file"
fi

# Every entry the menu shows opens a window a user can work in, on a display without a window
# manager or a notification area (a kiosk display): nothing but a message box, a splash or nothing
# at all. An entry hidden from the menu (NoDisplay) is started by another program.
largest_window() {  # "<width> <height>" of the largest mapped top-level window of the display
    xwininfo -display "$x_display" -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
        while read -r id; do
            info=$(xwininfo -display "$x_display" -id "$id" 2>/dev/null) || continue
            grep -q "Map State: IsViewable" <<<"$info" || continue
            w=$(sed -n 's/^ *Width: //p' <<<"$info")
            h=$(sed -n 's/^ *Height: //p' <<<"$info")
            echo "$((w * h)) $w $h"
        done | sort -n | tail -1 | cut -d' ' -f2-
}
# A message box of a line or two stays within this; a program's own window is larger.
message_box_width=400
message_box_height=200
if ! command -v Xvfb >/dev/null || ! command -v xwininfo >/dev/null; then
    fail "Xvfb and xwininfo (packages xvfb, x11-utils) are missing: the menu entries' windows are not checked"
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    x_display=:$(cat "$work/display")
    for entry in "${entries[@]}"; do
        [ -e "$entry" ] || continue
        name=$(basename "$entry")
        grep -qx 'NoDisplay=true' "$entry" && continue
        program=$(sed -n 's/^TryExec=//p' "$entry")
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$x_display" "$program" >"$work/entry.log" 2>&1 &
        started=$!
        size=""
        # A loaded machine, or a sanitizer build, may take many seconds to map the first window.
        deadline=$((SECONDS + 90))
        while [ "$SECONDS" -lt "$deadline" ]; do
            read -r w h <<<"$(largest_window)" || true
            if [ -n "${w:-}" ] && [ "$w" -gt "$message_box_width" ] && [ "$h" -gt "$message_box_height" ]; then
                size="${w}x${h}"
                break
            fi
            kill -0 "$started" 2>/dev/null || break
            sleep 0.2
        done
        [ -n "$size" ] && echo "$name: $size" >>"$work/windows.txt"
        [ -n "$size" ] || fail "$name shows no window larger than a message box (largest: ${w:-none}x${h:-none}): $(head -c 500 "$work/entry.log")"
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
fi

[ "$failures" -eq 0 ] || exit 1
echo "Installed into a fresh prefix: ${#programs[@]} programs, ${#entries[@]} menu entries; the viewer printed $(stat -c %s "$pdf") bytes"
echo "Windows of the menu entries on a display without a window manager:"
cat "$work/windows.txt"
