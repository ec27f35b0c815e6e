#!/usr/bin/env bash
# Installs what is missing, builds, and runs the system's main job on the sample application.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"

# Work on a copy, so the sample in the repository stays as it is.
work=build/sample-run
rm -rf "$work"
mkdir -p "$work"
cp samples/Line1.* "$work/"

if [ -x build/viewer/JX ]; then
    pdf="$work/Line1-Control.pdf"
    build/viewer/JX --screen=Control --print="$pdf" "$work/Line1.jxt"
    echo "The Control screen of $work/Line1 printed to $pdf"
    exit 0
fi

# Until the viewer exists: the gauge leaves a reading, JXAdd adds a record with it, and the
# record's line in the application's transaction file shows what was stored.
printf '%s,"%s","%s"\r\n\032' "25.0$((RANDOM % 30 + 10))" "$(date +%F)" "$(date +%T)" >"$work/gauge.txt"
build/import/JXAdd "$work/Line1"
echo "Added to $work/Line1:"
tail -n 1 "$work/Line1.log"
