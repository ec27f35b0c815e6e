#!/usr/bin/env bash
# The layer check on a small tree of its own: an include that points up fails it, one that points
# down or a test's use of the shared test helpers passes.
set -euo pipefail
check=$(cd "$(dirname "$0")/.." && pwd)/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init -q
printf 'set(JX_FOLDERS\n  low testing\n  high)\n' >CMakeLists.txt
mkdir -p low/tests high testing
printf '#pragma once\n' >low/Low.h
printf '#pragma once\n' >high/High.h
printf '#pragma once\n' >testing/Helper.h
printf '#include "low/Low.h"\n' >high/High.cpp
printf '#include "testing/Helper.h"\n#include "low/Low.h"\n' >low/tests/LowTest.cpp
git add -A
bash "$check" "$tree" || { echo "a tree whose includes point down was refused"; exit 1; }
printf '#include "high/High.h"\n' >low/Low.cpp
git add -A
if bash "$check" "$tree" 2>/dev/null; then
    echo "an include of a higher folder passed"
    exit 1
fi
