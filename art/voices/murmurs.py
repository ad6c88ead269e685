"""Nyra's wordless hums. A synthesiser cannot hum a tune, so the timbre of her "m" is sung on drawn pitch curves."""
import numpy as np

import audio

HARMONICS = 16
BREATH_SECONDS = 0.05

# Each hum is a list of syllables: (seconds, pitches in hertz spread evenly over them).
HUMS = {
    "murmur1": [(0.5, (180, 172, 190, 245))],  # A question.
    "murmur2": [(0.2, (178, 172)), (0.34, (205, 222, 214))],  # Agreement.
    "murmur3": [(0.85, (200, 218, 195, 172, 160))],  # Thinking it over.
    "murmur4": [(0.26, (196, 196)), (0.26, (220, 220)), (0.26, (247, 247)), (0.5, (222, 220, 216))],  # A scrap of song.
}


def nasal_timbre(voice):
    """The voice's spectrum on a closed-mouth sound, as (frequencies, amplitudes), with its harmonics blurred away."""
    onset = voice.say("Moon.")[: int(0.14 * audio.RATE)]
    frequencies = np.fft.rfftfreq(len(onset), 1 / audio.RATE)
    power = np.abs(np.fft.rfft(onset * np.hanning(len(onset)))) ** 2
    blur = np.hanning(int(400 / frequencies[1]) | 1)
    return frequencies, np.sqrt(np.convolve(power, blur, "same"))


def sing(seconds, pitches, timbre, random):
    time = np.arange(int(seconds * audio.RATE)) / audio.RATE

    def drift(depth, per_second):
        points = np.linspace(0, seconds, int(seconds * per_second) + 2)
        return 1 + depth * np.interp(time, points, random.normal(size=len(points)))

    pitch = np.interp(time, np.linspace(0, seconds, len(pitches)), pitches) * drift(0.007, 40)
    phase = 2 * np.pi * np.cumsum(pitch) / audio.RATE
    tone = sum(np.interp(n * pitch, *timbre) * np.sin(n * phase) for n in range(1, HARMONICS + 1))
    swell = np.sin(np.pi * (time / seconds) ** 0.75) ** 0.7
    return np.pad(tone * swell * drift(0.05, 30), (0, int(BREATH_SECONDS * audio.RATE)))


def write_murmurs(voice, folder):
    timbre = nasal_timbre(voice)
    random = np.random.default_rng(914)
    for name, syllables in HUMS.items():
        hum = np.concatenate([sing(seconds, pitches, timbre, random) for seconds, pitches in syllables])
        audio.write_ogg(audio.level(audio.fade_edges(hum, 0.02)), folder / f"{name}.ogg")
