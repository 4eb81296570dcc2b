#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest (try -R Grab).
# PRESET=sanitize runs them under AddressSanitizer and UBSan; PRESET=quick rebuilds fastest.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
preset=${PRESET:-release}

tools/install-packages.sh play test
cmake --preset "$preset" -DBUILD_TESTING=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
