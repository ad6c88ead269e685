"""The face's mesh: skin with openings, eyes behind the lids, lashes, the inside of the mouth, and the blend shapes."""
import numpy as np

import face_paint
from features import (LOWER_LID, MOUTH_HALF_WIDTH, MOUTH_HEIGHT, SKULL, UPPER_LID, angle_at, on_skin, smile, surface,
                      to_model)
from maths import Z, bell, bezier, length, lerp, ramp, unit, vec
from mesh import Mesh, circle, face_normals, grid_triangles
from rig import SIDES, bound_to

LID_STEPS = np.linspace(0, 1, 15)
# The rings of an eye's dish, from its rim to its middle, and how far each goes with a glance. The iris moves whole,
# and the white round it gives way.
EYE_ROWS = np.array([1, 0.85, 0.7, 0.35, 0])
EYE_FOLLOWS = ramp(1, 0.7, EYE_ROWS)
# The point of the upper lid that a flick of lashes grows from, and its tip from there with the eye open and shut.
FLICKS = [(14, (5.2, 3.6), (4.5, -0.2)), (12, (6.4, 3.2), (4.6, -3.4)), (10, (5, 4.4), (3, -3.6))]
LIP_POINTS = 24
ROWS = [-94, -92.8, -89, -84, -77, -69, -60, -51, -42, -33, -23, -12, 0, 12, 25, 40, 56, 74, 94]
COLUMNS = np.radians([0, 10, 20, 29, 38, 47, 56, 66, 78, 95, 125])
NOSE = [(x, h) for h in (-39, -35.5, -32, -28, -24, -17, -9, 2) for x in (-12, -7, -3.3, 0, 3.3, 7, 12)
        if h < -15 or abs(x) in (0, 7)]


def lids(close):
    upper, lower = bezier(UPPER_LID, LID_STEPS), bezier(LOWER_LID, LID_STEPS)
    meeting = lerp(lower, upper, 0.06)
    return lerp(upper, meeting, close), lerp(lower, meeting, close)


def eye_outline(close):
    upper, lower = lids(close)
    return np.concatenate([upper, lower[-2:0:-1]])


def eye_rings(side, close):
    """Loops round an eye, from the opening outwards. The outer ones follow a blink less."""
    outline = eye_outline(0)
    tangent = unit(np.roll(outline, -1, 0) - np.roll(outline, 1, 0))
    outward = vec(-tangent[:, 1], tangent[:, 0])
    travel = eye_outline(close) - outline
    return np.array([outline + outward * offset + travel * follow
                     for offset, follow in ((0, 1), (1.8, 0.93), (3.2, 0.3), (6.5, 0))]) * (side, 1)


def mouth_rings(tall, wide):
    """Loops round the mouth, from the parting of the lips outwards."""
    angle = circle(LIP_POINTS)
    across, up = np.cos(angle), np.sin(angle)
    gap = np.where(up > 0, 3.0 * tall + 1.5 * wide, 11.5 * tall + 3 * wide) * np.sign(up) * abs(up) ** 0.85
    travel = vec(across * (5.5 * wide - 5.4 * tall), gap + across ** 2 * (1.6 * wide - 3.4 * tall))
    rings = []
    for beyond, above, follow in ((0, 0, 1), (1.2, 2.6, 1), (3.5, 7.5, 0.9), (9, 13, 0.42)):
        x = across * (MOUTH_HALF_WIDTH + beyond)
        rings.append(vec(x, smile(across * MOUTH_HALF_WIDTH) + up * above) + travel * follow)
    return np.array(rings)


def delaunay(points):
    """Triangles over scattered 2D points, added one at a time inside a large triangle."""
    count = len(points)
    points = points + np.random.default_rng(1).uniform(-1e-3, 1e-3, points.shape)
    points = np.concatenate([points, [(-9e3, -9e3), (9e3, -9e3), (0, 9e3)]])
    triangles = np.array([[count, count + 1, count + 2]])
    for i in range(count):
        corners = points[triangles] - points[i]
        broken = np.linalg.det(np.dstack([corners, (corners ** 2).sum(-1)])) > 0
        edges = {(t[k], t[(k + 1) % 3]) for t in triangles[broken] for k in range(3)}
        triangles = np.concatenate([triangles[~broken], [(a, b, i) for a, b in sorted(edges) if (b, a) not in edges]])
    return triangles[(triangles < count).all(1)]


