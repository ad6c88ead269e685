"""Writes the loops and the dance tracks into <folder>/music, and the dances' levels into <folder>/dance.

Instruments are played from the FluidR3 sound font (Frank Wen, MIT licence).
"""
import json
import sys
from pathlib import Path

import dances
import loops
from audio import at_level, write

# RMS in dBFS. Speech is at -18, and is heard over the loops.
LOOP_LEVEL = -27
DANCE_LEVEL = -21


def main():
    folder = Path(sys.argv[1])
    for loop in (loops.menu, loops.prologue, loops.act1, loops.house):
        write(folder / "music" / f"{loop.__name__}.ogg", at_level(loop(), LOOP_LEVEL))
    (folder / "dance").mkdir(exist_ok=True)
    for number, dance in enumerate(dances.DANCES, 1):
        write(folder / "music" / f"dance{number}.ogg", at_level(dances.track(dance), DANCE_LEVEL))
        (folder / "dance" / f"level{number}.json").write_text(json.dumps(dances.level(dance), indent=2) + "\n")


if __name__ == "__main__":
    main()
