"""Her copper bob and the hats over it.

Everything lies on one envelope round the head, addressed by azimuth (degrees from ahead, towards her left) and drop
(0 at the crown, 90 at the brows, 180 at the chin).
"""
import numpy as np

from features import HEAD_SCALE, to_model
from maths import bell, lerp, noise, over, ramp, rgb, shade, spline, unit, vec
from mesh import Patch, circle, tube
from rig import bound_to, chain

DARK, COPPER, SHEEN = rgb("70301c"), rgb("b65831"), rgb("f0a266")

HAT_SIDES = 32

# Drop, radius as a part of the head's, height above the eyes in millimetres.
ENVELOPE = [(drop, np.sin(np.radians(drop)), 20 + 92 * np.cos(np.radians(drop))) for drop in range(0, 91, 15)] + [
    (120, 1.08, -22), (146, 1.11, -56), (166, 1.01, -83), (182, 0.78, -98)]

# A lock's width from its root to its tip.
LONG_TAPER = [(0, 0.35), (0.25, 0.85), (0.6, 1), (0.82, 0.84), (0.93, 0.52), (1, 0.02)]
FRINGE_TAPER = [(0, 0.35), (0.25, 0.9), (0.5, 1), (0.75, 0.62), (1, 0.02)]

# From the side parting, back to front: the path as (azimuth, drop), half width and lift in millimetres.
FRONT_LOCKS = [
    ([(40, 24), (72, 46), (78, 88), (77, 135), (66, 180)], 21, 3),
    ([(26, 38), (55, 55), (68, 92), (69, 135), (54, 180)], 18, 5),
    ([(17, 44), (42, 59), (57, 90), (60, 128), (49, 168)], 15, 7),
    ([(40, 22), (-45, 28), (-76, 72), (-79, 130), (-68, 181)], 22, 3),
    ([(28, 32), (-26, 38), (-60, 74), (-69, 128), (-55, 180)], 20, 5),
    ([(21, 44), (15, 59), (6, 73), (-9, 87)], 12, 2),
    ([(22, 46), (4, 58), (-16, 73), (-42, 88)], 15, 6),
    ([(24, 40), (-8, 50), (-38, 70), (-58, 102), (-58, 140), (-46, 170)], 18, 9),
    ([(18, 46), (30, 61), (42, 77), (54, 100)], 13, 3),
]


def envelope(azimuth, drop, lift=0.0):
    """A point in model space, `lift` millimetres above the envelope."""
    radius, height = spline(ENVELOPE, drop)
    angle = np.radians(azimuth)
    depth = lerp(100, 87, ramp(-0.5, 0.5, np.cos(angle))) * lerp(1, 0.9, ramp(110, 180, drop))
    point = vec(83 * radius * np.sin(angle), height, depth * radius * np.cos(angle))
    return to_model(point + outward(azimuth, drop) * np.asarray(lift)[..., None])


def outward(azimuth, drop):
    angle, tilt = np.radians(azimuth), np.radians(np.interp(drop, [0, 80, 145, 182], [0, 80, 90, 120]))
    return vec(np.sin(angle) * np.sin(tilt), np.cos(tilt), np.cos(angle) * np.sin(tilt))


def hair_weights(points):
    return chain("Head", ("HairTips", ramp(1.58, 1.45, points[..., 1])))


def visible(azimuth, drop, brim):
    """The quads that a hat with this brim does not cover."""
    if brim is None:
        return None
    bare = drop > brim(azimuth) - 2
    return bare[:-1, :-1] | bare[1:, :-1] | bare[:-1, 1:] | bare[1:, 1:]


