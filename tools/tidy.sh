#!/usr/bin/env bash
# Runs clang-tidy over src, tools and tests, or over the files named: tools/tidy.sh [FILE...]
# It reads its own compile database, built without precompiled headers, which clang cannot read from GCC.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh tools/tidy-packages.txt
cmake -S . -B build-tidy -G Ninja --log-level WARNING -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp')
fi
run-clang-tidy-16 -p build-tidy -quiet -j "$(nproc)" "${files[@]}"
