# shellcheck shell=bash disable=SC2034  # `launcher` is read by the scripts that source this
# Sourced by the scripts that configure a build folder (setup.sh for build/, fuzz.sh for
# build-fuzz/, test.sh for build-asan/): `launcher` holds the cmake option that compiles through
# ccache when it is installed, and nothing otherwise, so that a build reuses the objects of any
# earlier build of the same sources (another clone, a deleted build folder).
# Files compiled with a precompiled header are cached only under these sloppiness settings (see
# ccache's manual, "Precompiled headers"); the headers are precompiled in the build folder just
# before the files that use them, which ccache would otherwise find too new to trust.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi
