#!/usr/bin/env bash
# Installs what is missing, builds Tiskal and starts it.
set -euo pipefail
cd "$(dirname "$0")"
# The toolkit's Polish texts for message box buttons and the file and printer dialogs.
./scripts/setup.sh qt6-translations-l10n
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "error: no display to show Tiskal on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "       Start it from a desktop session, or under a virtual one: xvfb-run ./run.sh" >&2
    exit 1
fi
exec ./build/src/tiskal
