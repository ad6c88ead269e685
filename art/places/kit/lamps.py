"""Lamps. One with a `power` glows and is baked; with none it is off."""
from paint.materials import SHADE, Paint, glow, plain, thin
from paint.palette import BRASS, IRON, STEEL, WALNUT
from pipeline import shapes

WARM, RED = '#ffd6a0', '#ff2c18'


def _shade(b, radius, height, place, power, taper=0.62):
    paint = Paint(SHADE, '#ffedc4') if power else thin('#dcd2ba')
    b.lathe([(radius, 0), (radius * taper, height)], place, paint, 14)
    if power:
        with b.at(*place):
            b.lamp((0, 0, height * 0.45), WARM, power, 0.04)


def table_lamp(b, colour, power=0):
    b.lathe([(0.055, 0), (0.09, 0.08), (0.07, 0.17), (0.015, 0.23), (0.012, 0.3)], (), plain(colour))
    _shade(b, 0.17, 0.21, (0, 0, 0.27), power)


def floor_lamp(b, power=0):
    b.lathe([(0.16, 0), (0.15, 0.025), (0.025, 0.06), (0.015, 0.8), (0.028, 0.84), (0.013, 0.88), (0.012, 1.45)], (),
            WALNUT, 8)
    _shade(b, 0.27, 0.32, (0, 0, 1.4), power)
    b.solid((0.3, 0.3, 1.7))


def pendant(b, drop, radius, power=0):
    """Hangs from the origin."""
    b.lathe([(0.006, -drop + radius * 0.7), (0.006, -0.05), (0.05, -0.035), (0.06, 0)], (), BRASS, 6)
    b.lathe([(0, radius * 0.62), (radius * 0.42, radius * 0.74), (0, radius * 0.82)], (0, 0, -drop), BRASS, 14)
    _shade(b, radius, radius * 0.75, (0, 0, -drop), power, 0.4)
    b.ball(0.04, (0, 0, radius * 0.45 - drop), glow('#fff8e4') if power else plain('#c8c8c0'), 6)


def sconce(b, power=0):
    b.cylinder(0.05, 0.018, (), WALNUT, 8, tilt=90)
    b.tube(shapes.curve([(0, 0, 0), (0, -0.09, -0.06), (0, -0.15, -0.02), (0, -0.15, 0.07)]), 0.008, BRASS, 4)
    _shade(b, 0.095, 0.14, (0, -0.15, 0.05), power)


def emergency_lamp(b, power=0):
    """A caged red bulkhead light."""
    with b.at(tilt=90):
        b.cylinder(0.095, 0.035, (), IRON)
        b.lathe([(0.07, 0.035), (0.062, 0.085), (0.035, 0.115), (0, 0.125)], (),
                glow('#ffd0a8') if power else plain('#d85848'),
                shade=lambda p: (p[:, 2:] / 0.125) ** [0.2, 1.8, 2.2])
        for turn in (0, 90):
            with b.at(turn=turn):
                b.tube([(-0.08, 0, 0.03), (-0.065, 0, 0.1), (0, 0, 0.135), (0.065, 0, 0.1), (0.08, 0, 0.03)], 0.005,
                       IRON, 3)
    if power:
        b.lamp((0, -0.42, -0.1), RED, power, 0.08)


def desk_lamp(b, power=0):
    """Leans towards -Y."""
    enamel = '#3f6a58'
    b.lathe([(0.09, 0), (0.085, 0.018), (0.02, 0.035), (0, 0.036)], (), plain(enamel))
    b.tube([(0, 0, 0.03), (0, 0.07, 0.29), (0, -0.15, 0.5)], 0.009, BRASS)
    b.ball(0.02, (0, 0.07, 0.29), IRON, 6)
    with b.at(0, -0.17, 0.51, tilt=-18):
        b.lathe([(0.115, -0.13), (0.095, -0.07), (0.04, -0.03), (0.03, 0.02), (0, 0.03)], (), plain(enamel), 12)
        b.disc(0.112, (0, 0, -0.126), glow('#ffe6b0') if power else plain('#d8d4c4'), 12, tilt=90)
        if power:
            b.panel_lamp((0, 0, -0.135), (0.1, 0.1), '#ffc478', power)


def work_lamp(b, power=0):
    """A floodlight on a tripod, shining along +Y."""
    for x, y in shapes.circle(3)[:-1]:
        b.tube([(x * 0.3, y * 0.3, 0), (0, 0, 0.6)], 0.012, IRON, 4)
    b.tube([(0, 0, 0.55), (0, 0, 1.62)], 0.015, STEEL)
    with b.at(0, 0.03, 1.7, tilt=68):
        b.lathe([(0.16, -0.1), (0.15, -0.06), (0.09, 0.04), (0, 0.07)], (), plain('#d8a838'), 12)
        b.disc(0.155, (0, 0, -0.095), glow('#f4f8ff') if power else plain('#a8acac'), 12, tilt=90)
        if power:
            b.panel_lamp((0, 0, -0.11), (0.2, 0.2), '#eaf2ff', power)
    b.solid((0.36, 0.36, 1.8))


def string_of_lights(b, start, end, sag, count):
    path = [[a + (z - a) * step / count for a, z in zip(start, end)] for step in range(count + 1)]
    for step, point in enumerate(path):
        point[2] -= sag * 4 * step / count * (1 - step / count)
    b.tube(path, 0.005, IRON, 3)
    for step, (x, y, z) in enumerate(path[1:-1]):
        b.ball(0.026, (x, y, z - 0.03), glow(('#ffe0a0', '#ffb070', '#fff2cc')[step % 3]), 6)
