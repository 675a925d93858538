#!/usr/bin/env bash
# Installs the Debian packages that are missing for what is asked, quietly:
#   bash scripts/setup.sh [game|test|fuzz]   (default: test)
#   game  what the game's build needs (scripts/play.sh)
#   test  the game's, GoogleTest, Google Benchmark and the reference runtime (Mono) that
#         the save-file tests hold the codec against (scripts/test.sh)
#   fuzz  the game's and clang for the libFuzzer targets (scripts/fuzz.sh)
# Prints one line; the package installer's output goes to build/setup.log, whose last
# lines are printed when the install fails. Needs root or sudo only when something is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
game=(build-essential cmake ninja-build nlohmann-json3-dev libstb-dev)
case "${1:-test}" in
  game) packages=("${game[@]}") ;;
  test) packages=("${game[@]}" libgtest-dev libgmock-dev libbenchmark-dev mono-mcs mono-runtime) ;;
  fuzz) packages=("${game[@]}" clang) ;;
  *)
    echo "usage: scripts/setup.sh [game|test|fuzz]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "packages: all there"
  exit 0
fi
mkdir -p build
log=build/setup.log
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
printf 'packages: installing %s (log: %s) ... ' "${missing[*]}" "$log"
if {
  $sudo apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
} >"$log" 2>&1; then
  echo "done"
else
  echo "failed"
  echo "the package install failed; the last lines of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
