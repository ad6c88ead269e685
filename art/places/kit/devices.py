"""Radios, recorders and the machine of Act 1."""
import numpy as np

from kit.furniture import knob, panel
from kit.things import dial
from paint import prints, skies
from paint.materials import MARKER, Material, Paint, display, glow, metal, plain, printed
from paint.palette import BRASS, COPPER, CREAM, IRON, RUBBER, SOOT, STEEL, TRIM, WALNUT
from pipeline import motion, shapes

CASE, FASCIA = plain('#6f7f78'), plain('#c9c6b4')
GREEN, AMBER, CYAN = '#8af0a0', '#ffc060', '#8ae8f0'
SHIMMER = Paint(Material('Shimmer', skies.shimmer, two_sided=True, blend=True,
                         extras={'unlit': True, 'additive': True, 'scroll': [0.0, 0.25]}), '#c8c8c8')


def radio(b):
    b.loft((0.54, 0.34), 0.08, [(None, 0), (0, 0), (0, 0.22), (0.012, 0.235), (0.03, 0.235), (0.035, 0.222)],
           (0, 0.11, 0.185), WALNUT, 3, tilt=90)
    b.card((0.48, 0.28), (0, -0.112, 0.185), printed(prints.speaker_cloth))
    b.box((0.46, 0.012, 0.1), (0, -0.117, 0.052), plain(CREAM))
    b.card((0.3, 0.075), (0, -0.125, 0.104), display(prints.tuning_scale, '#ffd890'))
    for side in (-1, 1):
        knob(b, (side * 0.19, -0.122, 0.104), WALNUT, 0.025)
        b.box((0.05, 0.18, 0.02), (side * 0.17,), IRON)
    for z in (0.2, 0.24, 0.28):
        b.box((0.46, 0.008, 0.007), (0, -0.116, z), BRASS)
    b.tube([(0.18, 0.07, 0.35), (0.3, 0.07, 0.7)], 0.004, STEEL, 4)


def reel(b, radius):
    """On the origin, looking along -Y."""
    b.lathe([(0, 0), (radius, 0), (radius, 0.016)], (), STEEL, 14, tilt=90)
    b.disc(radius, (0, -0.016), printed(prints.tape_reel), 14)


def tape_player(b):
    b.box((0.48, 0.2, 0.4), (), WALNUT, 0.015)
    panel(b, (0.44, 0.36), (0, -0.1, 0.2), FASCIA, 0.012)
    for side in (-1, 1):
        with b.at(side * 0.125, -0.114, 0.32, roll=side * 25):
            reel(b, 0.115)
        b.card((0.07, 0.05), (side * 0.16, -0.114, 0.085), display(prints.gauge, '#ffd890'))
    b.tube([(x, -0.12, z) for x, z in ((-0.19, 0.24), (-0.08, 0.16), (0.08, 0.16), (0.19, 0.24))], 0.004, SOOT, 3)
    b.box((0.11, 0.025, 0.05), (0, -0.122, 0.145), IRON)
    for index, x in enumerate(np.linspace(-0.075, 0.075, 5)):
        b.box((0.03, 0.025, 0.03), (x, -0.122, 0.06), plain('#c8482f') if index == 2 else TRIM)


def ventilation(b, opening):
    """A grille over a niche in which the evening's tape runs."""
    width, height = opening.width, opening.top - opening.bottom
    with b.at(0, 0, opening.bottom + height / 2):
        b.loft((width + 0.09, height + 0.09), 0.01, [(0, 0), (0.005, 0.022), (0.05, 0.022), (0.05, 0)], (), BRASS, 1,
               tilt=90)
        b.loft((width, height), 0.004, [(0, 0), (0, -0.15), (None, -0.15)], (), plain('#4a3a30'), 1, tilt=90)
        for x in np.linspace(-width / 2, width / 2, 12)[1:-1]:
            b.box((0.009, 0.01, height), (x, -0.01, -height / 2), BRASS)
        for number, (x, turns) in enumerate(((-0.15, -4), (0.15, -5)), 1):
            with b.group(f'VentilationReel{number}', (x, 0.12, 0.02), moves=True):
                reel(b, 0.125)
                # Anticlockwise, as the tape runs; the full reel on the left turns slower.
                b.animate('Tape', *motion.turning(turns, 24))
        b.tube([(x, 0.1, z) for x, z in ((-0.2, -0.09), (-0.06, -0.16), (0.06, -0.16), (0.2, -0.09))], 0.005,
               plain('#8a4a28'), 3)


