"""The drawing of her face, shared by its mesh and its paint.

All in millimetres as seen from the front: x from the middle of the face, h above the line of the eyes.
"""
import numpy as np

from maths import bell, bezier, ramp, spline, vec

HEAD_ORIGIN = vec(0, 1.562, 0)

UPPER_LID = [(17.5, -4.5), (19.5, 11), (41.5, 15), (51.5, 1.2)]
LOWER_LID = [(17.5, -4.5), (25, -9), (45.5, -12.5), (51.5, 1.2)]
IRIS_CENTRE, IRIS_RADII = vec(32.6, 1.0), vec(9.5, 10.2)

NOSE_TIP = -32
MOUTH_HEIGHT, MOUTH_HALF_WIDTH = -60, 19

# Height, half width, depth of the front, depth at the widest point, squareness of the section.
SKULL = [
    (-102, 0.5, 56, 55, 2.0),
    (-100.5, 10, 66, 50, 2.0),
    (-96, 20, 72.5, 42, 2.0),
    (-87, 33, 75.5, 30, 2.0),
    (-73, 48.5, 77.5, 16, 2.0),
    (-56, 61, 80.5, 7, 2.05),
    (-36, 69.5, 80.5, 2, 2.25),
    (-16, 73.5, 77.5, 0, 2.4),
    (2, 75, 75.5, 0, 2.45),
    (25, 76, 78.5, 0, 2.4),
    (50, 74, 76.5, 0, 2.25),
    (74, 64, 64, 0, 2.1),
    (94, 45, 43, 0, 2.0),
]


def lid_height(lid, x):
    points = bezier(lid, np.linspace(0, 1, 200))
    return np.interp(x, points[:, 0], points[:, 1])


def smile(x):
    """The height of the line between her lips."""
    across = np.minimum(abs(x) / MOUTH_HALF_WIDTH, 1.25)
    return MOUTH_HEIGHT + 3.6 * across ** 2.2 - 0.35 * bell(x, 3)


def relief(x, h):
    """How far nose, lips and chin stand out from the skull."""
    rise, width = spline([(-44, 0, 8), (-39, 3.5, 8), (-35, 10.5, 8.2), (NOSE_TIP + 1, 13, 7.8), (-24, 10.5, 6.6),
                          (-12, 5.5, 5.8), (2, 2, 6.5), (18, 0, 8)], h)
    lips = 3 * bell(h - MOUTH_HEIGHT - 3.5, 4.5) + 2.8 * bell(h - MOUTH_HEIGHT + 4.5, 4)
    return rise * bell(x, width) + lips * bell(x, 14) + 1.8 * bell(x, 15) * bell(h + 88, 9)


def surface(angle, h, features=1.0):
    """The skin at an angle round the head; `features` scales the relief."""
    half_width, front, middle, power = spline(SKULL, h)
    x = half_width * np.sin(angle)
    depth = np.sign(np.cos(angle)) * (1 - abs(np.sin(angle)) ** power) ** (1 / power)
    return vec(x, h, middle + (front - middle) * depth + features * relief(x, h) * ramp(0, 0.3, np.cos(angle)))


def angle_at(points):
    return np.arcsin(np.clip(points[..., 0] / spline(SKULL, points[..., 1])[0], -1, 1))


def on_skin(points, lift=0.0):
    """Drops points of the drawing onto the face."""
    return surface(angle_at(points), points[..., 1]) + vec(0, 0, lift)
