"""Rooms: floor, ceiling and walls with their openings, mouldings, colliders, doors and windows."""
from dataclasses import dataclass

import numpy as np

from paint import skies
from paint.materials import MARKER, Material, Paint, glow, thin
from paint.palette import BRASS, CEILING, OAK, TRIM, WALNUT
from pipeline import shapes

WALL = 0.2  # Thickness. Each room builds its own half of a doorway.
DOOR_WIDTH, DOOR_HEIGHT = 1.1, 2.12
CASING = 0.09
SUNBEAM = Paint(Material('Sunbeam', skies.sunbeam, two_sided=True, blend=True,
                         extras={'unlit': True, 'additive': True}), '#46351f')
SIDES = ('north', 'east', 'south', 'west')


@dataclass(frozen=True)
class Opening:
    kind: str  # 'door', 'window' or 'niche'
    side: str
    centre: float  # The model's X on a north or south wall, else its Y.
    width: float = DOOR_WIDTH
    bottom: float = 0.0
    top: float = DOOR_HEIGHT


@dataclass(frozen=True)
class Room:
    """Inner dimensions and finishes. `north(x)` and its like are places against that wall, facing into the room."""
    name: str
    x0: float
    y0: float
    x1: float
    y1: float
    floor: object
    wall: object
    dado: object
    openings: tuple = ()
    dado_height: float = 0.9
    height: float = 2.8

    @property
    def bounds(self):
        return (self.x0 - WALL / 2, self.y0 - WALL / 2, -0.5), (self.x1 + WALL / 2, self.y1 + WALL / 2, self.height)

    @property
    def centre(self):
        return (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2

    @property
    def windows(self):
        return [opening for opening in self.openings if opening.kind == 'window']

    def north(self, x, z=0.0, out=0.0):
        return x, self.y1 - out, z, 0

    def east(self, y, z=0.0, out=0.0):
        return self.x1 - out, y, z, -90

    def south(self, x, z=0.0, out=0.0):
        return x, self.y0 + out, z, 180

    def west(self, y, z=0.0, out=0.0):
        return self.x0 + out, y, z, 90

    def place_of(self, opening):
        return getattr(self, opening.side)(opening.centre)


def shell(b, room):
    width, depth = room.x1 - room.x0, room.y1 - room.y0
    with b.at(*room.centre):
        b.card((width, depth), (), room.floor, tilt=-90)
        b.card((width, depth), (0, 0, room.height), CEILING, tilt=90)
        for z in (-0.3, room.height):
            b.solid((width + 2 * WALL, depth + 2 * WALL, 0.3), (0, 0, z))
    for side in SIDES:
        middle, length = (room.centre[0], width) if side in ('north', 'south') else (room.centre[1], depth)
        direction = 1 if side in ('north', 'west') else -1
        holes = [((o.centre - middle) * direction, o) for o in room.openings if o.side == side]
        b.put(_wall, getattr(room, side)(middle), room, length, sorted(holes, key=lambda hole: hole[0]))


def pierced_wall(b, length, bottom, top, holes, paint):
    """One patch with (x, opening) holes in it, so that its light has no seams."""
    xs = sorted({-length / 2, length / 2, *(x + side * o.width / 2 for x, o in holes for side in (-1, 1))})
    zs = sorted({bottom, top, *(z for _, o in holes for z in (o.bottom, o.top) if bottom < z < top)})
    triangles = []
    for row, z in enumerate(np.convolve(zs, [0.5, 0.5], 'valid')):
        for column, x in enumerate(np.convolve(xs, [0.5, 0.5], 'valid')):
            if not any(abs(x - centre) < o.width / 2 and o.bottom < z < o.top for centre, o in holes):
                low, high = row * len(xs) + column, (row + 1) * len(xs) + column
                triangles += [(low, low + 1, high + 1), (low, high + 1, high)]
    b.add([shapes.flat([(x, z) for z in zs for x in xs], triangles, paint.material.density)], paint)


def _spans(length, holes, z, margin):
    """The (left, right) stretches of a wall that are unbroken at height z."""
    edges = [x + side * (o.width / 2 + margin) for x, o in holes if o.bottom <= z <= o.top for side in (-1, 1)]
    edges = [-length / 2, *edges, length / 2]
    return zip(edges[::2], edges[1::2])


def _moulding(b, length, holes, z, profile, paint):
    for left, right in _spans(length, holes, z, CASING / 2):
        b.surface([[(x, -out, z + up) for x in (left, right)] for out, up in profile], (), paint, creased=True)


def _wall(b, room, length, holes):
    pierced_wall(b, length, 0, room.dado_height, holes, room.dado)
    pierced_wall(b, length, room.dado_height, room.height, holes, room.wall)
    _moulding(b, length, holes, 0, [(0.02, 0), (0.02, 0.12), (0, 0.145)], TRIM)
    _moulding(b, length, holes, room.dado_height, [(0, -0.04), (0.024, -0.012), (0.024, 0.012), (0, 0.02)], TRIM)
    _moulding(b, length, [], room.height, [(0, -0.13), (0.02, -0.125), (0.035, -0.06), (0.1, -0.02), (0.1, 0)], TRIM)
    for left, right in _spans(length, holes, 0, 0):
        b.solid((right - left, WALL, room.height), ((left + right) / 2, WALL / 2))
    for x, opening in holes:
        if opening.kind != 'niche':
            b.put(_doorway if opening.kind == 'door' else window, (x,), opening)


def casing(b, opening, depth):
    """Boards round an opening, which also line it to `depth` into the wall."""
    y, thickness = (depth - 0.032) / 2, depth + 0.032
    for side in (-1, 1):
        b.box((CASING, thickness, opening.top - opening.bottom - 0.01),
              (side * (opening.width / 2 + CASING / 2 - 0.01), y, opening.bottom), TRIM)
    b.box((opening.width + 2 * CASING - 0.02, thickness, 0.11), (0, y, opening.top - 0.01), TRIM)
    # The cap's overhang is bevelled: seen from below, a flat underside is a sliver of shadow too thin to draw whole.
    cap = [(0, 0), (0, 0.04), (-0.055, 0.04), (-0.055, 0.02), (-0.032, 0)]
    b.prism(cap, opening.width + 2 * CASING + 0.03, (0, 0, opening.top + 0.1, 90), TRIM, faceted=True)


def _doorway(b, opening):
    casing(b, opening, WALL / 2)
    b.box((opening.width, WALL / 2 + 0.02, 0.012), (0, WALL / 4 - 0.01), OAK)
    b.card((opening.width + 0.2, opening.top + 0.2), (0, WALL / 2 + 0.002, opening.top / 2), MARKER)
    b.solid((opening.width, WALL, 0.6), (0, WALL / 2, opening.top))


def window(b, opening):
    """A casement with a row of small lights above the transom."""
    width, height = opening.width, opening.top - opening.bottom
    casing(b, opening, WALL)
    b.box((width + 0.24, WALL + 0.09, 0.045), (0, WALL / 2 - 0.045, opening.bottom - 0.035), TRIM, 0.012)
    b.box((width + 0.16, 0.026, 0.07), (0, -0.013, opening.bottom - 0.105), TRIM)
    with b.at(0, 0.14, opening.bottom):
        for z, thickness in ((0, 0.06), (height * 0.72, 0.05), (height - 0.05, 0.05)):
            b.box((width, 0.05, thickness), (0, 0, z), TRIM)
        panes = max(2, round(width / 0.62))
        for x in np.linspace(-width / 2 + 0.025, width / 2 - 0.025, panes + 1):
            b.box((0.05, 0.042, height), (x,), TRIM)
        b.box((width, 0.024, 0.022), (0, 0, height * 0.37), TRIM)


def daylight(b, opening, colour, strength):
    """The sky's light through a window."""
    width, height = opening.width, opening.top - opening.bottom
    b.panel_lamp((0, 0.6, opening.bottom + height * 0.62), (width + 0.4, height + 0.2), colour,
                 strength * width * height, tilt=-80)


def sunbeam(b, opening, sun, length):
    """Dust in the light of a north window. One slanting sheet, because blended pixels are dear."""
    bearing, height = np.radians(sun[:2])
    ray = np.array([np.sin(bearing), -np.cos(bearing), -np.tan(height)]) * length
    edge = np.array([(-opening.width * 0.4, 0, opening.bottom + 0.35), (opening.width * 0.4, 0, opening.top)])
    b.surface([edge, edge + ray], (), SUNBEAM)


def frosted_pane(b, opening, colour):
    b.card((opening.width, opening.top - opening.bottom), (0, 0.15, (opening.top + opening.bottom) / 2), glow(colour))


def curtains(b, opening, colour, hem=0.25):
    """A pair, tied back."""
    top, reach = opening.top + 0.2, opening.width / 2 + 0.3
    b.tube([(-reach - 0.05, -0.12, top), (reach + 0.05, -0.12, top)], 0.014, WALNUT)
    tie = max(1.15, hem + 0.25)
    rows = [(hem, 0.3), (tie - 0.16, 0.25), (tie, 0.17), (tie + 0.22, 0.3), ((tie + top) / 2 + 0.2, 0.44), (top, 0.48)]
    for side in (-1, 1):
        b.ball(0.03, (side * (reach + 0.06), -0.12, top), WALNUT, 6)
        b.surface([[(side * (reach - width * step / 10), -0.135 + 0.032 * (-1) ** step, z)
                    for step in range(11)[::-side]] for z, width in rows], (), thin(colour),
                  shade=lambda points: np.where(points[:, 1] > -0.135, 0.8, 1.0))


def door_leaf(b, paint, pane=None):
    """Hinged at the origin and reaching along -X. `pane` glazes its upper panels."""
    width, height = DOOR_WIDTH - 0.02, DOOR_HEIGHT - 0.02
    with b.at(-DOOR_WIDTH / 2, 0, 0.012):
        b.box((width, 0.046, height), (), paint)
        for turn in (0, 180):
            with b.at(turn=turn):
                for x in (-0.225, 0.225):
                    _raised_panel(b, (0.33, 0.62), (x, -0.023, 0.52), paint)
                    _raised_panel(b, (0.33, 0.9), (x, -0.023, 1.5), paint)
                    if pane:
                        b.card((0.27, 0.84), (x, -0.037, 1.5), pane)
        for side in (-1, 1):
            b.lathe([(0.035, 0.023), (0.012, 0.032), (0.012, 0.055), (0.032, 0.072), (0, 0.092)], (-0.465, 0, 1.0),
                    BRASS, 7, tilt=90 * side)
        b.solid((width, 0.05, height))


def _raised_panel(b, size, place, paint):
    """Its rim is painted darker, since a moving door has no baked shadows."""
    x, z = size[0] / 2, size[1] / 2
    corners = np.array([(-x, 0, -z), (x, 0, -z), (x, 0, z), (-x, 0, z)])
    inner = corners - np.sign(corners) * 0.03 + [0, -0.012, 0]
    for edge, shade in enumerate((0.5, 0.68, 1.1, 0.8)):
        ends = [edge, (edge + 1) % 4]
        b.surface([corners[ends], inner[ends]], place, paint, shade=lambda _, factor=shade: factor)
    b.card((size[0] - 0.06, size[1] - 0.06), np.add(place, (0, -0.012, 0)), paint)


def beams(b, room, positions, paint):
    """North-south beams under the ceiling, at these X."""
    for x in positions:
        b.box((0.14, room.y1 - room.y0, 0.15), (x, room.centre[1], room.height - 0.15), paint)
