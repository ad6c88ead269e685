"""The few shapes everything is made of.

A shape is a list of patches, and a patch is one rectangle of the lightmap. Laying the rectangles out here, where the
shape is known, gives even the thinnest bevel a texel of its own, which no automatic unwrap does.
"""
from dataclasses import dataclass

import numpy as np

EDGE_HIGHLIGHT = 1.22  # The shader has no specular, so bevels are painted lighter.
CREASE_COSINE = 0.55


@dataclass
class Patch:
    positions: np.ndarray
    normals: np.ndarray
    triangles: np.ndarray
    uv: np.ndarray  # Metres across the surface.
    chart: np.ndarray  # Lightmap texels from the rectangle's corner.
    shade: np.ndarray = 1.0  # Multiplies the paint, vertex by vertex.
    wraps: bool = False  # The rectangle's left and right edges meet.
    paint: object = None
    colours: np.ndarray = None
    hidden: bool = False  # Casts shadows, but is neither lit nor exported.
    light_uv: np.ndarray = None

    @property
    def size(self):
        return tuple(int(round(extent)) for extent in self.chart.max(axis=0))


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _texels(metres, density):
    return max(2, round(metres * density))


def _fan(*corners):
    return [(corners[0], a, b) for a, b in zip(corners[1:], corners[2:])]


def flat(points, triangles, density):
    """Triangles in the XZ plane that face -Y, from (x, z) points."""
    points = np.array(points, float)
    extent = np.ptp(points, axis=0)
    chart = (points - points.min(axis=0)) / extent * [_texels(side, density) for side in extent]
    return Patch(np.insert(points, 1, 0, axis=1), np.tile([0.0, -1, 0], (len(points), 1)), np.array(triangles),
                 points, chart)


def _box_face(normal, across, half, bevel, density):
    """The top owns the bevels round it, and the front and back own the upright ones."""
    up = np.cross(normal, across)
    depth, width, height = (abs(axis) @ half for axis in (normal, across, up))
    is_top, is_side = normal[2] > 0, normal[2] == 0
    right = width - (bevel if is_top or is_side else 0)
    low, high = -height + (bevel if is_top else 0), height - (bevel if is_top or is_side else 0)
    columns, rows = _texels(2 * width, density), _texels(2 * height, density)
    corners = [(-right, low, 0, 0), (right, low, columns, 0), (right, high, columns, rows), (-right, high, 0, rows)]
    vertices = [(u, v, depth, s, t, *normal) for u, v, s, t in corners]
    triangles = _fan(0, 1, 2, 3)
    outwards = [(0, -1), (1, 0), (0, 1), (-1, 0)]
    for edge in (range(4) if is_top else (1, 3) if normal[1] else ()) if bevel else ():
        du, dv = outwards[edge]
        ends = edge, (edge + 1) % 4
        for u, v, s, t in (corners[end] for end in ends):
            vertices.append((u + du * bevel, v + dv * bevel, depth - bevel, s + du, t + dv, *(across * du + up * dv)))
        triangles += _fan(ends[0], len(vertices) - 2, len(vertices) - 1, ends[1])
        if is_top:
            triangles.append((ends[1], len(vertices) - 1, 4 + 2 * ends[1]))
    data = np.array(vertices, float)
    shade = np.where(np.arange(len(data)) < 4, 1.0, EDGE_HIGHLIGHT)
    return Patch(data[:, :3] @ np.array([across, up, normal]) + [0, 0, half[2]], data[:, 5:], np.array(triangles),
                 data[:, :2], data[:, 3:5] - data[:, 3:5].min(axis=0), shade)


def box(size, bevel, density):
    """A box standing on the origin. Its front comes first."""
    x, y, z = np.eye(3)
    half = np.array(size) / 2
    bevel = min(bevel, half.min() * 0.9)
    return [_box_face(normal, across, half, bevel, density)
            for normal, across in ((-y, x), (y, -x), (x, y), (-x, -y), (z, x), (-z, x))]


