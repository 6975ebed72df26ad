#!/usr/bin/env bash
# Installs what is missing, builds the app and runs it.
# Usage: ./run.sh [--data DIR] [--server URL] [--content DIR] [--offline]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Seoga needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

"$root/tools/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target seoga)
exec "$root/build/bin/seoga" "$@"
