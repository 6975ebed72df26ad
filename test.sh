#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: [PRESET=release|debug|asan|tsan] ./test.sh [ctest arguments]
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install-packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
