#!/usr/bin/env bash
# Installs what is missing, builds Tiskal and runs the whole test suite (the window tests on
# Qt's offscreen platform, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

# --- Sanitizer build ------------------------------------------------------------------------
# The whole suite once more, built in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (no benchmarks). Any sanitizer report fails its test; the monkey
# test (tests/app) drives the whole program there with 5000 random actions.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISKAL_SANITIZE=ON -DTISKAL_BUILD_BENCH=OFF \
    "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
# --- end of the sanitizer build -------------------------------------------------------------
