"""What the keeper's house has in every era: each room's shell, its built-in furniture and its light probes."""
from contextlib import contextmanager
from dataclasses import dataclass

from kit import fixtures, furniture, lamps, outdoors, shell, things
from paint import prints
from paint.materials import glow, painted
from paint.palette import BRASS, CREAM, OAK, SEA, WALNUT
from plan import BATHROOM, BEDROOM, DINING, FRONT_DOOR, HALL, KITCHEN

BOOKCASE, BOOK_LEVELS = HALL.east(5.2), (0.1, 0.5, 0.88, 1.26, 1.64)
MIRROR, MIRROR_SIZE = BATHROOM.north(8.55, 1.68), (0.72, 0.72)
BATH_STOOL = (9.42, 2.12, 0.5)
BED, CLOSET, WINDOW_CHEST = BEDROOM.east(5.0), BEDROOM.south(10.0), BEDROOM.north(8.75)
DINING_TABLE, DRESSER = (-2.8, 3.15), DINING.south(-2.5)
STOVE, WORK_TABLE = KITCHEN.west(2.9), (-6.45, 2.75, 0.88)
CUPBOARDS = painted('#86a58e')
# Metres: a fill's top, where a player who could reach it would have no room to stand under the ceiling.
FILL_HEIGHT = 2.0


@dataclass(frozen=True)
class Mood:
    """The light of one era."""
    ambient: tuple
    sky_colour: str
    sky_strength: float  # Watts for each square metre of window.
    sun: tuple  # Bearing, height, colour, power and spread.
    pane: str  # What frosted glass looks like.
    lamps: float = 0.0  # Scales the power of the household lamps.


@contextmanager
def room(b, plan, mood, probes, sun_turn=0):
    with b.stage(plan.name, mood.ambient, plan.bounds):
        shell.shell(b, plan)
        with b.at(turn=sun_turn):
            b.sun(*mood.sun)
        for opening in plan.windows:
            b.put(shell.daylight, plan.place_of(opening), opening, mood.sky_colour, mood.sky_strength)
        for x, y in probes:
            b.probe(x, y)
        yield


def shut(b, low, high):
    """Fills a gap that a player would only just fit into, and could be wedged in, with a collider between two corners.
    Nothing is drawn on it, so it rises beyond the reach of any jump, from the floor or from furniture. A click passes
    through it to what it stands by, while the player and the navigation mesh still meet it."""
    b.solid((high[0] - low[0], high[1] - low[1], FILL_HEIGHT), ((low[0] + high[0]) / 2, (low[1] + high[1]) / 2),
            layer='IgnoreRaycast')


def _curtains(b, plan, colour, **options):
    for opening in plan.windows:
        b.put(shell.curtains, plan.place_of(opening), opening, colour, **options)


@contextmanager
def hall(b, mood):
    with room(b, HALL, mood, [(x, y) for x in (1.2, 3.5, 5.8) for y in (1.3, 3.1, 5.0)]):
        shell.beams(b, HALL, (0.7, 2.45, 4.55, 6.3), OAK)
        _curtains(b, HALL, '#c97a58')
        with b.at(*HALL.place_of(FRONT_DOOR)):
            b.put(shell.door_leaf, (shell.DOOR_WIDTH / 2, 0.06), painted(SEA), glow(mood.pane))
        b.put(furniture.fireplace, HALL.north(3.5))
        b.put(furniture.shelves, BOOKCASE, (1.5, 0.32, 2.0), BOOK_LEVELS, WALNUT)
        b.put(lamps.pendant, (3.5, 3.0, HALL.height), 0.55, 0.3, 75 * mood.lamps)
        yield


@contextmanager
def bathroom(b, mood):
    # Its window looks east, so its sun is turned to come in all the same.
    with room(b, BATHROOM, mood, [(7.8, 1.3), (9.2, 1.4)], sun_turn=-150):
        b.put(shell.frosted_pane, BATHROOM.place_of(BATHROOM.windows[0]), BATHROOM.windows[0], mood.pane)
        b.put(fixtures.bathtub, BATHROOM.east(1.2, out=0.44))
        b.put(fixtures.basin, BATHROOM.north(8.55))
        b.put(fixtures.toilet, BATHROOM.south(9.1))
        b.put(fixtures.towel_rail, BATHROOM.north(7.72, 1.08), 0.66)
        b.put(furniture.stool, BATH_STOOL[:2], BATH_STOOL[2], OAK)
        for x in (7.95, 9.15):
            b.put(lamps.sconce, BATHROOM.north(x, 1.85), 7 * mood.lamps)
        yield


def mirror(b):
    things.framed(b, MIRROR_SIZE, prints.mirror_glass, BRASS)


