"""Act 1, the keeper's house today: its three variants, and the props that stay through all of them."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import numpy as np

import plan
import rooms
from kit import devices, fixtures, furniture, lamps, neglect, plants, things
from paint import prints, skies
from paint.materials import painted, plain
from paint.palette import CREAM, DUST_SHEET, OAK, PINE, SAGE, SEA, STEEL, TRIM, WALNUT
from pipeline.builder import Builder
from pipeline.export import export
from plan import BATHROOM, BEDROOM, CORRIDOR, CORRIDOR_Y, DINING, HALL, KITCHEN

GREY_DAY = rooms.Mood(ambient=(0.3, 0.325, 0.37), sky_colour='#dce8f8', sky_strength=52,
                      sun=(20, 28, '#f0f2f8', 8, 5), pane='#dde4e8')
# The game dims baked light to 0.65 in these variants.
WRONG_NIGHT = rooms.Mood(ambient=(0.06, 0.22, 0.26), sky_colour='#58c0c8', sky_strength=13,
                         sun=(30, 26, '#70d8e0', 3, 2), pane='#2f6a70')

BENCH, TELEPORTER = (2.6, 4.4, 0.82), (5.1, 4.5)
MONITORS = ((-0.82, 0.16, 0, 14), (0.82, 0.16, 0, -14))
BREAKER = BEDROOM.east(3.3, 1.45)
RED_POWER, FLICKER = 42, ('#9fe0dc', 0.22, 4.5)
PAGES = (prints.letter, prints.notice, prints.letter, prints.letter)


def bench(b):
    furniture.table(b, (2.4, 1.0, BENCH[2]), PINE, plain('#4d5a58'))
    b.put(furniture.crate, (-0.6, 0.08), (0.6, 0.5, 0.45))
    b.put(devices.instrument, (0.55, 0.05), (0.6, 0.45, 0.3), devices.CYAN)
    for place in MONITORS:
        with b.at(0, 0, BENCH[2]), b.at(*place):
            devices.monitor(b)
            b.panel_lamp((0, -0.24, 0.32), (0.45, 0.3), devices.CYAN, 0.7, tilt=-90)
    devices.cable(b, [(0.85, 0.1, 0.1), (1.1, 0.1, 0.015), (1.3, -0.3, 0.015), (1.55, 0.3, 0.015), (1.75, 0.1, 0.05)],
                  radius=0.018)


def hall(b, mood):
    wrong = mood is WRONG_NIGHT
    with rooms.hall(b, mood):
        b.put(bench, BENCH[:2])
        b.put(devices.teleporter_pad, TELEPORTER)
        b.put(lamps.work_lamp, (1.25, 2.55, 0, -48), 0 if wrong else 34)
        devices.cable(b, [(5.9, 4.5, 0.05), (6.3, 4.3, 0.018), (6.1, 4.0, 0.018), (6.96, 4.15, 0.018),
                          (6.97, 4.15, 0.3), (6.97, 4.15, 2.7)], radius=0.018)
        # Cleats and a junction box make the feed up the wall read as a cable rather than a crack in the corner.
        for z in np.arange(0.6, 2.5, 0.45):
            b.box((0.045, 0.05, 0.025), (6.9775, 4.15, z), TRIM)
        b.box((0.065, 0.13, 0.13), (6.9675, 4.15, 2.6), STEEL, 0.008)
        b.put(neglect.sheeted_sofa, HALL.west(5.13, out=0.52), 3)
        b.put(neglect.sheeted_sofa, (6.1, 0.7, 0, -150), 1)
        b.put(neglect.sheeted, HALL.west(1.45, out=0.33), (1.05, 0.4, 0.86))
        b.put(furniture.coat_pegs, HALL.south(1.9, 1.78), ())
        b.put(furniture.crate, (1.7, 0.42, 0, 184), (0.8, 0.6, 0.55))
        b.put(furniture.carton, (1.75, 0.42, 0.55, 170), (0.5, 0.4, 0.34))
        b.put(furniture.carton, (4.8, 0.35, 0, 190), (0.55, 0.42, 0.4))
        b.put(furniture.carton, (5.6, 5.95, 0, -8), (0.6, 0.45, 0.42))
        # Between the sofa and the bench, the carton and the armchair, and the teleporter and the bookcase.
        rooms.shut(b, (0.9, 3.6), (1.4, 5.2))
        rooms.shut(b, (5.11, HALL.y0), (5.53, 0.9))
        rooms.shut(b, (5.97, 4.3), (6.65, 4.7))
        b.put(things.framed, HALL.west(5.13, 1.78), (1.05, 0.7), prints.seascape, roll=17 * wrong)
        b.put(things.pinned, HALL.north(3.5, 1.95, 0.28), (0.9, 0.63), prints.blueprint, 2 - 14 * wrong)
        b.put(things.framed, HALL.south(5.3, 1.72), (0.8, 0.6), prints.sea_chart, OAK, -3 - 20 * wrong)
        b.put(things.barometer, HALL.east(2.32, 1.45))
        b.put(things.candle, HALL.north(4.05, 1.25, 0.38), 0.04, lit=False)
        with b.at(*rooms.BOOKCASE), b.at(0, -0.3):
            for x, level, width in ((-0.7, 3, 0.35), (0.35, 2, 0.35), (-0.7, 1, 0.5)):
                b.put(things.books, (x, 0, rooms.BOOK_LEVELS[level]), width)
            b.put(things.book_stack, (0.3, 0.1, rooms.BOOK_LEVELS[3]), 2)
            b.put(things.vase, (-0.2, 0.12, rooms.BOOK_LEVELS[4]), 0.24, SEA)
        b.put(neglect.litter, (2.3, 3.4), PAGES, 0.6)
        for place in (HALL.east(plan.BEDROOM_DOOR_Y, 2.46), HALL.north(0.3, 2.2), HALL.south(4.45, 2.2)):
            b.put(lamps.emergency_lamp, place, RED_POWER * wrong)
        if wrong:
            for x, y, turn in ((1.6, 2.0, 30), (5.3, 2.2, -70), (5.5, 3.3, 140)):
                with b.at(x, y, HALL.height, turn, tilt=180):
                    furniture.chair(b, OAK, solid=False)
            for x, y in ((1.5, 5.4), (3.5, 5.2), (6, 1.2), (0.9, 0.9)):
                b.put(neglect.hanging_tape, (x, y, HALL.height), 8, 0.55, 1.3)


def bathroom(b, mood):
    wrong = mood is WRONG_NIGHT
    with rooms.bathroom(b, mood):
        b.put(rooms.mirror, rooms.MIRROR)
        b.put(furniture.wall_shelf, BATHROOM.north(9.2, 1.02), 0.5, OAK, 0.16)
        b.put(things.bottle, BATHROOM.north(9.3, 1.02, 0.08), 0.18, '#8a6a4a')
        b.put(things.towel, BATHROOM.north(7.7, 1.08, 0.075), 0.3, 0.55, '#b8b4a4')
        b.put(furniture.carton, (8.52, 0.25, 0, 175), (0.42, 0.36, 0.4))
        b.put(things.toy_boat, (10.15, 1.3, 0.225, 80))
        b.put(lamps.emergency_lamp, BATHROOM.south(9.1, 2.1), RED_POWER * 0.28 * wrong)
        if wrong:
            b.put(neglect.hanging_tape, (10.15, 1.2, BATHROOM.height), 14, 0.36, 1.9)


def bedroom(b, mood):
    wrong = mood is WRONG_NIGHT
    with rooms.bedroom(b, mood):
        with b.at(*rooms.BED):
            furniture.drape(b, (1.44, 1.82, 0.575), 0.42, (0, -1.07), DUST_SHEET, 0.02, steps=(6, 8),
                            lumps=lambda x, y: 0.13 * np.exp(-((y - 0.68) / 0.22) ** 2) * np.sin(x * 4.3) ** 2)
            b.put(things.framed, (0, 0, 1.85), (0.84, 0.56), prints.seascape, OAK, 180 * wrong)
        b.put(furniture.wardrobe, BEDROOM.south(9.6), painted(SAGE))
        b.solid((1.44, 0.58, 2.1), BEDROOM.south(9.6, out=0.3))
        b.put(neglect.sheeted, BEDROOM.west(5.2, out=0.4), (1.1, 0.52, 0.76))
        rooms.shut(b, (BEDROOM.x0, 5.2 + 1.1 / 2), (rooms.WINDOW_CHEST[0] - 0.5, BEDROOM.y1))  # Shut in by the chest.
        b.put(furniture.carton, BEDROOM.west(5.35, 0.76, 0.38), (0.45, 0.35, 0.3))
        b.put(lamps.table_lamp, BEDROOM.east(6.1, 0.6, 0.22), SEA)
        b.put(neglect.litter, (8.8, 4.9), PAGES[:3], 0.6)
        b.put(things.alarm_clock, BEDROOM.east(3.92, 0.6, 0.26))
        with b.at(*BREAKER):
            b.tube([(0, -0.04, 0.25), (0, -0.04, 1.3)], 0.018, STEEL)
            b.put(lamps.emergency_lamp, (-0.32, 0, 0.6), RED_POWER * wrong)
        if wrong:
            b.put(neglect.hanging_tape, (10.5, 5.0, BEDROOM.height), 22, 0.75, 1.7)


def dining_room(b, mood):
    wrong = mood is WRONG_NIGHT
    with rooms.dining_room(b, mood):
        with b.at(*rooms.DINING_TABLE):
            furniture.round_cloth(b, 0.6, 0.75, 0.5, DUST_SHEET)
            for turn in (-90, 90):
                with b.at(0, 0, wrong * DINING.height, turn, roll=180 * wrong):
                    b.put(furniture.chair, (0, 0.9), OAK, solid=not wrong)
        with b.at(*rooms.DRESSER):
            for x in (-0.52, 0.18):
                with b.at(x, -0.075, 1.74, tilt=78):
                    things.plate(b)
            b.put(things.mug, (0.4, -0.14, 1.24), CREAM)
        b.put(devices.ventilation, DINING.place_of(plan.VENT), plan.VENT)
        b.put(things.pinned, DINING.west(2.35, 1.6), (0.35, 0.5), prints.calendar, 4)
        b.put(things.framed, DINING.west(3.55, 1.75), (0.9, 0.6), prints.sailing_boat, OAK, -24 * wrong)
        b.put(furniture.round_table, (-1.45, 4.35), 0.26, 0.78, WALNUT)
        b.put(plants.pot, (-1.45, 4.35, 0.78), 0.1)
        b.put(furniture.crate, (-4.35, 4.3, 0, 8), (0.6, 0.6, 0.55))
        rooms.shut(b, (-4.01, 3.37), (-3.47, 3.96))  # Between the crate and the chair.
        b.put(furniture.carton, (-0.65, 0.4, 0, 160), (0.5, 0.42, 0.45))
        b.put(lamps.emergency_lamp, DINING.west(CORRIDOR_Y, 2.46), RED_POWER * wrong)
        if wrong:
            b.put(neglect.hanging_tape, (-0.8, 1.2, DINING.height), 12, 0.5, 1.0)


def kitchen(b, mood):
    wrong = mood is WRONG_NIGHT
    with rooms.kitchen(b, mood):
        b.put(fixtures.stove, rooms.STOVE)
        b.put(things.kettle, KITCHEN.west(2.6, 0.868, 0.25), plain(SEA))
        b.put(furniture.carton, (-5.6, 4.48, 0.9, 6), (0.5, 0.38, 0.32))
        b.put(things.bottle, (-6.2, 4.6, 0.9), 0.28, '#5a7a4c')
        b.put(things.jar, (-8.75, 4.58, 0.9), 0.2, CREAM)
        b.put(furniture.crate, (-8.5, 0.42, 0, 180), (0.7, 0.6, 0.5))
        for x, z in ((-7.6, 0.98), (-7.45, 0.98), (-7.0, 1.38)):
            b.put(things.jar, KITCHEN.south(x, z, 0.2), 0.17, '#7a7458')
        b.put(things.dial, KITCHEN.west(1.2, 2.05), 0.14, prints.stopped_clock, plain('#c0654a'))
        b.put(neglect.litter, (-7.4, 1.6), PAGES[:2], 0.5)
        b.put(lamps.emergency_lamp, KITCHEN.north(-8.45, 1.9), RED_POWER * wrong)
        if wrong:
            b.put(neglect.hanging_tape, (-6.0, 3.9, KITCHEN.height), 12, 0.6, 1.2)


def corridor(b):
    """The same few steps of hallway, over and over, a little more crooked each time."""
    bays = np.linspace(CORRIDOR.x1, CORRIDOR.x0, 7)
    middles = (bays[:-1] + bays[1:]) / 2
    with rooms.room(b, CORRIDOR, WRONG_NIGHT, [(x, CORRIDOR_Y) for x in middles]):
        for x in bays[1:-1]:
            with b.at(x, CORRIDOR_Y, 0, 90):
                _corridor_arch(b)
        for index, x in enumerate(middles):
            near, far = (CORRIDOR.north, CORRIDOR.south)[::(-1) ** index]
            b.put(furniture.rug, (x, CORRIDOR_Y), (1.94, 1.0), prints.kilim)
            b.put(things.framed, near(x, 1.6), (0.4, 0.5), prints.keeper_photo, roll=index ** 2 * 3 * (-1) ** index)
            b.put(things.dial, far(x, 1.75), 0.15, prints.stopped_clock, WALNUT)
            b.put(lamps.emergency_lamp, near(x, 2.3), RED_POWER * 0.5 * (index % 2))
            b.lamp((x, CORRIDOR_Y, 2.0), '#58c0c8', 16 * (1 - index % 2) + 2, 0.2)
            b.put(neglect.hanging_tape, (x, CORRIDOR_Y, CORRIDOR.height), 2 + index * 2, 0.65, 0.85)
    b.point('CorridorStart', (CORRIDOR.x1, CORRIDOR_Y, 0, 90))
    b.point('CorridorEnd', (CORRIDOR.x0, CORRIDOR_Y, 0, 90))
    for number, x in enumerate(bays[1:-1], 1):
        b.point(f'CorridorText{number}', (x + 0.1, CORRIDOR_Y, 1.75, 90))


def _corridor_arch(b):
    half = (CORRIDOR.y1 - CORRIDOR.y0) / 2
    soffit = [(0.77 * np.cos(angle), 2.15 + 0.45 * np.sin(angle)) for angle in np.linspace(np.pi, 0, 11)]
    b.prism([(-half, 0), (-0.77, 0), *soffit, (0.77, 0), (half, 0), (half, CORRIDOR.height), (-half, CORRIDOR.height)],
            0.16, (), TRIM)


def whole_house(name, mood, weather):
    b = Builder(name, aged=True)
    for furnish in (hall, bathroom, bedroom, dining_room, kitchen):
        furnish(b, mood)
    rooms.garden(b, mood, weather)
    plan.portals(b)
    plan.outdoor_portals(b)
    return b


def scary():
    b = whole_house('act1_scary', WRONG_NIGHT, skies.STORM)
    for number, (x, y) in enumerate(((3.5, 3.0), (9.3, 4.3), (8.8, 1.2), (-2.8, 2.6), (-6.9, 2.6)), 1):
        b.live_lamp(f'FlickerLight{number}', (x, y, 2.0), *FLICKER)
    return b


def corridor_variant():
    b = Builder('act1_corridor', aged=True)
    bathroom(b, WRONG_NIGHT)
    corridor(b)
    kitchen(b, WRONG_NIGHT)
    rooms.garden(b, WRONG_NIGHT, skies.STORM)
    plan.portals(b, ('Bathroom', 'Kitchen'))
    plan.outdoor_portals(b, (BATHROOM, KITCHEN))
    return b


def bench_props(b):
    with b.usable('Notes', (-0.72, -0.32, 0, 4)):
        things.open_book(b, prints.blueprint)
    # Its collider is as high as the deck, and the back that rises from it has its own, so that no box stands in
    # front of the back to hide the notes from a click.
    with b.usable('Machine', (0, 0.05), hint=(0, -0.2, 0.1), height=0.23):
        devices.machine(b)
        b.solid((0.64, 0.13, 0.37), (0, 0.15, 0.2))
    fitted = {
        'TableValve': (devices.valve, (-0.27, -0.03, 0.215)), 'TableCoil': (devices.coil, (0.18, -0.05, 0.212)),
        'TableBattery1': (devices.battery, (0.52, -0.32, 0, 5)),
        'TableBattery2': (devices.battery, (0.74, -0.34, 0, -9)),
    }
    for name, (part, place) in fitted.items():
        with b.group(name, place):
            part(b)
    with b.group('TableReel', (0.145, 0.125, 0.41)):
        devices.reel(b, 0.125)
    for number, place in enumerate(MONITORS, 1):
        with b.at(*place):
            b.point(f'MonitorScreen{number}', (0, -0.21, 0.305))


def props():
    b = Builder('act1_props')
    b.put(bench_props, BENCH)
    with b.group('Teleporter', TELEPORTER):
        devices.teleporter(b)
        with b.group('TeleporterEffect'):
            devices.teleporter_effect(b)
    # The colliders of the valve and the batteries are as high as their bodies, which their caps rise above.
    with b.usable('ItemValve', BEDROOM.north(8.75, 0.66, 0.3), height=0.19):
        devices.valve(b)
    with b.usable('ItemReel', (rooms.DINING_TABLE[0] + 0.15, rooms.DINING_TABLE[1] - 0.25, 0.75)):
        for z, radius in ((0.001, 0.14), (0.02, 0.125)):
            with b.at(0, 0, z, tilt=-90):
                devices.reel(b, radius)
    with b.usable('ItemCoil', (*rooms.WORK_TABLE, 25)):
        devices.coil(b)
    with b.usable('Breaker', BREAKER, hint=(0, -0.2, 0.08)):
        devices.breaker(b)
    with b.usable('BathroomBattery', (*rooms.BATH_STOOL, -55), height=0.2):
        devices.battery(b)
    with b.usable('KitchenBattery', (-8.1, 4.38, fixtures.COUNTER_HEIGHT, 20), height=0.2):
        devices.battery(b)
    with b.at(*rooms.MIRROR):
        b.point('MirrorPoint', (0, -0.024))
    plan.doors(b, '#bca490')
    b.point('PlayerStart', (3.5, 0.9))
    return b


def main():
    for model in (whole_house('act1_standard', GREY_DAY, skies.OVERCAST), scary(), corridor_variant(), props()):
        export(model)


main()
