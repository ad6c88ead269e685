"""Her clothes. Each function returns the patches of one switchable node, bare arms and legs included."""
import numpy as np

from figure import (ARM, TORSO, WRIST, along_arm, arms, band, bare_skin, leg_rows, legs, on_torso, pleats, skirt,
                    sleeve_rows, torso)
from maths import Y, Z, bell, lerp, noise, over, ramp, rgb, shade, vec
from mesh import Patch, tube
from rig import torso_weights

CREAM, BRASS, LEATHER = rgb("f7eedb"), rgb("dcb45e"), rgb("7a4a2e")


def inside(distance):
    """Covers where a signed distance in metres is positive."""
    return ramp(-0.0007, 0.0007, distance)


def box(x, y, centre, half_size):
    return np.minimum(half_size[0] - abs(x - centre[0]), half_size[1] - abs(y - centre[1]))


def layer(under, colour, distance):
    """Paints one piece of cloth on another, with a hem of its own and a shadow beyond it."""
    hemmed = shade(colour, 0.45 * bell(distance, 0.002))
    return over(shade(under, 0.4 * ramp(-0.007, 0, distance)), hemmed, inside(distance))


def buttons(under, t, x, heights, colour, radius=0.005):
    distance = np.max([radius - np.hypot(x, t.y - y) for y in heights], 0)
    return over(shade(under, 0.45 * ramp(-0.003, 0, distance) * (t.z > 0)), colour, inside(distance) * (t.z > 0))


def stitches(under, distance, colour):
    return over(under, colour, 0.7 * bell(distance - 0.005, 0.001))


def torso_shade(colour, t):
    """The shadow under her arms and above the waist."""
    flanks = ramp(0.075, 0.13, abs(t.x)) * ramp(1.33, 1.25, t.y) * ramp(0.85, 1.0, t.y)
    return shade(colour, 0.3 * flanks + 0.16 * bell(t.y - 1.14, 0.04) * ramp(0, 0.06, t.z))


def sleeve_shade(colour, t):
    along = along_arm(t)
    creases = np.sin(along * 210 + 2.5 * np.sin(t.u * 4 * np.pi)) * bell(along - 0.265, 0.05)
    return shade(colour, 0.2 * creases + 0.25 * ramp(0.1, 1, np.cos(2 * np.pi * (t.u - 0.14))))


def skirt_shade(colour, t):
    return shade(colour, 0.4 * ramp(0.5, -1, pleats(t.u)) * ramp(1.08, 0.75, t.y))


def shoe(colour, t, sole):
    return over(over(colour, colour * 1.3 + 0.06, 0.6 * bell(t.z - 0.11, 0.03) * bell(t.y - 0.05, 0.014)), sole,
                inside(0.014 - t.y))


def laced_boot(t):
    from_middle = abs(abs(t.x) - 0.08)
    laces = bell((t.y + from_middle * 0.6) % 0.022 - 0.011, 0.003) * (from_middle < 0.013) * (t.z > 0) * (t.y > 0.06)
    return shoe(over(LEATHER, rgb("d9b98a"), laces), t, rgb("38261e"))


def flat_shoe(t, colour, sole):
    upper = lerp(0.062, 0.03, bell(t.z - 0.035, 0.05) * (t.z < 0.09)) - t.y
    return layer(bare_skin(t), shoe(colour, t, sole), np.maximum(upper, 0.005 - abs(t.y - 0.098)))


def collar(colour, drop, spread, ease):
    """A collar that stands at the neck and falls on the shoulders in two rounded leaves."""
    angle = np.radians([1, 5, 11, 19, 29, 41, 54, 68, 84, 102, 126, 153, 180])
    angle = np.concatenate([angle, 2 * np.pi - angle[-2::-1]])
    from_front = np.minimum(angle, 2 * np.pi - angle)
    edge = 1.39 - drop * ramp(1.7, 0.1, from_front) * ramp(-0.45, 0.32, from_front)
    parted = angle + spread * np.sign(np.pi - angle) * bell(from_front, 0.35)
    dip = 0.016 * bell(from_front, 0.6)
    points = np.array([on_torso(angle, 1.416, -0.001) - vec(0, dip, 0), on_torso(angle, 1.416 - dip, ease * 0.6),
                       on_torso(lerp(angle, parted, 0.4), lerp(1.405 - dip, edge, 0.55), ease + 0.002),
                       on_torso(parted, edge, ease)])

    def edged(t):
        return shade(colour, 0.3 * bell(t.v - 0.9, 0.018) + 0.35 * ramp(0.5, 0, t.v) + 0.3 * ramp(0.95, 1, t.v))

    return Patch(points, torso_weights(points), edged, closed=False, facing=points - vec(0, 1.3, -0.01), detail=2)


