"""The kitchen's and the bathroom's fittings."""
import numpy as np

from kit.furniture import corners, fronts, knob, legs, panel
from kit.things import dial
from paint import prints
from paint.materials import plain, printed
from paint.palette import BRASS, CHINA, COPPER, IRON, OAK, SOOT, STEEL, WALNUT
from pipeline import shapes

COUNTER_HEIGHT = 0.9
ENAMEL = plain('#efe6cf')


def counter(b, width, columns, paint):
    b.box((width, 0.5, 0.1), (0, -0.25), plain('#4a4038'))
    b.box((width, 0.56, 0.76), (0, -0.28, 0.1), paint)
    b.box((width, 0.62, 0.04), (0, -0.31, 0.86), OAK, 0.01)
    b.put(fronts, (0, -0.56, 0.85), width - 0.04, 0.73, columns, (1, 3), paint)
    b.solid((width, 0.62, COUNTER_HEIGHT), (0, -0.31))


def tap(b, height):
    b.tube(shapes.curve([(0, 0, 0), (0, 0, height), (0, -height * 0.7, height), (0, -height * 0.7, height * 0.65)]),
           0.012, BRASS)
    for x in (-0.09, 0.09):
        b.lathe([(0.018, 0), (0.01, 0.045), (0.028, 0.05), (0, 0.068)], (x,), BRASS, 6)


def kitchen_sink(b, paint):
    """0.8 m of counter with a deep china sink."""
    b.box((0.8, 0.5, 0.1), (0, -0.25), plain('#4a4038'))
    b.box((0.8, 0.56, 0.56), (0, -0.28, 0.1), paint)
    b.put(fronts, (0, -0.56, 0.65), 0.76, 0.53, 2, (1,), paint)
    b.box((0.8, 0.14, 0.24), (0, -0.07, 0.66), OAK)
    b.loft((0.8, 0.52), 0.03, [(0, 0.66), (0, 0.9), (0.012, 0.912), (0.04, 0.912), (0.06, 0.72), (None, 0.72)],
           (0, -0.39), CHINA)
    b.put(tap, (0, -0.1, 0.9), 0.26)
    b.solid((0.8, 0.62, COUNTER_HEIGHT), (0, -0.31))


def stove(b):
    """An enamel range, 0.68 m deep and 0.86 m high."""
    with b.at(0, -0.35):
        legs(b, 0.84, 0.5, 0.12, IRON, 0.04)
        b.box((0.98, 0.6, 0.7), (0, 0.02, 0.12), ENAMEL, 0.025)
        b.box((1.02, 0.66, 0.04), (0, 0, 0.82), IRON, 0.012)
        b.box((1.0, 0.05, 0.16), (0, 0.3, 0.86), ENAMEL, 0.015)
        for x, width in ((-0.17, 0.54), (0.29, 0.3)):
            panel(b, (width, 0.46), (x, -0.28, 0.41), plain('#b5553c'), 0.025)
            b.tube([(x + side * width * 0.32, y, 0.57) for side, y in ((-1, -0.3), (-0.9, -0.335), (0.9, -0.335),
                                                                       (1, -0.3))], 0.009, STEEL, 4)
        b.put(dial, (-0.17, -0.305, 0.42), 0.045, prints.gauge, STEEL, 0.012)
        for x in np.linspace(-0.34, 0.34, 5):
            knob(b, (x, -0.28, 0.73), IRON, 0.024)
        for x, y in ((-0.32, 0.1), (0.32, 0.1), (0, -0.13)):
            b.cylinder(0.11, 0.008, (x, y, 0.86), SOOT)


def hood(b):
    b.loft((1.14, 0.56), 0.02, [(None, 0.03), (0.03, 0), (0, 0), (0, 0.09), (0.16, 0.42), (0.16, 0.95)], (0, -0.2),
           plain('#f0e6d2'), 1)
    b.box((1.2, 0.52, 0.05), (0, -0.26, 0.06), OAK, 0.01)


def soup_pot(b):
    """Its rim is 0.152 m high."""
    b.lathe([(0.115, 0), (0.13, 0.02), (0.13, 0.145), (0.137, 0.152), (0.122, 0.15), (0.12, 0.1)], (), COPPER, 12)
    b.disc(0.121, (0, 0, 0.11), plain('#d8843a'), 12, tilt=-90)
    for side in (-1, 1):
        b.tube([(side * x, y, 0.12) for x, y in ((0.12, -0.04), (0.17, -0.03), (0.17, 0.03), (0.12, 0.04))], 0.007,
               BRASS, 4)


