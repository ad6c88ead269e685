"""Keys for `Builder.animate`. The game loops a clip, so each motion comes back to where it started."""
from random import Random

import numpy as np

KEYS_PER_SECOND = 10  # Linear keys; a flicker no quicker than 1.5 Hz stays smooth between them.


def turning(turns, duration, axis='roll'):
    """A steady spin: `turns` whole turns in `duration` seconds, positive to the left about `axis`."""
    steps = 24 * abs(turns)  # 15 degrees a key, which the game's blend keeps at an even pace.
    times = np.linspace(0, duration, steps + 1)
    return times, [{axis: angle} for angle in np.linspace(0, 360 * turns, steps + 1)]


def swinging(seed, duration, swing=5.0):
    """Something hung from a line along X that the breeze swings by up to `swing` degrees, slowly and unevenly."""
    times = np.linspace(0, duration, int(duration * KEYS_PER_SECOND) + 1)
    return times, [{'tilt': tilt} for tilt in swing * _waves(Random(seed), times, duration, range(2, 5), (1, 0.4))]


def flickering(seed, duration, stretch=0.1, sway=4.0):
    """A flame on its base: a few slow waves out of step stretch it by up to `stretch` of its height, narrow it as it
    grows and lean it by up to `sway` degrees. `seed` (its name) sets the waves, so that flames side by side differ."""
    random = Random(seed)
    times = np.linspace(0, duration, int(duration * KEYS_PER_SECOND) + 1)
    rise = 1 + stretch * _waves(random, times, duration, range(7, 18), (1, 0.6, 0.35))
    width = 1 - 0.4 * (rise - 1)
    tilt = sway * _waves(random, times, duration, range(3, 9), (1, 0.5))
    roll = sway * _waves(random, times, duration, range(3, 9), (1, 0.5))
    return times, [{'tilt': t, 'roll': r, 'scale': (w, w, h)} for t, r, w, h in zip(tilt, roll, width, rise)]


def _waves(random, times, duration, counts, shares):
    """Between -1 and 1: a sine for each share, with a count of whole cycles in `duration` (which keeps the loop
    seamless) drawn from `counts`, and a random phase."""
    value = 0
    for count, share in zip(random.sample(counts, len(shares)), shares):
        value = value + share * np.sin(2 * np.pi * (count * times / duration + random.random()))
    return value / sum(shares)
