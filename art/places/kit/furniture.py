"""Furniture. Each piece brings its collider."""
from itertools import product

import numpy as np

from paint import prints
from paint.materials import cloth, glow, painted, plain, printed, wood
from paint.palette import BRASS, BRICK, CREAM, IRON, LINEN, MUSTARD, OAK, PINE, WALNUT
from pipeline import motion, shapes

FOLD_SHADE = 0.3  # The folds of a cloth are finer than its lightmap, so their hollows are painted darker.


def corners(width, depth):
    return product((-width / 2, width / 2), (-depth / 2, depth / 2))


def legs(b, width, depth, height, paint, radius=0.028):
    for x, y in corners(width, depth):
        b.lathe([(radius * 0.6, 0), (radius, height)], (x, y), paint, 6)


def knob(b, place, paint=BRASS, radius=0.016):
    b.lathe([(radius * 0.5, 0), (radius, radius * 1.2), (0, radius * 1.9)], place, paint, 6, tilt=90)


def panel(b, size, place, paint, thickness=0.018):
    """A bevelled door or drawer front, centred on `place`."""
    b.box((*size, thickness), place, paint, 0.01, tilt=90)


def table(b, size, paint, frame=None):
    width, depth, height = size
    b.box((width, depth, 0.04), (0, 0, height - 0.04), paint, 0.012)
    b.box((width - 0.1, depth - 0.1, 0.08), (0, 0, height - 0.12), frame or paint)
    legs(b, width - 0.17, depth - 0.17, height - 0.12, frame or paint, 0.034)
    b.solid(size)


def round_table(b, radius, height, paint):
    b.lathe([(radius - 0.02, height - 0.035), (radius, height - 0.01), (radius - 0.01, height), (0, height)], (),
            paint, 14)
    b.lathe([(radius * 0.6, 0), (radius * 0.55, 0.03), (0.03, 0.08), (0.05, height * 0.4), (0.025, height * 0.6),
             (0.04, height - 0.03)], (), paint, 8)
    # Two boxes, one turned by 45 degrees, whose corners stay within the round top.
    for turn in (0, 45):
        b.solid((radius * 1.8, radius * 1.8, height), (0, 0, 0, turn))


def stool(b, height, paint):
    b.lathe([(0.16, height - 0.04), (0.18, height - 0.015), (0.165, height), (0, height)], (), paint, 12)
    for x, y in shapes.circle(3)[:-1]:
        b.tube([(x * 0.18, y * 0.18, 0), (x * 0.1, y * 0.1, height - 0.03)], 0.019, paint)
    b.solid((0.34, 0.34, height))


def chair(b, paint, pad=None, solid=True):
    """The seat is 0.46 m high."""
    legs(b, 0.35, 0.33, 0.41, paint, 0.023)
    b.box((0.44, 0.42, 0.035), (0, 0, 0.405), paint, 0.012)
    if pad:
        b.cushion((0.38, 0.35, 0.03), (0, -0.015, 0.435), cloth(pad))
    with b.at(0, 0.19, 0.43, tilt=-8):
        for x in np.linspace(-0.18, 0.18, 5):
            b.tube([(x, 0, 0), (x, 0, 0.42)], 0.017 if abs(x) > 0.1 else 0.009, paint)
        b.prism([(-0.22, 0.4), (0.22, 0.4), (0.22, 0.46), (0.1, 0.49), (-0.1, 0.49), (-0.22, 0.46)], 0.036, (), paint)
    if solid:
        # The seat, and the back, which leans out beyond the legs.
        b.solid((0.44, 0.46, 0.46))
        b.solid((0.44, 0.08, 0.92), (0, 0.23))


def sofa(b, seats, colour):
    """With one seat, an armchair."""
    paint, width = cloth(colour), seats * 0.62
    legs(b, width + 0.2, 0.62, 0.13, WALNUT, 0.035)
    b.box((width + 0.1, 0.76, 0.17), (0, 0, 0.13), paint, 0.025)
    b.cushion((width + 0.24, 0.17, 0.7), (0, 0.33, 0.13), paint, 0.06)
    for side in (-1, 1):
        b.cushion((0.19, 0.82, 0.5), (side * (width / 2 + 0.085), -0.01, 0.125), paint, 0.07)
    for x in (np.arange(seats) - (seats - 1) / 2) * 0.62:
        b.cushion((0.615, 0.66, 0.15), (x, -0.1, 0.3), paint)
        b.cushion((0.6, 0.46, 0.17), (x, 0.28, 0.66), paint, 0.07, tilt=78)
    # The seat, the cushions that lean on the back, the back, and the arms.
    b.solid((width + 0.34, 0.84, 0.45))
    b.solid((width, 0.3, 0.88), (0, 0.27))
    b.solid((width + 0.24, 0.17, 0.83), (0, 0.33))
    for side in (-1, 1):
        b.solid((0.18, 0.84, 0.62), (side * (width / 2 + 0.08), 0))


