"""The melodies and their harmony, all written in C and in 4/4.

Bars are split by "|". A bar is its chord and then its notes, each pitch:beats; "r" is a rest.
"""
from typing import NamedTuple

BEATS_PER_BAR = 4
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7, 14), "m": (0, 3, 7, 14), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "m6": (0, 3, 7, 9),
          "maj7": (0, 4, 7, 11)}


class Bar(NamedTuple):
    root: int  # Pitch class.
    intervals: tuple
    melody: list  # (beat, beats held, MIDI pitch)


def pitch_class(name):
    return STEPS[name[0]] + ACCIDENTALS[name[1:]]


def parse_bar(text):
    chord, *notes = text.split()
    split = 2 if chord[1:2] in ("#", "b") else 1
    melody, beat = [], 0
    for note in notes:
        name, length = note.split(":")
        if name != "r":
            melody.append((beat, float(length), pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)))
        beat += float(length)
    if beat != BEATS_PER_BAR:
        raise ValueError(f"{beat} beats in the bar '{text.strip()}'")
    return Bar(pitch_class(chord[:split]), CHORDS[chord[split:]], melody)


def tune(text):
    return [parse_bar(bar) for bar in text.split("|")]


def without_melody(bars):
    return [bar._replace(melody=[]) for bar in bars]


# Nyra's theme: a rising sixth like a call sign, sent three times, each higher, and a borrowed minor chord to close.
THEME = tune("""
    C G4:1 E5:1.5 D5:.5 C5:1 | Em7 D5:1.5 B4:.5 G4:2 | F A4:1 F5:1.5 E5:.5 C5:1 | G E5:1 D5:3 |
    Am7 C5:1 A5:1.5 G5:.5 E5:1 | F G5:1.5 F5:.5 C5:1 A4:1 | Fm6 Ab4:1 C5:1 D5:1.5 C5:.5 | C C5:3 r:1""")
ANSWER = tune("""
    Am7 r:.5 E5:.5 E5:.5 D5:.5 E5:1 A4:1 | Em7 B4:1.5 D5:.5 B4:1 G4:1 | Fmaj7 r:.5 A4:.5 C5:.5 E5:.5 A5:1 G5:1 |
    C G5:1.5 E5:2.5 | Dm7 r:.5 F5:.5 F5:.5 E5:.5 F5:1 A5:1 | Am7 E5:1.5 D5:.5 C5:2 | D7 A4:1 C5:1 F#5:1 E5:1 |
    G D5:3 r:1""")
MINOR_THEME = tune("""
    Cm G4:1 Eb5:1.5 D5:.5 C5:1 | Gm7 D5:1.5 Bb4:.5 G4:2 | Fm Ab4:1 F5:1.5 Eb5:.5 C5:1 | G7 Eb5:1 D5:3 |
    Abmaj7 C5:1 Ab5:1.5 G5:.5 Eb5:1 | Fm G5:1.5 F5:.5 C5:1 Ab4:1 | Fm6 Ab4:1 C5:1 D5:1.5 C5:.5 | Cm C5:3 r:1""")
MINOR_ANSWER = tune("""
    Abmaj7 r:1 Eb5:1 C5:1 G4:1 | Eb Bb4:3 r:1 | Fm7 r:1 C5:1 Eb5:1 F5:1 | Cm G5:2 Eb5:2 |
    Abmaj7 r:1 Eb5:1 G5:1 Eb5:1 | Fm6 D5:2 C5:2 | Ab7 C5:2 Eb5:2 | G7 D5:3 r:1""")
# The theme as the empty house remembers it: it breaks off, and goes on with the wrong notes.
BROKEN_THEME = tune("""
    Cm G4:1 Eb5:1.5 D5:.5 C5:1 | Cm r:4 | Dbmaj7 Ab4:1 F5:1.5 Eb5:.5 C5:1 | Dbmaj7 r:4 |
    Abm B4:1 Ab5:1.5 Gb5:.5 Eb5:1 | Fm6 D5:2 r:2 | Ab7 Gb4:1 C5:1 Eb5:2 | G7 D5:2 B4:2""")
# The theme's opening on five notes that suit nearly any chord, since the radio plays on over the house's music.
CALL_SIGN = tune("C G4:1 E5:1.5 D5:.5 C5:1 | C D5:1.5 A4:.5 G4:2 | Am7 A4:1 G5:1.5 E5:.5 C5:1 | C E5:1 D5:3")

STROLL = tune("""
    C E5:1 G5:.5 E5:.5 D5:1 C5:1 | Am7 A4:1.5 C5:.5 E5:2 | Dm7 F5:1 A5:.5 F5:.5 E5:1 D5:1 | G7 B4:1.5 A4:.5 G4:2 |
    Em7 G5:1 E5:.5 D5:.5 B4:1 D5:1 | A7 C#5:1.5 E5:.5 A5:2 | Dm7 F5:1 D5:1 A4:1 C5:1 | G7 B4:2 D5:1 r:1""")
SPIN = tune("""
    Am7 A4:1 C5:.5 D5:.5 E5:1 G5:1 | D7 F#5:1.5 D5:1.5 A4:1 | Fmaj7 A4:1 C5:.5 D5:.5 E5:1 A5:1 | C G5:1.5 E5:1.5 C5:1 |
    Dm7 D5:1 F5:.5 G5:.5 A5:1 F5:1 | Em7 G5:1.5 E5:1.5 B4:1 | F A4:1 C5:1 F5:1 A5:1 | G G5:1.5 D5:1.5 B4:1""")
WHIRL = tune("""
    Am7 E5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 | F C5:.5 C5:.5 F5:1 E5:.5 C5:.5 A4:1 | Dm7 D5:.5 E5:.5 F5:1 A5:1 F5:1 |
    E7 E5:1.5 B4:1.5 G#4:1 | Am7 A4:.5 C5:.5 E5:1 A5:.5 G5:.5 E5:1 | F F5:.5 G5:.5 A5:1 F5:.5 D5:.5 C5:1 |
    Dm7 A4:1 D5:1 F5:1 A5:1 | G G5:1.5 D5:1.5 B4:1""")
FINAL_CHORD = tune("C C5:3 r:1")
