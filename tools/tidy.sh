#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the sources, in parallel, with the release build's compile
# commands, and prints only the findings. Exits non-zero on any finding.
# Usage: tools/tidy.sh [regular expression of the files to check]
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-tidy 14 cannot parse g++ 12's ranges or parenthesised aggregate initialisation; 16 can.
tidy=clang-tidy-16
command -v "$tidy" >/dev/null || tools/install-packages.sh
[[ -f build/compile_commands.json ]] || cmake --preset release --log-level=WARNING >/dev/null

# The build passes g++'s own warning options, which clang does not know.
run-clang-tidy-16 -clang-tidy-binary "$(command -v "$tidy")" -p build -j "$(nproc)" -quiet \
    -extra-arg=-Wno-unknown-warning-option "${1:-$PWD/(src|tools|bench|tests)/}" 2>&1 |
    { grep -Ev "^([0-9]+ warnings? generated\.|$(command -v "$tidy") .*)$" || true; }
