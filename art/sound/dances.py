"""The three dances. Each one's track and its arrows are made from the same bars."""
from typing import NamedTuple

import arranging as a
from arranging import Part, bass, chords, drums, melody
from audio import faded, reverberated
from tunes import ANSWER, BEATS_PER_BAR, FINAL_CHORD, SPIN, STROLL, THEME, WHIRL, without_melody

FALL_SECONDS = 1.5  # From an arrow's spawn to its target, and so from the start of a track to its first bar line.
ENDING_SECONDS = 3.5
LANES = ("Left", "Down", "Up", "Right")
LEAST_GAP_SECONDS = 0.4  # The player has one pointer.
FILL = {a.SNARE: "........o.oo....", a.HIGH_TOM: "............xo..", a.LOW_TOM: "..............xo"}


class Dance(NamedTuple):
    tempo: int
    key: int
    sections: list  # (bars, lead instrument, the beats that carry arrows in even bars and in odd bars)
    comping: tuple  # (instrument, beats, beats held)
    bass_figure: tuple
    groove: dict

    @property
    def bars(self):
        return [bar for bars, _, _ in self.sections for bar in bars]

    @property
    def seconds(self):
        return FALL_SECONDS + len(self.bars) * BEATS_PER_BAR * 60 / self.tempo + ENDING_SECONDS


HALVES, THREE, QUARTERS, PUSHED, SKIP = (0, 2), (0, 1, 2), (0, 1, 2, 3), (0, 1.5, 3), (0, 2, 3)
DANCES = [
    Dance(96, 5,
          [(STROLL, a.VIBRAPHONE, (HALVES, (0,))), (THEME, a.FLUTE, ((0, 1), HALVES)),
           (STROLL, a.PIANO, (SKIP, HALVES))],
          (a.NYLON_GUITAR, (0, 1.5, 2.5, 3), 0.45), ((0, 1.4, 0), (1.5, 0.4, 0), (2, 1.4, 7), (3.5, 0.4, 0)),
          {a.KICK: "x.....o.x.......", a.RIM: "....x.......x...", a.SHAKER: "x.o.x.oox.o.x.oo"}),
    Dance(116, 2,
          [(without_melody(SPIN[4:]), a.MARIMBA, (HALVES, HALVES)), (SPIN, a.MARIMBA, (SKIP, PUSHED)),
           (THEME, a.FLUTE, ((0, 1, 3), HALVES)), (SPIN, a.PIANO, (QUARTERS, PUSHED))],
          (a.ELECTRIC_PIANO, (0, 1.5, 3), 0.7), ((0, 0.7, 0), (1.5, 0.4, 0), (2, 0.4, 12), (3, 0.4, 7), (3.5, 0.4, 0)),
          {a.KICK: "x.....o.x.o.....", a.SNARE: "....x.......x...", a.HAT: "x.o.x.o.x.o.x.oo"}),
    Dance(136, 4,
          [(WHIRL, a.PIANO, (THREE, PUSHED)), (THEME, a.BRASS, (QUARTERS, SKIP)),
           (WHIRL, a.MARIMBA, (QUARTERS, PUSHED)), (ANSWER[4:] + THEME[4:], a.BRASS, (QUARTERS, QUARTERS))],
          (a.CLEAN_GUITAR, (0.5, 1.5, 2.5, 3.5), 0.3), tuple((i / 2, 0.4, 12 * (i % 2)) for i in range(8)),
          {a.KICK: "x...x...x...x...", a.CLAP: "....x.......x...", a.HAT: "oo.ooo.ooo.ooo.o",
           a.OPEN_HAT: "..o...o...o...o."}),
]


def track(dance):
    bars, end = dance.bars, len(dance.bars)
    opening = len(dance.sections[0][0])
    count_in = [(-beat, 0.2, key, 105) for beat in range(1, int(FALL_SECONDS * dance.tempo / 60) + 1)
                for key in (a.RIM, a.HAT)]
    kit = count_in + drums(dance.groove, range(end)) + drums({a.KICK: "x", a.CRASH: "x"}, [end])
    parts, first = [], 0
    for section, lead, _ in dance.sections:
        if notes := melody(section, first):
            parts.append(Part(lead, notes, -1, 0.12))
        kit += drums({a.CRASH: "o"}, [first]) + drums(FILL, [first + len(section) - 1])
        first += len(section)
    instrument, beats, held = dance.comping
    parts += [
        Part(a.DRUMS, kit, -2.5),
        Part(a.ELECTRIC_BASS, bass(bars, dance.bass_figure) + bass(FINAL_CHORD, ((0, 3, 0),), end), -3),
        Part(instrument, chords(bars, 0, beats, held) + chords(FINAL_CHORD, end, held=3), -5, -0.3),
        Part(a.STRINGS, chords(bars[opening:], opening) + chords(FINAL_CHORD, end, held=3), -12, 0.25),
        Part(a.CELESTA, melody(bars[-8:] + FINAL_CHORD, end - 8, octave=1), -11, 0.35),
    ]
    mix = a.perform(parts, dance.tempo, dance.key, dance.seconds, FALL_SECONDS)
    return faded(reverberated(mix, 1.2, 0.22), 0.01, 1)


def _lane(bar, beat, previous):
    """Lanes follow the tune, low notes at the left. An arrow steps aside rather than repeat the lane before it."""
    begun = [pitch for start, _, pitch in bar.melody if start <= beat]
    if not begun:
        return (previous + 1) % len(LANES)
    lane = sum(begun[-1] >= lowest for lowest in (72, 75, 77))
    if lane != previous:
        return lane
    return lane + 1 if lane < 2 else lane - 1


def level(dance):
    """The content of the dance's level file."""
    bars = [(bar, steps[i % 2]) for section, _, steps in dance.sections for i, bar in enumerate(section)]
    spawns, lanes = [], [-1]
    for number, (bar, beats) in enumerate(bars + [(FINAL_CHORD[0], (0,))]):
        for beat in beats:
            spawns.append(round((number * BEATS_PER_BAR + beat) * 60 / dance.tempo, 4))
            lanes.append(_lane(bar, beat, lanes[-1]))
    # The level ends within the fade, just before the track could start again.
    delays = [round(after - spawn, 4) for spawn, after in zip(spawns, spawns[1:] + [dance.seconds - 0.2])]
    if min(delays) < LEAST_GAP_SECONDS:
        raise ValueError(f"Arrows only {min(delays)} s apart at {dance.tempo} BPM")
    return {"sequence": [{"ArrowDirection": LANES[lane], "DelayUntilNext": delay, "FallingLineNumber": lane}
                         for lane, delay in zip(lanes[1:], delays)]}
