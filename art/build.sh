#!/usr/bin/env bash
# Rebuilds assets from their scripts: art/build.sh house voices, or art/build.sh all.
# A script writes into a scratch folder laid out like assets/, which is copied over only when the script succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."

# Name, the program that runs it, script. "all" builds them in this order.
recipes=(
    "hut      blender art/places/hut.py"
    "house    blender art/places/house.py"
    "act1     blender art/places/act1.py"
    "menu     blender art/places/menu.py"
    "props    blender art/places/props.py"

    "nyra     python  art/nyra/nyra.py"

    "voices   python  art/voices/voices.py"

    "music    python  art/sound/music.py"
    "effects  python  art/sound/effects.py"
    "images   python  art/images/images.py"
)

build() {
    local name=$1 runner=$2 script=$3 command
    case $runner in
        blender) command=(blender -b --factory-startup --python-exit-code 1 -P "$script" --) ;;
        python) command=(/usr/bin/python3 "$script") ;;
    esac
    echo "Building $name"
    mkdir "$scratch/$name"
    if ! "${command[@]}" "$scratch/$name"; then
        echo "$script failed; assets/ keeps the old $name." >&2
        exit 1
    fi
    mkdir -p assets
    cp -r "$scratch/$name/." assets/
}

names=("${recipes[@]%% *}")
for asset in "${@:-}"; do
    if [[ " all ${names[*]} " != *" $asset "* ]]; then
        echo "Usage: art/build.sh all | NAME...   where NAME is one of: ${names[*]}" >&2
        exit 2
    fi
done

tools/install-packages.sh art/packages.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for recipe in "${recipes[@]}"; do
    read -r name runner script <<<"$recipe"
    if [[ " $* " == *" all "* || " $* " == *" $name "* ]]; then
        build "$name" "$runner" "$script"
    fi
done
