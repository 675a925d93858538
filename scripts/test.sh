#!/usr/bin/env bash
# Builds the default configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