def cardigan():
    plum, teal = rgb("7f416a"), rgb("47686a")

    def opening(y):
        return np.interp(y, [0.97, 1.2, 1.335, 1.385, 1.42], [0.26, 0.26, 0.36, 0.62, 1.0])

    def knit(t):
        out, hem = abs(t.x), ramp(1.017, 1.013, t.y)
        cable = bell(abs(out - 0.078) - 0.007 * abs(np.sin(t.y * 95)), 0.0028) + bell(abs(out - 0.078) - 0.015, 0.002)
        ribs = 1 + np.sin(t.u * 2 * np.pi * 80)
        return torso_shade(shade(plum, 0.45 * cable * (1 - hem) + lerp(0.03, 0.22, hem) * ribs), t)

    def sleeve(t):
        cuff = ramp(0.44, 0.445, along_arm(t))
        return sleeve_shade(shade(plum, lerp(0.03, 0.22, cuff) * (1 + np.sin(t.u * 2 * np.pi * 22))), t)

    def placket(t):
        return buttons(plum * 1.18, t, t.x + 0.036, [1.02, 1.08, 1.14], BRASS, 0.0055)

    def blouse(t):
        colour = shade(CREAM, 0.25 * bell(abs(t.x) - 0.009, 0.0012) + 0.5 * ramp(0.018, 0.042, abs(t.x))
                       + 0.3 * ramp(1.34, 1.38, t.y))
        return buttons(colour, t, t.x, np.arange(1.12, 1.37, 0.055), rgb("c9a276"), 0.0036)

    def cloth(t):
        colour = over(teal, rgb("d9c9a0"), inside(0.004 - abs(t.y - 0.345)) + inside(0.0015 - abs(t.y - 0.36)))
        colour = shade(skirt_shade(colour, t), 0.6 * ramp(0.94, 0.98, t.y) * ramp(0.02, 0.04, abs(t.x) + (t.z < 0)))
        buckle = box(t.x, t.y, (0, 1.058), (0.014, 0.013))
        return over(layer(colour, LEATHER, t.y - 1.044), BRASS, inside(0.002 - abs(buckle - 0.002)))

    def boot(t):
        return over(laced_boot(t), rgb("43323a"), inside(t.y - 0.262))

    shell = torso(knit, 0.975, 0.011, opening)
    shell.keep[-1] = False
    shirt = on_torso(np.linspace(-0.8, 0.8, 7), np.array([row[0] for row in TORSO[4:-1]])[:, None], 0.002)
    edges = [tube(shell.points[:-2, column], 0.009, 4, vec(0, 0.3, 1), 0.5) for column in (0, -1)]
    brooch = tube(vec(0, 1.396, np.array([0.028, 0.043, 0.046, 0.048])), [0.008, 0.008, 0.0055, 0], 10, Y)
    cuffed = sleeve_rows(0.007, 0.33) + [(0.40, 0.039), (0.435, 0.035), (0.448, 0.026), (0.492, 0.024), (WRIST, 0.017)]
    return [shell, Patch(shirt, torso_weights(shirt), blouse, closed=False, facing=Z, detail=3),
            *(Patch(edge, torso_weights(edge), placket, detail=2) for edge in edges),
            Patch(brooch, torso_weights(brooch), lambda t: over(BRASS, teal * 1.3, t.v > 0.62), detail=3),
            collar(CREAM, 0.04, 0.14, 0.017), *arms(shell, sleeve, cuffed), skirt(cloth, 1.072, 0.31),
            *legs(boot, [(0.47, 0), (0.35, 0), (0.262, 0), (0.26, 0.006)] + leg_rows(0.2, 0, 0.004))]


