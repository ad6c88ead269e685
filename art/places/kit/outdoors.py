"""What is seen through the windows."""
from functools import partial

import numpy as np

from kit.plants import GOLDEN_ANGLE, leaf
from paint import skies, textures
from paint.materials import Material, Paint, glow, plain, thin
from paint.palette import DARK_LEAF, IRON, LEAF, TRIM
from pipeline import shapes

GROUND = -0.35  # Floors stand this far above the grass.
GRASS = Paint(Material('Grass', skies.grass, 4.0, density=24), '#8c9c54')
SIDING = Paint(Material('Siding', textures.matchboard, 1.5, density=24), '#b0503c')


def sky(b, weather, radius=48):
    # In a view 720 pixels tall, the screen's centre has as many pixels to a degree as the panorama has texels, and its
    # edges more.
    material = Material('Sky', partial(skies.panorama, weather), 1.0, magnified=True,
                        extras={'unlit': True, 'noFog': True})
    heights, bearings = np.meshgrid([-90, skies.LOWEST, 0, 16, 33, skies.HIGHEST, 90], np.linspace(0, 360, 25),
                                    indexing='ij')
    up, around = np.radians(heights), np.radians(bearings)
    dome = shapes.grid(np.dstack([-np.sin(around) * np.cos(up), -np.cos(around) * np.cos(up), np.sin(up)]) * radius, 0)
    rows = np.clip((heights - skies.LOWEST) / (skies.HIGHEST - skies.LOWEST), 0.004, 0.996)
    dome.uv = np.dstack([bearings / 360, rows]).reshape(-1, 2)
    with b.group('Sky', (0, 0, 1.5)):
        b.add([dome], Paint(material))


def headland(b, width, depth):
    """Level grass that falls away to the sea at its rim."""
    rim = shapes.circle(20) * (1 + 0.05 * np.sin(np.linspace(0, 10 * np.pi, 21)))[:, None] * [width / 2, depth / 2]
    b.polygon(rim[:-1], (0, 0, GROUND), GRASS, tilt=-90)
    b.surface([np.insert(rim * 1.15, 2, GROUND - 2.5, axis=1), np.insert(rim, 2, GROUND, axis=1)], (), plain('#77736c'))


def boulder(b, size, colour='#8d8880'):
    rings = [np.insert(shapes.circle(7) * radius, 2, z, axis=1) for radius, z in ((0.8, -0.1), (1, 0.4), (0.65, 0.9))]
    for ring in rings:
        ring[:-1] *= [[b.random.uniform(0.85, 1.15)] for _ in ring[1:]]
        ring[-1] = ring[0]
    b.surface(np.array([*rings, np.tile([0, 0, 1.08], (8, 1))]) * size, (0, 0, GROUND), plain(colour))


def bush(b, size, leaves=0):
    """Seen from afar it needs no leaves."""
    for x, y, share, colour in ((0, 0, 0.85, '#4f7444'), (-0.65, -0.2, 0.55, '#638a4a'), (0.7, -0.15, 0.62, '#5a8048')):
        with b.at(x * size, y * size):
            boulder(b, size * share, colour)
            for index in range(leaves // 3):
                rise = np.degrees(np.arcsin(index / (leaves // 3)))
                with b.at(0, 0, GROUND, index * GOLDEN_ANGLE, tilt=rise), b.at(0, size * share * 0.97, tilt=-40):
                    leaf(b, 0.17, 0.1, (LEAF, DARK_LEAF)[index % 2])


def tuft(b):
    for blade in range(5):
        with b.at(0, 0, GROUND, b.random.uniform(0, 360), tilt=8 + blade * 7):
            b.polygon([(-0.014, 0), (0.014, 0), (0, b.random.uniform(0.16, 0.3))], (), thin('#9cac5c'))


def spruce(b, height):
    b.lathe([(height * 0.03, 0), (height * 0.02, height * 0.3)], (0, 0, GROUND), plain('#5a4030'), 5)
    for tier in range(5):
        radius, z = height * (0.24 - tier * 0.04), height * (0.14 + tier * 0.155)
        hem = [(x * radius * reach, y * radius * reach, z + (1 - reach) * radius * 0.5)
               for (x, y), reach in zip(shapes.circle(12), [1, 0.72] * 7)]
        b.surface([[(0, 0, z + 0.1)] * 13, hem, [(0, 0, z + height * 0.27)] * 13], (0, 0, GROUND, tier * 40),
                  plain(('#3f6648', '#4a7350')[tier % 2]), creased=True)


def fence(b, length):
    """Along +X."""
    for x in np.arange(0, length + 0.1, 1.6):
        b.box((0.09, 0.09, 1.0), (x, 0, GROUND), TRIM, roll=b.random.uniform(-2, 2))
    for z in (0.42, 0.78):
        b.box((length, 0.03, 0.09), (length / 2, -0.06, GROUND + z), TRIM)


def mast(b, height):
    feet = shapes.circle(3)[:-1] * height * 0.075
    paint = plain('#a8584a')

    def joint(leg, level):
        return *(feet[leg % 3] * (1 - level / 8.6)), GROUND + height * level / 8

    for leg in range(3):
        b.tube([joint(leg, 0), joint(leg, 8)], 0.05, paint, 3)
        for level in range(8):
            b.tube([joint(leg + level % 2, level), joint(leg + 1 - level % 2, level + 1)], 0.025, paint, 3)
    for share, reach in ((0.8, 1.1), (0.9, 0.75)):
        b.tube([(-reach, 0, height * share), (reach, 0, height * share)], 0.03, IRON, 3)
    b.ball(0.13, (0, 0, height + GROUND + 0.1), glow('#ff5a40'), 6)
