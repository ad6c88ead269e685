"""The house on Nyra's evening: lived in, under a low golden sun."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import numpy as np

import plan
import rooms
from kit import devices, fixtures, food, furniture, lamps, plants, shell, things
from paint import prints, skies
from paint.materials import cloth, painted, plain, printed
from paint.palette import (BRASS, CHINA, COPPER, CREAM, LINEN, MOSS, MUSTARD, OAK, PINE, PLUM, ROSE, SAGE, SEA,
                           TERRACOTTA, WALNUT)
from pipeline import shapes
from pipeline.builder import Builder
from pipeline.export import export
from plan import BATHROOM, BEDROOM, DINING, HALL, KITCHEN

EVENING = rooms.Mood(ambient=(0.43, 0.35, 0.31), sky_colour='#ffecd8', sky_strength=26, sun=(30, 22, '#ffc27a', 12, 1),
                     pane='#ffe9c0', lamps=1)
# On the back burner at the stove's north end, in the frame of the stove, whose back is to the wall.
SOUP_POT = (0.32, -0.25)


def sitting_corner(b):
    b.put(furniture.rug, (1.55, 5.1, 0, 90), (2.3, 1.6), prints.kilim)
    with b.at(*HALL.west(5.13, out=0.47)):
        furniture.sofa(b, 3, '#7f9a7c')
        furniture.pillow(b, (0.42, 0.42, 0.18), (-0.7, 0, 0.63), cloth(MUSTARD), tilt=64, turn=24)
        furniture.pillow(b, (0.42, 0.42, 0.18), (0.7, 0, 0.63), cloth(TERRACOTTA), tilt=64, turn=-24)
    b.put(things.framed, HALL.west(5.13, 1.78), (1.05, 0.7), prints.seascape)
    with b.at(1.75, 5.05, 0, 90):
        furniture.table(b, (1.0, 0.55, 0.44), WALNUT)
        with b.usable('MusicBox', (-0.27, 0, 0.44, -35)):
            things.music_box(b)
        b.put(things.kettle, (0.25, 0.06, 0.44, 200), CHINA)
        b.put(things.mug, (0.06, -0.12, 0.44), SEA)
    b.put(plants.fern, HALL.north(1.5, 0.86), 0.36)
    b.put(lamps.sconce, HALL.west(6.0, 1.8), 7)
    b.put(lamps.sconce, HALL.west(4.26, 1.8), 7)
    rooms.shut(b, (0.89, 4.55), (1.475, 5.55))  # Between the sofa and the table.


def hearth(b):
    with b.at(*HALL.north(3.5)):
        furniture.fire(b)
        b.put(things.framed, (0, -0.28, 2.0), (0.72, 0.54), prints.sailing_boat, OAK)
        with b.usable('HallPhoto', (-0.42, -0.42, 1.25, 8), hint=(0, -0.1, 0.1)):
            things.standing_photo(b)
        b.put(things.candle, (0.58, -0.38, 1.25), 0.16)
        b.put(things.candle, (0.46, -0.39, 1.25), 0.1)
        b.put(things.vase, (0.2, -0.38, 1.25), 0.17, SEA)
        with b.at(-1.0, -0.48):
            things.basket(b, 0.2, 0.26)
            for x, y in ((-0.07, 0.03), (0.07, 0.05), (0.01, -0.07)):
                with b.at(x, y, 0.26, y * 400, roll=80):
                    furniture.log(b, 0.38)


def reading_corner(b):
    with b.at(5.5, 4.75, 0, -62):
        furniture.sofa(b, 1, TERRACOTTA)
        furniture.pillow(b, (0.38, 0.38, 0.16), (0, 0.02, 0.62), cloth(CREAM), tilt=66, turn=8)
    b.put(lamps.sconce, HALL.east(4.2, 1.85), 8)
    # Behind the armchair, by the bookcase and the tape player's cabinet, and where its arm nears the cabinet.
    rooms.shut(b, (6.1, 4.45), (6.65, 5.37))
    rooms.shut(b, (5.7, 5.37), (6.65, HALL.y1))
    rooms.shut(b, (5.45, 5.3), (5.7, 5.84))
    with b.at(*rooms.BOOKCASE), b.at(0, -0.3):
        low, second, third, fourth, top = rooms.BOOK_LEVELS
        for x, z, width in ((-0.7, low, 0.5), (0.1, second, 0.6), (-0.7, third, 0.55), (0.25, top, 0.45)):
            b.put(things.books, (x, 0, z), width)
        with b.usable('HallBooks', (-0.1, -0.035, fourth), hint=(0, -0.25, -0.05)):
            things.books(b, 0.8)
        b.put(things.basket, (0.35, 0.13, low), 0.14, 0.2)
        b.put(things.book_stack, (-0.4, 0.1, second), 3)
        b.put(things.bowl, (0.35, 0.12, third), 0.12, SEA)
        b.put(things.vase, (-0.45, 0.12, fourth), 0.24, CREAM)
        b.put(things.vase, (-0.1, 0.12, top), 0.24, TERRACOTTA)
        b.put(things.book_stack, (-0.48, 0.1, top), 2)


def entrance(b):
    b.put(furniture.rug, (3.5, 0.5), (1.3, 0.7), prints.rag_rug)
    b.put(furniture.coat_pegs, HALL.south(1.9, 1.78), (MUSTARD, SEA))
    b.put(furniture.table, HALL.south(1.9, out=0.22), (1.2, 0.36, 0.44), OAK)
    b.put(things.boots, HALL.south(2.7, out=0.14), MOSS)
    b.put(plants.rubber_plant, (0.5, 0.5), 1.6)
    rooms.shut(b, (0.7, HALL.y0), (1.3, 0.4))  # Between the plant and the table.
    with b.at(*HALL.south(5.4)):
        furniture.cabinet(b, (1.6, 0.44, 0.82), 3, (1, 2.4), WALNUT)
        b.put(lamps.table_lamp, (-0.55, -0.24, 0.82), SEA, 16)
        b.put(plants.flowers, (0.5, -0.24, 0.82), CREAM, MUSTARD)
        b.put(things.book_stack, (0.05, -0.25, 0.82), 2)
        b.put(things.framed, (0.1, 0, 1.72), (0.8, 0.6), prints.sea_chart, OAK)


def hall(b):
    with rooms.hall(b, EVENING):
        # Each corner is a node of its own, so that little of the hall is drawn through a doorway.
        for name, furnish in (('SittingCorner', sitting_corner), ('Hearth', hearth), ('ReadingCorner', reading_corner),
                              ('Entrance', entrance)):
            with b.group(name):
                furnish(b)
        b.disc(1.3, (3.7, 3.3, 0.008), printed(prints.round_rug), 32, tilt=-90)
        with b.at(*HALL.west(1.5)):
            furniture.cabinet(b, (1.1, 0.44, 0.86), 2, (1, 1, 1), OAK)
            with b.usable('Radio', (-0.12, -0.25, 0.86), hint=(0, -0.1, -0.2)):
                devices.radio(b)
            b.put(plants.fern, (0.38, -0.27, 0.86), 0.3, SEA)
            b.put(things.framed, (-0.28, 0, 1.85), (0.28, 0.36), prints.botanical, OAK)
            b.put(things.framed, (0.24, 0, 1.75), (0.36, 0.27), prints.sailing_boat)
        with b.at(*HALL.north(5.2, out=0.14)):
            furniture.cabinet(b, (1.0, 0.4, 0.64), 2, (1,), painted(CREAM), OAK)
            with b.usable('TapePlayer', (-0.18, -0.24, 0.64, -8)):
                devices.tape_player(b)
            b.put(things.book_stack, (0.3, -0.24, 0.64), 3)
        b.put(lamps.floor_lamp, (0.36, 2.42), 26)
        with b.usable('HallBarometer', HALL.east(2.32, 1.45), hint=(0, -0.2, -0.1)):
            things.barometer(b)


def bathroom(b):
    with rooms.bathroom(b, EVENING):
        b.put(furniture.rug, (8.8, 1.4), (1.3, 0.7), prints.rag_rug)
        with b.usable('BathMirror', rooms.MIRROR, hint=(0, -0.18, -0.25)):
            rooms.mirror(b)
        with b.at(*BATHROOM.north(9.2, 1.02)):
            furniture.wall_shelf(b, 0.5, OAK, 0.16)
            with b.usable('BathToothbrushes', (-0.12, -0.09), hint=(0, -0.1, 0.1)):
                things.toothbrushes(b)
            b.put(things.bottle, (0.08, -0.08), 0.18, '#c8884a')
            b.put(things.bottle, (0.17, -0.08), 0.13, '#7aa8a0')
        with b.at(*BATHROOM.east(1.2, out=0.44)):
            b.polygon(shapes.rounded_rectangle(1.54, 0.62, 0.28, 4)[:-1], (0, 0, 0.5), plain('#9fd0cc'), tilt=-90)
            # Its collider is as high as the cabin, which the funnel and the mast rise above.
            with b.usable('BathBoat', (-0.15, -0.05, 0.485, 15), height=0.15):
                things.toy_boat(b)
        b.put(things.towel, BATHROOM.north(7.57, 1.08, 0.075), 0.26, 0.55, TERRACOTTA)
        b.put(things.towel, BATHROOM.north(7.87, 1.08, 0.075), 0.26, 0.48, MUSTARD)
        with b.at(*rooms.BATH_STOOL):
            for index, colour in enumerate((ROSE, CREAM, SEA)):
                b.cushion((0.28, 0.22, 0.055), (0, 0, index * 0.052, index * 7), cloth(colour), 0.025)
        b.put(plants.fern, BATHROOM.east(1.5, 1.26), 0.3, CREAM)
        b.put(things.bottle, BATHROOM.east(0.9, 1.26), 0.2, '#b06a78')
        b.put(things.framed, BATHROOM.south(9.1, 1.75), (0.48, 0.36), prints.sailing_boat, OAK)
        b.put(things.basket, (8.52, 0.26), 0.2, 0.48)
        furniture.pillow(b, (0.3, 0.28, 0.2), (8.52, 0.26, 0.42, 20), cloth(ROSE))
        b.solid((0.36, 0.36, 0.5), (8.52, 0.26))
        b.put(furniture.coat_pegs, BATHROOM.south(7.9, 1.85), ('#e8d8c4',))
        b.put(lamps.pendant, (8.9, 1.2, BATHROOM.height), 0.36, 0.17, 14)


def bedroom(b):
    with rooms.bedroom(b, EVENING):
        b.put(furniture.rug, (8.7, 4.7, 0, 90), (2.0, 1.35), prints.kilim)
        with b.at(*rooms.BED):
            furniture.bedding(b)
            b.put(things.framed, (0, 0, 1.85), (0.84, 0.56), prints.seascape, OAK)
            # Its collider is as high as its lid, which the straps rise above.
            with b.usable('BedroomSuitcase', (0.2, -1.5, 0.573, 38), height=0.25):
                things.suitcase(b)
        with b.usable('Closet', rooms.CLOSET, hint=(0, -0.5, -0.7)):
            furniture.wardrobe(b, painted(SAGE))
        # Beside the wardrobe, and behind the table, which is shut in by the window chest.
        rooms.shut(b, (rooms.CLOSET[0] + 0.77, BEDROOM.y0), (BEDROOM.x1, rooms.CLOSET[1] + 0.64))
        rooms.shut(b, (BEDROOM.x0, 5.2 + 1.15 / 2), (rooms.WINDOW_CHEST[0] - 0.5, BEDROOM.y1))
        with b.usable('BedroomClock', BEDROOM.east(3.92, 0.6, 0.26)):
            things.alarm_clock(b)
        b.put(lamps.sconce, BEDROOM.east(3.92, 1.5), 9)
        b.put(lamps.table_lamp, BEDROOM.east(6.1, 0.6, 0.22), TERRACOTTA, 12)
        with b.at(*rooms.WINDOW_CHEST):
            b.put(things.sewing_basket, (0.26, -0.28, 0.66))
            with b.usable('Scissors', (-0.18, -0.32, 0.66, -50)):
                things.scissors(b)
        with b.at(*BEDROOM.west(5.2, out=0.31)):
            furniture.table(b, (1.15, 0.55, 0.76), OAK)
            b.put(furniture.chair, (0.25, -0.3, 0, 188), WALNUT, PLUM)
            with b.usable('BedroomLetters', (-0.38, -0.03, 0.76, 6)):
                things.letters(b)
            b.put(plants.flowers, (0.4, 0.1, 0.76), SEA, '#f0e0e0')
        with b.at(*BEDROOM.west(5.2, 1.55)):
            furniture.wall_shelf(b, 1.0, OAK)
            b.put(things.books, (-0.45, -0.19), 0.42)
            b.put(things.jar, (0.3, -0.1), 0.14, ROSE)
        b.put(things.framed, BEDROOM.south(8.5, 1.7), (0.56, 0.42), prints.sailing_boat, OAK)
        b.put(things.framed, BEDROOM.north(10.7, 1.7), (0.3, 0.39), prints.botanical)


def dinner_table(b):
    furniture.round_cloth(b, 0.6, 0.75, 0.12, LINEN, printed(prints.gingham))
    # Its collider is as high as the plates, which the glasses rise above.
    with b.usable('DiningPlates', (0, 0, 0.751), hint=(0, -0.3, 0.2), height=0.05):
        for turn in (-90, 90):
            with b.at(turn=turn):
                b.put(things.place_setting, (0, -0.38))
    b.put(things.candle, (0, 0.2, 0.75), 0.14)
    b.put(things.bottle, (0.06, 0.42, 0.75), 0.28, '#3f6a48')
    b.put(food.loaf, (0, -0.36, 0.75, 20))
    b.put(furniture.chair, (-1.02, 0, 0, 90), OAK, TERRACOTTA, solid=False)
    b.put(furniture.chair, (0.72, 0, 0, -90), OAK, TERRACOTTA)


def dining_room(b):
    with rooms.dining_room(b, EVENING):
        b.put(furniture.rug, (-2.9, 3.15), (2.9, 2.0), prints.kilim)
        b.put(dinner_table, rooms.DINING_TABLE)
        with b.at(*rooms.DRESSER):
            for x in (-0.52, -0.18, 0.18, 0.52):
                with b.at(x, -0.075, 1.74, tilt=78):
                    things.plate(b)
            for x, colour in ((-0.5, CREAM), (-0.33, MUSTARD), (-0.16, TERRACOTTA)):
                b.put(things.mug, (x, -0.14, 1.24), colour)
            b.put(things.kettle, (0.35, -0.13, 1.24), CHINA)
            b.put(things.bowl, (-0.35, -0.32, 0.88), 0.14, CREAM, '#c8503a')
            b.put(things.candle, (0.5, -0.34, 0.88), 0.12)
        with b.usable('DiningCalendar', DINING.west(2.35, 1.6), hint=(0, -0.2, 0.05)):
            things.pinned(b, (0.35, 0.5), prints.calendar)
        b.put(things.framed, DINING.west(3.55, 1.75), (0.9, 0.6), prints.seascape, OAK)
        b.put(furniture.round_table, (-1.45, 4.35), 0.26, 0.78, WALNUT)
        with b.usable('DiningPlant', (-1.45, 4.35, 0.78)):
            plants.geranium(b)
        with b.usable('Ventilation', DINING.place_of(plan.VENT), hint=(0, -0.25, 0.1)):
            devices.ventilation(b, plan.VENT)
        b.lamp(DINING.east(plan.VENT.centre, 1.56, -0.04), '#ffb060', 0.5, 0.02)
        b.put(things.framed, DINING.east(2.2, 1.7), (0.36, 0.47), prints.botanical)
        for x in (-3.9, -1.1):
            b.put(lamps.sconce, DINING.south(x, 1.8), 10)
        b.put(plants.rubber_plant, (-0.7, 0.48), 1.3)


def cutting_board(b):
    """On the origin; the player stands to its south."""
    top = 0.03
    with b.usable('Board', (), collider='BoardCollider', height=top + 0.03):
        b.loft((0.6, 0.4), 0.05, [(0, 0), (0, top - 0.006), (0.006, top), (None, top)], (), PINE, 5)
        with b.group('BoardView', (0, 0, top), moves=True):
            b.put(food.squash, (-0.02, 0.04, food.SQUASH_RADIUS, 10))
            b.put(food.knife, (0.04, -0.12, 0, 8))
            b.solid((food.SQUASH_LENGTH + 0.04, 2 * food.SQUASH_RADIUS + 0.04, 2 * food.SQUASH_RADIUS + 0.03),
                    (-0.02, 0.04, 0, 10))
    b.solid((0.6, 0.4, top), name='BoardSurface')
    b.point('CutPoint', (0, 0, top + food.SQUASH_RADIUS + 0.002))
    b.point('CutCamera', (0, -0.21, top + 0.46), tilt=-65)
    b.point('SwipeFrom', (0, 0.1, top + 0.1))
    b.point('SwipeTo', (0, -0.14, top + 0.1))


def kitchen(b):
    with rooms.kitchen(b, EVENING):
        b.put(furniture.rug, (-7.0, 3.7), (1.7, 0.7), prints.rag_rug)
        # Its collider is the stove's own, and the pot and the kettle have theirs.
        with b.usable('Stove', rooms.STOVE, hint=(0.3, -0.15, 0.25), height=0.89):
            fixtures.stove(b)
            b.put(fixtures.soup_pot, (*SOUP_POT, 0.868))
            b.solid((0.36, 0.3, 0.155), (*SOUP_POT, 0.868))
            b.put(things.kettle, (-0.32, -0.25, 0.868, -30), plain(SEA))
            b.solid((0.32, 0.2, 0.18), (-0.32, -0.25, 0.868, -30))
        b.panel_lamp(KITCHEN.west(rooms.STOVE[1], 1.83, 0.3), (0.3, 0.2), lamps.WARM, 5)
        with b.at(*rooms.WORK_TABLE):
            b.put(cutting_board, (-0.16, -0.06))
            b.put(things.bowl, (0.35, 0.13), 0.14, SEA, '#d8503a')
        with b.at(*KITCHEN.north(0, fixtures.COUNTER_HEIGHT, 0.22)):
            for x, height, colour in ((-8.75, 0.24, TERRACOTTA), (-8.6, 0.2, CREAM), (-8.45, 0.16, SAGE)):
                b.put(things.jar, (x, 0), height, colour)
            b.put(food.loaf, (-8.0, -0.15, 0, -20))
            b.put(things.bowl, (-6.3, -0.1), 0.15, CREAM)
            b.put(things.bottle, (-5.3, 0.05), 0.3, '#8a9a3c')
            b.put(things.bottle, (-5.42, 0), 0.22, '#8a4a2c')
            b.put(things.book_stack, (-5.8, -0.1), 2)
        for x in (-7.7, -6.55):
            b.put(plants.fern, KITCHEN.north(x, 1.11), 0.28)
        for x, colour in ((-5.78, SEA), (-5.6, CREAM), (-5.42, MUSTARD)):
            b.put(things.mug, KITCHEN.north(x, 1.7, 0.1), colour)
        with b.at(*KITCHEN.south(-7.3, out=0.2)):
            for z, count in ((0.98, 5), (1.38, 4)):
                for x in np.linspace(-0.43, 0.43, count):
                    b.put(things.jar, (x, 0, z), b.random.uniform(0.14, 0.22),
                          b.random.choice((PLUM, MUSTARD, TERRACOTTA, MOSS)), BRASS)
            b.put(things.bowl, (-0.28, 0, 0.55), 0.14, CREAM)
            b.put(things.kettle, (0.25, 0, 0.55), COPPER)
            for x in (-0.27, 0.27):
                b.put(things.basket, (x, 0, 0.12), 0.15, 0.22)
        b.put(things.dial, KITCHEN.west(1.2, 2.05), 0.14, prints.stopped_clock, plain(TERRACOTTA))
        b.put(things.framed, KITCHEN.west(4.15, 1.85), (0.3, 0.39), prints.botanical, OAK)
        b.put(lamps.sconce, KITCHEN.south(-6.2, 1.9), 12)
        b.put(furniture.crate, (-8.5, 0.32), (0.6, 0.44, 0.42))
        b.put(things.basket, (-8.5, 0.32, 0.42), 0.17, 0.2)
        b.put(fixtures.milk_churn, (-6.38, 0.26))
        b.put(fixtures.towel_rail, KITCHEN.east(3.0, 1.15), 0.5)
        b.put(things.towel, KITCHEN.east(3.0, 1.15, 0.075), 0.3, 0.42, TERRACOTTA)


def sunbeams(b):
    for room in (HALL, BEDROOM, DINING, KITCHEN):
        for number, window in enumerate(room.windows, 1):
            with b.group(f'{room.name}Sunbeam{number}', room.place_of(window)):
                shell.sunbeam(b, window, EVENING.sun, 2.6)


# Name: x, y and the turn from north, counter-clockwise.
POINTS = {
    'PlayerStart': (3.5, 0.9, 0), 'StartHall': (3.5, 1.6, 0), 'StartBathroom': (8.6, 1.35, -90),
    'StartBedroom': (8.6, 3.8, -55), 'StartDining': (-1.4, 1.9, 50), 'StartKitchen': (-6.5, 1.5, 30),
    'NyraAppears': (4.53, 3.72, 160), 'NyraWalk1': (4.3, 5.1, 20), 'NyraWalk2': (2.9, 4.6, 190),
    'NyraHall': (3.0, 4.3, 195), 'NyraDining': (-3.5, 1.95, -70),
    # She comes in by the kitchen door, well away from the stove, where the player stands and watches her.
    'NyraKitchen': (KITCHEN.x1 - 0.6, plan.CORRIDOR_Y, 90),
    'NyraDance': (3.5, 4.6, 180), 'PlayerDance': (3.5, 2.0, 0),
    'NyraWardrobe': (10.55, 3.72, 90), 'PlayerWardrobe': (8.25, 3.72, -90),
    # At the stove's north end, leaning in to the pot from where nobody stands to look at the stove.
    'CookingPoint': (KITCHEN.x0 - SOUP_POT[1] + 0.1, rooms.STOVE[1] + SOUP_POT[0] + 0.64, 171),
    'DinnerPoint': (rooms.DINING_TABLE[0] - 0.6 - 0.42, rooms.DINING_TABLE[1], -90),
}


def main():
    b = Builder('house')
    for furnish in (hall, bathroom, bedroom, dining_room, kitchen):
        furnish(b)
    sunbeams(b)
    rooms.garden(b, EVENING, skies.GOLDEN)
    plan.doors(b, '#dcae78')
    plan.portals(b)
    plan.outdoor_portals(b)
    for name, (x, y, turn) in POINTS.items():
        b.point(name, (x, y, 0, turn))
    export(b)


main()
