"""The keeper's house from outside: its south gable stands on y = 0, with the big window at x = 0."""
import numpy as np

from kit import shell
from kit.outdoors import GROUND, SIDING
from kit.plants import GOLDEN_ANGLE, blossom, leaf
from paint.materials import glow, painted, plain, wood
from paint.palette import BRICK, DARK_LEAF, IRON, LEAF, SEA, TRIM

WEST, EAST, DEPTH, EAVES, RIDGE = -1.7, 3.5, 7.0, 2.7, 4.7
MIDDLE = (WEST + EAST) / 2
WINDOW = shell.Opening('window', 'south', 0, 1.5, 0.9, 2.25)
DOOR_X = 2.3
STONE, SLATE = plain('#8d8880'), plain('#4c5260')


def cottage(b, lived_in):
    """An empty house has no light in its porch or attic."""
    glass = glow('#f0b468' if lived_in else '#18243c')
    width = EAST - WEST
    with b.at(MIDDLE):
        shell.pierced_wall(b, width, 0, EAVES, [(-MIDDLE, WINDOW)], SIDING)
        b.polygon([(-width / 2, EAVES), (width / 2, EAVES), (0, RIDGE)], (), SIDING)
        b.box((width, 0.03, 0.12), (0, -0.015, EAVES - 0.06), TRIM)
        _plinth(b, width)
        b.card((width, EAVES), (0, DEPTH, EAVES / 2, 180), SIDING)
        for side in (-1, 1):
            b.card((DEPTH, EAVES), (side * width / 2, DEPTH / 2, EAVES / 2, side * 90), SIDING)
            b.box((0.15, 0.15, EAVES), (side * (width / 2 - 0.04), 0.035), TRIM)
        _roof(b, width)
        b.lathe([(0.33, 0), (0.33, 0.04), (0.25, 0.04), (0.25, 0)], (0, 0, 3.5), TRIM, 16, tilt=90)
        b.disc(0.26, (0, -0.01, 3.5), glass)
        for roll in (0, 90):
            b.card((0.52, 0.03), (0, -0.02 - roll / 9000, 3.5), TRIM, roll=roll)
    _window_trim(b)
    b.put(_porch, (DOOR_X,), glass)
    if lived_in:
        b.lamp((DOOR_X - 0.82, -0.3, 1.95), '#ffc070', 14)


def _plinth(b, width):
    """The stone under the walls: a ring, as a slab's top would be drawn under the floors and then hidden by the walls."""
    ring, height = 0.3, -GROUND - 0.01
    across, along = width + 0.08, DEPTH + 0.08
    for y in (-0.04 + ring / 2, DEPTH + 0.04 - ring / 2):
        b.box((across, ring, height), (0, y, GROUND), STONE, 0.02)
    for side in (-1, 1):
        b.box((ring, along - 2 * ring, height), (side * (across - ring) / 2, DEPTH / 2, GROUND), STONE, 0.02)


def _roof(b, width):
    pitch = np.degrees(np.arctan2(RIDGE - EAVES, width / 2))
    slope = np.hypot(RIDGE - EAVES, width / 2) + 0.45
    for side in (-1, 1):
        with b.at(0, DEPTH / 2, RIDGE, roll=side * pitch):
            b.box((slope, DEPTH + 0.7, 0.09), (side * slope / 2,), SLATE)
            b.box((slope + 0.06, 0.04, 0.2), (side * (slope / 2 - 0.03), -DEPTH / 2 - 0.37 + side * 0.004, -0.12), TRIM)
    b.box((0.6, 0.6, 1.5), (-0.9, 2.2, RIDGE - 1.0), BRICK)
    b.box((0.72, 0.72, 0.1), (-0.9, 2.2, RIDGE + 0.5), STONE)


def _window_trim(b):
    height = WINDOW.top - WINDOW.bottom
    shell.casing(b, WINDOW, shell.WALL)
    b.box((WINDOW.width + 0.26, 0.34, 0.05), (0, 0.07, WINDOW.bottom - 0.04), TRIM, 0.012)
    for side in (-1, 1):
        with b.at(side * (WINDOW.width / 2 + 0.32), -0.02, WINDOW.bottom):
            b.box((0.44, 0.03, height), (), painted(SEA), 0.008)
            for z in np.linspace(0.1, height - 0.16, 11):
                b.box((0.32, 0.014, 0.075), (0, -0.012, z), painted(SEA), tilt=14)


def _porch(b, glass):
    shell.casing(b, shell.Opening('door', 'south', 0), 0.02)
    with b.at(shell.DOOR_WIDTH / 2, -0.005):
        shell.door_leaf(b, painted(SEA), glass)
    for depth, height in ((0.9, 0.17), (0.55, 0.34)):
        b.box((1.1 + depth * 0.6, depth, height), (0, -depth / 2 - 0.04, GROUND), STONE, 0.025)
    with b.at(-0.82, -0.16, 1.9):
        b.lathe([(0.045, 0), (0.07, 0.17)], (), glass, 6)
        b.lathe([(0, 0.17), (0.1, 0.17), (0.01, 0.25)], (), IRON, 6)
        b.tube([(0, 0, 0.24), (0, 0.04, 0.3), (0, 0.16, 0.28)], 0.009, IRON, 4)


def flower_box(b):
    b.box((1.5, 0.24, 0.2), (), wood('#e9dfc6'), 0.012)
    for index in range(70):
        with b.at(b.random.uniform(-0.68, 0.68), -0.03, 0.2, index * GOLDEN_ANGLE, tilt=b.random.uniform(10, 65)):
            leaf(b, 0.19, 0.1, (LEAF, DARK_LEAF)[index % 2])
    for x in np.linspace(-0.66, 0.66, 13):
        place = (x, b.random.uniform(-0.16, -0.03), b.random.uniform(0.27, 0.36))
        b.put(blossom, place, b.random.choice(('#e04a3c', '#f08a78', '#f4e0d0')))
