"""The builder that place scripts draw with. Blender's axes: X east, Y north, Z up; metres and degrees."""
import random
from contextlib import contextmanager
from dataclasses import dataclass, field

import numpy as np
from mathutils import Euler, Matrix, Vector, geometry

from paint.materials import MARKER, linear
from pipeline import shapes

SMALLEST_TARGET = 0.28  # Metres; anything smaller is hard to hit with a finger.


@dataclass
class Node:
    name: str
    matrix: np.ndarray  # In the model's space, as are the patches.
    extras: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    patches: list = field(default_factory=list)
    collider_size: tuple = None
    moves: bool = False  # Left out of the bake; the game lights it from the probes.

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


@dataclass
class Lamp:
    """A light that is baked. It shines along its local -Z."""
    kind: str
    matrix: np.ndarray
    colour: tuple
    power: float
    size: tuple


@dataclass
class Stage:
    """What is baked together into one lightmap: usually a room, with its doors shut."""
    node: Node
    ambient: np.ndarray
    lamps: list = field(default_factory=list)
    probes: list = field(default_factory=list)


def pose(x=0.0, y=0.0, z=0.0, turn=0.0, tilt=0.0, roll=0.0, scale=1.0):
    """`turn` is about Z, `tilt` about X and `roll` about Y."""
    rotation = Euler(np.radians([tilt, roll, turn]), 'YXZ')
    return np.array(Matrix.LocRotScale((x, y, z), rotation, np.broadcast_to(scale, 3).tolist()))


def transformed(matrix, points):
    return np.asarray(points) @ matrix[:3, :3].T + matrix[:3, 3]


def _game_box(low, high):
    return [round(corner[axis], 3) for corner in (low, high) for axis in (0, 2, 1)]


