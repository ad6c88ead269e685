"""House plants and flowers."""
import numpy as np

from kit.things import vase
from paint.materials import plain, thin
from paint.palette import DARK_LEAF, LEAF, TERRACOTTA

GOLDEN_ANGLE = 137.5
LEAF_OUTLINE = ((0, 0), (0.2, 0.8), (0.5, 1), (0.8, 0.68), (1, 0))  # Along the leaf, and its girth there.


def pot(b, radius, colour=TERRACOTTA):
    """As high as 1.6 times its radius."""
    profile = [(0.68, 0), (0.92, 1.25), (1.02, 1.27), (1.04, 1.6), (0.9, 1.6), (0.88, 1.4)]
    b.lathe(np.multiply(profile, radius), (), plain(colour))
    b.disc(radius * 0.9, (0, 0, radius * 1.42), plain('#4a3528'), 10, tilt=-90)


def leaf(b, length, width, paint, droop=0.3):
    """Grows along +Y, folded along its rib."""
    rows = [[(side * width * girth / 2, length * along, abs(side) * width * girth * 0.16 - droop * length * along ** 2)
             for side in (-1, 0, 1)] for along, girth in LEAF_OUTLINE]
    b.surface(rows, (), paint, shade=lambda points: np.where(points[:, 0] == 0, 0.8, 1.1))


def fern(b, size, colour=TERRACOTTA):
    pot(b, size * 0.24, colour)
    for index in range(13):
        with b.at(0, 0, size * 0.34, index * GOLDEN_ANGLE, tilt=38 + index * 3.6):
            leaf(b, size * b.random.uniform(0.7, 0.95), size * 0.17, (LEAF, DARK_LEAF)[index % 2], 0.45)


def rubber_plant(b, height):
    pot(b, 0.2, '#e2d6bc')
    b.tube([(0, 0, 0.25), (0.02, 0, height * 0.6), (0, 0.01, height - 0.2)], (0.016, 0.013, 0.007), plain('#5a5a36'))
    for index, z in enumerate(np.linspace(0.5, height - 0.2, 17)):
        with b.at(0.01, 0, z, index * GOLDEN_ANGLE, tilt=22 + index * 2.4):
            leaf(b, 0.42 - index * 0.006, 0.2, (DARK_LEAF, LEAF)[index % 3 == 0])
    b.solid((0.4, 0.4, 1.0))


def blossom(b, colour):
    for petal in range(7):
        with b.at(turn=petal * 60, tilt=-90 if petal == 6 else -28):
            b.disc(0.027, (0, -0.036), thin(colour), 5)


def lupin(b, height, colour):
    b.tube([(0, 0, 0), (0, 0, height * 0.6)], 0.006, LEAF, 3)
    whorls = [(0.042 * (1 - step / 13) * (1, 0.55)[step % 2], height * (0.55 + 0.45 * step / 12)) for step in range(13)]
    b.lathe([(0, height * 0.53), *whorls], (), plain(colour), 5)
    for index in range(4):
        with b.at(0, 0, height * (0.1 + index * 0.08), index * GOLDEN_ANGLE + height * 900, tilt=35):
            leaf(b, 0.24, 0.06, DARK_LEAF)


def geranium(b):
    pot(b, 0.1)
    for index in range(16):
        with b.at(0, 0, 0.15 + index * 0.005, index * GOLDEN_ANGLE, tilt=12 + index * 3.4), b.at(0, 0.04):
            leaf(b, 0.16, 0.125, (LEAF, DARK_LEAF)[index % 2])
    for index in range(4):
        with b.at(0, 0, 0.15, index * GOLDEN_ANGLE, tilt=8 + index * 7):
            height = 0.32 - index * 0.025
            b.tube([(0, 0, 0), (0, 0, height)], 0.004, LEAF, 3)
            b.put(blossom, (0, 0, height), '#e8503e')
    b.tube([(0, 0, 0.15), (0, -0.06, 0.4), (0, -0.1, 0.47)], 0.004, LEAF, 3)
    b.lathe([(0, 0), (0.015, 0.016), (0, 0.05)], (0, -0.1, 0.465), plain('#e88878'), 5, tilt=30)


def flowers(b, vase_colour, colour):
    vase(b, 0.2, vase_colour)
    for index in range(7):
        with b.at(0, 0, 0.15, index * GOLDEN_ANGLE, tilt=5 + index * 4):
            height = b.random.uniform(0.2, 0.29)
            b.tube([(0, 0, 0), (0, 0, height)], 0.003, LEAF, 3)
            b.lathe([(0, 0), (0.024, 0.014), (0.019, 0.052)], (0, 0, height), thin(colour), 5)
            if index % 2:
                with b.at(0, 0, 0.04, 180, tilt=65):
                    leaf(b, 0.18, 0.04, LEAF)
