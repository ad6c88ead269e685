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
    """Its slashes are every other ring, painted paler."""
    lengths = np.linspace(-0.13, 0.13, 11)
    radii = 0.062 * (1 - (lengths / 0.13).round(6) ** 2) ** 0.35
    crust = [np.insert(shapes.circle(8) * radius * [1, 0.8], 0, x, axis=1) for radius, x in zip(radii, lengths)]

    def slashed(points):
        slashes = (points[:, 2] > 0.04) & (np.cos(points[:, 0] / 0.026 * np.pi) > 0)
        return mix(np.array([0.72, 0.42, 0.2]), np.ones(3), slashes)

    b.surface(crust, (0, 0, 0.03), plain('#f0d8a4'), shade=slashed)
