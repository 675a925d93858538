#!/usr/bin/env bash
# Builds the game and runs it headless on the shipped content; extra arguments go to
# murkmoor. Without any, it plays the demo walk's input script and prints its trace.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target murkmoor
if [ "$#" -eq 0 ]; then
  set -- --script content/scripts/demo.txt
fi
exec build/default/app/murkmoor "$@"
