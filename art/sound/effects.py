"""Writes the sound effects into <folder>/sounds."""
import sys
from pathlib import Path

import numpy as np

import radio
from audio import RATE, arranged, at_level, at_peak, band, clock, convolved, faded, write
from synthesis import bell, drift, glide, noise, ringing, struck, swell, tone


def _footstep(rng, pitch, heel):
    """Heel, then toe, on a floorboard."""
    board = ringing(0.2, [(pitch * ratio, strength, decay) for ratio, strength, decay in
                          ((1, 0.9, 0.028), (1.9, 0.6, 0.02), (3.3, 0.4, 0.014), (5.6, 0.25, 0.009))])
    thud = struck(noise(rng, 0.2, 90, 650), 0.018, 0.003)
    tap = struck(noise(rng, 0.05, 900, 3200), 0.006)
    scuff = struck(noise(rng, 0.18, 400, 2600), 0.03, 0.015)
    return arranged(0.28, [(0, board + 0.7 * thud), (0, heel * tap), (0.06, 0.3 * thud), (0.05, 0.14 * scuff)])


def step_player(rng):
    return _footstep(rng, 92, 0.12)


def step_nyra(rng):
    return _footstep(rng, 138, 0.45)


def click(rng):
    return ringing(0.08, ((880, 1, 0.011), (1970, 0.4, 0.005))) + 0.15 * struck(noise(rng, 0.08, 1500, 5000), 0.002)


def popup(_):
    bubble = struck(glide(700 - 360 * np.exp(-clock(0.25) / 0.03)), 0.045, 0.006)
    return arranged(0.5, [(0, bubble), (0.06, 0.4 * bell(0.44, 1046.5))])


def quest_start(_):
    """The rising sixth that opens Nyra's theme."""
    return arranged(1.8, [(0, 0.7 * bell(1.2, 523.25)), (0.14, bell(1.6, 880)), (0.14, 0.3 * bell(1.6, 349.23))])


def knife_slice(rng):
    """Fibres part, and the blade meets the board."""
    fibres = [(rng.uniform(0, 0.12), struck(noise(rng, 0.02, 1200, 6000), 0.002) * rng.uniform(0.1, 0.4))
              for _ in range(40)]
    knock = ringing(0.2, ((190, 1, 0.025), (430, 0.8, 0.018), (910, 0.5, 0.01), (3100, 0.08, 0.03)))
    return arranged(0.36, [*fibres, (0, 0.14 * noise(rng, 0.15, 1500, 5000) * swell(0.15)), (0.13, knock)])


def glitch(rng):
    """A tape that stutters and runs down."""
    seconds, shards, time = 3, [], 0
    while time < seconds - 0.45:
        length = rng.uniform(0.025, 0.07)
        crushed = np.round(2 * tone(length, rng.choice((147, 220, 311, 523, 880, 1245)))) / 2
        shard = faded(crushed if rng.random() < 0.6 else 0.6 * noise(rng, length, 400, 4000), 0.002, 0.004)
        for _ in range(rng.integers(2, 6)):
            shards.append((time, shard * rng.uniform(0.4, 0.9)))
            time += length
        time += rng.uniform(0, 0.08)
    motor = np.tanh(3 * glide(30 + 190 * (1 - (clock(seconds) / seconds) ** 2))) * drift(rng, seconds, 12)
    return faded(band(arranged(seconds, shards) + 0.7 * motor, 50, 4500), 0.01, 0.6)


def teleporter(rng):
    seconds = 8
    hum = sum((tone(seconds, 55 * n) + 0.6 * tone(seconds, 55 * n + 0.25 * n)) / n for n in range(1, 7))
    shimmer = sum(tone(seconds, hertz) * drift(rng, seconds, 1.5) ** 2 for hertz in (440, 660, 880, 990, 1320))
    return hum + 0.5 * shimmer + 0.2 * noise(rng, seconds, 500, 2200) * drift(rng, seconds, 0.6)