class Builder:
    """Collects a model. Shapes take a place, (x, y, z) or (x, y, z, turn), and the keywords of `pose`."""

    def __init__(self, name, aged=False, first=False):
        self.name = name
        self.aged = aged  # Colours fade and textures stain.
        # A place that a player sees first, the hut in a new game or the menu: its first picture waits for the driver to
        # compile every shader that it uses.
        self.first = first
        self.root = self._node = Node(name, np.eye(4))
        self.stages = []
        self.clips = {}  # Name: [(node, times, matrices)].
        self.random = random.Random(1)
        self._frame = np.eye(4)
        self._colliders = 0
        self._numbers = {}
        self._detail = 1.0

    @contextmanager
    def at(self, *place, **turns):
        outer = self._frame
        self._frame = outer @ pose(*place, **turns)
        yield
        self._frame = outer

    def put(self, part, place, *args, **options):
        with self.at(*place):
            part(self, *args, **options)

    # Nodes

    def point(self, name, place=(), extras=None, **turns):
        node = Node(name, self._frame @ pose(*place, **turns), extras or {}, moves=self._node.moves)
        self._node.children.append(node)
        return node

    def numbered(self, name):
        """`name` with a number that makes it unique, for a part that is used more than once."""
        self._numbers[name] = self._numbers.get(name, 0) + 1
        return f'{name}{self._numbers[name]}'

    @contextmanager
    def group(self, name, place=(), moves=False):
        outer, self._node = self._node, self.point(name, place)
        self._node.moves |= moves
        with self.at(*place):
            yield self._node
        self._node = outer

    def animate(self, clip, times, places):
        """Moves the group being built through `places`, each the keywords of `pose` from where it stands, at `times` in
        seconds. The game loops a clip, so the last place should be the first."""
        node = self._node
        if not node.moves:
            raise ValueError(f'{node.name} is animated, so make it with group(..., moves=True)')
        track = (node, np.asarray(times, float), [node.matrix @ pose(**place) for place in places])
        self.clips.setdefault(clip, []).append(track)

    @contextmanager
    def usable(self, name, place, hint=(0, 0, 0.14), collider=None, height=None):
        """Something to click: centred on what is drawn inside, with a collider and a hint `hint` from its top. What
        carries taller things, such as a stove with a pot on it, gives the `height` of its collider over `place`, so
        that the collider's top is its own, and those things bring solids of their own where they are to be clicked."""
        with self.group(name, place) as node:
            yield
            points = np.concatenate([patch.positions for part in node.walk() for patch in part.patches])
            points = transformed(np.linalg.inv(self._frame), points)
            low, high = points.min(axis=0), points.max(axis=0)
            centre, size = (low + high) / 2, np.maximum(high - low + 0.06, SMALLEST_TARGET)
            node.matrix = self._frame @ pose(*centre)
            # A small thing's box reaches down into what it lies on, not up, so that no undrawn top rises above it.
            top = high[2] + 0.03 if height is None else height
            self.solid(size, centre - [0, 0, centre[2] - top + size[2]], collider or name + 'Collider')
            self.point(name + 'Hint', np.add((centre[0], centre[1], high[2]), hint))

    def solid(self, size, place=(), name=None, layer=None):
        """A box collider standing on `place`, on the game's `layer` if one is given."""
        self._colliders += 1
        extras = {'collider': 'box'} | ({'layer': layer} if layer else {})
        with self.at(*place):
            node = self.point(name or f'Collider{self._colliders}', (0, 0, size[2] / 2), extras)
        node.collider_size = tuple(size)

    @contextmanager
    def stage(self, name, ambient, bounds=None, detail=1.0):
        """A part with its own lightmap, as fine as `detail` says. With `bounds` it is a room that the game can cull."""
        self.random.seed(name)
        self._detail = detail
        with self.group(name) as node:
            if bounds:
                node.extras['room'] = _game_box(*bounds)
            self.stages.append(Stage(node, np.array(ambient)))
            yield

    @contextmanager
    def room(self, name, low, high):
        """A group that the game draws only while the eye is in the box from `low` to `high` or sees into it through a
        portal. Unlike a stage with bounds, it has no lightmap of its own: what it holds is baked with its stages."""
        with self.group(name) as node:
            node.extras['room'] = _game_box(low, high)
            yield node

    def portal(self, name, low, high):
        self.point(name, (np.add(low, high) / 2), {'portal': _game_box(low, high)})

    # Light

    def lamp(self, place, colour, power, radius=0.06):
        self._lamp('POINT', pose(*place), colour, power, (radius,))

    def panel_lamp(self, place, size, colour, power, **turns):
        self._lamp('AREA', pose(*place, **turns), colour, power, size)

    def sun(self, bearing, height, colour, power, spread=1.6):
        """`bearing` is where the sun stands, counter-clockwise from north."""
        self._lamp('SUN', pose(turn=bearing, tilt=height - 90), colour, power, (spread,))

    def _lamp(self, kind, matrix, colour, power, size):
        self.stages[-1].lamps.append(Lamp(kind, self._frame @ matrix, tuple(linear(colour)), power, size))

    def live_lamp(self, name, place, colour, intensity, reach):
        """A light that the game computes, so that it can flicker."""
        self.point(name, place, {'light': [*linear(colour).round(3).tolist(), intensity, reach]})

    def probe(self, x, y, z=1.35):
        """Measures the light on the six sides of a small cube that only the bake sees."""
        stage = self.stages[-1]
        node = self.point(f'{stage.node.name}Probe{len(stage.probes) + 1}', (x, y, z))
        south, north, east, west, up, down = shapes.box((0.02, 0.02, 0.02), 0, 250)
        sides = [east, west, up, down, north, south]
        with self.at(x, y, z):
            self.add(sides, MARKER)
        stage.probes.append((node, sides))

    # Shapes

    def _density(self, paint):
        return paint.material.density * self._detail

    def add(self, patches, paint):
        for patch in patches:
            patch.paint = paint
            patch.uv = paint.texture_coordinates(patch.uv, self.random)
            patch.positions = transformed(self._frame, patch.positions)
            patch.normals = shapes.unit(patch.normals @ np.linalg.inv(self._frame[:3, :3]))
            patch.colours = paint.vertex_colours(patch.normals, patch.shade, self.aged)
            self._node.patches.append(patch)

    def box(self, size, place, paint, bevel=0.0, front=None, **turns):
        """A box standing on `place`."""
        faces = shapes.box(size, bevel, self._density(paint))
        with self.at(*place, **turns):
            self.add(faces[:1], front or paint)
            self.add(faces[1:], paint)

    def polygon(self, outline, place, paint, **turns):
        """An upright face towards -Y, from counter-clockwise (x, z) points."""
        points = np.array(outline, float)
        triangles = np.array(geometry.tessellate_polygon([[Vector((x, z, 0)) for x, z in points]]))
        a, b, c = (points[triangles[:, corner]] for corner in range(3))
        triangles = np.where(np.cross(b - a, c - a)[:, None] > 0, triangles, triangles[:, ::-1])
        with self.at(*place, **turns):
            self.add([shapes.flat(points, triangles, self._density(paint))], paint)

    def card(self, size, place, paint, **turns):
        """An upright rectangle towards -Y, centred on `place`; a tilt of -90 lays it flat."""
        x, z = size[0] / 2, size[1] / 2
        self.polygon([(-x, -z), (x, -z), (x, z), (-x, z)], place, paint, **turns)

    def disc(self, radius, place, paint, sides=16, **turns):
        self.polygon(shapes.circle(sides)[:-1] * radius, place, paint, **turns)

    def prism(self, outline, depth, place, paint, faceted=False, **turns):
        """A counter-clockwise (x, z) outline, `depth` thick about y = 0. A `faceted` prism's sides are patches of
        their own, which keeps the light of each off the next in the lightmap."""
        with self.at(*place, **turns):
            self.polygon(outline, (0, -depth / 2), paint)
            self.polygon([(-x, z) for x, z in outline[::-1]], (0, depth / 2, 0, 180), paint)
            rim = [[(x, -depth / 2, z), (x, depth / 2, z)] for x, z in [*outline, outline[0]]]
            for side in zip(rim, rim[1:]) if faceted else [rim]:
                self.surface(side, (), paint, creased=True)

    def surface(self, points, place, paint, creased=False, shade=None, **turns):
        """See shapes.grid. `shade` maps the vertices' positions to factors for the paint."""
        patch = shapes.grid(points, self._density(paint), creased)
        if shade:
            patch.shade = shade(patch.positions)
        with self.at(*place, **turns):
            self.add([patch], paint)

    def lathe(self, profile, place, paint, sides=10, **options):
        """Spins (radius, z) points about Z: up the outside, then inwards and down the inside."""
        rings = [np.insert(shapes.circle(sides) * radius, 2, z, axis=1) for radius, z in profile]
        self.surface(rings, place, paint, creased=True, **options)

    def cylinder(self, radius, height, place, paint, sides=10, **turns):
        self.lathe([(radius, 0), (radius, height), (0, height)], place, paint, sides, **turns)

    def ball(self, radius, place, paint, sides=8, **options):
        angles = np.linspace(0, np.pi, sides // 2 + 1)
        profile = np.stack([np.sin(angles), -np.cos(angles)], axis=-1) * radius
        self.lathe(profile, place, paint, sides, **options)

    def tube(self, path, radius, paint, sides=5):
        self.surface(shapes.tube_rings(path, radius, sides), (), paint)

    def loft(self, size, radius, profile, place, paint, steps=2, **turns):
        """A lathe with a rounded rectangle for a section, from (inset, z) points. An inset of None closes it."""
        rings = []
        for inset, z in profile:
            width, depth = np.subtract(size, 2 * (inset or 0))
            corner = min(max(radius - (inset or 0), radius * 0.4), width * 0.48, depth * 0.48)
            section = shapes.rounded_rectangle(width, depth, corner, steps)
            rings.append(np.insert(section * (inset is not None), 2, z, axis=1))
        if profile[-1][0] is None:  # Flat, because the light on a fan of long triangles shows as a star.
            rings.pop()
            with self.at(*place, **turns):
                self.polygon(rings[-1][:-1, :2], (0, 0, profile[-2][1]), paint, tilt=-90)
        self.surface(rings, place, paint, creased=True, **turns)

    def cushion(self, size, place, paint, radius=0.05, **turns):
        """A soft box standing on `place`."""
        height = size[2]
        radius = min(radius, min(size[:2]) * 0.3)
        r = min(radius, height * 0.45)
        profile = [(r * 0.7, 0), (0, r * 0.8), (0, height - r), (r * 0.35, height - r * 0.35),
                   (r * 1.3, height), (None, height)]
        self.loft(size[:2], radius * 1.3, profile, place, paint, **turns)