def pillow(b, size, place, paint, **turns):
    """Centred on `place`, lying flat unless tilted."""
    steps = np.array([-1, -0.7, 0, 0.7, 1])
    u, v = np.meshgrid(steps, steps)
    puff = ((1 - u ** 2) * (1 - v ** 2)) ** 0.5
    top = np.stack([u * (0.92 + 0.08 * v ** 2), v * (0.92 + 0.08 * u ** 2), puff], axis=-1) * size / 2
    with b.at(*place, **turns):
        b.surface(top, (), paint)
        b.surface(top, (), paint, roll=180)


def cabinet(b, size, columns, rows, paint, top=None, feet=0.12):
    """A chest of drawers or a sideboard. `rows` are the shares of its fronts' height, from the top down."""
    width, depth, height = size
    with b.at(0, -depth / 2 - 0.025):
        legs(b, width - 0.12, depth - 0.12, feet, top or paint)
        b.box((width - 0.04, depth - 0.02, height - feet - 0.03), (0, 0.01, feet), paint)
        b.box((width, depth + 0.02, 0.03), (0, 0, height - 0.03), top or paint, 0.01)
        b.put(fronts, (0, 0.02 - depth / 2, height - 0.045), width - 0.08, height - feet - 0.065, columns, rows, paint)
        b.solid(size)


def fronts(b, width, height, columns, rows, paint):
    """Drawers and doors, hanging down from the origin."""
    top = 0
    for share in np.array(rows) / sum(rows) * height:
        for column in range(columns):
            x = (column + 0.5) * width / columns - width / 2
            panel(b, (width / columns - 0.01, share - 0.01), (x, 0, top - share / 2), paint)
            is_door = share > 0.32
            reach = (width / columns / 2 - 0.06) * (-1) ** column
            knob(b, (x + reach * is_door, -0.018, top - (0.12 if is_door else share / 2)))
        top -= share


def shelves(b, size, levels, paint):
    """An open case with boards whose tops are at `levels`."""
    width, depth, height = size
    with b.at(0, -depth / 2 - 0.025):
        for side in (-1, 1):
            b.box((0.035, depth, height), (side * (width / 2 - 0.0175),), paint)
        b.card((width - 0.04, height), (0, depth / 2 - 0.01, height / 2), paint)
        for z in levels:
            b.box((width - 0.07, depth - 0.02, 0.028), (0, 0, z - 0.028), paint)
        b.box((width + 0.07, depth + 0.04, 0.055), (0, -0.01, height), paint, 0.012)
        b.solid(size)


def wall_shelf(b, width, paint, depth=0.2):
    """Its top is at z = 0."""
    b.box((width, depth, 0.028), (0, -depth / 2, -0.028), paint)
    for side in (-1, 1):
        b.prism([(0, -0.16), (0.03, -0.16), (0.06, -0.07), (depth - 0.04, -0.028), (0, -0.028)], 0.024,
                (side * (width / 2 - 0.12), 0, 0, -90), paint)


def wardrobe(b, paint):
    with b.at(0, -0.3):
        b.box((1.42, 0.56, 0.1), (), paint, 0.015)
        b.box((1.36, 0.52, 1.86), (0, 0.01, 0.1), paint)
        b.box((1.48, 0.6, 0.07), (0, -0.01, 1.96), paint, 0.02)
        b.prism([(-0.66, 0), (0.66, 0), (0.4, 0.05), (0.2, 0.13), (0, 0.16), (-0.2, 0.13), (-0.4, 0.05)], 0.03,
                (0, -0.25, 2.03), paint)
        b.put(fronts, (0, -0.25, 0.4), 1.28, 0.27, 2, (1,), paint)
        for side in (-1, 1):
            panel(b, (0.62, 1.5), (side * 0.32, -0.25, 1.17), paint)
            panel(b, (0.44, 0.36), (side * 0.32, -0.268, 0.68), painted(CREAM), 0.012)
            panel(b, (0.44, 0.88), (side * 0.32, -0.268, 1.4), painted(CREAM), 0.012)
            knob(b, (side * 0.05, -0.268, 1.08), radius=0.02)


