"""The forms of her body. Outfits are these same forms, let out by some ease and painted.

No skin is modelled under cloth, so none can poke through it.
"""
import numpy as np

from face_paint import SKIN
from maths import Z, bell, lerp, noise, over, ramp, rgb, shade, spline, unit, vec
from mesh import Patch, circle, tube
from rig import (FOREARM, PALM, REST, SIDES, UPPER_ARM, arm_axes, arm_weights, bound_to, chain, leg_weights,
                 neck_weights, skirt_weights, torso_weights)

COLUMNS = 24
WRIST = UPPER_ARM + FOREARM

# Height, half width, reach ahead, reach behind.
TORSO = [
    (0.82, 0.166, 0.082, 0.104), (0.88, 0.166, 0.088, 0.112), (0.95, 0.150, 0.087, 0.100),
    (1.02, 0.121, 0.078, 0.074), (1.07, 0.109, 0.075, 0.065), (1.13, 0.111, 0.082, 0.067),
    (1.18, 0.118, 0.103, 0.073), (1.22, 0.121, 0.113, 0.077), (1.26, 0.122, 0.103, 0.080),
    (1.30, 0.125, 0.082, 0.081), (1.335, 0.128, 0.061, 0.077), (1.359, 0.121, 0.044, 0.069),
    (1.381, 0.086, 0.032, 0.061), (1.398, 0.050, 0.025, 0.053), (1.416, 0.035, 0.021, 0.047),
]
ARMHOLE_ROWS, ARMHOLE_COLUMNS = (-7, -4), (4, 8)
SKIRT = [
    (0.20, 0.255, 0.210, 0.210), (0.50, 0.226, 0.174, 0.178), (0.70, 0.206, 0.144, 0.156),
    (0.87, 0.180, 0.108, 0.126), (0.95, 0.158, 0.095, 0.107), (1.02, 0.126, 0.084, 0.079),
    (1.08, 0.113, 0.081, 0.070),
]
LEG = [
    (0.0, 0.040, 0.150, 0.044), (0.014, 0.042, 0.153, 0.047), (0.036, 0.039, 0.138, 0.046),
    (0.058, 0.034, 0.088, 0.043), (0.085, 0.029, 0.046, 0.037), (0.12, 0.026, 0.030, 0.032),
    (0.17, 0.029, 0.029, 0.035), (0.26, 0.040, 0.036, 0.049), (0.35, 0.049, 0.043, 0.061),
    (0.43, 0.047, 0.045, 0.052), (0.47, 0.047, 0.050, 0.046), (0.51, 0.050, 0.054, 0.047),
    (0.56, 0.055, 0.058, 0.053), (0.66, 0.069, 0.072, 0.072), (0.76, 0.078, 0.080, 0.088),
]
# Distance from the shoulder, radius.
ARM = [(0.075, 0.038), (0.13, 0.036), (0.20, 0.033), (0.24, 0.030), (0.265, 0.029), (0.29, 0.030), (0.33, 0.031),
       (0.40, 0.026), (0.46, 0.0205), (WRIST, 0.019)]
# Distance from the wrist's middle towards the thumb, length, radius.
FINGERS = [(0.024, 0.068, 0.0080), (0.008, 0.075, 0.0082), (-0.008, 0.070, 0.0078), (-0.023, 0.056, 0.0070)]


def section(table, angle, y, ease=0.0, squareness=2.3):
    half_width, ahead, behind = spline(table, y) + ease
    sine, cosine = np.sin(angle), np.cos(angle)
    radius = (abs(sine) ** squareness + abs(cosine) ** squareness) ** (-1 / squareness)
    return vec(half_width * radius * sine, y, (ahead - behind) / 2 + (ahead + behind) / 2 * radius * cosine)


def on_torso(angle, y, ease):
    """Cloth lies on top of the shoulders rather than round them."""
    lift = vec(0, 0.7 * ease * ramp(1.29, 1.38, y), 0)
    return section(TORSO, angle, y, ease * lerp(1, 0.6, ramp(1.33, 1.40, y))) + lift