def lock_paint(seed):
    def paint(t):
        strands = noise(t.u * 7 + seed * 11, 1) * 0.6 + noise(t.u * 17 + seed * 5, 2) * 0.4
        colour = over(COPPER, rgb("d47a45"), 0.3 + 0.25 * noise(np.asarray(seed * 1.0), 3) + 0.3 * strands)
        colour = over(colour, DARK, 0.58 * ramp(0.12, 0.48, abs(t.u - 0.5)) + 0.45 * ramp(0.16, 0, t.v)
                      + 0.35 * ramp(1.53, 1.44, t.y))
        gloss = bell(t.y - 1.64 + 0.008 * strands, 0.009) + 0.35 * bell(t.y - 1.53 + 0.014 * strands, 0.018)
        return over(colour, SHEEN, gloss * (0.6 + 0.3 * strands) * ramp(0.5, 0.2, abs(t.u - 0.5)))
    return paint


def lock(path, half_width, lift, seed, brim, rows=14):
    """A ridged ribbon that tapers to a point. Its path is smoothed as seen from above, where the crown is no pole."""
    azimuth, drop = np.array(path, float).T
    steps = np.linspace(0, 1, rows)
    keys = np.linspace(0, 1, len(path))
    if drop[0] < 20:
        azimuth, drop = spline(vec(keys, azimuth, drop), steps)
    else:
        x, z = spline(vec(keys, drop * np.sin(np.radians(azimuth)), drop * np.cos(np.radians(azimuth))), steps)
        azimuth, drop = np.degrees(np.arctan2(x, z)), np.hypot(x, z)
    lift = lift * ramp(-0.05, 0.25, steps) + 3.5 * ramp(-0.02, 0.15, steps) * ramp(1.1, 0.8, steps)
    if brim:
        lift = lerp(1.5, lift, ramp(-5, 22, drop - brim(azimuth)))
    spine, normal = envelope(azimuth, drop, lift), outward(azimuth, drop)
    across = unit(np.cross(np.gradient(spine, axis=0), normal))
    width = half_width * spline(LONG_TAPER if drop[-1] > 150 else FRINGE_TAPER, steps)[0]
    offset = width[:, None, None] * np.array([-1, -0.62, 0, 0.62, 1])[:, None]
    sink = width[:, None, None] * np.array([0.55, 0.13, 0, 0.13, 0.55])[:, None]
    points = spine[:, None] + (across[:, None] * offset - normal[:, None] * sink) * HEAD_SCALE / 1000
    keep = visible(*(np.repeat(a[:, None], 5, 1) for a in (azimuth, drop)), brim)
    return Patch(points, hair_weights(points), lock_paint(seed), closed=False, keep=keep,
                 facing=normal[:, None] + across[:, None] * offset / 90, soften=0.65)


def underlayer(brim):
    """The darker hair between the locks. It leaves the face open and turns in to the neck."""
    azimuth = np.array([0, 22, 44, 57, 63, 74, 90, 112, 135, 157, 180])
    azimuth = np.concatenate([azimuth, -azimuth[-2::-1]])
    end = np.interp(abs(azimuth), [0, 22, 44, 57, 63, 74], [58, 58, 68, 92, 168, 178])
    drop = end * np.array([0, 0.13, 0.27, 0.42, 0.55, 0.68, 0.82, 0.92, 1, 1])[:, None]
    azimuth = np.broadcast_to(azimuth, drop.shape)
    points = envelope(azimuth, drop, -3)
    points[-1] = lerp(points[-1], vec(0, 1.47, -0.015), 0.65 * ramp(68, 112, abs(azimuth[0]))[:, None])

    def paint(t):
        return over(DARK, COPPER, (0.3 + 0.15 * noise(t.u * 120) + 0.4 * ramp(1.6, 1.66, t.y)) * ramp(1, 0.8, t.v))

    return Patch(points, hair_weights(points), paint, closed=False, keep=visible(azimuth, drop, brim),
                 facing=outward(azimuth, drop), soften=0.6, detail=0.5)


