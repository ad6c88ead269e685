"""Small things for shelves, tables and walls."""
import numpy as np

from kit.furniture import knob
from paint import prints
from paint.materials import cloth, glow, metal, plain, printed, wood
from paint.palette import (BOOK_COLOURS, BRASS, CHINA, CREAM, IRON, MUSTARD, OAK, PAPER, PINE, PLUM, ROSE, SAGE, SEA,
                           STEEL, TERRACOTTA, WALNUT)
from pipeline import motion, shapes


def books(b, width):
    """A row from the origin along +X, spines at y = 0."""
    x = 0
    while x < width - 0.04:
        thickness, height = b.random.uniform(0.035, 0.062), b.random.uniform(0.19, 0.28)
        colour = b.random.choice(BOOK_COLOURS)
        b.box((thickness, 0.16, height), (x + thickness / 2, 0.08 + b.random.uniform(0, 0.02)), plain(colour),
              front=printed(prints.spine, colour))
        x += thickness + 0.002


def book_stack(b, count):
    for index in range(count):
        paint = plain(b.random.choice(BOOK_COLOURS))
        with b.at(0, 0, index * 0.04, b.random.uniform(-14, 14), scale=(1 - index * 0.06, 1 - index * 0.06, 1)):
            b.box((0.232, 0.16, 0.028), (0, 0.002, 0.006), PAPER)
            b.prism([(-0.088, 0), (0.088, 0), (0.088, 0.04), (-0.088, 0.04), (-0.088, 0.034), (0.08, 0.034),
                     (0.08, 0.006), (-0.088, 0.006)], 0.245, (0, 0, 0, -90), paint)


def paper(b, size, picture):
    b.card(size, (0, 0, 0.003), printed(picture), tilt=-90)


def framed(b, size, picture, paint=WALNUT, roll=0.0):
    """Centred on the origin."""
    rim = 0.02 + 0.035 * min(size)
    with b.at(roll=roll):
        b.loft((size[0] + 2 * rim, size[1] + 2 * rim), 0.004, [(0, 0), (0, 0.026), (rim * 0.35, 0.032), (rim, 0.012)],
               (), paint, 1, tilt=90)
        b.card(np.add(size, 0.004), (0, -0.013), printed(picture))


def standing_photo(b):
    with b.at(tilt=-12):
        b.put(framed, (0, 0, 0.148), (0.19, 0.24), prints.summer_photo, BRASS)
        b.box((0.23, 0.006, 0.28), (0, 0.003, 0.005), IRON)
    b.box((0.05, 0.008, 0.2), (0, 0.12), IRON, tilt=20)


def dial(b, radius, picture, paint, depth=0.04):
    """A round case on the origin, looking along -Y."""
    sides = 22 if radius > 0.1 else 12
    b.lathe([(radius * 1.16, 0), (radius * 1.16, depth * 0.8), (radius * 1.08, depth), (radius * 0.98, depth * 0.8)],
            (), paint, sides, tilt=90)
    b.disc(radius, (0, -depth * 0.8), printed(picture), sides)


def barometer(b):
    half = [(0.02, -0.22), (0.09, -0.16), (0.165, -0.06), (0.165, 0.06), (0.07, 0.17), (0.05, 0.42), (0.075, 0.47),
            (0.02, 0.53)]
    b.prism(half + [(-x, z) for x, z in half[::-1]], 0.025, (0, -0.0125), WALNUT)
    b.put(dial, (0, -0.025), 0.115, prints.barometer_dial, BRASS, 0.03)
    b.box((0.04, 0.008, 0.24), (0, -0.028, 0.19), PAPER)
    b.box((0.008, 0.006, 0.15), (0, -0.034, 0.2), plain('#c03a2a'))


def alarm_clock(b):
    with b.at(0, 0.03, 0.11):
        dial(b, 0.075, prints.stopped_clock, plain(TERRACOTTA), 0.06)
        b.disc(0.087, (0, 0, 0, 180), BRASS, 12)
        for side in (-1, 1):
            with b.at(0, -0.03, roll=side * 32):
                b.lathe([(0.04, 0.09), (0.03, 0.115), (0, 0.125)], (), BRASS, 8)
                b.tube([(0, 0, -0.128), (0, 0, -0.08)], 0.007, BRASS)


