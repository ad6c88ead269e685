"""Shades the corners of things that have no lightmap, which would look flat under the probes alone."""
import numpy as np
from mathutils.bvhtree import BVHTree

REACH = 0.16  # Metres.
STRENGTH = 0.75
RAYS = 96


def _directions():
    """Evenly over the sphere."""
    z = np.linspace(-1, 1, RAYS + 2)[1:-1]
    angles = np.arange(RAYS) * np.pi * (3 - 5 ** 0.5)
    return np.stack([np.sqrt(1 - z * z) * np.cos(angles), np.sqrt(1 - z * z) * np.sin(angles), z], axis=-1)


def shade_corners(node):
    """Only a node's own shapes count: any other may be moved or hidden."""
    patches = [patch for patch in node.patches if patch.light_uv is None and not patch.paint.material.unlit]
    if not patches:
        return
    corners = np.concatenate([patch.positions[patch.triangles] for patch in patches]).reshape(-1, 3)
    tree = BVHTree.FromPolygons(corners.tolist(), np.arange(len(corners)).reshape(-1, 3).tolist())
    directions = _directions()
    for patch in patches:
        for colour, position, normal in zip(patch.colours, patch.positions, patch.normals):
            weights = directions @ normal
            hits = [tree.ray_cast(position + normal * 0.003, ray, REACH)[3] for ray in directions[weights > 0]]
            nearness = [0 if distance is None else 1 - distance / REACH for distance in hits]
            colour *= 1 - STRENGTH * np.average(nearness, weights=weights[weights > 0])