def overalls():
    denim, thread = rgb("476c96"), rgb("dfb873")

    def stripes(at):
        return over(CREAM, rgb("c4593f"), ramp(0.3, 0.6, np.sin(at * 2 * np.pi / 0.026)))

    def top(t):
        out, front = abs(t.x), t.z > 0
        bib = np.minimum(0.082 + 0.05 * ramp(1.16, 1.04, t.y) - out, np.where(front, 1.265, 1.2) - t.y)
        strap = 0.014 - abs(out - np.interp(t.y, [1.2, 1.39], [0.058, 0.085]))
        cut = np.max([bib, strap, 1.05 - t.y], 0)
        pockets = np.where(front, box(t.x, t.y, (0, 1.19), (0.044, 0.036)), box(out, t.y, (0.075, 0.91), (0.04, 0.045)))
        cloth = stitches(stitches(layer(denim, denim * 1.08, pockets), pockets, thread), cut, thread)
        hip_pocket = np.hypot(out - 0.15, t.y - 1.0) - 0.075
        cloth = shade(cloth, 0.8 * bell(hip_pocket, 0.002) * front * (t.y < 1.01) + 0.7 * bell(t.y - 1.01, 0.002))
        shirt = layer(stripes(t.y), CREAM, t.y - 1.397 + 0.012 * front)
        return torso_shade(buttons(layer(shirt, cloth, cut), t, out - 0.066, [1.248], BRASS, 0.008), t)

    def sleeve(t):
        along = along_arm(t)
        return layer(bare_skin(t), sleeve_shade(layer(stripes(along), CREAM, along - 0.295), t), 0.336 - along)

    def trousers(t):
        cloth = over(denim, denim * 1.2, bell(t.y - 0.52, 0.1) * ramp(0, 0.06, t.z))
        cloth = shade(cloth, 0.9 * bell(t.z, 0.002) + 0.12 * np.sin(t.y * 110 + t.u * 12) * bell(t.y - 0.42, 0.12))
        return over(layer(cloth, rgb("a3bad1"), 0.2 - t.y), laced_boot(t), inside(0.154 - t.y))

    shell = torso(top, 0.82, 0.005)
    rolled = sleeve_rows(0.005, 0.29) + [(0.296, 0.039), (0.332, 0.04), (0.336, 0.03)] + ARM[-3:]
    turned_up = [(0.76, 0.005), (0.66, 0.008), (0.56, 0.014), (0.49, 0.017), (0.42, 0.016), (0.32, 0.012),
                 (0.202, 0.022), (0.2, 0.027), (0.155, 0.03), (0.153, 0.004)]
    return [shell, *arms(shell, sleeve, rolled), *legs(trousers, turned_up + leg_rows(0.12, 0, 0.004), shell)]


def raincoat():
    yellow, navy = rgb("f2bd3c"), rgb("2f3d55")

    def fastened(t):
        flap = np.where(t.z > 0, 0.024 - abs(t.x), -1)
        return buttons(layer(yellow, yellow, flap), t, t.x, [0.76, 0.86, 0.96, 1.14, 1.225, 1.31], navy, 0.008)

    def top(t):
        return torso_shade(shade(fastened(t), 0.5 * bell(t.y - 1.29, 0.002) * (abs(t.x) > 0.024)), t)

    def tails(t):
        colour, front = fastened(t), np.where(t.z > 0, 1, -1)
        for centre, half_size in (((0.115, 0.86), (0.04, 0.055)), ((0.115, 0.905), (0.043, 0.015))):
            colour = layer(colour, yellow, np.minimum(box(abs(t.x), t.y, centre, half_size), front))
        return shade(colour, 0.15 * ramp(0.3, -1, pleats(t.u)) + 0.4 * bell(t.y - 0.6, 0.003))

    def sleeve(t):
        return sleeve_shade(layer(yellow, navy, along_arm(t) - 0.462), t)

    def belt(t):
        buckle = box(t.x, t.y, (0, 1.055), (0.02, 0.017))
        return over(yellow * 0.86, navy, inside(0.0025 - abs(buckle - 0.002)) * (t.z > 0))

    def wellington(t):
        boot = shoe(over(rgb("3c6b58"), CREAM, inside(0.005 - abs(t.y - 0.335))), t, rgb("22302c"))
        return over(boot, navy, inside(t.y - 0.361))

    shell = torso(top, 1.04, 0.012)
    shell.keep[-1] = False
    hood_y, hood_radii = np.array([(1.425, 0.03), (1.405, 0.075), (1.36, 0.09), (1.30, 0.066), (1.255, 0)]).T
    hood = tube(vec(0, hood_y, np.array([-0.064, -0.082, -0.096, -0.102, -0.1])), hood_radii, 10, Z, 0.42)
    wide = sleeve_rows(0.01, 0.33) + [(0.42, 0.039), (0.49, 0.035), (0.485, 0.016)]
    return [shell, *arms(shell, sleeve, wide), skirt(tails, 1.06, 0.58, 0.008, 0.005),
            band(belt, [(1.035, 0.012), (1.037, 0.02), (1.073, 0.02), (1.075, 0.012)]),
            collar(navy, 0.052, 0.25, 0.02),
            Patch(hood, torso_weights(hood), lambda t: shade(yellow, 0.2 + 0.7 * ramp(0.3, 0.1, t.v))),
            *legs(wellington, leg_rows(0.66, 0.43) + [(0.362, 0), (0.36, 0.009), (0.26, 0.012), (0.17, 0.014)]
                  + leg_rows(0.12, 0, 0.006))]