def vase(b, height, colour):
    profile = [(0.2, 0), (0.34, 0.3), (0.3, 0.6), (0.14, 0.82), (0.19, 1), (0.13, 0.97), (0, 0.8)]
    b.lathe(np.multiply(profile, height), (), plain(colour), 9)


def jar(b, height, colour, lid=PINE):
    b.lathe([(0.055, 0), (0.058, height * 0.8), (0.045, height * 0.88)], (), plain(colour), 8)
    b.cylinder(0.05, height * 0.13, (0, 0, height * 0.87), lid, 8)
    b.card((0.04, 0.045), (0, -0.06, height * 0.45), PAPER)


def bottle(b, height, colour):
    b.lathe(np.multiply([(0.13, 0), (0.135, 0.58), (0.05, 0.76), (0.05, 1), (0, 1)], height), (), metal(colour), 8)


def mug(b, colour):
    b.lathe([(0.033, 0), (0.043, 0.085), (0.037, 0.085), (0.035, 0.065)], (), plain(colour), 9)
    b.disc(0.036, (0, 0, 0.068), plain('#6a3c20'), 9, tilt=-90)
    b.tube([(0.038, 0, 0.07), (0.066, 0, 0.066), (0.064, 0, 0.03), (0.034, 0, 0.018)], 0.006, plain(colour), 4)


def kettle(b, paint):
    """Also a teapot."""
    b.lathe([(0.06, 0), (0.095, 0.04), (0.09, 0.1), (0.045, 0.14), (0.01, 0.15), (0.016, 0.17), (0, 0.178)], (), paint)
    b.tube([(0.08, 0, 0.05), (0.125, 0, 0.075), (0.15, 0, 0.135)], (0.022, 0.016, 0.01), paint)
    b.tube(shapes.curve([(-0.075, 0, 0.11), (-0.15, 0, 0.13), (-0.14, 0, 0.05), (-0.085, 0, 0.04)]), 0.008, paint, 4)


def plate(b, radius=0.12):
    b.lathe([(radius * 0.6, 0), (radius, 0.018)], (), CHINA, 12)
    b.disc(radius, (0, 0, 0.018), printed(prints.plate_pattern), 12, tilt=-90)


def place_setting(b):
    plate(b, 0.13)
    b.box((0.08, 0.19, 0.008), (-0.19, 0), cloth(SAGE))
    for x in (-0.19, 0.17):
        b.prism([(-0.006, -0.09), (0.006, -0.09), (0.004, 0.02), (0.013, 0.04), (0.01, 0.1), (-0.01, 0.1),
                 (-0.004, 0.02)], 0.004, (x, 0, 0.011), STEEL, tilt=-90)
    b.lathe([(0.03, 0), (0.005, 0.01), (0.005, 0.06), (0.036, 0.09), (0.032, 0.14), (0, 0.12)], (0.17, 0.17),
            metal('#b8d0cc'), 8)


def bowl(b, radius, colour, fruit=None):
    b.lathe(np.multiply([(0.45, 0), (0.85, 0.25), (1, 0.55), (0.93, 0.55), (0, 0.15)], radius), (), plain(colour), 14)
    if fruit:
        for x, y, z in ((-0.4, -0.15, 0.55), (0.35, -0.25, 0.55), (0.05, 0.4, 0.55), (0, 0, 0.95)):
            b.ball(radius * 0.33, np.multiply((x, y, z), radius), plain(fruit), 10)


def candle(b, height, lit=True):
    """A lit one flickers in the clip `Flames`."""
    b.lathe([(0.042, 0), (0.01, 0.02), (0.012, 0.08), (0.022, 0.1), (0, 0.1)], (), BRASS, 7)
    b.cylinder(0.011, height, (0, 0, 0.1), plain('#f8efd8'), 6)
    if lit:
        with b.group(b.numbered('CandleFlame'), (0, 0, 0.102 + height), moves=True) as flame:
            b.lathe([(0, 0), (0.009, 0.013), (0, 0.042)], (), glow('#ffe2a0'), 5)
            b.animate('Flames', *motion.flickering(flame.name, 12, stretch=0.1, sway=5))


