"""The face's texture: the skin seen from the front, and beside it tiles for the eyes, the mouth, teeth and lashes.

The game's shader has no highlights and casts no shadows, so both are painted here.
"""
import numpy as np

from features import (IRIS_CENTRE, IRIS_RADII, LOWER_LID, MOUTH_HALF_WIDTH, MOUTH_HEIGHT, NOSE_TIP, SKULL, UPPER_LID,
                      lid_height, smile)
from maths import bell, bezier, length, noise, over, ramp, rgb, shade, spline, vec

SKIN = rgb("fad6bd")
LASH = rgb("38201f")

SIZE, TILE = 1024, 256
SKIN_SCALE, TILE_SCALE = 4.8, 5.0  # Texels a millimetre.
SKIN_CENTRE, EYE_CENTRE, MOUTH_CENTRE = vec(0, -5), vec(34, 0), vec(0, MOUTH_HEIGHT - 5)


def skin_uv(points):
    return (vec(SIZE - TILE, SIZE) / 2 + (points[..., :2] - SKIN_CENTRE) * (SKIN_SCALE, -SKIN_SCALE)) / SIZE


def _tile_uv(tile, offsets):
    return (vec(SIZE - TILE / 2, TILE * (tile + 0.5)) + offsets * (TILE_SCALE, -TILE_SCALE)) / SIZE


def eye_uv(points, side):
    return _tile_uv(0 if side > 0 else 1, points - EYE_CENTRE * (side, 1))


def mouth_uv(points):
    return _tile_uv(2, points - MOUTH_CENTRE)


def teeth_uv(points):
    return _tile_uv(3, vec(points[..., 0], 13))


def lash_uv(points):
    return _tile_uv(3, vec(0 * points[..., 0], -13))


def _canvas(width, height, scale, centre):
    return np.meshgrid(centre[0] + (np.arange(width) + 0.5 - width / 2) / scale,
                       centre[1] - (np.arange(height) + 0.5 - height / 2) / scale)


def spot(x, h, centre, radii, soft=None):
    """An ellipse with an edge `soft` wide (as a part of its radius), or a blur when `soft` is left out."""
    distance = length((vec(x, h) - centre) / radii)
    return bell(distance, 1) if soft is None else ramp(1 + soft, 1 - soft, distance)


def stroke(x, h, curve, widths, soft=0.3):
    """A brush stroke along a Bezier curve, its half width running through `widths`."""
    steps = np.linspace(0, 1, 70)
    distance = np.full(x.shape, np.inf)
    for (px, ph), width in zip(bezier(curve, steps), np.interp(steps, np.linspace(0, 1, len(widths)), widths)):
        distance = np.minimum(distance, np.hypot(x - px, h - ph) - width)
    return ramp(soft, -soft, distance)


def complexion(x, h):
    out = abs(x)
    fringe = np.interp(x, [-70, -52, -20, 8, 22, 45, 70], [0, 28, 40, 50, 68, 44, 5])
    colour = over(SKIN, rgb("fde6d4"), 0.7 * spot(x, h, (0, 22), (30, 30)) + 0.5 * spot(out, h, (30, -17), (16, 6)))
    colour = over(colour, rgb("f59c90"), 0.5 * spot(out, h, (43, -25), (19, 12)) + 0.16 * spot(x, h, (0, -21), (22, 8)))
    colour = shade(colour, 0.3 * ramp(0.68, 1.02, out / spline(SKULL, h)[0]) + 0.5 * ramp(-16, 4, h - fringe))
    freckles = np.random.default_rng(5)
    for i, across in enumerate(np.linspace(-44, 44, 32)):
        centre = (across + freckles.normal(0, 1), -13.5 - abs(across) * 0.1 - i % 3 * 3.4 + freckles.normal(0, 1.2))
        colour = over(colour, rgb("c9835e"), freckles.uniform(0.12, 0.34) * spot(x, h, centre, (0.75, 0.7), 0.6))
    return colour


def paint_eye_surrounds(colour, x, h):
    out = abs(x)
    colour = over(colour, rgb("d8957f"), 0.6 * spot(out, h, (38, 9), (17, 8)) + 0.2 * spot(out, h, (16, 4), (6, 11)))
    colour = over(colour, rgb("b26e5c"),
                  0.55 * stroke(out, h, [(19, 7), (25, 15.2), (41, 16.4), (50, 8.5)], (0, 0.35, 0.4, 0), 0.45))
    lower = stroke(out, h, LOWER_LID, (0.2, 0.3, 0.6, 1.0, 1.2), 0.45)
    colour = over(colour, rgb("e3a08e"), 0.35 * stroke(out, h, LOWER_LID, (0.5, 1, 1.6, 2), 1.8))
    colour = over(colour, rgb("6e3b32"), lower * (0.35 + 0.6 * ramp(28, 48, out)))
    brow = [(13.5, 23.2), (24, 26.5), (41, 28.5), (54.5, 18.5)]
    hairs = 0.92 + 0.08 * noise((out - h * 1.4) * 1.5)
    return over(colour, rgb("964c2c"),
                stroke(out, h, brow, (1.7, 2.1, 2.0, 1.4, 0.2), 0.85) * hairs * (0.45 + 0.55 * ramp(12, 24, out)))


