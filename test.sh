#!/usr/bin/env bash
# Tiskal's tests. Both commands install what is missing (as root, or through sudo) and build
# through ccache, so a later run rebuilds only what changed.
#
#   ./test.sh          builds build/ and runs its test suite: every test class (the window tests
#                      on Qt's offscreen platform, so no display is needed), the seed replays of
#                      every fuzz target and the monkey test; then checks that src/, tests/, docs/shots/,
#                      fuzz/ and bench/ are formatted as .clang-format says. The command to run
#                      after a change: a few minutes on a fresh clone, under a minute after an edit.
#   ./test.sh --full   the same, then proves Tiskal's robustness: a bounded fuzzing run of every
#                      computation (scripts/fuzz.sh --ci, built with clang in build-fuzz/) and the
#                      whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer
#                      (build-asan/). CI runs this one (.ci/run).
#   ./test.sh --help   shows this.
set -euo pipefail
cd "$(dirname "$0")"

usage() { sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; }

full=false
case "$#:${1:-}" in
0:) ;;
1:--full) full=true ;;
1:-h | 1:--help)
    usage
    exit 0
    ;;
*)
    usage >&2
    exit 2
    ;;
esac

# --- Build and test suite ---------------------------------------------------------------------
# The validators for the installed desktop files, and clang-format for the formatting check.
./scripts/setup.sh desktop-file-utils appstream clang-format
ctest --test-dir build --output-on-failure -j"$(nproc)"

# --- Formatting -------------------------------------------------------------------------------
mapfile -t sources < <(find src tests fuzz bench docs/shots -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if ! clang-format --dry-run -Werror "${sources[@]}" 2>/dev/null; then
    unformatted=()
    for source in "${sources[@]}"; do
        clang-format --dry-run -Werror "$source" >/dev/null 2>&1 || unformatted+=("$source")
    done
    echo "error: not formatted as .clang-format says: ${unformatted[*]}" >&2
    echo "       To format them: clang-format -i ${unformatted[*]}" >&2
    exit 1
fi
echo "Formatting: ${#sources[@]} files as .clang-format says."

if [ "$full" = false ]; then
    exit 0
fi

# --- Bounded fuzzing --------------------------------------------------------------------------
# Every fuzz target, built with clang in build-fuzz/, runs its seeds and then tries a fixed
# number of new inputs under AddressSanitizer and UndefinedBehaviorSanitizer; a failed property
# fails the run. scripts/fuzz.sh installs clang and its fuzzer runtime when they are missing.
./scripts/fuzz.sh --ci

# --- Sanitizer build --------------------------------------------------------------------------
# The whole suite once more, built in build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (no benchmarks, and no seed replays: the fuzzing run above has run
# every seed under both). Any sanitizer report fails its test; the monkey test (tests/app)
# drives the whole program there with 5000 random actions. clang's sanitizer runtimes come with
# the fuzzer runtime that scripts/fuzz.sh has just made sure of.
# Optimised as AddressSanitizer's manual advises (-O1), with the line tables that the reports'
# stacks need and no more debug information.
source scripts/buildoptions.sh
configure build-asan -DTISKAL_SANITIZE=ON -DTISKAL_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG"
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