def basket(b, radius, height):
    profile = [(radius * (0.8 + 0.2 * step / 6 + 0.03 * (step % 2)), height * step / 6) for step in range(7)]
    b.lathe([*profile, (radius * 0.9, height), (0, height * 0.6)], (), wood('#cfa468'),
            shade=lambda p: 0.86 + 0.14 * np.cos(p[:, 2] / height * 6 * np.pi + np.pi))


def sewing_basket(b):
    basket(b, 0.16, 0.13)
    for place, colour in (((-0.06, 0.03, 0.13), PLUM), ((0.06, 0.04, 0.135), MUSTARD), ((0, -0.06, 0.125), SEA)):
        b.ball(0.06, place, cloth(colour))
    for lean in (-0.02, 0.03):
        b.tube([(0.06, 0.04, 0.14), (0.1 + lean, 0.07, 0.32)], 0.003, STEEL, 3)


def scissors(b):
    for side in (-1, 1):
        with b.at(0, 0, 0.008 + side * 0.002, side * 14):
            b.prism([(-0.008, -0.04), (0.008, -0.04), (0.011, 0.02), (0, 0.15), (-0.011, 0.02)], 0.004, (), STEEL,
                    tilt=-90)
            b.tube([(side * 0.012 + x * 0.023, -0.07 + y * 0.032, 0) for x, y in shapes.circle(8)], 0.006,
                   plain('#c8402c'), 4)


def letters(b):
    b.box((0.2, 0.125, 0.05), (), PAPER)
    b.put(paper, (0, 0, 0.05), (0.2, 0.125), prints.envelope)
    b.box((0.016, 0.13, 0.056), (-0.03,), plain(PLUM))
    b.put(paper, (0.24, -0.06, 0, -12), (0.17, 0.24), prints.letter)
    b.tube([(0.36, -0.14, 0.007), (0.39, 0, 0.007)], (0.003, 0.007), IRON)


def suitcase(b):
    """Packed so full that it bulges, with a cuff caught under its lid."""
    leather, strap = plain('#b06a3c'), plain('#5a3624')
    b.loft((0.68, 0.44), 0.06, [(0.02, 0), (0, 0.025), (0, 0.125)], (), leather)
    b.loft((0.692, 0.452), 0.065, [(0.006, 0.12), (0, 0.125), (0, 0.14), (0.006, 0.145)], (), strap)
    b.loft((0.68, 0.44), 0.06, [(0, 0.14), (0, 0.19), (0.02, 0.215), (0.07, 0.232), (None, 0.232)], (), leather)
    over = [(0.229, 0), (0.229, 0.195), (0.205, 0.222), (0.15, 0.238)]
    for x in (-0.19, 0.19):
        b.prism(over + [(-y, z) for y, z in over[::-1]], 0.04, (x, 0, 0, 90), strap)
        b.box((0.056, 0.01, 0.05), (x, -0.232, 0.11), BRASS)
    b.tube([(-0.07, -0.22, 0.1), (-0.055, -0.27, 0.085), (0.055, -0.27, 0.085), (0.07, -0.22, 0.1)], 0.012, strap)
    b.put(paper, (-0.04, -0.03, 0.232, 12), (0.17, 0.125), prints.sailing_boat)
    b.put(paper, (0.09, 0.085, 0.232, -16), (0.11, 0.07), prints.envelope)
    b.box((0.012, 0.11, 0.11), (-0.372, -0.05, 0.03), cloth(PLUM), roll=14)


def music_box(b):
    b.box((0.22, 0.15, 0.085), (), WALNUT, 0.008)
    b.card((0.19, 0.12), (0, 0, 0.087), cloth(PLUM), tilt=-90)
    with b.at(0, 0.075, 0.085, tilt=-14):
        b.box((0.22, 0.016, 0.15), (0, 0.008), WALNUT)
        b.card((0.18, 0.12), (0, -0.002, 0.078), printed(prints.sailing_boat))
    b.lathe([(0.003, 0), (0.004, 0.035), (0.036, 0.04), (0.008, 0.058), (0.012, 0.08), (0, 0.09)], (0, -0.01, 0.087),
            plain(ROSE), 8)
    b.ball(0.011, (0, -0.01, 0.185), CHINA, 6)
    b.tube([(0.11, 0, 0.045), (0.135, 0, 0.045), (0.137, 0, 0.075), (0.16, 0, 0.077)], 0.004, BRASS, 4)
    knob(b, (0, -0.075, 0.055), radius=0.009)


