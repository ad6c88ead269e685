"""Patches (grids of points that paint themselves) and their assembly into one textured mesh."""
from dataclasses import dataclass, field
from types import SimpleNamespace

import numpy as np

from maths import frame, length, lerp, unit, vec

GUTTER = 4  # Texels round every island, so that the first mip levels do not bleed.


@dataclass
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    weights: np.ndarray  # One column per joint.
    triangles: np.ndarray
    texture: np.ndarray  # sRGB in 0..1.
    morphs: dict = field(default_factory=dict)


@dataclass
class Patch:
    """Rows of points. `paint` receives texels with x, y, z, u (along a row) and v (across rows) and returns sRGB."""
    points: np.ndarray
    weights: np.ndarray
    paint: callable
    closed: bool = True  # Every row is a ring.
    keep: np.ndarray = None  # Which quads exist.
    facing: np.ndarray = None  # Roughly where the outside is; by default away from the middle of each row.
    soften: float = 0  # How far the normals lean to `facing`.
    detail: float = 1  # Relative texel density.

    def __post_init__(self):
        if self.facing is None:
            self.facing = self.points - self.points.mean(1, keepdims=True)
        self.facing = np.broadcast_to(self.facing, self.points.shape)
        self.weights = np.broadcast_to(self.weights, self.points.shape[:2] + self.weights.shape[-1:])
        if self.closed:
            self.points, self.weights, self.facing = (
                np.concatenate([a, a[:, :1]], 1) for a in (self.points, self.weights, self.facing))

    def triangles(self):
        index = np.arange(self.points[..., 0].size).reshape(self.points.shape[:2])
        triangles = grid_triangles(index, self.keep)
        normals = face_normals(self.points.reshape(-1, 3), triangles)
        if (normals * self.facing.reshape(-1, 3)[triangles].sum(1)).sum() < 0:
            triangles = triangles[:, ::-1]
        return triangles[length(normals) > 1e-10]

    def distances(self):
        """Metres along the surface to each row and to each column."""
        down = length(np.diff(self.points, axis=0)).mean(1)
        across = length(np.diff(self.points, axis=1)).mean(0)
        return [np.concatenate([[0], np.cumsum(steps + 1e-6)]) for steps in (down, across)]


def grid_triangles(index, keep=None):
    quads = np.stack([index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]], -1)
    quads = quads.reshape(-1, 4) if keep is None else quads[keep]
    return np.concatenate([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]])


def face_normals(positions, triangles):
    a, b, c = positions[triangles.T]
    return np.cross(b - a, c - a)


def circle(count):
    return np.arange(count) * 2 * np.pi / count


def tube(path, radii, sides, towards, flatten=1.0):
    """Rings round a path; `flatten` scales them in the direction `towards`."""
    path = np.asarray(path, float)
    basis = frame(np.gradient(path, axis=0), towards)
    angle = circle(sides)
    ring = vec(0, np.cos(angle) * flatten, np.sin(angle))
    return path[:, None] + np.einsum("rij,cj->rci", basis, ring) * np.reshape(radii, (-1, 1, 1))


def welded_normals(positions, triangles):
    """Smooth normals, shared by points that coincide, so that seams between patches do not show."""
    _, group = np.unique(np.round(positions * 2e4).astype(int), axis=0, return_inverse=True)
    group = group.ravel()
    sums = np.zeros_like(positions)
    normals = face_normals(positions, triangles)
    for corner in triangles.T:
        np.add.at(sums, group[corner], normals / np.sqrt(length(normals))[:, None])
    return unit(sums[group])


def pack(extents, size):
    """Shelves islands as densely as they fit; returns (top, left, height, width) of each, gutters included."""
    density = size / np.sqrt(extents.prod(1).sum())
    while True:
        boxes = np.maximum(extents * density, 4).astype(int) + 2 * GUTTER
        places, top, left, shelf = {}, 0, 0, 0
        for i in np.argsort(-boxes[:, 0], kind="stable"):
            if left + boxes[i, 1] > size:
                top, left, shelf = top + shelf, 0, 0
            places[i] = (top, left, *boxes[i])
            left, shelf = left + boxes[i, 1], max(shelf, boxes[i, 0])
        if top + shelf <= size and boxes.max() <= size:
            return [places[i] for i in range(len(boxes))]
        density *= 0.98


def paint_island(patch, height, width):
    points, fractions = patch.points, []
    for axis, (distance, count) in enumerate(zip(patch.distances(), (height, width))):
        at = np.interp((np.arange(count) + 0.5) / count, distance / distance[-1], np.arange(len(distance)))
        i = at.astype(int)
        blend = (at - i).reshape((-1, 1, 1) if axis == 0 else (-1, 1))
        points = lerp(points.take(i, axis), points.take(i + 1, axis), blend)
        fractions.append(at / (len(distance) - 1))
    u, v = np.meshgrid(fractions[1], fractions[0])
    texels = SimpleNamespace(x=points[..., 0], y=points[..., 1], z=points[..., 2], u=u, v=v)
    return np.broadcast_to(patch.paint(texels), points.shape)


def assemble(patches, texture_size):
    """Joins patches into one mesh with one texture, which costs one draw call."""
    extents = np.array([[distance[-1] * patch.detail for distance in patch.distances()] for patch in patches])
    texture = np.zeros((texture_size, texture_size, 3))
    painted = np.zeros(texture.shape[:2], bool)
    uvs, triangles, first = [], [], 0
    for patch, (top, left, height, width) in zip(patches, pack(extents, texture_size)):
        inner_height, inner_width = height - 2 * GUTTER, width - 2 * GUTTER
        island = np.s_[top:top + height, left:left + width]
        texture[island] = np.pad(paint_island(patch, inner_height, inner_width), [(GUTTER,)] * 2 + [(0,)], "edge")
        painted[island] = True
        down, across = (distance / distance[-1] for distance in patch.distances())
        uvs.append(vec(left + GUTTER + across * inner_width, top + GUTTER + down[:, None] * inner_height))
        triangles.append(patch.triangles() + first)
        first += len(down) * len(across)
    texture[~painted] = texture[painted].mean(0)

    def join(grids):
        return np.concatenate([grid.reshape(-1, grid.shape[-1]) for grid in grids])

    positions, triangles = join(p.points for p in patches), np.concatenate(triangles)
    soften = join(np.full_like(p.points, p.soften) for p in patches)
    normals = unit(lerp(welded_normals(positions, triangles), unit(join(p.facing for p in patches)), soften))
    used, triangles = np.unique(triangles, return_inverse=True)
    return Mesh(positions[used], normals[used], join(uvs)[used] / texture_size,
                join(p.weights for p in patches)[used], triangles.reshape(-1, 3), texture)
