#!/bin/sh
# Remakes the guide's pictures (docs/images/*.png and *@2x.png) from its worked examples
# (docs/przyklady.json), in the real windows on the offscreen platform. Run after a change of a
# window's layout, then commit the pictures.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build -j"$(nproc)" --target tiskal_shots
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale build/docs/shots/tiskal_shots docs/images
done
echo "Pictures written to docs/images/"