def toy_boat(b):
    """The mail boat, with its list to port."""
    with b.at(tilt=7):
        with b.at(scale=(1, 0.4, 1)):
            b.lathe([(0.11, 0), (0.16, 0.03), (0.18, 0.07)], (), plain('#c8482f'), 12)
            b.disc(0.18, (0, 0, 0.07), PINE, 12, tilt=-90)
        b.box((0.15, 0.08, 0.05), (-0.02, 0, 0.07), CHINA)
        b.box((0.06, 0.07, 0.04), (0.02, 0, 0.12), CHINA)
        b.cylinder(0.02, 0.07, (-0.05, 0, 0.12), plain(MUSTARD), 8)
        b.cylinder(0.021, 0.018, (-0.05, 0, 0.19), IRON, 8)
        b.tube([(0.11, 0, 0.07), (0.11, 0, 0.24)], 0.004, OAK, 4)
        for x in (-0.065, -0.02, 0.025):
            b.disc(0.011, (x, -0.042, 0.097), IRON, 6)


def toothbrushes(b):
    b.lathe([(0.03, 0), (0.04, 0.1), (0.035, 0.1), (0, 0.03)], (), plain(SEA), 9)
    for lean, colour in ((-13, TERRACOTTA), (15, MUSTARD)):
        with b.at(0, 0, 0.02, roll=lean):
            b.box((0.012, 0.006, 0.19), (), plain(colour))
            b.box((0.012, 0.014, 0.032), (0, -0.01, 0.155), CHINA)


def boots(b, colour):
    for x in (-0.075, 0.075):
        b.lathe([(0.045, 0), (0.045, 0.12), (0.058, 0.33), (0.05, 0.33), (0, 0.2)], (x,), plain(colour), 8)
        b.cushion((0.095, 0.25, 0.085), (x, -0.07), plain(colour), 0.035)


def towel(b, width, length, colour):
    """Over a rail that runs along X through the origin."""
    section = [(-0.024, -length), (-0.026, -length / 2), (-0.02, 0.008), (0, 0.022), (0.02, 0.008),
               (0.022, -length * 0.8)]
    b.prism([(-y, z) for y, z in section], width, (0, 0, 0, -90), cloth(colour))
    b.card((width, 0.03), (0, -0.029, 0.08 - length), cloth(CREAM))


def thermos(b):
    b.lathe([(0.052, 0), (0.052, 0.22), (0.04, 0.25)], (), metal('#b04a36'))
    b.lathe([(0.054, 0), (0.054, 0.025)], (), STEEL)
    b.lathe([(0.046, 0.235), (0.042, 0.31), (0, 0.315)], (), STEEL)
    b.tube([(0.05, 0, 0.2), (0.09, 0, 0.19), (0.09, 0, 0.08), (0.05, 0, 0.07)], 0.007, IRON, 4)


def life_ring(b):
    """Hangs on a wall, centred on the origin."""
    ring = shapes.tube_rings([(x * 0.25, -0.055, z * 0.25) for x, z in shapes.circle(32)], 0.055, 10)
    for eighth in range(8):
        b.surface(ring[eighth * 4:eighth * 4 + 5], (), plain((CREAM, '#d0583a')[eighth % 2]))


def open_book(b, picture):
    b.box((0.46, 0.31, 0.008), (), plain('#3f5448'))
    section = [(-0.22, 0.016), (-0.12, 0.028), (-0.04, 0.03), (0, 0.016), (0.04, 0.03), (0.12, 0.028), (0.22, 0.016)]
    b.surface([[(x, y, z) for x, z in section] for y in (-0.147, 0.147)], (), printed(picture))
    b.prism([(-0.22, 0.008), (0.22, 0.008), *((x, z - 0.002) for x, z in section[::-1])], 0.292, (), PAPER)


def pinned(b, size, picture, roll=0.0):
    with b.at(roll=roll):
        b.card(size, (0, -0.006), printed(picture))
        knob(b, (0, -0.006, size[1] / 2 - 0.018), plain(TERRACOTTA), 0.008)
