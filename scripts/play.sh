#!/usr/bin/env bash
# Builds the game and runs it headless on the shipped content; extra arguments go to murkmoor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target murkmoor
exec build/default/app/murkmoor "$@"