def instrument(b, size, lit, meters=2):
    """A steel case with knobs, pilot lights and meters that glow in the colour `lit`."""
    width, depth, height = size
    b.box(size, (), CASE, 0.012)
    with b.at(0, -depth / 2):
        b.card((width - 0.04, height - 0.04), (0, -0.003, height / 2), plain('#394240'))
        for index in range(meters):
            place = (-width / 2 + 0.085 + index * 0.115, -0.007, height / 2)
            b.card((0.09, 0.08), place, display(prints.gauge, lit))
        for index, x in enumerate(np.arange(-width / 2 + 0.08 + meters * 0.115, width / 2 - 0.04, 0.075)):
            knob(b, (x, -0.003, height * 0.4), FASCIA, 0.018)
            b.disc(0.008, (x, -0.007, height * 0.72), glow((GREEN, AMBER, '#ff6040')[index % 3]), 6)


def receiver(b):
    b.box((0.74, 0.36, 0.34), (0, 0, 0.015), CASE, 0.02)
    b.box((0.66, 0.3, 0.015), (), RUBBER)
    with b.at(0, -0.18, 0.015):
        panel(b, (0.69, 0.29), (0, 0, 0.165), plain('#394240'), 0.012)
        b.card((0.38, 0.095), (0, -0.015, 0.24), display(prints.tuning_scale, GREEN))
        b.lathe([(0.055, 0.012), (0.055, 0.02), (0.038, 0.024), (0.034, 0.055), (0, 0.058)], (0, 0, 0.1), FASCIA, 12,
                tilt=90)
        for side in (-1, 1):
            b.card((0.085, 0.085), (side * 0.265, -0.015, 0.24), display(prints.gauge, GREEN))
            for x in (0.12, 0.19, 0.26):
                knob(b, (side * x, -0.012, 0.09), FASCIA, 0.02)
            b.tube([(side * 0.335, y, z) for y, z in ((0, 0.05), (-0.05, 0.07), (-0.05, 0.26), (0, 0.28))], 0.007,
                   STEEL)


def microphone(b):
    b.lathe([(0.065, 0), (0.055, 0.02), (0.01, 0.035), (0.008, 0.18)], (), IRON)
    b.lathe([(0, -0.055), (0.03, -0.04), (0.036, 0), (0.03, 0.04), (0, 0.055)], (0, 0, 0.22), STEEL, 8, tilt=20)


def headphones(b):
    b.tube([(x * 0.085, y * 0.12, 0.035) for x, y in np.roll(shapes.circle(12)[:-1], 3, axis=0)[:7]], 0.008, IRON)
    for side in (-1, 1):
        b.lathe([(0, -0.02), (0.04, -0.016), (0.042, 0.01), (0, 0.022)], (side * 0.075, -0.01, 0.042), RUBBER, 8,
                roll=side * 90)


def cable(b, points, paint=RUBBER, radius=0.012):
    b.tube(shapes.curve(points, 2), radius, paint, 4)


def monitor(b):
    """The centre of its 0.5 x 0.36 m screen is at (0, -0.2, 0.32)."""
    b.box((0.34, 0.3, 0.05), (), IRON, 0.01)
    b.loft((0.62, 0.5), 0.05, [(None, -0.22), (0.1, -0.22), (0, 0.05), (0, 0.21), (0.012, 0.225), (0.05, 0.225),
                               (0.062, 0.195)], (0, 0, 0.3), plain('#b9b8a8'), tilt=90)
    b.card((0.52, 0.4), (0, -0.2, 0.305), display(prints.dark_screen))


def machine(b):
    """A tape deck with an empty spindle, an empty socket and an empty cradle on top; see act1.py for where."""
    b.box((0.78, 0.44, 0.2), (), CASE, 0.018)
    b.box((0.62, 0.12, 0.36), (0, 0.15, 0.2), CASE, 0.015)
    panel(b, (0.56, 0.3), (0, 0.09, 0.38), plain('#394240'), 0.01)
    b.put(reel, (-0.145, 0.075, 0.41), 0.125)
    knob(b, (0.145, 0.08, 0.41), STEEL, 0.014)
    b.cylinder(0.05, 0.015, (-0.27, -0.08, 0.2), SOOT)
    b.box((0.26, 0.1, 0.012), (0.18, -0.1, 0.2), SOOT)
    with b.at(0, -0.22):
        panel(b, (0.72, 0.15), (0, 0, 0.095), FASCIA, 0.01)
        for x in (-0.27, -0.14):
            b.put(dial, (x, -0.01, 0.095), 0.044, prints.gauge, IRON, 0.014)
        for x, colour in ((0.0, CYAN), (0.09, CYAN), (0.18, AMBER), (0.27, '#ff6040')):
            knob(b, (x, -0.01, 0.07), IRON, 0.02)
            b.disc(0.01, (x, -0.013, 0.135), glow(colour), 6)


def valve(b):
    b.cylinder(0.042, 0.05, (), IRON)
    b.lathe([(0.04, 0.05), (0.056, 0.13), (0.05, 0.19), (0.02, 0.23), (0, 0.235)], (), glow('#ffc880'),
            shade=lambda p: 1.05 - abs(p[:, 2:] - 0.12) * [4, 5.5, 6])
    b.cylinder(0.014, 0.025, (0, 0, 0.23), BRASS, 6)