def clear_of(points, loop, margin):
    """Whether points lie outside a convex loop by more than a margin."""
    edges = unit(np.roll(loop, -1, 0) - loop)
    outward = vec(edges[:, 1], -edges[:, 0])
    outward *= np.sign(((loop - loop.mean(0)) * outward).sum(-1))[:, None]
    return ((points[:, None] - loop) * outward).sum(-1).max(1) > margin


def to_chart(points):
    """From the front view to (angle, height), which also reaches the sides of the head."""
    return vec(angle_at(points), points[..., 1])


def skin_layout():
    """The charted points between the features, and the triangles over them and the features' loops."""
    openings = [eye_rings(1, 0), eye_rings(-1, 0), mouth_rings(0, 0)]
    grid = vec(np.concatenate([-COLUMNS[:0:-1], COLUMNS]), np.array(ROWS)[:, None]).reshape(-1, 2)
    grid = grid[(abs(grid[:, 0]) > 0.25) | (grid[:, 1] < -43) | (grid[:, 1] > 8)]
    free = np.concatenate([grid, to_chart(np.array(NOSE, float))])
    for rings in openings:
        free = free[clear_of(surface(*free.T)[:, :2], rings[-1], 2.2) | (abs(free[:, 0]) > 1.3)]

    triangles, rims, first = [], [], len(free)
    for rings in openings:
        index = first + np.arange(rings[..., 0].size).reshape(rings.shape[:2])
        triangles.append(grid_triangles(np.hstack([index, index[:, :1]])))
        rims.append(index[-1])
        first += index.size
    chart = np.concatenate([free] + [to_chart(rings).reshape(-1, 2) for rings in openings]) * (62, 1)
    outer = np.concatenate([np.arange(len(free))] + rims)
    between = outer[delaunay(chart[outer])]
    for rim in rims:
        between = between[~np.isin(between, rim).all(1)]
    triangles = np.concatenate(triangles + [between])
    clockwise = face_normals(vec(*chart.T, 0), triangles)[:, 2] < 0
    triangles[clockwise] = triangles[clockwise, ::-1]
    return free, triangles


def skin_normals(chart):
    """Taken from a face with flatter features: the paint models the nose more kindly than the light would."""
    angle, h = chart[:, 0], np.maximum(chart[:, 1], SKULL[0][0] + 0.5)
    across = surface(angle + 0.02, h, 0.35) - surface(angle - 0.02, h, 0.35)
    up = surface(angle, h + 1.5, 0.35) - surface(angle, h - 1.5, 0.35)
    return unit(unit(np.cross(across, up)) + 0.3 * Z)


def eyeball(side):
    """A shallow dish behind the lids. Being set back, the iris seems to follow the viewer."""
    rim = eye_rings(side, 0)[1]
    drawing = lerp(rim.mean(0), rim, EYE_ROWS[:, None, None])
    drawing = np.concatenate([drawing, drawing[:, :1]], 1)
    depth = np.interp(EYE_ROWS, [0, 0.55, 1], [-1.9, -1.7, -0.7])
    return on_skin(drawing, depth[:, None]), face_paint.eye_uv(drawing, side)


def lashes(side, close):
    """The upper lash line, thickening into a wing, and three flicks at its outer end."""
    upper = lids(close)[0]
    tangent = unit(np.gradient(upper, axis=0))
    outward = vec(-tangent[:, 1], tangent[:, 0])
    thickness = np.interp(LID_STEPS, [0, 0.25, 0.6, 0.9, 1], [0.3, 1.7, 2.7, 3.3, 2.2])[:, None] * (1 - 0.25 * close)
    strips = [np.array([on_skin((upper - outward * 0.5) * (side, 1), 0.5),
                        on_skin((upper + outward * thickness) * (side, 1), 1.3)])]
    for step, raised, lowered in FLICKS:
        root = np.array([upper[step - 1] + outward[step - 1] * 1.2, upper[step] + outward[step] * 0.2])
        tip = np.tile(upper[step] + lerp(vec(*raised), vec(*lowered), close), (2, 1))
        strips.append(np.array([on_skin(root * (side, 1), 0.9), on_skin(tip * (side, 1), 2.6)]))
    return [(strip, face_paint.lash_uv(strip)) for strip in strips]


