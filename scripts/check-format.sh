#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it, or includes a
# header of a folder above its own (scripts/check-layers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-layers.sh
# Files are checked on every core: one at a time takes minutes.
mapfile -t bad < <(git ls-files '*.cpp' '*.h' | xargs -r -P "$(nproc)" -n 40 sh -c \
    'for f; do clang-format --style=file "$f" | cmp -s - "$f" || echo "$f"; done' check | sort)
if [ ${#bad[@]} -gt 0 ]; then
    echo "These files need clang-format -i:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