def rain(rng):
    """Heard from indoors: a wash, drops on the pane, and drips from the gutter."""
    seconds = 16
    gusts = 0.7 + 0.5 * drift(rng, seconds, 0.25)

    def side():
        drops = [(rng.uniform(0, seconds), struck(noise(rng, 0.02, low, low * 2), 0.003) * rng.random() ** 3 * 3)
                 for low in rng.uniform(700, 3200, seconds * 110)]
        drips = [(rng.uniform(0, seconds), struck(glide(hertz * (1 + 5 * clock(0.08))), 0.014) * rng.random() * 1.5)
                 for hertz in rng.uniform(500, 1400, seconds * 2)]
        wash = 0.5 * noise(rng, seconds, 400, 3200) + 0.35 * noise(rng, seconds, 70, 380)
        return wash * gusts + arranged(seconds, drops + drips)
    return np.stack([side(), side()], 1)


def door(rng):
    """The latch, then a hinge that sticks and slips, ringing the wooden leaf."""
    seconds = 0.95
    rate = np.interp(clock(seconds), (0, 0.25, 0.55, 0.8, seconds), (35, 110, 240, 170, 50))
    cycles = np.cumsum(rate * (0.85 + 0.3 * drift(rng, seconds, 18))) / RATE
    slips = np.diff(np.floor(cycles), prepend=0) * swell(seconds) * (0.4 + drift(rng, seconds, 9))
    leaf = ringing(0.08, ((260, 0.6, 0.012), (540, 1, 0.009), (870, 0.8, 0.007), (1480, 0.5, 0.005),
                          (2350, 0.3, 0.003)))
    latch = ringing(0.12, ((170, 0.6, 0.02), (1250, 0.5, 0.008), (2700, 0.4, 0.006)))
    return arranged(1.15, [(0, 0.4 * latch), (0.06, 0.7 * latch), (0.14, at_peak(convolved(slips, leaf), 0))])


def breaker(rng):
    """A knife switch thrown home: the blades strike the jaws, a spark jumps, and the house hums again."""
    knock = struck(noise(rng, 0.06, 200, 1200), 0.012)
    jaws = ringing(0.3, ((140, 0.7, 0.035), (620, 1, 0.014), (1760, 0.6, 0.007), (3900, 0.3, 0.003)))
    spark = struck(noise(rng, 0.08, 2500, 8000), 0.012)
    hum = sum(strength * tone(1.2, 50 * harmonic) for harmonic, strength in ((2, 1), (4, 0.4), (6, 0.2)))
    return arranged(1.3, [(0, 0.25 * knock), (0.004, jaws), (0.006, 0.35 * spark), (0.05, 0.05 * hum * swell(1.2))])


def talking(rng):
    """Breath shaped into syllables, with no pitch to argue with her voice."""
    seconds, syllables, time = 5, [], 0
    vowels = ((750, 1250), (480, 2000), (350, 2500), (500, 900))
    while time < seconds:
        length = rng.uniform(0.2, 0.34)
        first, second = vowels[rng.integers(len(vowels))]
        breath = noise(rng, length, first * 0.9, first) + 0.4 * noise(rng, length, second * 0.9, second)
        syllables.append((time, band(breath, 250, 2400) * swell(length) * rng.uniform(0.6, 1)))
        time += length * 0.65
    return arranged(seconds, syllables)


# One-shots are levelled by their peak and loops by their RMS, in dBFS.
ONE_SHOTS = {"step_player": (step_player, -16), "step_nyra": (step_nyra, -16), "click": (click, -14),
             "popup": (popup, -14), "quest_start": (quest_start, -12), "slice": (knife_slice, -8),
             "glitch": (glitch, -12), "door": (door, -12), "breaker": (breaker, -12)}
LOOPS = {"teleporter": (teleporter, -25), "rain": (rain, -31), "talking": (talking, -44)}


def main():
    folder = Path(sys.argv[1]) / "sounds"
    for name, (make, peak) in ONE_SHOTS.items():
        write(folder / f"{name}.ogg", at_peak(make(np.random.default_rng(1)), peak), quality=5)
    for name, (make, level) in LOOPS.items():
        write(folder / f"{name}.ogg", at_level(make(np.random.default_rng(1)), level), quality=5)
    for number, (sound, level) in enumerate(radio.frequencies(np.random.default_rng(1)), 1):
        write(folder / f"radio{number}.ogg", at_level(sound, level))


if __name__ == "__main__":
    main()