def torso(paint, bottom, ease=0.0, opening=None):
    """From a height up to the neck, with armholes. `opening(y)` is the half angle left open at the front."""
    y = np.array([bottom] + [row[0] for row in TORSO if row[0] > bottom + 0.01])[:, None]
    angle = np.linspace(0, 2 * np.pi, COLUMNS + 1)
    if opening:
        angle = angle + opening(y) * (np.maximum(1 - angle / 1.2, 0) - np.maximum(1 - angle[::-1] / 1.2, 0))
    points = on_torso(angle, y, ease)
    keep = np.ones((len(y) - 1, COLUMNS), bool)
    (low, high), (first, last) = ARMHOLE_ROWS, ARMHOLE_COLUMNS
    keep[low + 1:high + 1, first:last] = keep[low + 1:high + 1, -last:-first] = False
    return Patch(points, torso_weights(points), paint, closed=False, keep=keep, detail=1.7)


def along_arm(t):
    """How far texels of either arm are from the shoulder."""
    return (vec(abs(t.x), t.y, t.z) - REST["LeftUpperArm"]) @ arm_axes(1)[0]


def arm_rings(rows):
    """Rings round the left arm, in the order of the armhole's points."""
    along, palm = arm_axes(1)
    angle = circle(14) - np.radians(51)
    return np.array([REST["LeftUpperArm"] + along * distance
                     + radius * (palm * np.cos(angle)[:, None] * lerp(1, 0.78, ramp(0.36, WRIST, distance))
                                 - Z * np.sin(angle)[:, None] * 1.06) for distance, radius in rows])


def both_sides(points, weigh, paint, **options):
    return [Patch(points * (side, 1, 1), weigh(points * (side, 1, 1), side), paint, **options) for side in SIDES]


def arms(body, paint, rows=ARM):
    """Arms or sleeves that grow out of a torso's armholes."""
    (low, high), (first, last) = ARMHOLE_ROWS, ARMHOLE_COLUMNS
    grid = body.points
    hole = np.concatenate([grid[low, first:last], grid[low:high, last], grid[high, last:first:-1],
                           grid[high:low:-1, first]])
    rings = arm_rings(rows)
    rounding = vec(0.007, 0.002, 0) * ramp(1.28, 1.36, hole[:, 1:2])
    cap = [lerp(hole, rings[0], part) + rounding for part in (0.28, 0.62)]
    return both_sides(np.concatenate([[hole], cap, rings]), arm_weights, paint)


def sleeve_rows(ease, until):
    return [(distance, radius + ease) for distance, radius in ARM if distance <= until]


def leg_rings(rows):
    """Rings round the left leg, each given as (height, ease)."""
    y, ease = np.array(rows).T[..., None]
    return section(LEG, circle(16) - np.pi / 4, y, ease, 2.15) + vec(0.08 + 0.004 * ramp(0.6, 0.76, y), 0, 0)


def leg_rows(top, bottom, ease=0.0):
    return [(row[0], ease) for row in LEG[::-1] if bottom <= row[0] <= top]


