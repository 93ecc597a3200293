# shellcheck shell=bash disable=SC2034  # `launcher` is read by the scripts that source this
# Sourced by test.sh and scripts/fuzz.sh before they configure a build folder: `launcher` holds
# the cmake option that compiles through ccache when it is installed, and nothing otherwise.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
