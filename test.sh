#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Other arguments go to CTest.
#   ./test.sh              the optimised build
#   ./test.sh --sanitize   under the address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
