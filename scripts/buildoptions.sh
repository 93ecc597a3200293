# shellcheck shell=bash
# Sourced by the scripts that configure a build folder (setup.sh for build/, fuzz.sh for
# build-fuzz/, test.sh for build-asan/): `configure FOLDER [CMAKE OPTION...]` configures FOLDER
# with the options all three share.
#
# clang++: it builds this project two to three times faster than g++ at the same optimisation,
# most of all with the sanitizers, and the fuzz build needs it anyway. Every build folder uses the
# same compiler, so a warning one of them shows, all show.
#
# Ninja: it runs the compiles of all targets side by side, where make finishes one target's
# steps before the next target's (a fifth less time for a fresh build here).
#
# ccache, when installed: a rebuild of a folder reuses the objects of its earlier builds (a
# deleted build folder, a fresh checkout of a branch built before). A clone in another folder
# does not: cmake hands clang the precompiled header by its absolute path, behind -Xclang, where
# ccache cannot make it relative. Depend mode takes the headers a file uses from the compiler's
# dependency file instead of running the preprocessor once more, so a build that finds nothing
# in the cache costs hardly more than one without ccache. Files
# compiled with a precompiled header are cached only under these sloppiness settings (see
# ccache's manual, "Precompiled headers"); the headers are precompiled in the build folder just
# before the files that use them, which ccache would otherwise find too new to trust.
configure() {
    local folder="$1"
    shift
    local options=(-G Ninja -DCMAKE_CXX_COMPILER=clang++)
    if command -v ccache >/dev/null 2>&1; then
        options+=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_DEPEND=1;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
    fi
    # A folder configured before with another generator or compiler starts afresh (cmake refuses
    # to change a folder's generator; its objects are rebuilt either way).
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$folder/CMakeCache.txt"; then
        rm -rf "$folder/CMakeCache.txt" "$folder/CMakeFiles"
    fi
    cmake -S . -B "$folder" "${options[@]}" "$@" >/dev/null
}
