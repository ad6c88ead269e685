"""The background loops: Nyra's theme in four lights."""
import arranging as a
from arranging import Part, arpeggio, bass, chords, melody
from audio import reverberated
from tunes import ANSWER, BEATS_PER_BAR, BROKEN_THEME, CALL_SIGN, MINOR_ANSWER, MINOR_THEME, THEME


def _loop(bars, parts, tempo, key, room, wet):
    return reverberated(a.perform(parts, tempo, key, len(bars) * BEATS_PER_BAR * 60 / tempo), room, wet)


def menu():
    """The plain statement, on the piano."""
    bars = THEME + ANSWER
    return _loop(bars, tempo=72, key=2, room=2.8, wet=0.45, parts=[
        Part(a.PIANO, melody(bars), 0, 0.1),
        Part(a.PIANO, arpeggio(bars, (0, 1, 2, 4, 3, 1, 2, 1)), -4, -0.15),
        Part(a.SLOW_STRINGS, chords(bars), -11),
        Part(a.CELESTA, melody(THEME[4:], 4, octave=1), -15, 0.4),
        Part(a.CELLO, bass(ANSWER, ((0, 4, 12),), 8), -11, -0.3),
    ])


def prologue():
    """Night and rain. The theme comes in only halfway, in the minor and from far off."""
    bars = MINOR_ANSWER + MINOR_THEME
    return _loop(bars, tempo=64, key=-1, room=3.6, wet=0.6, parts=[
        Part(a.PIANO, melody(MINOR_ANSWER), -1, -0.1),
        Part(a.VIBRAPHONE, melody(MINOR_THEME, 8), -1, 0.25),
        Part(a.ELECTRIC_PIANO, arpeggio(bars, (0, 1, 3, 4)), -3, -0.2),
        Part(a.WARM_PAD, chords(bars), -8),
        Part(a.UPRIGHT_BASS, bass(bars), -9),
    ])


def act1():
    """A music box in an empty house, over a slow pulse."""
    bars = BROKEN_THEME * 2
    return _loop(bars, tempo=58, key=-3, room=4.5, wet=0.8, parts=[
        Part(a.MUSIC_BOX, melody(BROKEN_THEME, octave=1), -3, 0.25),
        Part(a.PIANO, melody(BROKEN_THEME, 8, octave=-1), -1, -0.2),
        Part(a.GLASS_PAD, chords(bars), -6),
        Part(a.SLOW_STRINGS, bass(bars, ((0, 4, 12),)), -7),
        Part(a.HARP, bass(bars, ((0, 0.5, 12), (0.5, 1.5, 12))), -8, -0.1),
    ])


def house():
    """Her happiest evening: a guitar, and the tune handed from one soft instrument to the next."""
    bars = THEME + ANSWER + THEME
    return _loop(bars, tempo=80, key=5, room=1.9, wet=0.35, parts=[
        Part(a.PIANO, melody(THEME), -1, 0.15),
        Part(a.CLARINET, melody(ANSWER, 8, octave=-1), -3, 0.2),
        Part(a.VIBRAPHONE, melody(THEME, 16), -2, 0.15),
        Part(a.NYLON_GUITAR, arpeggio(bars, (0, 1, 3, 2, 1, 4, 3, 1)), -2, -0.25),
        Part(a.UPRIGHT_BASS, bass(bars, ((0, 2, 0), (2, 2, 7))), -7),
        Part(a.SLOW_STRINGS, chords(bars[8:], 8), -13),
    ])


def station():
    """What the radio plays, in the key and tempo of the house."""
    return _loop(CALL_SIGN, tempo=80, key=5, room=1.4, wet=0.3, parts=[
        Part(a.VIBRAPHONE, melody(CALL_SIGN), 0),
        Part(a.JAZZ_GUITAR, arpeggio(CALL_SIGN, (0, 1, 3, 2)), -3),
        Part(a.WARM_PAD, chords(CALL_SIGN), -10),
    ])