def _grooves(points, radius):
    """Darkens the turns of a winding that lie within `radius` of its axis."""
    return np.where(np.hypot(points[:, 0], points[:, 1]) < radius, 0.45, 1.1)


def coil(b):
    """Lies along X."""
    with b.at(0, 0, 0.06, roll=90):
        b.lathe([(0.046 + 0.006 * (step % 2), -0.1 + step * 0.02) for step in range(11)], (), metal('#e88a48'), 8,
                shade=lambda p: _grooves(p, 0.049))
        for z in (-0.12, 0.1):
            b.lathe([(0, z), (0.062, z), (0.062, z + 0.02), (0, z + 0.02)], (), plain(CREAM), 8)


def battery(b):
    b.box((0.16, 0.11, 0.17), (), plain('#f0dcb0'), 0.008)
    b.box((0.166, 0.116, 0.035), (0, 0, 0.16), IRON, 0.008)
    for side in (-1, 1):
        b.cylinder(0.013, 0.03, (side * 0.045, 0, 0.195), BRASS, 6)
        b.card((0.085, 0.085), (0, side * 0.057, 0.082, 90 + side * 90), display(prints.lightning_sign, '#d8d8d8'))


def breaker(b):
    """Centred on the origin, tripped. Its lever swings up from `LeverTripped` to `LeverOn`, and its lamp turns from
    `BreakerFault` to `BreakerReady`."""
    b.box((0.36, 0.5, 0.12), (), CASE, 0.015, tilt=90)
    b.card((0.11, 0.11), (-0.08, -0.123, 0.14), display(prints.lightning_sign, '#c8c8c8'))
    for name, colour in (('BreakerFault', '#ff5a3c'), ('BreakerReady', GREEN)):
        with b.group(name, moves=True):
            b.disc(0.022, (0.09, -0.123, 0.14), glow(colour), 8)
    b.box((0.16, 0.015, 0.24), (0, -0.125, -0.2), IRON)
    pivot = (0, -0.13, -0.05)
    b.point('LeverTripped', pivot)
    # Up as far as it hangs down, swinging out towards the player on the way.
    b.point('LeverOn', pivot, tilt=2 * np.degrees(np.arctan2(0.09, 0.12)) - 180)
    with b.group('BreakerLever', pivot, moves=True):
        for x in (-0.045, 0.045):
            b.tube([(x, 0, 0), (x, -0.09, -0.12)], 0.009, STEEL)
        b.lathe([(0, -0.09), (0.02, -0.085), (0.02, 0.085), (0, 0.09)], (0, -0.09, -0.12), plain('#d8402c'), 7,
                roll=90)


def _arch(radius, steps=10):
    """(x, z) points up one post of the teleporter, over and down the other."""
    top = [(radius * np.cos(angle), 1.6 + radius * np.sin(angle)) for angle in np.linspace(0, np.pi, steps + 1)]
    return [(radius, 0), *top, (-radius, 0)]


def teleporter(b):
    b.prism(_arch(0.8) + _arch(0.64)[::-1], 0.22, (), CASE)
    b.tube([(x, 0, z) for x, z in _arch(0.635)], 0.022, STEEL, 4)
    for angle in (-65, -32, 0, 32, 65):
        with b.at(0, 0, 1.6, roll=angle):
            b.box((0.15, 0.27, 0.22), (0, 0, 0.61), COPPER, 0.02)
            b.lathe([(0.025, 0.83), (0.05, 0.86), (0.02, 0.88), (0.042, 0.91), (0, 0.94)], (), TRIM, 6)
    for side in (-1, 1):
        with b.at(side * 0.74):
            b.box((0.3, 0.56, 0.2), (), IRON, 0.03)
            winding = [(0.15 + 0.014 * (step % 2), 0.45 + step * 0.05) for step in range(11)]
            b.lathe([*winding, (0, 0.95)], (), COPPER, 8, shade=lambda p: _grooves(p, 0.157))
            b.put(dial, (-side * 0.02, -0.11, 1.35), 0.052, prints.gauge, BRASS, 0.025)
            b.solid((0.26, 0.4, 2.2))


def teleporter_pad(b):
    """The plate under the teleporter, with the shadow of its posts."""
    b.lathe([(1.0, 0), (0.98, 0.012)], (), IRON, 24)
    b.disc(0.98, (0, 0, 0.012), printed(prints.hazard_ring), 24, tilt=-90)
    for side in (-1, 1):
        b.box((0.28, 0.54, 0.19), (side * 0.74,), MARKER)
        b.box((0.15, 0.2, 1.7), (side * 0.72, 0, 0.19), MARKER)


def teleporter_effect(b):
    b.polygon(_arch(0.63), (), SHIMMER)
    b.tube([(x, 0, z) for x, z in _arch(0.625)], 0.034, glow('#b8f8ff'), 4)
