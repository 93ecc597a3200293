#!/usr/bin/env bash
# Installs what is missing, builds Tiskal and runs the whole test suite (the window tests on
# Qt's offscreen platform, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh desktop-file-utils appstream
cd build
ctest --output-on-failure -j"$(nproc)"