def drape(b, size, hang, place, paint, folds=0.025, lumps=None, steps=(4, 4)):
    """Cloth over a box standing on `place`. `lumps(x, y)` adds to the height of its top."""
    def spread(extent, count):
        return np.array([-extent / 2 - 1, -extent / 2 - 0.5, -extent / 2 - 0.08,
                         *np.linspace(-extent / 2, extent / 2, count + 1),
                         extent / 2 + 0.08, extent / 2 + 0.5, extent / 2 + 1])

    flat = np.stack(np.meshgrid(spread(size[0], steps[0]), spread(size[1], steps[1])), axis=-1)
    held = np.clip(flat, np.multiply(size[:2], -0.5), np.multiply(size[:2], 0.5))
    over = abs(flat - held).max(axis=-1)
    top = size[2] + (lumps(held[..., 0], held[..., 1]) if lumps else 0)
    rows, columns = np.indices(over.shape)
    edge = np.where(abs(flat - held)[..., 0] >= abs(flat - held)[..., 1], rows, columns)
    ripple = (1 + (-1.0) ** edge * (0.6 + 0.4 * np.sin(edge * 2.3))) * folds
    out = (over > 0) * 0.03 + ripple * over
    z = top - np.where(over > 0.1, over * (top - size[2] + hang), (over > 0) * 0.03)
    points = np.dstack([held + shapes.unit(flat - held) * out[..., None], z])
    patch = shapes.grid(points, paint.material.density)
    patch.shade = (1 - FOLD_SHADE * over * (ripple < folds)).ravel()
    with b.at(*place):
        b.add([patch], paint)


def round_cloth(b, radius, height, hang, paint, top=None):
    """A cloth over a round table."""
    ring = shapes.circle(32)
    hem = ring * (radius + hang * (0.07 + 0.06 * (-1) ** np.arange(33) * (1 + 0.5 * ring[:, 0])))[:, None]
    rows = ((hem, height - hang), (ring * radius, height - 0.012), (ring * (radius - 0.012), height))
    b.surface([np.insert(points, 2, z, axis=1) for points, z in rows], (), paint)
    b.disc(radius - 0.012, (0, 0, height), top or paint, 32, tilt=-90)


def bed_frame(b, paint):
    """1.5 m wide and 2.1 m long; the mattress is 0.54 m high."""
    for y, height in ((-0.06, 1.1), (-2.07, 0.72)):
        for x in (-0.76, 0.76):
            b.lathe([(0.026, 0), (0.036, 0.2), (0.036, height - 0.04), (0.02, height), (0.042, height + 0.04),
                     (0, height + 0.085)], (x, y), paint, 7)
        arch = [(x, height - 0.1 + 0.16 * np.cos(x * 2.1)) for x in np.linspace(0.75, -0.75, 9)]
        b.prism([(-0.75, 0.24), (0.75, 0.24), *arch], 0.035, (0, y), paint)
    b.box((1.48, 2.0, 0.12), (0, -1.06, 0.22), paint)
    b.cushion((1.42, 1.96, 0.2), (0, -1.06, 0.33), LINEN)
    b.solid((1.56, 2.1, 0.6), (0, -1.06))


def bedding(b):
    drape(b, (1.45, 1.36, 0.575), 0.3, (0, -1.31), printed(prints.patchwork), 0.012, steps=(3, 5))
    b.cushion((1.55, 0.26, 0.09), (0, -0.62, 0.51), LINEN)
    for x, colour in ((-0.35, '#f4ecdc'), (0.35, '#f4ecdc')):
        pillow(b, (0.66, 0.46, 0.2), (x, -0.28, 0.68), cloth(colour), tilt=38)
    pillow(b, (0.36, 0.34, 0.15), (0.05, -0.47, 0.74), cloth(MUSTARD), tilt=55, turn=8)