def pan_rail(b):
    b.tube([(-0.55, -0.03, 0), (0.55, -0.03, 0)], 0.011, IRON)
    for x, radius, paint in ((-0.38, 0.13, COPPER), (-0.08, 0.11, IRON), (0.17, 0.09, COPPER), (0.4, 0.045, STEEL)):
        b.box((0.024, 0.012, 0.22), (x, -0.045, -0.2), WALNUT)
        b.lathe([(radius, 0), (radius * 0.88, 0.045), (radius * 0.8, 0.052), (0, 0.052)], (x, -0.01, -0.19 - radius),
                paint, 12, tilt=90)


def fridge(b):
    with b.at(0, -0.35):
        paint = plain('#b9cfc0')
        b.cushion((0.7, 0.58, 1.46), (0, 0.02, 0.05), paint, 0.07)
        b.box((0.6, 0.5, 0.06), (), IRON)
        b.cushion((0.66, 1.32, 0.07), (0, -0.25, 0.79), paint, tilt=90)
        b.tube([(-0.24, y, z) for y, z in ((-0.31, 0.85), (-0.365, 0.88), (-0.365, 1.08), (-0.31, 1.11))], 0.012, STEEL)
        b.card((0.13, 0.18), (0.08, -0.328, 1.15), printed(prints.letter), roll=6)
        b.solid((0.7, 0.66, 1.5))


def bathtub(b):
    """1.7 m along X; its rim is 0.62 m high."""
    b.loft((1.7, 0.78), 0.36, [(0.2, 0.13), (0.09, 0.22), (0.045, 0.56)], (), plain('#6f9a9a'), 4)
    b.loft((1.7, 0.78), 0.36, [(0.045, 0.56), (0, 0.575), (0, 0.605), (0.03, 0.62), (0.07, 0.6), (0.12, 0.3),
                               (0.22, 0.22), (None, 0.22)], (), CHINA, 4)
    for x, y in corners(1.1, 0.44):
        b.lathe([(0.045, 0), (0.026, 0.06), (0.06, 0.2)], (x, y), BRASS, 6)
    b.put(tap, (0.8, 0, 0.61, -90), 0.2)
    b.solid((1.7, 0.78, 0.62))


def basin(b):
    b.lathe([(0.14, 0), (0.085, 0.08), (0.07, 0.5), (0.11, 0.7)], (0, -0.22), CHINA)
    b.loft((0.62, 0.46), 0.14, [(0.14, 0.68), (0.02, 0.78), (0, 0.85), (0.015, 0.865), (0.065, 0.86), (0.12, 0.76),
                                (None, 0.76)], (0, -0.24), CHINA, 3)
    b.box((0.5, 0.1, 0.06), (0, -0.05, 0.82), CHINA, 0.015)
    b.put(tap, (0, -0.06, 0.88), 0.14)
    b.solid((0.6, 0.46, 0.86), (0, -0.23))


def toilet(b):
    with b.at(0, -0.4, scale=(1, 1.25, 1)):
        b.lathe([(0.14, 0), (0.11, 0.14), (0.18, 0.3), (0.19, 0.4)], (), CHINA, 12)
        b.lathe([(0.19, 0.4), (0.2, 0.42), (0.18, 0.44), (0, 0.445)], (), OAK, 12)
    b.box((0.2, 0.22, 0.4), (0, -0.13), CHINA, 0.02)
    b.cushion((0.42, 0.18, 0.38), (0, -0.12, 0.4), CHINA, 0.03)
    b.box((0.45, 0.21, 0.035), (0, -0.125, 0.77), CHINA, 0.012)
    knob(b, (-0.14, -0.21, 0.7))
    # The seat, and the cistern behind it.
    b.solid((0.44, 0.64, 0.445), (0, -0.32))
    b.solid((0.45, 0.23, 0.8), (0, -0.115))


def towel_rail(b, width):
    b.tube([(-width / 2, 0, 0), (-width / 2 + 0.01, -0.075, 0), (width / 2 - 0.01, -0.075, 0), (width / 2, 0, 0)],
           0.01, BRASS)


def milk_churn(b):
    b.lathe([(0.16, 0), (0.16, 0.38), (0.09, 0.5), (0.09, 0.56), (0.115, 0.58), (0, 0.62)], (), STEEL)
    b.solid((0.3, 0.3, 0.62))
