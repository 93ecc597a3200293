#!/usr/bin/env bash
# Installs what is missing, builds Tiskal and runs the whole test suite (the window tests on
# Qt's offscreen platform, so no display is needed), then proves its robustness: a bounded
# fuzzing run of every computation and the whole suite once more under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
# The validators for the installed desktop files; scripts/fuzz.sh installs clang and its fuzzer
# runtime itself when they are missing, before the sanitizer build below (which uses the default
# compiler, not clang).
./scripts/setup.sh desktop-file-utils appstream
ctest --test-dir build --output-on-failure -j"$(nproc)"

# --- Bounded fuzzing --------------------------------------------------------------------------
# Every fuzz target, built with clang in build-fuzz/, tries a fixed number of inputs from its
# seeds under AddressSanitizer and UndefinedBehaviorSanitizer; a failed property fails the run.
./scripts/fuzz.sh --ci

# --- Sanitizer build --------------------------------------------------------------------------
# The whole suite once more, built in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (no benchmarks). Any sanitizer report fails its test; the monkey
# test (tests/app) drives the whole program there with 5000 random actions.
source scripts/launcher.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISKAL_SANITIZE=ON -DTISKAL_BUILD_BENCH=OFF \
    "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
