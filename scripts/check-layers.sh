#!/usr/bin/env bash
# Fails when a file includes a header of a folder that stands later in the folder list of the top
# CMakeLists.txt: folders are listed from the bottom layer up, and an include only points down.
# Tests may use the shared test helpers in testing/ from any folder.
# Usage: scripts/check-layers.sh [project folder]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$top"
folders=$(sed -n '/^set(JX_FOLDERS/,/)/p' CMakeLists.txt | sed -e 's/set(JX_FOLDERS//' -e 's/)//' | tr -s ' \n' ' ')
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
awk -v folders="$folders" '
function layer(path,   i, best, longest) {
    best = 0; longest = 0
    for (i = 1; i <= n; i++)
        if ((path == F[i] || index(path, F[i] "/") == 1) && length(F[i]) > longest) {
            best = i; longest = length(F[i])
        }
    return best
}
BEGIN { n = split(folders, F, " ") }
FNR == 1 { from = layer(FILENAME); inTests = FILENAME ~ /(^|\/)tests\// }
/^[ \t]*#[ \t]*include[ \t]*"/ {
    match($0, /"[^"]+"/)
    header = substr($0, RSTART + 1, RLENGTH - 2)
    to = layer(header)
    if (from && to > from && !(inTests && F[to] == "testing")) {
        printf "%s:%d: includes %s, but %s stands below %s\n", FILENAME, FNR, header, F[from], F[to] > "/dev/stderr"
        found = 1
    }
}
END { exit found }
' "${files[@]}"
