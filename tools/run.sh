#!/usr/bin/env bash
# Installs what is missing, builds, and runs the system's main job on the sample application.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

# The most complete program built so far runs on the sample application.
if [ -x build/viewer/JX ]; then
    exec build/viewer/JX "$top/samples/Line1.jxt"
elif [ -x build/import/JXAdd ]; then
    exec build/import/JXAdd "$top/samples/Line1.jxt"
else
    echo "Built the libraries; no program is ready to run yet (see README.md)."
fi
