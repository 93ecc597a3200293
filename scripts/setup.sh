#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian/Ubuntu packages that building and testing
# Tiskal need (as root directly, otherwise through sudo), then configures and builds the
# project in build/ (incrementally after the first time). Extra packages to install can be
# given as arguments.
set -euo pipefail

# qt6-base-private-dev lets the list field's test switch accessibility on; xvfb and xauth run the
# test of the X11 selection under a virtual X server.
# liblcms2-dev (found through pkg-config) is the colour library of the colour measurement.
packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-private-dev libqt6gui6 libqt6printsupport6
    liblcms2-dev fonts-dejavu-core poppler-utils xvfb xauth "$@")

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

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
