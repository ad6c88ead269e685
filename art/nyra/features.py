"""The drawing of her face, shared by its mesh and its paint.

All in millimetres as seen from the front: x from the middle of the face, h above the line of the eyes.
"""
import numpy as np

from maths import bell, bezier, ramp, spline, vec

HEAD_ORIGIN = vec(0, 1.558, -0.002)
HEAD_SCALE = 1.11  # Larger than life, as the rest of her is simpler than life.

UPPER_LID = [(16, -4.2), (18, 11), (41.5, 14.8), (51, 0.6)]
LOWER_LID = [(16, -4.2), (25, -7.6), (44.5, -11.4), (51, 0.6)]
IRIS_CENTRE, IRIS_RADII = vec(32, 1.7), vec(10, 10.8)

NOSE_TIP = -29
MOUTH_HEIGHT, MOUTH_HALF_WIDTH = -55, 19

# Height, half width, depth of the front, depth at the widest point, squareness of the section.
SKULL = [
    (-94, 0.5, 54, 53, 2.0),
    (-92.8, 10, 63, 49, 2.0),
    (-89, 19.5, 70, 42, 2.0),
    (-81, 32.5, 74, 31, 2.0),
    (-68, 47.5, 77, 17, 2.0),
    (-52, 60, 80.5, 7, 2.05),
    (-33, 69, 80.5, 2, 2.3),
    (-15, 73, 77.5, 0, 2.4),
    (2, 74, 75.5, 0, 2.45),
    (25, 74.5, 78.5, 0, 2.4),
    (50, 72, 76.5, 0, 2.25),
    (74, 61, 62, 0, 2.1),
    (94, 40, 40, 0, 2.0),
]


def to_model(points):
    return HEAD_ORIGIN + points * HEAD_SCALE / 1000


def lid_height(lid, x):
    points = bezier(lid, np.linspace(0, 1, 200))
    return np.interp(x, points[:, 0], points[:, 1])


def smile(x):
    """The height of the line between her lips."""
    across = np.minimum(abs(x) / MOUTH_HALF_WIDTH, 1.25)
    return MOUTH_HEIGHT + 3.6 * across ** 2.2 - 0.35 * bell(x, 3)


def relief(x, h):
    """How far nose, lips and chin stand out from the skull."""
    rise, width = spline([(-41, 0, 8), (-36, 3.5, 8), (-32, 10, 8.4), (NOSE_TIP + 1, 12.5, 8), (-21, 9.3, 6.8),
                          (-10, 4.2, 5.8), (2, 2, 6.5), (18, 0, 8)], h)
    lips = 3 * bell(h - MOUTH_HEIGHT - 3.5, 4.5) + 2.8 * bell(h - MOUTH_HEIGHT + 4.5, 4)
    return rise * bell(x, width) + lips * bell(x, 14) + 1.8 * bell(x, 15) * bell(h + 81, 9)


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
