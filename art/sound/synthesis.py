"""The raw materials of the effects: noise, tones and struck things."""
import numpy as np

from audio import RATE, at_level, band, clock, faded, frames


def noise(rng, seconds, low, high):
    """Noise of RMS 1 within a band. It loops."""
    return at_level(band(rng.standard_normal(frames(seconds)), low, high), 0)


def drift(rng, seconds, hertz):
    """A smooth random curve between 0 and 1 that changes at about the given rate. It loops."""
    curve = band(noise(rng, seconds, hertz / 4, hertz), hertz / 4, hertz)
    return (curve - curve.min()) / np.ptp(curve)


def glide(hertz):
    """A sine that follows a curve of frequencies, nudged to a whole number of cycles so that it loops."""
    cycles = np.cumsum(hertz) / RATE
    return np.sin(2 * np.pi * cycles * round(cycles[-1]) / cycles[-1])


def tone(seconds, hertz):
    return glide(np.full(frames(seconds), float(hertz)))


def struck(sound, decay, attack=0.001):
    return faded(sound * np.exp(-np.arange(len(sound)) / RATE / decay), attack, 0.005)


def ringing(seconds, modes):
    """A struck body, from its modes: (frequency, strength, decay time)."""
    return sum(strength * struck(tone(seconds, hertz), decay) for hertz, strength, decay in modes)


def bell(seconds, hertz):
    decay = seconds / 6
    return ringing(seconds, ((hertz, 1, decay), (hertz * 2, 0.25, decay / 2), (hertz * 4.02, 0.1, decay / 5)))


def swell(seconds):
    return np.sin(np.pi * clock(seconds) / seconds) ** 2