def bob(brim=None):
    patches = [underlayer(brim)]
    for i, azimuth in enumerate(np.linspace(92, 268, 11)):
        curl = 9 * np.sin(np.radians(azimuth)) + 4 * (-1) ** i
        path = [(azimuth, 2), (azimuth, 45), (azimuth, 92), (azimuth - curl * 0.3, 140),
                (azimuth - curl, 182 - 5 * (i % 2))]
        patches.append(lock(path, 23, 1 + 3 * (i % 2), i, brim))
    return patches + [lock(*entry, 20 + i, brim, rows=17) for i, entry in enumerate(FRONT_LOCKS)]


def loose_hair():
    """The bob, held at the parted side by two brass slides."""
    steps = np.array([0, 0.04, 0.27, 0.5, 0.73, 0.96, 1])
    slides = [tube(envelope(47 + 18 * steps, drop - 6 * steps, 11.3 - 2.5 * steps),
                   0.002 * np.array([0, 1, 1, 1, 1, 1, 0]), 5, vec(0, 1, 0)) for drop in (76, 82)]
    return bob() + [Patch(slide, bound_to("Head"), lambda t: rgb("f3d98f")) for slide in slides]


def hat_rows(brim, rows):
    """Rings over the hair, each given as (part of the way from the crown to the brim, lift)."""
    azimuth = np.degrees(circle(HAT_SIDES))
    return np.array([envelope(azimuth, brim(azimuth) * part, lift) for part, lift in rows])


def beanie():
    def brim(azimuth):
        return 85 - 19 * np.cos(np.radians(azimuth))

    def knit(t):
        ribs = 0.12 * (1 + np.sin(t.u * 2 * np.pi * 44)) * ramp(0, 0.3, t.v)
        return shade(rgb("4f8a86"), ribs + 0.6 * bell(t.v - 0.56, 0.05) + ramp(0.9, 1, t.v))

    def fluff(t):
        return shade(rgb("f4e8d0"), 0.2 + 0.2 * noise(t.u * 40 + 3 * noise(t.v * 9)))

    cap = hat_rows(brim, [(0, 24), (0.18, 23), (0.38, 18), (0.56, 13), (0.72, 11), (0.73, 16), (0.86, 17), (1, 14),
                          (1.02, 0)])
    arc = np.linspace(0, np.pi, 6)
    bobble = tube(vec(0, 1.726 - 0.025 * np.cos(arc), -0.008), 0.027 * np.sin(arc), 10, vec(1, 0, 0))
    return bob(brim) + [Patch(cap, bound_to("Head"), knit), Patch(bobble, bound_to("Head"), fluff)]


def sun_hat():
    def brim(azimuth):
        return 76 - 14 * np.cos(np.radians(azimuth))

    def straw(t):
        weave = 0.07 * (1 + np.sin(t.v * 170)) + 0.05 * noise(t.u * 200 + np.floor(t.v * 27) * 17)
        colour = shade(rgb("f0d69e"), weave + 0.3 * bell(t.v - 0.63, 0.04) + 0.3 * ramp(0.96, 0.99, t.v))
        return over(colour, rgb("2f7680"), ramp(0.47, 0.48, t.v) * ramp(0.625, 0.615, t.v))

    crown = hat_rows(brim, [(0, 13), (0.25, 15), (0.5, 18), (0.66, 16), (0.8, 13), (1, 11)])
    edge, angle = crown[-1], circle(HAT_SIDES)
    spread = vec(np.sin(angle), 0.24 * np.cos(angle), np.cos(angle))
    rim = [edge + spread * reach - vec(0, droop * (1 + 0.3 * np.cos(4 * angle)), 0)
           for reach, droop in ((0.014, 0.006), (0.055, 0.013), (0.092, 0.026))]
    lining = hat_rows(brim, [(1, 11), (0.98, -4)])
    return bob(brim) + [Patch(np.concatenate([crown, rim]), bound_to("Head"), straw, facing=vec(0, 1, 0)),
                        Patch(lining, bound_to("Head"), lambda t: rgb("a98455"), facing=vec(0, -1, 0), detail=0.2)]
