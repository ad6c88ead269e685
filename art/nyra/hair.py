"""Her copper bob and the hats over it.

Everything lies on one envelope round the head, addressed by azimuth (degrees from ahead, towards her left) and drop
(0 at the crown, 90 at the brows, 180 at the chin).
"""
import numpy as np

from features import HEAD_ORIGIN
from maths import bell, lerp, noise, over, ramp, rgb, shade, spline, unit, vec
from mesh import Patch, circle, tube
from rig import bound_to, chain

DARK, COPPER, SHEEN = rgb("70301c"), rgb("bd5b2d"), rgb("f0a266")

# Drop, radius as a part of the head's, height above the eyes in millimetres.
ENVELOPE = [(drop, np.sin(np.radians(drop)), 20 + 98 * np.cos(np.radians(drop))) for drop in range(0, 91, 15)] + [
    (120, 1.06, -26), (148, 1.09, -66), (168, 1.0, -94), (182, 0.82, -109)]

# From the side parting, back to front: the path as (azimuth, drop), half width and lift in millimetres.
FRONT_LOCKS = [
    ([(40, 24), (72, 46), (78, 88), (77, 135), (66, 180)], 21, 3),
    ([(26, 38), (55, 55), (66, 92), (66, 135), (52, 178)], 17, 5),
    ([(18, 48), (42, 60), (55, 90), (57, 125), (47, 160)], 12, 7),
    ([(40, 22), (-45, 28), (-76, 72), (-79, 130), (-68, 181)], 22, 3),
    ([(28, 32), (-26, 38), (-60, 74), (-67, 128), (-53, 178)], 20, 5),
    ([(21, 50), (13, 62), (4, 75), (-9, 86)], 11, 2),
    ([(22, 46), (4, 58), (-16, 73), (-38, 87)], 16, 5),
    ([(24, 40), (-8, 50), (-38, 70), (-55, 98), (-55, 138)], 18, 8),
    ([(19, 50), (28, 62), (38, 77), (50, 97)], 9, 3),
]


def envelope(azimuth, drop, lift=0.0):
    """A point in model space, `lift` millimetres above the envelope."""
    radius, height = spline(ENVELOPE, drop)
    angle = np.radians(azimuth)
    depth = lerp(100, 87, ramp(-0.5, 0.5, np.cos(angle))) * lerp(1, 0.9, ramp(110, 180, drop))
    point = vec(83 * radius * np.sin(angle), height, depth * radius * np.cos(angle))
    return HEAD_ORIGIN + (point + outward(azimuth, drop) * np.asarray(lift)[..., None]) / 1000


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
        colour = over(COPPER, rgb("d97a3e"), 0.3 + 0.25 * noise(np.asarray(seed * 1.0), 3) + 0.3 * strands)
        colour = over(colour, DARK, 0.5 * ramp(0.28, 0.52, abs(t.u - 0.5)) + 0.45 * ramp(0.16, 0, t.v)
                      + 0.35 * ramp(1.53, 1.44, t.y))
        gloss = bell(t.y - 1.636 + 0.008 * strands, 0.009) + 0.35 * bell(t.y - 1.53 + 0.014 * strands, 0.018)
        return over(colour, SHEEN, gloss * (0.6 + 0.3 * strands) * ramp(0.5, 0.2, abs(t.u - 0.5)))
    return paint


def lock(path, half_width, lift, seed, brim, rows=11):
    """A ridged ribbon that tapers to a point. Its path is smoothed as seen from above, where the crown is no pole."""
    azimuth, drop = np.array(path, float).T
    steps = np.linspace(0, 1, rows)
    keys = np.linspace(0, 1, len(path))
    if drop[0] < 20:
        azimuth, drop = spline(vec(keys, azimuth, drop), steps)
    else:
        x, z = spline(vec(keys, drop * np.sin(np.radians(azimuth)), drop * np.cos(np.radians(azimuth))), steps)
        azimuth, drop = np.degrees(np.arctan2(x, z)), np.hypot(x, z)
    lift = lift * ramp(-0.05, 0.25, steps) + 3.5 * ramp(-0.02, 0.15, steps) * ramp(1, 0.8, steps)
    if brim:
        lift = lerp(1.5, lift, ramp(-5, 22, drop - brim(azimuth)))
    spine, normal = envelope(azimuth, drop, lift), outward(azimuth, drop)
    across = unit(np.cross(np.gradient(spine, axis=0), normal))
    width = half_width * spline([(0, 0.35), (0.25, 0.85), (0.55, 1), (0.8, 0.74), (0.92, 0.4), (1, 0.02)], steps)[0]
    offset = width[:, None, None] * np.array([-1, -0.4, 0.4, 1])[:, None]
    points = spine[:, None] + (across[:, None] * offset - normal[:, None] * offset ** 2 / (3.2 * half_width)) / 1000
    keep = visible(*(np.repeat(a[:, None], 4, 1) for a in (azimuth, drop)), brim)
    return Patch(points, hair_weights(points), lock_paint(seed), closed=False, keep=keep,
                 facing=normal[:, None] + across[:, None] * offset / 90, soften=0.65)


