#!/usr/bin/env bash
# The long versions of the playthrough tests: tools/soak.sh [resumes] [monkeys] [kills]; all three by default.
# MONKEYS and KILLS set how many.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export scratch

# Plays the rest of the story from a save at a quest, or from nothing.
resume() {
    local quest=$1 platform=$2 fps=$3 data
    data=$(mktemp -d -p "$scratch")
    case $quest in
        none) ;;
        Act1*) echo "{\"PrologueCompleted\": 1, \"last_quest_act1\": \"$quest\"}" >"$data/preferences.json" ;;
        *) echo "{\"PrologueCompleted\": 1, \"Act1Completed\": 1, \"last_quest\": \"$quest\"}" >"$data/preferences.json" ;;
    esac
    build/orvane-playtest story --data-dir "$data" --platform "$platform" --fps "$fps" >/dev/null ||
        { echo "FAILED: from $quest on $platform at $fps frames a second"; return 1; }
}

monkey() {
    local seed=$1 platforms=(phone desktop) rates=(10 20 30) data
    data=$(mktemp -d -p "$scratch")
    echo '{"difficulty": "hard", "AdTime": "45"}' >"$data/remote_config.json"
    local command=(build-sanitize/orvane-playtest monkey --seconds 400 --seed "$seed"
        --platform "${platforms[seed % 2]}" --fps "${rates[seed % 3]}")
    "${command[@]}" --data-dir "$data" >/dev/null || { echo "FAILED: ${command[*]}"; return 1; }
}

# Kills a playthrough at a random moment; the next run must start no earlier than the last quest that it reported.
kill_once() {
    local milliseconds=$((RANDOM % $1 + 1)) data reported resumed
    data=$(mktemp -d -p "$scratch")
    local play=(build/orvane-playtest story --fps 10 --data-dir "$data")
    timeout --foreground -s KILL "${milliseconds}e-3" "${play[@]}" >"$data/killed" || true
    "${play[@]}" >"$data/resumed" || { echo "FAILED: no resuming after a kill at $milliseconds ms"; return 1; }
    reported=$(grep -cFxf <(awk '{print $2}' "$data/killed") "$scratch/saved-quests" || true)
    resumed=$(grep -cFxf <(awk '{print $2}' "$data/resumed") "$scratch/saved-quests" || true)
    if ((reported + resumed > $(wc -l <"$scratch/saved-quests") + 1)) || compgen -G "$data/*damaged*" >/dev/null; then
        echo "FAILED: progress was lost in a kill at $milliseconds ms"
        return 1
    fi
}
export -f resume monkey kill_once

# Runs a function on each line of arguments, on every core.
in_parallel() {
    xargs -L 1 -P "$(nproc)" bash -c "$1 \"\$@\"" _
}

tools/build.sh release orvane-playtest
started=$(date +%s%3N)
build/orvane-playtest story --fps 10 --data-dir "$scratch/first" >"$scratch/story"
story_milliseconds=$(($(date +%s%3N) - started))
awk '$2 == "Act1CheckTable" {saved = 1} saved && $1 == "quest" {print $2}' "$scratch/story" >"$scratch/saved-quests"

(($#)) || set -- resumes monkeys kills
for part in "$@"; do
    case $part in
        resumes)
            for quest in none $(<"$scratch/saved-quests"); do
                printf '%s\n' "$quest "{desktop,phone}" "{10,30,60}
            done | in_parallel resume
            ;;
        monkeys)
            tools/build.sh sanitize orvane-playtest
            seq "${MONKEYS:-100}" | in_parallel monkey
            ;;
        kills) seq "${KILLS:-200}" | sed "s/.*/$story_milliseconds/" | in_parallel kill_once ;;
        *)
            echo "Usage: tools/soak.sh [resumes] [monkeys] [kills]" >&2
            exit 2
            ;;
    esac
    echo "$part: passed"
done
