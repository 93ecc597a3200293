#!/usr/bin/env bash
# Fuzzes Tiskal's computations with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh [SECONDS]   runs every fuzz target for SECONDS (default 600), one after the
#                               other, starting from the seeds in fuzz/corpus/<target>/. New inputs
#                               are kept in build-fuzz/corpus/<target>/ for the next run, inputs that
#                               fail a property or crash in build-fuzz/crashes/.
#   scripts/fuzz.sh --ci [RUNS] the bounded run of the test suite: every target tries RUNS inputs
#                               (default 15000, about two minutes in all on 2 cores) and the run
#                               fails when any property fails.
#
# Both configure and build the separate folder build-fuzz/ with clang (through ccache when it is
# installed). clang and the fuzzer runtime of the clang found are installed, when missing, through
# scripts/setup.sh like every other package.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=long
seconds=600
runs=15000
if [ "${1:-}" = "--ci" ]; then
    mode=ci
    runs="${2:-$runs}"
elif [ -n "${1:-}" ]; then
    seconds="$1"
fi
case "$seconds$runs" in
*[!0-9]* | '') echo "usage: $0 [SECONDS] | --ci [RUNS]" >&2; exit 2 ;;
esac

# clang, and the fuzzer runtime of that clang: clang++ -fsanitize=fuzzer links it from clang's own
# runtime folder, beside the builtins library it names (libclang_rt.builtins-x86_64.a or, on newer
# clangs, <triple>/libclang_rt.builtins.a). Debian and Ubuntu package it per clang major version.
if ! command -v clang++ >/dev/null 2>&1; then
    ./scripts/setup.sh --install-only clang || true
fi
if ! command -v clang++ >/dev/null 2>&1; then
    echo "error: no clang++ found; it comes with the package clang: install it and run this script again." >&2
    exit 1
fi
fuzzer_runtime() {
    local builtins
    builtins="$(clang++ -print-libgcc-file-name --rtlib=compiler-rt)"
    echo "$(dirname "$builtins")/$(basename "$builtins" | sed 's/builtins/fuzzer/')"
}
major="$(clang++ -dumpversion | cut -d. -f1)"
if ((major >= 14)); then
    runtime_package="libclang-rt-$major-dev"
else
    runtime_package="libclang-common-$major-dev"
fi
if [ ! -f "$(fuzzer_runtime)" ]; then
    ./scripts/setup.sh --install-only "$runtime_package" || true
fi
if [ ! -f "$(fuzzer_runtime)" ]; then
    echo "error: clang $major ($(command -v clang++)) has no fuzzer runtime: $(fuzzer_runtime) is missing." >&2
    echo "       It comes with the package $runtime_package; install it and run this script again." >&2
    exit 1
fi

source scripts/buildoptions.sh
configure build-fuzz -DTISKAL_FUZZ=ON -DTISKAL_BUILD_TESTS=OFF -DTISKAL_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTISKAL_FUZZ_RUNS="$runs"
cmake --build build-fuzz -j"$(nproc)" --target tiskal_fuzz_targets

if [ "$mode" = ci ]; then
    # Each target is a test of the fuzz build: -runs=RUNS from its seeds, new inputs kept in a
    # scratch folder that starts empty, so every bounded run does the same amount of work.
    rm -rf build-fuzz/fuzz/scratch
    for seeds in fuzz/corpus/*/; do
        mkdir -p "build-fuzz/fuzz/scratch/$(basename "$seeds")"
    done
    ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)"
    exit
fi

mkdir -p build-fuzz/crashes
failed=()
for seeds in fuzz/corpus/*/; do
    name="$(basename "$seeds")"
    mkdir -p "build-fuzz/corpus/$name"
    echo "== fuzz_$name for ${seconds}s"
    if ! "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=4096 -dict=fuzz/tiskal.dict \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$name-" \
        "build-fuzz/corpus/$name" "$seeds"; then
        failed+=("$name")
    fi
done
echo
echo "New inputs: build-fuzz/corpus/<target>/ (to add the useful ones to the seeds:"
echo "  build-fuzz/fuzz/fuzz_<target> -merge=1 fuzz/corpus/<target> build-fuzz/corpus/<target>)"
if ((${#failed[@]} > 0)); then
    echo "Failed: ${failed[*]}; the inputs are in build-fuzz/crashes/" >&2
    exit 1
fi
