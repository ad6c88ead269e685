"""The floor plan of the keeper's house, which the house and Act 1 share.

    +---------+----------+  +------------+-----------+
    | kitchen | dining   +--+            |  bedroom  |      north and the sea are up
    |         |          D      hall     D-----------+
    |         D . . . . . . . . . . . . .D  bath  |         . . . is Act 1's corridor
    +---------+----------+-------D-------+--------+

The bathroom's and the kitchen's doors are in line, and nothing that Act 1 keeps in all its variants lies between them.
"""
from kit.shell import DOOR_HEIGHT, DOOR_WIDTH, WALL, Opening, Room, door_leaf
from paint.materials import Paint, wood
from paint.palette import (BEDROOM_PAPER, BOARDS, CHEQUER, DINING_PAPER, HALL_PAPER, MOSAIC, PANELLING, PLASTER, SAGE,
                           TILES)

CORRIDOR_Y, DINING_DOOR_Y, BEDROOM_DOOR_Y = 1.3, 3.35, 3.35


def _window(side, centre, width, bottom=0.85, top=2.3):
    return Opening('window', side, centre, width, bottom, top)


FRONT_DOOR = Opening('door', 'south', 3.5)
VENT = Opening('niche', 'east', 1.2, 0.64, 1.2, 1.62)

HALL = Room('Hall', 0, 0, 7, 6.4, BOARDS, HALL_PAPER, Paint(PANELLING, SAGE), (
    FRONT_DOOR, Opening('door', 'east', CORRIDOR_Y), Opening('door', 'east', BEDROOM_DOOR_Y),
    Opening('door', 'west', DINING_DOOR_Y), _window('north', 1.6, 1.5), _window('north', 5.4, 1.5)))
BATHROOM = Room('Bathroom', 7.2, 0, 10.6, 2.4, MOSAIC, Paint(PLASTER, '#efe6d4'), Paint(TILES, '#a9c8bc'), (
    Opening('door', 'west', CORRIDOR_Y), _window('east', 1.2, 1.1, 1.25)), dado_height=1.2)
BEDROOM = Room('Bedroom', 7.2, 2.6, 11.6, 6.4, BOARDS, BEDROOM_PAPER, Paint(PANELLING, '#efe4cc'), (
    Opening('door', 'west', BEDROOM_DOOR_Y), _window('north', 8.9, 1.5)))
DINING = Room('Dining', -4.8, 0, -0.2, 4.8, BOARDS, DINING_PAPER, Paint(PANELLING, '#efe4cc'), (
    Opening('door', 'east', DINING_DOOR_Y), Opening('door', 'west', CORRIDOR_Y), VENT, _window('north', -2.9, 1.9)))
KITCHEN = Room('Kitchen', -9, 0, -5, 4.8, CHEQUER, Paint(PLASTER, '#f2dfb4'), Paint(TILES, '#f4efe0'), (
    Opening('door', 'east', CORRIDOR_Y), _window('north', -7.1, 1.7, 1.1)), dado_height=1.4)
CORRIDOR = Room('Corridor', DINING.x0, CORRIDOR_Y - 0.85, HALL.x1, CORRIDOR_Y + 0.85, BOARDS, HALL_PAPER, HALL.dado, (
    Opening('door', 'east', CORRIDOR_Y), Opening('door', 'west', CORRIDOR_Y)))

# Name: the doorway's centre, and whether the hinge is on its north or south jamb. All open away from the hall.
DOORS = {
    'Bathroom': (HALL.x1 + WALL / 2, CORRIDOR_Y, 'south'),
    'Bedroom': (HALL.x1 + WALL / 2, BEDROOM_DOOR_Y, 'south'),
    'Dining': (HALL.x0 - WALL / 2, DINING_DOOR_Y, 'north'),
    'Kitchen': (DINING.x0 - WALL / 2, CORRIDOR_Y, 'south'),
}


def doors(b, colour):
    for name, (x, y, jamb) in DOORS.items():
        side = 1 if jamb == 'north' else -1
        with b.group('Door' + name, (x, y + side * DOOR_WIDTH / 2, 0, side * 90), moves=True):
            door_leaf(b, wood(colour))


def portals(b, names=tuple(DOORS)):
    for name in names:
        x, y, _ = DOORS[name]
        b.portal('Portal' + name, (x - 0.15, y - DOOR_WIDTH / 2, 0), (x + 0.15, y + DOOR_WIDTH / 2, DOOR_HEIGHT))


def outdoor_portals(b, rooms=(HALL, BATHROOM, BEDROOM, DINING, KITCHEN)):
    """The windows and the front door: from indoors, the garden and the sky are drawn only where these show them."""
    for room in rooms:
        outer = [opening for opening in room.openings if opening.kind == 'window' or opening == FRONT_DOOR]
        for number, opening in enumerate(outer, 1):
            wall = {'north': room.y1 + WALL / 2, 'south': room.y0 - WALL / 2,
                    'east': room.x1 + WALL / 2, 'west': room.x0 - WALL / 2}[opening.side]
            along = (opening.centre - opening.width / 2, opening.centre + opening.width / 2)
            across = (wall - 0.15, wall + 0.15)
            xs, ys = (along, across) if opening.side in ('north', 'south') else (across, along)
            b.portal(f'Portal{room.name}Outside{number}', (xs[0], ys[0], opening.bottom), (xs[1], ys[1], opening.top))
