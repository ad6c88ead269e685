"""What a shut house collects: dust sheets and boxes, and in its wrong hours, loose tape."""
import numpy as np

from kit.furniture import drape
from kit.things import paper
from paint.materials import thin
from paint.palette import DUST_SHEET
from paint.textures import ramp


def sheeted(b, size, hang=None, lumps=None, steps=(8, 4)):
    """Something of this size under a dust sheet that reaches the floor, unless `hang` is less."""
    drape(b, size, hang or size[2] - 0.015, (), DUST_SHEET, 0.05, lumps, steps)
    b.solid(size)


def sheeted_sofa(b, seats):
    width = seats * 0.62 + 0.26

    def back_and_arms(x, y):
        return np.maximum(0.42 * ramp(y, 0.0, 0.28), 0.2 * ramp(abs(x), width / 2 - 0.3, width / 2 - 0.1))

    drape(b, (width, 0.76, 0.46), 0.445, (), DUST_SHEET, 0.05, back_and_arms, (4 + seats * 3, 6))
    # The seat, and the back and the arms that the sheet lies over.
    b.solid((width, 0.76, 0.46))
    b.solid((width, 0.16, 0.88), (0, 0.3))
    for side in (-1, 1):
        b.solid((0.14, 0.76, 0.66), (side * (width / 2 - 0.07), 0))


def hanging_tape(b, count, spread, longest):
    """Strands of recording tape, down from the origin."""
    for _ in range(count):
        length, phase = b.random.uniform(0.45, 1) * longest, b.random.uniform(0, 6)
        rows = []
        for drop in np.linspace(length, 0, 8):
            twist, sway = phase + drop * 4, 0.05 * np.sin(phase + drop * 5)
            x, y = 0.011 * np.cos(twist), 0.011 * np.sin(twist)
            rows.append([(sway - x, -y, -drop), (sway + x, y, -drop)])
        b.surface(rows, [b.random.uniform(-spread, spread) for _ in range(2)], thin('#4a2c1e'))


def litter(b, pictures, spread):
    """Papers on the floor, in a loose ring so that none lies on another."""
    for index, picture in enumerate(pictures):
        with b.at(turn=index * 360 / len(pictures) + b.random.uniform(-15, 15)):
            b.put(paper, (spread * b.random.uniform(0.6, 1), 0, 0.003, b.random.uniform(0, 360)), (0.21, 0.29), picture)
