"""The relay hut of the prologue: a blue, rainy night, one amber lamp and green dials."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

from kit import cottage, devices, furniture, lamps, outdoors, shell, things
from kit.shell import Opening, Room
from paint import prints, skies
from paint.materials import Material, Paint, cloth, glow, metal, painted, plain
from paint.palette import BOARDS, COPPER, CREAM, IRON, MOSS, MUSTARD, OAK, PANELLING, SEA, TERRACOTTA, WALNUT
from pipeline import motion
from pipeline.builder import Builder
from pipeline.export import export

WINDOW, DOOR = Opening('window', 'north', 0, 1.9, 1.0, 2.1), Opening('door', 'east', -0.5)
HUT = Room('Hut', -2.1, -1.9, 2.1, 1.9, BOARDS, Paint(PANELLING, '#c9c4ac'), Paint(PANELLING, '#5f7f7c'),
           (WINDOW, DOOR), dado_height=0.9, height=2.6)
DESK_HEIGHT = 0.78
NIGHT_AMBIENT, MOONLIGHT = (0.07, 0.135, 0.3), '#86a8f0'
RAIN = Paint(Material('Rain', skies.rain, 1.6, two_sided=True, blend=True,
                      extras={'unlit': True, 'additive': True, 'scroll': [0.0, -1.7]}))


def desk(b):
    with b.at(*HUT.north(0, out=0.48)):
        b.box((2.4, 0.8, 0.045), (0, 0, DESK_HEIGHT - 0.045), OAK, 0.012)
        for x in (-0.92, 0.92):
            b.put(furniture.cabinet, (x, 0.38), (0.5, 0.68, DESK_HEIGHT - 0.045), 1, (1, 1, 1), WALNUT, feet=0.08)
        b.solid((2.4, 0.8, DESK_HEIGHT))
        b.put(furniture.chair, (-0.42, -0.55, 0, 205), WALNUT, MOSS)
        with b.at(0, 0, DESK_HEIGHT):
            with b.usable('Receiver', (0.1, 0.08), hint=(0, -0.15, 0.12)):
                devices.receiver(b)
            with b.usable('Logbook', (-0.62, -0.16, 0, 9)):
                things.open_book(b, prints.log_pages)
            with b.usable('Thermos', (0.98, -0.14, 0, -20)):
                things.thermos(b)
            b.put(lamps.desk_lamp, (-1.0, 0.2, 0, 50), 4)
            b.put(devices.microphone, (0.6, -0.1))
            b.put(devices.headphones, (0.22, -0.3, 0, -20))
            b.put(things.mug, (0.78, -0.26), CREAM)
            b.put(things.book_stack, (0.85, 0.2), 3)
            devices.cable(b, [(0.6, -0.06, 0.006), (0.66, 0.1, 0.006), (0.55, 0.2, 0.006), (0.46, 0.16, 0.05)],
                          radius=0.005)
            b.panel_lamp((0.1, -0.14, 0.26), (0.5, 0.08), devices.GREEN, 0.5, tilt=-70)
            b.lamp((-0.75, -0.2, 0.75), '#ffb060', 20, 0.15)


def rack(b):
    """The relay itself."""
    b.box((0.74, 0.46, 1.9), (0, -0.26), plain('#47524f'), 0.02)
    for index, (height, meters) in enumerate(((0.36, 0), (0.26, 1), (0.2, 0), (0.26, 3), (0.2, 2), (0.24, 4))):
        b.put(devices.instrument, (0, -0.47, (0.1, 0.49, 0.78, 1.01, 1.3, 1.55)[index]), (0.66, 0.1, height),
              devices.GREEN, meters)
    for x in (-0.2, -0.1, 0.15):
        devices.cable(b, [(x, -0.2, 1.9), (x, -0.2, 2.2), (x * 2, -0.04, 2.3), (x * 2, -0.04, 2.6)], radius=0.016)
    b.panel_lamp((0, -0.6, 1.4), (0.5, 0.6), devices.GREEN, 1.2, tilt=-90)
    b.solid((0.74, 0.54, 1.9), (0, -0.27))


def iron_stove(b):
    furniture.legs(b, 0.3, 0.3, 0.14, IRON)
    b.lathe([(0.22, 0.12), (0.25, 0.2), (0.25, 0.66), (0.28, 0.68), (0.28, 0.72), (0, 0.72)], (), metal('#55555c'), 12)
    b.tube([(0, 0.14, 0.72), (0, 0.14, HUT.height)], 0.06, metal('#55555c'), 8)
    b.box((0.22, 0.04, 0.24), (0, -0.245, 0.26), IRON, 0.012)
    for number, x in enumerate((-0.06, -0.02, 0.02, 0.06), 1):
        with b.group(f'StoveGlow{number}', (x, -0.267, 0.315), moves=True) as slit:
            b.card((0.02, 0.13), (0, 0, 0.065), glow('#ff8a38'))
            b.animate('Fire', *motion.flickering(slit.name, 12, stretch=0.12, sway=0))
    b.put(things.kettle, (-0.03, -0.08, 0.72, -30), COPPER)
    b.lamp((0, -0.42, 0.38), '#ff8038', 5)
    b.solid((0.54, 0.54, 1.2))


def cot(b):
    furniture.table(b, (1.9, 0.74, 0.32), WALNUT)
    b.cushion((1.82, 0.68, 0.12), (0, 0, 0.32), cloth('#d8d0bc'))
    furniture.drape(b, (1.2, 0.68, 0.465), 0.2, (-0.28, 0), cloth('#9a4c3c'), 0.012, steps=(5, 2))
    furniture.pillow(b, (0.38, 0.52, 0.16), (0.66, 0, 0.5), cloth(CREAM))
    b.solid((1.9, 0.74, 0.46))


def walls(b):
    with b.at(*HUT.west(-0.35, 1.4)):
        b.box((0.9, 0.02, 0.62), (0, -0.01, -0.31), plain('#a8845a'), 0.008)
        with b.usable('Notice', (0.16, -0.02), hint=(0, -0.2, -0.1)):
            things.pinned(b, (0.33, 0.44), prints.notice, 2)
        b.put(things.pinned, (-0.24, -0.02, 0.1), (0.2, 0.28), prints.letter, -5)
        b.put(things.pinned, (-0.22, -0.02, -0.17), (0.22, 0.14), prints.envelope, 7)
    b.point('NoticeText', (HUT.x0 + 0.05, -0.35, 2.05, 90))
    with b.usable('HutPhoto', HUT.north(1.55, 1.6), hint=(0, -0.2, 0.05)):
        things.framed(b, (0.28, 0.35), prints.keeper_photo, OAK, -2)
    b.put(things.dial, HUT.north(-1.5, 1.95), 0.14, prints.stopped_clock, IRON)
    b.put(things.framed, HUT.south(-0.45, 1.42), (0.8, 0.6), prints.sea_chart)
    b.put(furniture.coat_pegs, HUT.south(1.15, 1.75), (MUSTARD,))
    b.put(things.life_ring, HUT.east(1.05, 1.65))
    b.put(things.boots, HUT.south(1.75, out=0.14), MOSS)
    with b.at(*HUT.south(-0.45, 2.0)):
        furniture.wall_shelf(b, 1.3, OAK)
        b.put(things.books, (-0.6, -0.19), 0.55)
        b.put(things.jar, (0.2, -0.1), 0.15, SEA)
        b.put(things.jar, (0.38, -0.1), 0.19, TERRACOTTA)


def door(b):
    with b.usable('HutDoor', HUT.place_of(DOOR), hint=(0, -0.3, -0.7)):
        with b.group('HutDoorLeaf', (shell.DOOR_WIDTH / 2, 0.08), moves=True):
            shell.door_leaf(b, painted('#b0604a'))
    b.put(lamps.sconce, HUT.east(-1.38, 1.95), 5)


def night(b):
    outdoors.sky(b, skies.NIGHT)
    with b.stage('Night', (0.06, 0.1, 0.22), detail=0.25):
        b.sun(70, 40, MOONLIGHT, 0.5, 20)
        b.put(outdoors.headland, (8, 0), 44, 22)
        b.put(cottage.cottage, (15, 0.3, 0, -80), lived_in=False)
        with b.at(15, 0.3, 0, -80):
            b.put(shell.frosted_pane, (), cottage.WINDOW, '#ffc878')
            b.box((0.06, 0.03, 2.3), (0, 0.1), IRON)
            b.box((1.5, 0.02, 0.05), (0, 0.1, 1.8), IRON)
            b.panel_lamp((0, -0.1, 1.6), (1.3, 1.1), '#ffbe70', 90, tilt=-70)
        b.box((1.2, 1.6, -outdoors.GROUND), (2.8, DOOR.centre, outdoors.GROUND), cottage.STONE, 0.03)
        for step in range(11):
            b.cylinder(0.36, 0.03, (4.1 + step * 0.9, -0.5 - step * 0.13 + 0.12 * (-1) ** step, outdoors.GROUND),
                       cottage.STONE, 7)
        b.put(outdoors.fence, (-6, 6), 19.2)
        b.put(outdoors.mast, (-2.2, 8.5), 11)
        for x, y, height in ((3.5, 8, 4.5), (13, 5, 6), (12, -6, 5)):
            b.put(outdoors.spruce, (x, y), height)
    with b.group('Rain'):
        b.card((5, 4), (0, HUT.y1 + 0.5, 1.6), RAIN, roll=7)
        b.card((6, 5), (HUT.x1 + 1.6, DOOR.centre, 1.8, -90), RAIN, roll=7)


def main():
    b = Builder('hut', first=True)
    with b.stage('Hut', NIGHT_AMBIENT, detail=1.2):
        shell.shell(b, HUT)
        shell.beams(b, HUT, (-1.25, 1.25), WALNUT)
        b.put(shell.daylight, HUT.place_of(WINDOW), WINDOW, MOONLIGHT, 14)
        desk(b)
        b.put(rack, HUT.west(0.85))
        b.put(iron_stove, (-1.68, -1.48, 0, 135))
        b.put(cot, HUT.south(-0.2, out=0.42))
        b.put(furniture.crate, (1.72, 1.45, 0, 4), (0.55, 0.6, 0.5))
        b.put(furniture.carton, (1.72, 1.47, 0.5, -12), (0.4, 0.34, 0.28))
        b.put(furniture.rug, (0.1, 0, 0, 3), (2.0, 1.1), prints.rag_rug)
        walls(b)
        door(b)
        b.lamp((0.9, -0.4, 1.7), '#ffc890', 6, 0.3)
        for x, y in ((-1, 0), (0.3, 0.3), (1.4, -0.5)):
            b.probe(x, y)
    night(b)
    b.point('PlayerStart', (0.5, -0.66, 0, 12))
    b.point('ExitCameraFrom', (0.7, DOOR.centre, 1.6, -90))
    b.point('ExitCameraTo', (2.9, DOOR.centre, 1.55, -90))
    b.point('RainSound', (0, HUT.y1, 1.6))
    export(b)


main()