def underlayer(brim):
    """The darker hair between the locks. It leaves the face open and turns in to the neck."""
    azimuth = np.array([0, 22, 44, 60, 70, 90, 112, 135, 157, 180, -157, -135, -112, -90, -70, -60, -44, -22, 0])
    end = np.interp(abs(azimuth), [0, 22, 44, 60, 70], [58, 58, 70, 100, 174])
    drop = end * np.array([0, 0.13, 0.27, 0.42, 0.6, 0.8, 0.92, 1, 1])[:, None]
    azimuth = np.broadcast_to(azimuth, drop.shape)
    points = envelope(azimuth, drop, -1.5)
    points[-1] = lerp(points[-1], vec(0, 1.51, -0.015), np.where(end > 170, 0.65, 0.16)[:, None])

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
    return patches + [lock(*entry, 20 + i, brim, rows=13) for i, entry in enumerate(FRONT_LOCKS)]


def hat_rows(brim, rows, sides=24):
    """Rings over the hair, each given as (part of the way from the crown to the brim, lift)."""
    azimuth = np.degrees(circle(sides))
    return np.array([envelope(azimuth, brim(azimuth) * part, lift) for part, lift in rows])


def beanie():
    def brim(azimuth):
        return 85 - 19 * np.cos(np.radians(azimuth))

    def knit(t):
        ribs = 0.12 * (1 + np.sin(t.u * 2 * np.pi * 44)) * ramp(0, 0.3, t.v)
        return shade(rgb("4f8a86"), ribs + 0.6 * bell(t.v - 0.56, 0.05) + ramp(0.9, 1, t.v))

    def fluff(t):
        return shade(rgb("f4e8d0"), 0.2 + 0.2 * noise(t.u * 40 + 3 * noise(t.v * 9)))

    cap = hat_rows(brim, [(0, 24), (0.18, 23), (0.38, 18), (0.56, 13), (0.72, 10), (0.73, 15), (0.86, 16), (1, 13),
                          (1.02, 0)])
    arc = np.linspace(0, np.pi, 6)
    bobble = tube(vec(0, 1.722 - 0.025 * np.cos(arc), -0.008), 0.027 * np.sin(arc), 10, vec(1, 0, 0))
    return bob(brim) + [Patch(cap, bound_to("Head"), knit), Patch(bobble, bound_to("Head"), fluff)]


def sun_hat():
    def brim(azimuth):
        return 76 - 14 * np.cos(np.radians(azimuth))

    def straw(t):
        weave = 0.07 * (1 + np.sin(t.v * 170)) + 0.05 * noise(t.u * 200 + np.floor(t.v * 27) * 17)
        colour = shade(rgb("f0d69e"), weave + 0.3 * bell(t.v - 0.63, 0.04) + 0.3 * ramp(0.96, 0.99, t.v))
        return over(colour, rgb("2f7680"), ramp(0.47, 0.48, t.v) * ramp(0.625, 0.615, t.v))

    crown = hat_rows(brim, [(0, 13), (0.25, 15), (0.5, 18), (0.66, 14), (0.8, 10), (1, 8)])
    edge, angle = crown[-1], circle(24)
    spread = vec(np.sin(angle), 0.24 * np.cos(angle), np.cos(angle))
    rim = [edge + spread * reach - vec(0, droop * (1 + 0.3 * np.cos(4 * angle)), 0)
           for reach, droop in ((0.014, 0.006), (0.055, 0.013), (0.092, 0.026))]
    return bob(brim) + [Patch(np.concatenate([crown, rim]), bound_to("Head"), straw, facing=vec(0, 1, 0))]