@contextmanager
def bedroom(b, mood):
    with room(b, BEDROOM, mood, [(7.9, 3.5), (9.2, 3.8), (10.6, 3.7), (8.6, 5.3), (10.4, 5.2)]):
        _curtains(b, BEDROOM, '#93a888')
        b.put(furniture.bed_frame, BED, WALNUT)
        shut(b, (BED[0] - 2.11, BED[1] + 0.78), (BEDROOM.x1, BEDROOM.y1))  # Between the bed and the north wall.
        for y in (3.92, 6.1):
            b.put(furniture.cabinet, BEDROOM.east(y), (0.46, 0.38, 0.6), 1, (1, 1), OAK, feet=0.2)
        b.put(furniture.cabinet, WINDOW_CHEST, (1.0, 0.46, 0.66), 2, (1, 1), painted(CREAM), OAK)
        b.put(lamps.pendant, (9.3, 4.3, BEDROOM.height), 0.45, 0.24, 36 * mood.lamps)
        yield


@contextmanager
def dining_room(b, mood):
    with room(b, DINING, mood, [(-0.9, 3.3), (-1.2, 1.2), (-4.0, 1.3), (-3.7, 3.15), (-2.4, 2.2), (-1.6, 4.0)]):
        shell.beams(b, DINING, (-4.2, -1.4), OAK)
        _curtains(b, DINING, '#e2b868')
        with b.at(*DRESSER):
            furniture.cabinet(b, (1.6, 0.44, 0.88), 4, (1, 3), painted('#5f8a92'), OAK)
            b.put(furniture.shelves, (0, 0, 0.88), (1.5, 0.2, 1.1), (0.36, 0.74), painted('#5f8a92'))
        b.put(furniture.round_table, DINING_TABLE, 0.58, 0.742, WALNUT)
        b.put(lamps.pendant, (*DINING_TABLE, DINING.height), 0.85, 0.3, 48 * mood.lamps)
        yield


@contextmanager
def kitchen(b, mood):
    with room(b, KITCHEN, mood, [(-5.7, 1.3), (-7.4, 1.4), (-7.8, 2.9), (-6.5, 2.7), (-7.6, 3.9), (-5.8, 3.8)]):
        b.put(fixtures.counter, KITCHEN.north(-8.25), 1.5, 3, CUPBOARDS)
        b.put(fixtures.kitchen_sink, KITCHEN.north(-7.1), CUPBOARDS)
        b.put(fixtures.counter, KITCHEN.north(-5.85), 1.7, 3, CUPBOARDS)
        b.put(fixtures.hood, (*STOVE[:2], 1.85, STOVE[3]))
        b.solid((1.0, 0.66, 0.8), KITCHEN.west(STOVE[1], out=0.33))
        b.put(fixtures.fridge, KITCHEN.west(1.2))
        b.put(fixtures.pan_rail, KITCHEN.east(3.0, 1.98))
        b.put(furniture.wall_shelf, KITCHEN.north(-5.52, 1.7), 0.8, OAK)
        b.put(furniture.shelves, KITCHEN.south(-7.3), (1.2, 0.32, 1.75), (0.12, 0.55, 0.98, 1.38), OAK)
        b.put(furniture.table, WORK_TABLE[:2], (1.1, 0.66, WORK_TABLE[2]), WALNUT, painted(CREAM))
        b.put(lamps.pendant, (-6.9, 2.6, KITCHEN.height), 0.6, 0.26, 56 * mood.lamps)
        yield


def garden(b, mood, weather):
    """The view to the north. It belongs to no room, so it is kept small."""
    outdoors.sky(b, weather)
    with b.stage('Garden', [2.2 * level for level in mood.ambient], detail=0.2):
        b.sun(*mood.sun)
        b.put(outdoors.headland, (1, 4), 44, 23)
        b.box((0.1, 1.66, 4), (-0.2, 5.83, outdoors.GROUND), outdoors.SIDING)
        b.put(outdoors.fence, (-11, 11.5), 25.6)
        b.put(outdoors.mast, (9.5, 14), 11)
        for x, y, height in ((-11.5, 12.5, 5), (0.8, 13.6, 4.4), (14, 11.8, 5.5)):
            b.put(outdoors.spruce, (x, y), height)
        for x, y, size in ((-6.5, 10.6, 0.8), (-1.2, 10.8, 0.9), (6.6, 10.7, 0.8), (10.5, 10.4, 1.0)):
            b.put(outdoors.bush, (x, y), size)
        for x, y, size in ((-4, 13.6, 0.9), (4.5, 14.4, 1.1)):
            b.put(outdoors.boulder, (x, y), size)