def legs(paint, rows, body=None):
    """Legs down through `rows`, closed by a sole if they reach the floor. They fork from `body` if there is one."""
    rings = leg_rings(rows)
    if body:
        crotch = [(0, 0.79, -0.055), (0, 0.78, -0.005), (0, 0.79, 0.045)]
        rings = np.concatenate([[np.concatenate([body.points[0, :COLUMNS // 2 + 1], crotch])], rings])
    if rows[-1][0] == 0:
        rings = np.concatenate([rings, [np.tile(rings[-1].mean(0), (16, 1))]])
    return both_sides(rings, leg_weights, paint)


def pleats(u):
    """From -1 in a fold of a skirt to 1 on a ridge."""
    return np.cos(u * 2 * np.pi * 12 + 0.9 * np.sin(u * 2 * np.pi * 3))


def skirt(paint, top, hem, ease=0.0, folds=0.009):
    heights = [y for y in (1.02, 0.95, 0.87, 0.79, 0.70, 0.56, 0.48, 0.39) if hem + 0.03 < y < top]
    y, angle = np.array([top] + heights + [hem])[:, None], circle(48)
    points = section(SKIRT, angle, y, ease + folds * pleats(angle / (2 * np.pi)) * ramp(1.0, 0.4, y), 2.15)
    return Patch(points, skirt_weights(points), paint)


def band(paint, rows):
    """A belt, hem or collar round the torso, through rows of (height, ease)."""
    points = np.array([on_torso(circle(COLUMNS), y, ease) for y, ease in rows])
    return Patch(points, torso_weights(points), paint, detail=1.5)


def neck():
    y = np.array([1.40, 1.418, 1.44, 1.47, 1.53])[:, None]
    table = [(1.40, 0.037, 0.022, 0.049), (1.44, 0.032, 0.022, 0.044), (1.53, 0.038, 0.034, 0.046)]
    points = section(table, circle(COLUMNS), y)

    def paint(t):
        return shade(SKIN, 0.55 * ramp(1.42, 1.452, t.y - 9 * t.x ** 2))

    return Patch(points, neck_weights(points), paint)


def hand(side, nail_colour):
    name, (along, palm) = SIDES[side], arm_axes(side)
    wrist = REST[name + "Hand"]

    def paint_finger(t):
        colour = over(SKIN, rgb("f2b09e"), 0.5 * t.v)
        return over(colour, nail_colour, ramp(0.58, 0.64, t.v) * ramp(0.18, 0.14, abs(t.u - 0.5)))

    def digit(path, radius, joints, back):
        path = spline(np.column_stack([[0, 0.5, 1], path]), np.array([0, 0.3, 0.55, 0.8, 0.95, 1])).T
        points = tube(path, radius * np.array([1.15, 1.05, 0.97, 0.88, 0.68, 0]), 6, -back)
        weights = chain(name + "Hand", *((name + joint, np.array(amount)[:, None]) for joint, amount in joints))
        return Patch(points, weights, paint_finger, detail=1.5)

    rings = [arm_rings([ARM[-1]])[0] * (side, 1, 1)]
    angle = circle(14)[:, None] - np.radians(51)
    for distance, half_width, half_depth in ((0.022, 0.028, 0.015), (0.05, 0.034, 0.013), (0.08, 0.034, 0.0105),
                                             (0.09, 0.028, 0.002)):
        rings.append(wrist + along * distance + palm * np.cos(angle) * half_depth - Z * np.sin(angle) * half_width)
    rings = np.array(rings)
    patches = [Patch(rings, arm_weights(rings, side), lambda t: SKIN)]
    for offset, reach, radius in FINGERS:
        root = wrist + along * (PALM - 0.012) + Z * offset * 0.95
        step = (along + Z * offset * 2.2) * (reach + 0.012) / 2
        patches.append(digit([root, root + step, root + 2 * step + palm * 0.003], radius,
                             [("Fingers", [0, 0.9, 1, 1, 1, 1]), ("FingerTips", [0, 0, 0.5, 1, 1, 1])], -palm))
    root = REST[name + "Thumb"] - along * 0.006 - Z * 0.004
    thumb = [root, root + along * 0.032 + Z * 0.026 + palm * 0.010, root + along * 0.07 + Z * 0.036 + palm * 0.016]
    girth = 0.0095 * np.array([1.3, 1.25, 1.05, 1, 1, 1])
    return patches + [digit(thumb, girth, [("Thumb", [0, 0.7, 1, 1, 1, 1])], Z)]


def spoon():
    """The wooden spoon in her right fist. Its joint is shrunk to nothing unless she is cooking."""
    reach, radii = np.array([(-0.06, 0), (-0.056, 0.007), (0.17, 0.006), (0.2, 0.02), (0.235, 0.02), (0.25, 0)]).T
    along, palm = arm_axes(-1)
    points = tube(REST["Spoon"] + unit(0.4 * along - Z) * reach[:, None], radii, 6, palm, 0.6)
    return Patch(points, bound_to("Spoon"), lambda t: shade(rgb("cf9f62"), 0.2 + 0.2 * noise(t.u * 12)), detail=0.4)


def body(nail_colour):
    """What shows in every outfit."""
    return [neck(), *hand(1, nail_colour), *hand(-1, nail_colour), spoon()]


def bare_skin(t):
    """Skin anywhere below the neck, with collarbones and warmer shoulders and knees."""
    out = abs(t.x)
    collarbone = bell(t.y - 1.366 - 0.08 * out, 0.005) * bell(out - 0.055, 0.04) * (t.z > 0)
    warmth = bell(out - 0.17, 0.04) * bell(t.y - 1.35, 0.04) + bell(t.y - 0.49, 0.04) * ramp(0, 0.05, t.z)
    return over(shade(SKIN, 0.2 * collarbone), rgb("f3ae9b"), 0.3 * warmth)
