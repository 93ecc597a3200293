#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian/Ubuntu packages that building and testing
# Tiskal need (as root directly, otherwise through sudo), then configures and builds the
# project in build/ (incrementally after the first time, and through ccache).
#
#   scripts/setup.sh [PACKAGE...]                 also installs the PACKAGEs
#   scripts/setup.sh --install-only PACKAGE...    installs the PACKAGEs that are missing, no more
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --install-only ]; then
    shift
    packages=("$@")
    build=false
else
    # clang and Ninja build every build folder (scripts/buildoptions.sh says why).
    # qt6-base-private-dev lets the list field's test switch accessibility on; xvfb and xauth run
    # the test of the X11 selection under a virtual X server. liblcms2-dev (found through
    # pkg-config) is the colour library of the colour measurement; libqt6sql6-sqlite is Qt's
    # SQLite driver, which keeps the measurement history.
    packages=(cmake ninja-build clang ccache pkg-config qt6-base-dev qt6-base-private-dev libqt6gui6 libqt6printsupport6
        libqt6sql6-sqlite liblcms2-dev fonts-dejavu-core poppler-utils xvfb xauth "$@")
    build=true
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "error: these packages are missing and neither root nor sudo is available to install them:" >&2
        echo "       ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "warning: apt-get update failed; trying the install anyway" >&2
    if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "error: could not install: ${missing[*]}" >&2
        echo "       Install them by hand (apt-get install ${missing[*]}) and run this script again." >&2
        exit 1
    fi
fi

if [ "$build" = true ]; then
    source scripts/buildoptions.sh
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
fi
