#!/usr/bin/env bash
# Installs what is missing, builds the viewer, and runs the system's main job on the sample
# application: the Control screen of a copy of samples/Line1 printed into a PDF. Without a display
# the viewer runs headless. A build/ that is already up to date (scripts/test.sh builds it) is reused.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build -j "$(nproc)" --target JX

# Work on a copy, so the sample in the repository stays as it is.
work=build/sample-run
rm -rf "$work"
mkdir -p "$work"
cp samples/Line1.* "$work/"

pdf="$work/Line1-Control.pdf"
build/viewer/JX --screen=Control --print="$pdf" "$work/Line1.jxt"
echo "The Control screen of $work/Line1 printed to $pdf"
