# shellcheck shell=bash disable=SC2034  # `build_options` is read by the scripts that source this
# Sourced by the scripts that configure a build folder (setup.sh for build/, fuzz.sh for
# build-fuzz/, test.sh for build-asan/): `build_options` holds the cmake options all three share.
#
# clang++: it builds this project two to three times faster than g++ at the same optimisation
# (RelWithDebInfo), most of all with the sanitizers, and the fuzz build needs it anyway. Every
# build folder uses the same compiler, so a warning one of them shows, all show. Setting it on a
# folder configured with another compiler makes cmake start that folder's cache afresh.
#
# ccache, when installed: a build reuses the objects of any earlier build of the same sources
# (another clone, a deleted build folder). Files compiled with a precompiled header are cached
# only under these sloppiness settings (see ccache's manual, "Precompiled headers"); the headers
# are precompiled in the build folder just before the files that use them, which ccache would
# otherwise find too new to trust.
build_options=(-DCMAKE_CXX_COMPILER=clang++)
if command -v ccache >/dev/null 2>&1; then
    build_options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi
