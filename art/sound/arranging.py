"""Turns bars into parts and parts into sound. A note is (beat, beats held, MIDI pitch, velocity)."""
import random
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from audio import RATE, band, folded, frames, gain
from tunes import BEATS_PER_BAR

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_SECONDS = 5

# General MIDI programs and drum keys.
PIANO, ELECTRIC_PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 4, 8, 10, 11, 12
NYLON_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR, UPRIGHT_BASS, ELECTRIC_BASS = 24, 26, 27, 32, 33
CELLO, HARP, STRINGS, SLOW_STRINGS, BRASS, CLARINET, FLUTE, WARM_PAD, GLASS_PAD = 42, 46, 48, 49, 61, 71, 73, 89, 92
DRUMS = None
KICK, RIM, SNARE, CLAP, HAT, LOW_TOM, OPEN_HAT, HIGH_TOM, CRASH, SHAKER = 36, 37, 38, 39, 42, 45, 46, 48, 49, 70


class Part(NamedTuple):
    program: int
    notes: list
    level: float  # Decibels relative to the other parts, while it plays.
    pan: float = 0


def _bars_from(first, bars):
    return (((first + index) * BEATS_PER_BAR, bar) for index, bar in enumerate(bars))


def _at_or_above(pitch, floor):
    return floor + (pitch - floor) % 12


def melody(bars, first=0, octave=0):
    """The tune, leaning a little into its high notes."""
    return [(start + beat, held * 0.97, pitch + 12 * octave, pitch)
            for start, bar in _bars_from(first, bars) for beat, held, pitch in bar.melody]


def chords(bars, first=0, beats=(0,), held=4):
    """Close voicings within one octave, so that each voice moves little. Added ninths are left to the arpeggios."""
    return [(start + beat, held, _at_or_above(bar.root + interval, 53), 62)
            for start, bar in _bars_from(first, bars) for beat in beats for interval in bar.intervals if interval < 12]


def arpeggio(bars, pattern, first=0):
    """Spreads the pattern over each bar. It picks from root, fifth, octave, tenth and the chord's colour note."""
    step = BEATS_PER_BAR / len(pattern)
    notes = []
    for start, bar in _bars_from(first, bars):
        _, third, fifth, colour = bar.intervals
        tones = (0, fifth, 12, third + 12, colour)
        notes += [(start + i * step, min(step * 4, BEATS_PER_BAR - i * step),
                   _at_or_above(bar.root, 43) + tones[tone], 54 if i % 2 else 62) for i, tone in enumerate(pattern)]
    return notes


def bass(bars, figure=((0, 4, 0),), first=0):
    """Repeats a figure of (beat, beats held, semitones above the root)."""
    return [(start + beat, held, _at_or_above(bar.root, 33) + interval, 84)
            for start, bar in _bars_from(first, bars) for beat, held, interval in figure]


def drums(grid, bar_numbers):
    """Plays rows of sixteenths by drum key, "x" for a stroke and "o" for a soft one."""
    return [(bar * BEATS_PER_BAR + i / 4, 0.2, key, 100 if stroke == "x" else 68)
            for bar in bar_numbers for key, row in grid.items() for i, stroke in enumerate(row) if stroke != "."]


def _midi(part, tempo, key, lead_in):
    """A MIDI file with a tick of one millisecond."""
    channel, key = (9, 0) if part.program is DRUMS else (0, key)
    touch = random.Random(len(part.notes))
    events = [(0, bytes([0xC0 | channel, part.program or 0]))]
    for beat, held, pitch, velocity in part.notes:
        on, off = (round(1000 * (lead_in + at * 60 / tempo)) for at in (beat, beat + held))
        events.append((on, bytes([0x90 | channel, pitch + key, velocity + touch.randint(-4, 4)])))
        events.append((off - 4, bytes([0x80 | channel, pitch + key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + RING_SECONDS * 1000, b"\xff\x2f\x00"))
    track, now = b"", 0
    for tick, message in events:
        delta, now = tick - now, tick
        track += bytes([0x80 | delta >> 14, 0x80 | delta >> 7 & 0x7F, delta & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _synthesised(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                        SOUND_FONT, score], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def _playing_level(sound):
    """The RMS of the half-seconds in which a part is heard."""
    window = frames(0.5)
    power = np.mean(sound[:len(sound) // window * window].reshape(-1, window * 2) ** 2, 1)
    return np.sqrt(power[power > power.max() / 30].mean())


def perform(parts, tempo, key, seconds, lead_in=0):
    """A dry stereo mix. Parts are levelled one by one, as the sound font's instruments differ widely in loudness."""
    mix = 0
    for part in parts:
        sound = _synthesised(_midi(part, tempo, key, lead_in))
        # The samples are so wide that a phone's one speaker would lose much of the piano.
        sound = 0.75 * sound + 0.25 * sound[:, ::-1]
        balance = np.array([1 - part.pan, 1 + part.pan]) * np.sqrt(sound.var() / sound.var(0))
        mix = mix + folded(sound * balance * gain(part.level) / _playing_level(sound), seconds)
    return band(mix, 38, 12000)
