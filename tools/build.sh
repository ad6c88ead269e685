#!/usr/bin/env bash
# Installs what is missing, then builds: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
tools/install-packages.sh packages.txt
cmake --preset "$preset" --log-level WARNING -DORVANE_WARNINGS_AS_ERRORS="${CI:-false}" >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"} >&2
