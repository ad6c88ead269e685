#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. ./play.sh --help lists the options.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" release orvane orvane-playtest
exec "$root/build/orvane" "$@"
