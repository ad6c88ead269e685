"""The six frequencies of the radio: from static, through fragments, to the clear station and past it."""
import numpy as np

import loops
from audio import RATE, arranged, at_level, band, clock, faded
from synthesis import drift, glide, noise, struck, tone

ORVANE_IN_MORSE = "--- .-. ...- .- -. ."


def _static(rng, seconds):
    hiss = noise(rng, seconds, 250, 2600) * (0.5 + drift(rng, seconds, 3))
    crackles = [(rng.uniform(0, seconds), struck(noise(rng, 0.03, 500, 4000), 0.004) * rng.uniform(0.5, 4))
                for _ in range(seconds * 9)]
    return at_level(hiss + arranged(seconds, crackles), 0)


def _whistle(rng, seconds, low, high):
    return glide(low + (high - low) * drift(rng, seconds, 0.4)) * drift(rng, seconds, 0.6)


def _morse(seconds, hertz, dot):
    beeps, time = [], 0.3
    for sign in ORVANE_IN_MORSE:
        length = dot if sign in ". " else 3 * dot
        if sign != " ":
            beeps.append((time, faded(tone(length, hertz), 0.006, 0.006)))
        time += length + dot
    return arranged(seconds, beeps)


def _mistuned(music, wow_seconds):
    """Thin, and wavering in pitch."""
    index = np.arange(len(music))
    wow = wow_seconds * RATE * np.sin(2 * np.pi * 7 * index / len(music))
    return at_level(band(np.interp(index + wow, index, music, period=len(music)), 450, 2200), 0)


def frequencies(rng):
    """Yields each loop with its RMS level in dBFS."""
    music = at_level(loops.station().mean(1), 0)
    seconds = len(music) // RATE
    surfacing = np.sin(3 * np.pi * clock(seconds) / seconds) ** 4
    yield _static(rng, 6), -30
    yield _static(rng, 8) + 1.2 * _whistle(rng, 8, 400, 1700) + 0.5 * _whistle(rng, 8, 900, 1300), -30
    yield 0.7 * _static(rng, 7) + 2 * _morse(7, 698, 0.09) * (0.5 + drift(rng, 7, 0.7)), -29
    yield (_static(rng, seconds) * (0.8 - 0.5 * surfacing) + 1.6 * _mistuned(music, 0.002) * surfacing
           + 0.4 * _whistle(rng, seconds, 700, 1100)), -29
    yield band(music, 130, 4200) + 0.015 * _static(rng, seconds), -28
    yield (_static(rng, seconds) + _mistuned(music, 0.012) * drift(rng, seconds, 0.8)
           + 0.9 * _whistle(rng, seconds, 250, 900)), -30
