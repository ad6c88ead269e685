"""Curves, rotations and colour helpers. Nyra is authored with Y up, Z ahead and X to her left."""
import numpy as np

X, Y, Z = np.eye(3)


def vec(*parts):
    """Stacks scalars and arrays into an array of vectors."""
    return np.stack(np.broadcast_arrays(*parts), -1).astype(float)


def length(v):
    return np.linalg.norm(v, axis=-1)


def unit(v):
    return v / np.maximum(length(v), 1e-12)[..., None]


def ramp(start, end, x):
    """Eases from 0 at start to 1 at end; end may be the smaller."""
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def bell(x, width):
    return np.exp(-(x / width) ** 2)


def lerp(a, b, t):
    return a + (b - a) * t


def spline(table, at):
    """Reads a table of rows (key, values...) with rising keys along a smooth curve; returns one array per value."""
    table = np.asarray(table, float)
    keys, values = table[:, 0], table[:, 1:]
    slopes = np.gradient(values, keys, axis=0)
    at = np.clip(at, keys[0], keys[-1])
    i = np.clip(np.searchsorted(keys, at) - 1, 0, len(keys) - 2)
    span = np.asarray(keys[i + 1] - keys[i])[..., None]
    t = np.asarray(at - keys[i])[..., None] / span
    result = lerp(values[i], values[i + 1], t * t * (3 - 2 * t))
    return np.moveaxis(result + span * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t), -1, 0)


def bezier(points, t):
    a, b, c, d = np.asarray(points, float)
    t = np.asarray(t)[..., None]
    return a * (1 - t) ** 3 + 3 * b * t * (1 - t) ** 2 + 3 * c * t * t * (1 - t) + d * t ** 3


def turn(axis, degrees):
    cross = np.cross(np.eye(3), unit(np.asarray(axis, float)))
    angle = np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def euler(pitch=0, yaw=0, roll=0):
    """Positive degrees bow forward, turn to her left and tilt to her right."""
    return turn(Y, yaw) @ turn(X, pitch) @ turn(Z, roll)


def frame(along, towards):
    """An orthonormal basis whose first axis is `along` and whose second leans to `towards`."""
    along = unit(along)
    third = unit(np.cross(along, towards))
    return np.stack([along, np.cross(third, along), third], -1)


def quaternion(m):
    """The (x, y, z, w) of a rotation matrix."""
    products = np.empty((4, 4))
    products[:3, :3] = m + m.T + np.eye(3) * (1 - np.trace(m))
    products[3] = products[:, 3] = m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m)
    return unit(products[np.argmax(np.diag(products))])


def rgb(code):
    return np.array(list(bytes.fromhex(code))) / 255


def over(under, colour, cover):
    """Paints a colour over another where cover is 1."""
    return lerp(under, colour, np.clip(cover, 0, 1)[..., None])


def shade(colour, amount):
    """Darkens towards a warm red, since grey shadows make skin and cream cloth look dirty."""
    return over(colour, colour * np.array([0.70, 0.56, 0.58]), amount)


def noise(x, seed=0):
    """Smooth noise in -1..1 with about one bump per unit."""
    knots = np.random.default_rng(seed).uniform(-1, 1, 256)
    i = np.floor(x).astype(int)
    return lerp(knots[i % 256], knots[(i + 1) % 256], ramp(0, 1, x - i))