def paint_nose(colour, x, h):
    out = abs(x)
    colour = shade(colour, 0.18 * spot(out, h, (8.5, -18), (3.6, 13)))
    colour = over(colour, rgb("f2a08e"), 0.4 * spot(x, h, (0, NOSE_TIP), (8, 5.5)))
    colour = shade(colour, 0.5 * spot(x, h, (0, NOSE_TIP - 6), (7.5, 2.5)))
    nostril = [(2.8, NOSE_TIP - 5.6), (4, NOSE_TIP - 4.4), (5.6, NOSE_TIP - 4.2), (6.8, NOSE_TIP - 4.6)]
    colour = over(colour, rgb("ad6153"), 0.6 * stroke(out, h, nostril, (0.2, 0.65, 0.2), 0.7))
    return over(colour, rgb("fff3e8"),
                0.65 * spot(x, h, (0.6, NOSE_TIP + 2.5), (2.4, 2.2)) + 0.3 * spot(x, h, (0.3, -16), (2, 10)))


def paint_lips(colour, x, h):
    out, above = abs(x), h - smile(x)
    across = np.minimum(out / (MOUTH_HALF_WIDTH - 0.5), 1)
    upper = 4.3 * (1 - across ** 1.7) - 1.0 * bell(x, 2.4)
    lower = 6.6 * (1 - across ** 2.1)
    colour = shade(colour, 0.24 * spot(x, h, (0, MOUTH_HEIGHT - 9.5), (9, 2.6)))
    lips = ramp(0.55, -0.55, above - upper) * ramp(-0.8, 0.8, above + lower) * ramp(1, 0.85, across)
    colour = over(colour, over(rgb("e9877f"), rgb("d56b69"), ramp(-2.5, 0.6, above)), 0.9 * lips)
    colour = over(colour, rgb("ffd6cb"), 0.6 * spot(x, above, (1.5, -3.2), (5, 1.0)))
    parting = bell(above, 0.55 + 0.2 * ramp(10, 18, out)) * ramp(MOUTH_HALF_WIDTH + 1.6, MOUTH_HALF_WIDTH, out)
    colour = over(colour, rgb("84373a"), 0.9 * parting)
    return shade(colour, 0.3 * spot(out, above, (MOUTH_HALF_WIDTH + 1.4, 0.2), (1.6, 2.6)))


def paint_eye(side):
    x, h = _canvas(TILE, TILE, TILE_SCALE, EYE_CENTRE * (side, 1))
    centre = IRIS_CENTRE * (side, 1)
    across, up = np.moveaxis((vec(x, h) - centre) / IRIS_RADII, -1, 0)
    radius = np.hypot(across, up)
    iris = over(rgb("25584e"), rgb("5aa87c"), ramp(0.55, -0.45, up))
    iris = over(iris, rgb("c4dc8e"), 0.75 * spot(across, up, (0, -0.62), (0.5, 0.24)))
    iris = iris * (1 + 0.09 * noise(np.arctan2(up, across) * 11) * ramp(0.4, 0.6, radius))[..., None]
    iris = over(iris, rgb("173833"), ramp(0.8, 0.97, radius))
    iris = over(iris, rgb("111c1f"), ramp(0.5, 0.42, radius))
    colour = over(rgb("fdfaf6"), rgb("efc2b8"), ramp(20, 15.5, abs(x)))
    colour = over(colour, iris, ramp(1.03, 0.97, radius))
    colour = over(colour, colour * (0.62, 0.55, 0.58), ramp(5.6, 0.5, lid_height(UPPER_LID, abs(x)) - h))
    colour = over(colour, colour * (0.93, 0.86, 0.86), ramp(1.8, 0, h - lid_height(LOWER_LID, abs(x))))
    return over(colour, np.ones(3), spot(across, up, (0.36, 0.33), (0.23, 0.21), 0.15)
                + 0.7 * spot(across, up, (-0.42, -0.38), (0.1, 0.09), 0.3))


def paint_mouth():
    x, h = _canvas(TILE, TILE, TILE_SCALE, MOUTH_CENTRE)
    return over(rgb("5c2029"), rgb("b5555e"), spot(x, h, (0, MOUTH_HEIGHT - 13), (11, 7.5), 0.35))


def paint_teeth_and_lashes():
    x, h = _canvas(TILE, TILE, TILE_SCALE, (0, 0))
    return over(over(rgb("fcf6ee"), rgb("c4a09a"), ramp(7, 19, abs(x))), LASH, h < 0)


def texture():
    x, h = _canvas(SIZE - TILE, SIZE, SKIN_SCALE, SKIN_CENTRE)
    skin = complexion(x, h)
    for paint in (paint_eye_surrounds, paint_nose, paint_lips):
        skin = paint(skin, x, h)
    return np.hstack([skin, np.vstack([paint_eye(1), paint_eye(-1), paint_mouth(), paint_teeth_and_lashes()])])