def evening_dress():
    green = rgb("1f6658")

    def bodice(t):
        out = abs(t.x)
        neckline = 1.325 + 0.07 * (out / 0.09) ** 2.6 - t.y
        satin = over(green, rgb("3f9682"), 0.5 * bell(t.y - 1.245, 0.03) * ramp(0.03, 0.1, t.z))
        satin = shade(satin, 0.16 * (1 + np.sin((t.y + t.x * 0.5) * 170)) * ramp(1.22, 1.12, t.y))
        satin = over(torso_shade(satin, t), BRASS, inside(0.004 - neckline))
        necklace = bell(t.y - 1.364 - 16 * t.x ** 2 * (t.z > 0) - 0.04 * (t.z <= 0), 0.0013) * (t.y < 1.408)
        skin = buttons(over(bare_skin(t), BRASS * 0.85, necklace), t, t.x, [1.357], green * 1.4, 0.0055)
        return layer(skin, satin, neckline)

    def arm(t):
        along = along_arm(t)
        return layer(bare_skin(t), over(green, BRASS, inside(along - 0.118)), 0.127 - along)

    def gown(t):
        colour = over(skirt_shade(green, t), rgb("3f9682"), 0.4 * ramp(0.4, 1, pleats(t.u)) * ramp(1.05, 0.8, t.y))
        scallop = t.y - 0.305 - 0.022 * abs(np.sin(t.u * np.pi * 24))
        return over(colour, BRASS, inside(0.002 - abs(scallop)) + inside(0.28 - t.y))

    shell = torso(bodice, 1.05)
    capped = [(0.075, 0.04), (0.126, 0.043), (0.128, 0.036)] + ARM[2:]
    return [shell, *arms(shell, arm, capped), skirt(gown, 1.06, 0.27, folds=0.012),
            band(lambda t: shade(BRASS, 0.15 + 0.2 * noise(t.v * 9)),
                 [(1.045, 0.004), (1.048, 0.01), (1.08, 0.008), (1.083, 0)]),
            *legs(lambda t: flat_shoe(t, green * 0.7, BRASS * 0.6), leg_rows(0.43, 0))]


def beach_top():
    """The halter top, with her shoulders, arms and waist."""
    def halter(t):
        out = abs(t.x)
        front = np.interp(out, [0.032, 0.065, 0.092, 0.112, 0.125], [1.42, 1.345, 1.285, 1.255, 1.245])
        top = np.minimum(lerp(1.245, front, ramp(-0.02, 0.0, t.z)), 1.385 + 14 * out ** 2) - t.y
        cut = np.minimum(np.maximum(top * 0.7, 0.005 - abs(t.y - 1.405) - (t.z > 0.012)), t.y - 1.115)
        row = np.floor(t.y / 0.026)
        dots = 0.004 - np.hypot((t.u * 0.75 + row * 0.015) % 0.03 - 0.015, t.y % 0.026 - 0.013)
        cloth = over(rgb("e2604f"), CREAM, inside(dots) + inside(0.005 - cut))
        return layer(bare_skin(t), torso_shade(cloth, t), cut)

    shell = torso(halter, 1.05)
    hem = band(lambda t: CREAM, [(1.11, 0), (1.112, 0.005), (1.128, 0.005), (1.13, 0)])
    return [shell, hem, *arms(shell, bare_skin)]


def beach_shorts():
    """The swim shorts, with her legs and sandals."""
    navy = rgb("2b5878")

    def cloth(t):
        return over(navy, CREAM, inside(0.005 - abs(t.z + 0.004)) * (abs(t.x) > 0.1))

    def seat(t):
        return buttons(layer(cloth(t), navy * 1.15, t.y - 1.035), t, abs(t.x) - 0.05, [0.93, 0.965, 1.0], CREAM, 0.006)

    def leg(t):
        return layer(flat_shoe(t, rgb("e2604f"), CREAM), over(cloth(t), CREAM, inside(0.682 - t.y)), t.y - 0.663)

    points = on_torso(np.linspace(0, 2 * np.pi, 25), np.array([0.82, 0.88, 0.95, 1.02, 1.068, 1.07])[:, None],
                      np.array([0.006] * 5 + [-0.002])[:, None])
    hips = Patch(points, torso_weights(points), seat, closed=False, detail=1.4)
    return [hips, *legs(leg, [(0.76, 0.007), (0.665, 0.013), (0.663, 0)] + leg_rows(0.6, 0), hips)]
