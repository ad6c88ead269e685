"""The menu's backdrop: the house at dusk with Nyra at the open window, and the calm sea behind the buttons."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import numpy as np

from kit import cottage, furniture, lamps, outdoors, plants, shell, things
from paint import prints, skies
from paint.palette import BOARDS, CEILING, HALL_PAPER, OAK, SEA
from pipeline import motion
from pipeline.builder import Builder
from pipeline.export import export

DUSK_AMBIENT = (0.2, 0.21, 0.4)
NYRA = (0.08, 0.5)


def parlour(b):
    """Only as much of a room as shows through the window. As a room of its own, it is drawn only through the window,
    not first and then hidden behind the wall round it."""
    width, depth, height = 4.8, 2.2, 2.6
    window = cottage.WINDOW
    west, east = cottage.MIDDLE - width / 2, cottage.MIDDLE + width / 2
    with b.room('Parlour', (west, shell.WALL, 0), (east, shell.WALL + depth, height)):
        with b.at(cottage.MIDDLE, shell.WALL + depth / 2):
            b.card((width, depth), (), BOARDS, tilt=-90)
            b.card((width, depth), (0, 0, height), CEILING, tilt=90)
            b.card((width, height), (0, depth / 2, height / 2), HALL_PAPER)
            for side in (-1, 1):
                b.card((depth, height), (side * width / 2, 0, height / 2, -side * 90), HALL_PAPER)
        with b.at(0, shell.WALL, 0, 180):
            shell.pierced_wall(b, 3.2, 0, height, [(0, window)], HALL_PAPER)
            shell.curtains(b, window, '#c97a58')
        with b.at(0, shell.WALL + depth):
            b.put(things.framed, (0.25, 0, 1.85), (0.5, 0.375), prints.sailing_boat)
            b.put(furniture.cabinet, (1.6,), (1.3, 0.4, 1.05), 2, (1, 1, 1), OAK)
            b.put(lamps.table_lamp, (1.85, -0.24, 1.05), SEA, 12)
        b.lamp((-0.6, 1.4, 2.2), '#ffa850', 44, 0.15)
        b.panel_lamp((-0.3, -0.25, 2.0), (0.8, 0.3), lamps.WARM, 7, tilt=62)
        b.probe(*NYRA, 1.45)
    b.portal('ParlourWindow', (-window.width / 2, -0.1, window.bottom), (window.width / 2, shell.WALL + 0.1, window.top))


def front_garden(b):
    b.put(cottage.flower_box, (0, -0.16, 0.58))
    b.put(things.boots, (1.4, -0.3, outdoors.GROUND, 15), '#d8a838')
    b.put(plants.fern, (2.95, -0.4, 0), 0.55)
    b.panel_lamp((0, -0.1, 1.6), (1.3, 1.1), '#ffbe70', 26, tilt=-70)
    for x, y, size in ((-1.45, -0.45, 0.68), (0.55, -0.5, 0.5)):
        b.put(outdoors.bush, (x, y), size, 180)
    for x in (*np.linspace(-0.9, 0.1, 6), *np.linspace(-2.7, -2.15, 4)):
        with b.at(x, b.random.uniform(-0.9, -0.4), outdoors.GROUND, roll=b.random.uniform(-7, 7)):
            plants.lupin(b, b.random.uniform(0.7, 1.0), b.random.choice(('#a080e0', '#e898c0', '#7888e0')))
    for _ in range(90):
        b.put(outdoors.tuft, (b.random.uniform(-6.5, -1.9), b.random.uniform(-0.5, 5)))


def main():
    b = Builder('menu', first=True)
    # The garden is a room as well: with the eye in a room, the parlour beyond the window is drawn only through it.
    with b.room('Garden', (-12, -9, -1), (12, 0, 8)):
        outdoors.sky(b, skies.DUSK)
        with b.stage('Cottage', DUSK_AMBIENT):
            b.sun(50, 8, '#ff9a68', 2.2, 8)
            cottage.cottage(b, lived_in=True)
            parlour(b)
            front_garden(b)
            b.put(outdoors.headland, (0, 1.5), 19, 15)
            for x in np.linspace(-1.3, 3.1, 5):
                b.lamp((x, -0.45, 2.3), '#ffc078', 4.5)
        with b.stage('Shore', DUSK_AMBIENT, detail=0.3):
            b.sun(50, 8, '#ff9a68', 2.2, 8)
            b.put(outdoors.fence, (-9.7, 4.2, 0, 9), 8)
            b.put(outdoors.mast, (-2.3, 8.3), 7)
        with b.group('MenuDecoration', (cottage.MIDDLE, -0.2, 2.62), moves=True):
            for number, start in enumerate((-2.7, -0.9, 0.9), 1):
                with b.group(f'MenuLights{number}', (start, 0, 0), moves=True) as lights:
                    lamps.string_of_lights(b, (0, 0, 0), (1.8, 0, 0), 0.2, 9)
                    b.animate('Breeze', *motion.swinging(lights.name, 12, swing=6))
        b.point('MenuNyra', (*NYRA, 0, 155))
        b.point('MenuCameraFrom', (-2.7, -4.7, 1.3, -10), tilt=4)
        b.point('MenuCameraTo', (-2.45, -4.1, 1.35, -10.5), tilt=4)
    export(b)


main()
