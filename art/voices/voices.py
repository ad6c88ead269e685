"""Makes a clip for every spoken line, the voice table and Nyra's murmurs: voices.py OUTPUT_FOLDER.

A clip whose fingerprint in manifest.json still holds is taken from assets/ as it is. After changing audio.py,
delete the manifest to have every clip made again.
"""
import hashlib
import json
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import audio
from cast import CAST
from lines import read_lines
from murmurs import write_murmurs

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
MANIFEST = HERE / "manifest.json"

WORKERS = 4
SPARE_SECONDS = 0.15  # A breath between one clip and the next.
GREATEST_SPEED_UP = 1.2
SIZE_BUDGET = 7_000_000


def voice_of(line):
    return CAST[line.speaker, line.language]


def fingerprint(line):
    recipe = f"{line.speech}|{line.seconds_on_screen:.3f}|{voice_of(line)}"
    return hashlib.sha256(recipe.encode()).hexdigest()[:16]


def record(line, output):
    samples = voice_of(line).say(line.speech)
    overrun = len(samples) / audio.RATE / (line.seconds_on_screen - SPARE_SECONDS)
    if overrun > GREATEST_SPEED_UP:
        raise ValueError(f"{line.clip} takes {overrun:.2f} times as long as its line is shown; reword the line")
    if overrun > 1:
        print(f"{line.clip} is sped up {overrun:.2f} times")
        samples = audio.speed_up(samples, overrun)
    audio.write_ogg(audio.level(samples), output / line.clip)


def reuse_unchanged(lines, output):
    """Copies the clips that are up to date, and returns the lines that have none."""
    manifest = json.loads(MANIFEST.read_text()) if MANIFEST.exists() else {}
    changed = []
    for line in lines:
        if manifest.get(line.clip) == fingerprint(line) and (ASSETS / line.clip).exists():
            (output / line.clip).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(ASSETS / line.clip, output / line.clip)
        else:
            changed.append(line)
    return changed


def remove_unused_clips(lines):
    """The build only copies over assets/, so the clips of deleted lines would stay there for ever."""
    for clip in set(ASSETS.glob("voices/*/*.ogg")) - {ASSETS / line.clip for line in lines}:
        clip.unlink()


def voice_table(lines):
    table = {}
    for line in lines:
        table.setdefault(line.name, {})[line.language] = line.clip
    return table


def write_json(path, content):
    path.write_text(json.dumps(content, indent=2) + "\n")


def main(output):
    lines = read_lines(ASSETS / "strings")
    changed = reuse_unchanged(lines, output)
    with ThreadPoolExecutor(WORKERS) as pool:
        list(pool.map(lambda line: record(line, output), changed))
    size = sum((output / line.clip).stat().st_size for line in lines)
    if size > SIZE_BUDGET:
        raise ValueError(f"The voices take {size} bytes; the budget is {SIZE_BUDGET}")

    write_json(output / "voices" / "Voices.json", voice_table(lines))
    write_murmurs(CAST["NYRA", "en"], output / "sounds")
    write_json(MANIFEST, {line.clip: fingerprint(line) for line in lines})
    remove_unused_clips(lines)
    print(f"{len(changed)} of {len(lines)} clips made, {size / 1e6:.1f} MB in all")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
