"""The last dinner's makings."""
import numpy as np

from paint import textures
from paint.materials import Material, Paint, plain
from paint.palette import STEEL, WALNUT
from paint.textures import mix, noise, ramp, rgb
from pipeline import shapes

SQUASH_LENGTH, SQUASH_RADIUS = 0.24, 0.052
SKIN_BAND = 0.3  # The share of the texture's height, from its foot, that holds the skin.


def _squash_texture():
    """The game textures a cut from the middle of the image, a metre to its width: the flesh is drawn there to scale."""
    size = 1024
    y, x = (np.mgrid[:size, :size] + 0.5) / size - 0.5
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    flesh = mix(rgb('#f8cf70'), rgb('#f0a838'), ramp(radius, 0.016, 0.03))
    flesh = flesh * (1 + 0.015 * noise(size, 1, 1, 1) + 0.012 * np.sin(angle * 30))[..., None]
    seeds = np.hypot((radius - 0.014) / 0.0062, np.sin(angle * 4.5) * 1.7)
    flesh = mix(flesh, rgb('#fff4d4'), ramp(seeds, 1.1, 0.8))
    flesh = mix(flesh, rgb('#c4c050'), ramp(radius, SQUASH_RADIUS - 0.009, SQUASH_RADIUS))
    stripes = np.sin(x * 2 * np.pi * 9) + 0.3 * noise(size, 2, 3, 2)
    skin = mix(rgb('#3f7038'), rgb('#d4d488'), ramp(stripes, 0.2, 0.9))
    along = (0.5 - y) / SKIN_BAND
    skin = mix(skin, rgb('#7a6034'), ramp(abs(along - 0.5), 0.44, 0.46))
    return textures.image(mix(flesh, skin, along < 1.1))


SQUASH = Paint(Material('Squash', _squash_texture, 1.0))


def squash(b):
    """Closed and convex, so that it can be cut; centred, and lying along X."""
    angles = np.linspace(0, np.pi, 11)
    radii = SQUASH_RADIUS * np.sin(angles).round(6) ** 0.55
    lengths = -SQUASH_LENGTH / 2 * np.sign(np.cos(angles)) * abs(np.cos(angles)).round(6) ** 0.8
    ring = shapes.circle(14).round(6)
    skin = shapes.grid([np.insert(ring * radius, 0, x, axis=1) for radius, x in zip(radii, lengths)], 0)
    skin.uv = skin.uv / skin.uv.max(axis=0) * [1, SKIN_BAND - 0.01] + [0, 0.005]
    b.add([skin], SQUASH)


def knife(b):
    b.prism([(-0.17, 0.012), (-0.12, -0.014), (-0.05, -0.022), (0.02, -0.022), (0.02, 0.018), (-0.1, 0.018)], 0.003,
            (0, 0, 0.008), STEEL, tilt=-90)
    b.box((0.11, 0.024, 0.017), (0.075, 0.006), WALNUT, 0.005)


def loaf(b):
    with b.at(scale=(1.7, 1, 1)):
        b.lathe([(0.06, 0), (0.07, 0.025), (0.055, 0.06), (0.025, 0.078), (0, 0.08)], (), plain('#cc8c48'))
    for x in (-0.045, 0, 0.045):
        b.ball(0.03, (x, 0, 0.073 - abs(x) * 0.12, 20), plain('#f0d8a4'), 6, scale=(0.3, 1.2, 0.3))
