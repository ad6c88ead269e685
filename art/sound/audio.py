"""Signal helpers. A sound is a float array of frames (mono) or of frames by channels.

Filters and reverb work on the whole spectrum, so they wrap round the end: a loop stays seamless through them.
"""
import subprocess

import numpy as np

RATE = 44100
CEILING = 0.7  # Leaves room for the encoder's overshoot.


def frames(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def at_level(sound, decibels):
    """The sound scaled to an RMS level."""
    return sound * gain(decibels) / np.sqrt(np.mean(sound ** 2))


def at_peak(sound, decibels):
    return sound * gain(decibels) / np.abs(sound).max()


def band(sound, low, high):
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    response = 1 / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound.T) * response, len(sound)).T


def convolved(sound, impulse):
    return np.fft.irfft(np.fft.rfft(sound) * np.fft.rfft(impulse, len(sound)), len(sound))


def reverberated(sound, seconds, wet):
    """Puts a stereo sound in a room whose tail falls by 60 dB in the given time."""
    time = clock(seconds)
    noise = band(np.random.default_rng(1).standard_normal((len(time), 2)), 180, 3800)
    impulses = noise.T * gain(-60 * time / seconds) * np.clip((time - 0.015) / 0.03, 0, 1)
    tails = [convolved(sound.mean(1), impulse) for impulse in impulses]
    return sound + np.stack(tails, 1) * wet * sound.std() / np.std(tails)


def folded(sound, seconds):
    """Cuts a sound to a length, adding what rings on past the end onto the start."""
    loop = np.zeros((frames(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        piece = sound[start:start + len(loop)]
        loop[:len(piece)] += piece
    return loop


def arranged(seconds, events):
    """Mixes (start time, mono sound) pairs; one that overruns the end wraps round."""
    mix = np.zeros(frames(seconds))
    for start, sound in events:
        mix[(frames(start) + np.arange(len(sound))) % len(mix)] += sound
    return mix


def faded(sound, attack, release):
    index = np.arange(len(sound))
    return (sound.T * np.minimum(index / frames(attack), 1) * np.minimum(index[::-1] / frames(release), 1)).T


def write(path, sound, quality=3):
    """Writes Ogg Vorbis, rounding off the rare peak that comes near the ceiling."""
    knee = CEILING * 0.7
    excess = np.maximum(np.abs(sound) - knee, 0)
    sound = sound - np.sign(sound) * (excess - (CEILING - knee) * np.tanh(excess / (CEILING - knee)))
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(sound.ndim), "-", "-C", str(quality),
                    "--comment", "", path], input=sound.astype(np.float32).tobytes(), check=True)