def fireplace(b):
    """A brick chimney breast; the mantel is 1.25 m high."""
    for side in (-1, 1):
        b.box((0.34, 0.36, 0.82), (side * 0.53, -0.18), BRICK)
    b.box((1.4, 0.36, 0.36), (0, -0.18, 0.82), BRICK)
    b.box((1.3, 0.28, 1.55), (0, -0.14, 1.25), plain('#f0e6d2'), 0.015)
    b.box((1.58, 0.48, 0.07), (0, -0.24, 1.18), WALNUT, 0.015)
    b.box((0.74, 0.05, 0.82), (0, -0.03), plain('#332824'))
    b.box((1.56, 0.72, 0.045), (0, -0.36), plain('#8d8478'), 0.012)
    for x, y, z, turn in ((0, -0.27, 0.1, 6), (0, -0.14, 0.1, -5), (0.02, -0.2, 0.18, 20)):
        b.put(log, (x, y, z, turn), 0.46)
    # Up to the mantel, and the breast above it, which stands back from the mantel's edge.
    b.solid((1.44, 0.42, 1.25), (0, -0.21))
    b.solid((1.3, 0.28, 1.55), (0, -0.14, 1.25))


def log(b, length, paint=wood('#6a4630')):
    b.lathe([(0.05, -length / 2), (0.05, length / 2)], (), paint, 7, roll=90)
    for side in (-1, 1):
        b.disc(0.05, (side * length / 2, 0, 0, side * 90), PINE, 7)


def fire(b):
    """Flames that flicker in the clip `Flames`."""
    places = ((-0.14, -0.22, 0.24), (-0.04, -0.18, 0.42), (0.07, -0.23, 0.32), (0.16, -0.19, 0.22))
    for number, (x, y, height) in enumerate(places, 1):
        with b.group(f'FireFlame{number}', (x, y, 0.17), moves=True) as flame:
            b.lathe([(0.03, 0), (0.07, height * 0.25), (0.04, height * 0.6), (0, height)], (), glow('#ffd060'), 6,
                    shade=lambda p, top=height: 1 - p[:, 2:] / top * [0, 0.75, 0.85], roll=x * 40)
            b.animate('Flames', *motion.flickering(flame.name, 12, stretch=0.14, sway=4))
    b.lamp((0, -0.3, 0.45), '#ff9a48', 14, 0.1)


def rug(b, size, picture):
    b.card(size, (0, 0, 0.008), printed(picture), tilt=-90)


def crate(b, size, paint=PINE):
    width, depth, height = size
    b.box((width - 0.03, depth - 0.03, height - 0.005), (), wood('#a88a62'))
    for z in (0, height - 0.07):
        b.loft((width, depth), 0.01, [(0, z), (0, z + 0.07), (0.06, z + 0.07)], (), paint, 1)
    for x, y in corners(width - 0.065, depth - 0.065):
        b.box((0.06, 0.06, height - 0.14), (x, y, 0.07), paint)
    b.solid(size)


def carton(b, size):
    b.box(size, (), plain('#b8956a'), 0.008)
    b.box((0.06, size[1] + 0.004, 0.1), (0, 0, size[2] - 0.098), plain('#d8c49c'))
    b.card((0.13, 0.08), (size[0] * 0.26, -size[1] / 2 - 0.003, size[2] * 0.45), printed(prints.envelope))
    b.solid(size)


def coat_pegs(b, colours):
    """A rail at z = 0 with a coat on a peg for each colour."""
    b.box((1.2, 0.025, 0.11), (0, -0.0125, -0.05), OAK, 0.008)
    for x in (-0.45, -0.15, 0.15, 0.45):
        knob(b, (x, -0.025, 0), radius=0.025)
    for x, colour in zip((-0.45, 0.15), colours):
        with b.at(x, -0.09, scale=(1, 0.36, 1)):
            b.lathe([(0.25, -1.0), (0.2, -0.5), (0.2, -0.18), (0.08, -0.07), (0.09, 0.0), (0, 0.02)], (), cloth(colour))
            for side in (-1, 1):
                b.tube([(side * 0.15, -0.05, -0.13), (side * 0.22, -0.1, -0.28), (side * 0.23, -0.16, -0.74)], 0.062,
                       cloth(colour), 6)
        for z in (-0.25, -0.42, -0.59):
            b.disc(0.013, (x, -0.169, z), IRON, 6)
