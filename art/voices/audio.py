"""Mono sound as numpy arrays: reading, trimming, levelling and encoding."""
import subprocess

import numpy as np

RATE = 22050
TARGET_RMS_DB = -18.0
CEILING_DB = -2.5  # Vorbis overshoots a little, and the decoded clip must stay under PEAK_LIMIT_DB.
PEAK_LIMIT_DB = -1.0
VORBIS_QUALITY = 3

SILENCE_DB = -38.0  # Relative to the loudest moment.
EDGE_SECONDS = 0.04
LONGEST_PAUSE_SECONDS = 0.32
LIMITER_SECONDS = 0.012

RAW_FORMAT = ["-t", "f32", "-r", str(RATE), "-c", "1"]


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(samples):
    return np.sqrt(np.mean(samples**2))


def sox(*arguments, samples=None):
    """Runs sox in its repeatable mode, so that the same line always gives the same file."""
    data = None if samples is None else samples.astype(np.float32).tobytes()
    result = subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], input=data, stdout=subprocess.PIPE, check=True)
    return np.frombuffer(result.stdout, np.float32).astype(float)


def read(path, *effects):
    return sox(path, *RAW_FORMAT, "-", *effects)


def write_ogg(samples, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    sox(*RAW_FORMAT, "-", "-C", VORBIS_QUALITY, "--comment", "", path, samples=samples)
    if np.abs(read(path)).max() > gain(PEAK_LIMIT_DB):
        raise ValueError(f"{path.name} peaks above {PEAK_LIMIT_DB} dBFS")


def speed_up(samples, factor):
    """Shortens speech without raising its pitch."""
    return sox(*RAW_FORMAT, "-", *RAW_FORMAT, "-", "tempo", "-s", factor, samples=samples)


def smooth(values, seconds):
    window = np.hanning(int(seconds * RATE) | 1)
    return np.convolve(values, window / window.sum(), "same")


def trim(samples):
    """Cuts the silence off both ends, and the middle out of overlong pauses between sentences."""
    loudness = np.sqrt(smooth(samples**2, 0.02))
    sounding = np.flatnonzero(loudness > loudness.max() * gain(SILENCE_DB))
    edge, half_pause = int(EDGE_SECONDS * RATE), int(LONGEST_PAUSE_SECONDS * RATE / 2)
    pauses = np.flatnonzero(np.diff(sounding) > 2 * half_pause)
    starts = [max(sounding[0] - edge, 0), *(sounding[pauses + 1] - half_pause)]
    ends = [*(sounding[pauses] + half_pause), sounding[-1] + edge]
    return np.concatenate([fade_edges(samples[start:end], 0.01) for start, end in zip(starts, ends)])


def fade_edges(samples, seconds):
    rise = np.minimum(np.arange(len(samples)) / (seconds * RATE), 1)
    return samples * rise * rise[::-1]


def limit(samples):
    """Ducks smoothly round each peak that would pass the ceiling."""
    excess = 1 - gain(CEILING_DB) / np.maximum(np.abs(samples), gain(CEILING_DB))
    reach = int(LIMITER_SECONDS * RATE / 2) + 1
    held = np.lib.stride_tricks.sliding_window_view(np.pad(excess, reach), 2 * reach + 1).max(axis=1)
    return samples * (1 - smooth(held, LIMITER_SECONDS))


def level(samples):
    """Brings a clip to the common level; the second pass makes up what the limiter took."""
    for _ in range(2):
        samples = limit(samples * gain(TARGET_RMS_DB) / rms(samples))
    return samples
