"""The soft dark patch under her feet, which keeps her standing on the floor rather than pasted over it."""
import numpy as np

from maths import ramp, vec

RADIUS = 0.55  # Metres; her skirt's hem is 0.25 from her middle.
HEIGHT = 0.03  # Above her feet: rugs lie higher, and the walking surface follows the floor only roughly.
DARKNESS = 0.6  # Of the floor, under her and round her feet.
RINGS, SEGMENTS = 6, 28


def contact_shadow():
    """Returns positions, colours (black, with the shadow's strength as alpha) and triangles of a disc."""
    radii = np.linspace(0, RADIUS, RINGS + 1)[1:]
    angles = 2 * np.pi * np.arange(SEGMENTS) / SEGMENTS
    ring_points = vec(np.outer(radii, np.sin(angles)), HEIGHT, np.outer(radii, np.cos(angles))).reshape(-1, 3)
    positions = np.vstack([vec(0, HEIGHT, 0), ring_points])
    # Fades to nothing at the rim, so that no edge shows.
    strength = DARKNESS * (1 - ramp(0.3 * RADIUS, RADIUS, np.linalg.norm(positions[:, [0, 2]], axis=1)))
    colours = np.column_stack([np.zeros((len(positions), 3)), strength])

    triangles = []
    for segment in range(SEGMENTS):
        following = (segment + 1) % SEGMENTS
        triangles.append((0, 1 + following, 1 + segment))
        for ring in range(RINGS - 1):
            inner, outer = 1 + ring * SEGMENTS, 1 + (ring + 1) * SEGMENTS
            triangles.append((inner + segment, inner + following, outer + following))
            triangles.append((inner + segment, outer + following, outer + segment))
    return positions, colours, np.array(triangles)