def mouth_inside(tall, wide):
    """A pouch sewn to the lips, and the upper teeth."""
    lips, widest = mouth_rings(tall, wide)[0], mouth_rings(1, 0.5)[0]
    lips, widest = (np.concatenate([loop, loop[:1]]) for loop in (lips, widest))
    centre = np.tile(widest.mean(0), (len(lips), 1))
    pouch = np.array([on_skin(lips), on_skin(lerp(lips, widest, 0.3), -7), on_skin(centre, -13)])
    pouch_uv = face_paint.mouth_uv(np.array([widest, lerp(widest, centre, 0.1), centre]))
    x = np.linspace(-16, 16, 7) * (1 - 0.2 * tall + 0.2 * wide)
    edge = MOUTH_HEIGHT - 1.2 - 0.4 * wide + 2.3 * (x / 14) ** 2
    teeth = on_skin(np.array([vec(x, MOUTH_HEIGHT + 5), vec(x, edge)]), -3)
    return [(pouch, pouch_uv), (teeth, face_paint.teeth_uv(teeth))]


def shape(free, tall=0, wide=0, close=0):
    """The skin's chart and points, and the (points, uvs) grids of all the other parts, for one expression."""
    loops = [eye_rings(1, close), eye_rings(-1, close), mouth_rings(tall, wide)]
    chart = np.concatenate([free] + [to_chart(rings).reshape(-1, 2) for rings in loops])
    skin = surface(*chart.T)
    jaw = ramp(-50, -74, skin[:, 1]) * bell(skin[:, 0], 48) * (5.2 * tall + 1.4 * wide)
    jaw[-4 * LIP_POINTS:] = 0  # The loops of the mouth already carry their share.
    parts = [eyeball(1), eyeball(-1), *lashes(1, close), *lashes(-1, close), *mouth_inside(tall, wide)]
    return chart, skin - vec(0, jaw, 0.25 * jaw), parts


def face():
    free, skin_triangles = skin_layout()

    def positions(**expression):
        _, skin, parts = shape(free, **expression)
        return to_model(np.concatenate([skin] + [points.reshape(-1, 3) for points, _ in parts]))

    rest = positions()
    chart, skin, parts = shape(free)
    triangles, normals, uvs, first = [skin_triangles], [skin_normals(chart)], [face_paint.skin_uv(skin)], len(skin)
    talking = positions(tall=0.7, wide=0.3)
    for points, uv in parts:
        grid = grid_triangles(first + np.arange(uv[..., 0].size).reshape(uv.shape[:2]))
        triangles.append(grid if face_normals(talking, grid)[:, 2].sum() > 0 else grid[:, ::-1])
        normals.append(unit(vec(points[..., 0] / 150, 0.1, 1)).reshape(-1, 3))
        uvs.append(uv.reshape(-1, 2))
        first += len(uvs[-1])
    triangles = np.concatenate(triangles)
    triangles = triangles[length(face_normals(talking, triangles)) > 1e-12]
    morphs = {"MTH O": positions(tall=1), "MTH E": positions(wide=1), "EYE Close": positions(close=1)}
    return Mesh(rest, np.concatenate(normals), np.concatenate(uvs), joint_weights(len(skin), parts, len(rest)), triangles,
                face_paint.texture(), {name: moved - rest for name, moved in morphs.items()})


def joint_weights(skin_count, parts, count):
    """All on the head but for the eyes' dishes, the first two parts."""
    joints = np.tile(bound_to("Head"), (count, 1))
    first = skin_count
    for (points, _), side in zip(parts, SIDES):
        follows = np.repeat(EYE_FOLLOWS, points.shape[1])[:, None]
        joints[first:first + len(follows)] = lerp(bound_to("Head"), bound_to(SIDES[side] + "Eye"), follows)
        first += len(follows)
    return joints