def _spacing(lengths, density):
    steps = np.concatenate([[0], np.cumsum(np.maximum(lengths * density, 0.8))])
    return steps / steps[-1] * max(2, round(steps[-1]))


def _tangents(points, axis, creased):
    """Directions along one axis of a grid, with the lines at creases doubled so that each side keeps its own."""
    points = np.moveaxis(points, axis, 0)
    steps = unit(np.diff(points, axis=0))
    closed = np.allclose(points[0], points[-1])
    before = np.concatenate([steps[-1:] if closed else steps[:1], steps])
    after = np.concatenate([steps, steps[:1] if closed else steps[-1:]])
    lines, tangents = [], []
    for index, (a, b) in enumerate(zip(before, after)):
        sides = (a, b) if creased and (a * b).sum(axis=-1).mean() < CREASE_COSINE else (a + b,)
        lines += [index] * len(sides)
        tangents += sides
    return lines, np.moveaxis(np.array(tangents), 0, axis)


def grid(points, density, creased=False):
    """A smooth surface through points[row][column]; seen from its front, columns run right and rows up."""
    points = np.array(points, float)
    widths = np.linalg.norm(np.diff(points, axis=1), axis=2).max(axis=0)
    heights = np.linalg.norm(np.diff(points, axis=0), axis=2).max(axis=1)
    rows, upwards = _tangents(points, 0, creased)
    across = _tangents(points, 1, False)[1]
    for pole, neighbour in ((0, 1), (-1, -2)):
        if np.allclose(points[pole], points[pole, 0]):
            across[pole] = across[neighbour]
    normals = unit(np.cross(across[rows], upwards)).reshape(-1, 3)
    positions = points[rows].reshape(-1, 3)

    def coordinates(us, vs):
        return np.stack(np.meshgrid(us, vs[rows]), axis=-1).reshape(-1, 2)

    index = np.arange(len(positions)).reshape(len(rows), -1)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
    corners = positions[triangles]
    areas = np.linalg.norm(np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]), axis=1)
    return Patch(positions, normals, triangles[areas > 1e-10],
                 coordinates(np.append(0, np.cumsum(widths)), np.append(0, np.cumsum(heights))),
                 coordinates(_spacing(widths, density), _spacing(heights, density)),
                 wraps=np.allclose(points[:, 0], points[:, -1]))


def circle(sides):
    """Unit (x, y) points counter-clockwise from the back, where a seam shows least; the first is repeated."""
    angles = np.linspace(0, 2 * np.pi, sides + 1) + np.pi / 2
    return np.stack([np.cos(angles), np.sin(angles)], axis=-1)


def rounded_rectangle(width, depth, radius, steps):
    """(x, y) points counter-clockwise, `steps` segments to a corner; the first is repeated."""
    points = []
    for quarter, (sx, sy) in enumerate(((-1, 1), (-1, -1), (1, -1), (1, 1))):
        for angle in (quarter + 1 + np.linspace(0, 1, steps + 1)) * np.pi / 2:
            points.append((sx * (width / 2 - radius) + radius * np.cos(angle),
                           sy * (depth / 2 - radius) + radius * np.sin(angle)))
    return np.array(points + points[:1])


def tube_rings(path, radii, sides):
    """Rings round a path, each turned as little as possible from the one before."""
    path = np.array(path, float)
    directions = unit(_tangents(path[:, None], 0, False)[1][:, 0])
    side = np.eye(3)[np.abs(directions).max(axis=0).argmin()]
    rings = []
    for point, direction, radius in zip(path, directions, np.broadcast_to(radii, len(path))):
        side = unit(side - direction * (side @ direction))
        rings.append(point + radius * circle(sides) @ np.array([side, np.cross(direction, side)]))
    return rings


def curve(points, rounds=1):
    """Rounds a path's corners off by cutting them."""
    points = np.array(points, float)
    for _ in range(rounds):
        cuts = np.stack([0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], axis=1)
        points = np.concatenate([points[:1], cuts.reshape(-1, points.shape[1])[1:-1], points[-1:]])
    return points
