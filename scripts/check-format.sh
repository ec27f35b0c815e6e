#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it, or includes a
# header of a folder above its own (scripts/check-layers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-layers.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
bad=()
for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "These files need clang-format -i:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
