#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh" play
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DBUILD_TESTING=OFF
cmake --build "$root/build" --target tumbleyard
exec "$root/build/tumbleyard" "$@"
