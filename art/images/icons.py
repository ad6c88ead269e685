"""The white icons, drawn on a grid of 128 with one stroke width. The UI tints them."""
from drawing import arc, box, circle, line, polar, polygon, union


def pointer(tail, tip, head=13, width=8):
    """A stroked arrow from one point to another."""
    dx, dy = tip[0] - tail[0], tip[1] - tail[1]
    scale = head / (dx * dx + dy * dy) ** 0.5
    barbs = [(tip[0] - (dx + side * dy) * scale, tip[1] - (dy - side * dx) * scale) for side in (-1, 1)]
    return line(tail, tip, width=width) | line(barbs[0], tip, barbs[1], width=width)


def sparkle(cx, cy, size):
    return polygon(*(polar(cx, cy, size * (0.3 if i % 2 else 1), i * 45) for i in range(8))).grown(1.5)


def hand():
    """A pointing hand, its fingertip at (55, 32)."""
    curled = union(line((x, top), (x, 86), width=14) for x, top in ((71, 63), (84, 67), (97, 73)))
    creases = union(line((x, 50), (x, end), width=2.5) for x, end in ((64.2, 73), (77.5, 75), (90.7, 78)))
    thumb = line((32, 78), (58, 106), width=16)
    return (line((55, 33), (55, 90), width=16) | curled | box(47, 70, 104, 120, 22) | thumb) - creases


def tap():
    return hand() | arc(55, 33, 21, 160, 380, 6)


def swipe():
    return hand().scaled(0.85).moved(17, 16) | pointer((64, 20), (112, 20), 11, 7).mirrored()


def bubble():
    body = box(12, 18, 116, 92, 26) | polygon((38, 86), (34, 111), (62, 86)).grown(3)
    return body - union(circle(x, 55, 7) for x in (41, 64, 87))


def hanger():
    hook = arc(64, 33, 12, 180, 420, 8) | line((70, 43.4), (64, 48), (64, 57), width=8)
    return hook | polygon((64, 66), (110, 94), (18, 94)).grown(7).outline(8)


def lock():
    keyhole = circle(64, 78, 8) | line((64, 80), (64, 96), width=7)
    return (box(24, 54, 104, 116, 14) - keyhole) | (box(41, 16, 87, 100, 23).outline(10) & box(0, 0, 128, 58))


def link():
    ring = box(8, 46, 58, 82, 18).outline().mirrored()
    return line((44, 64), (84, 64)).over(ring, 6).turned(-45)


def offline():
    waves = union(arc(64, 100, radius, 226, 314, 10) for radius in (26, 49, 72)) | circle(64, 100, 8)
    return line((24, 18), (106, 108)).over(waves)


def heart():
    return (circle(41, 48, 28) | polygon((24.6, 65), (64, 106), (64, 42)).grown(4)).mirrored()


def eye():
    lids = (circle(64, 94, 60) & circle(64, 34, 60)).outline()
    return lids | (circle(64, 64, 18) - circle(72, 57, 6))


def radio():
    slots = union(line((70, y), (100, y), width=6) for y in (64, 78, 92))
    case = box(12, 44, 116, 112, 14) - circle(42, 78, 15).outline(6) - slots
    return case | line((34, 46), (92, 19), width=7) | circle(94, 18, 7)


def door():
    leaf = polygon((32, 20), (70, 30), (70, 117), (32, 105)).grown(3) - circle(60, 72, 4.5)
    return leaf | box(33, 17, 97, 104, 4).outline(8) | line((16, 104), (112, 104), width=8)


def notes():
    rows = union(line((42, y), (end, y), width=7) for y, end in ((46, 66), (68, 86), (90, 86)))
    return polygon((32, 20), (76, 20), (96, 40), (96, 108), (32, 108)).grown(8) - rows


def cog():
    teeth = union(box(53, 10, 75, 118, 6).turned(angle) for angle in range(0, 180, 45))
    return (teeth | circle(64, 64, 41)) - circle(64, 64, 17)


def recorder():
    reel = circle(35, 46, 26) - union(circle(*polar(35, 46, 13, angle), 6) for angle in (30, 150, 270))
    deck = box(14, 58, 114, 112, 12) - line((32, 94), (62, 94), width=8) - circle(80, 94, 5) - circle(97, 94, 5)
    return reel.mirrored().over(deck)


def teleporter():
    swirl = union(arc(64, 64, 50, turn, turn + 96) | arc(64, 64, 33, turn + 60, turn + 140, 7)
                  for turn in (0, 120, 240))
    return swirl | sparkle(64, 64, 18)


def bolt():
    return polygon((74, 13), (29, 71), (60, 71), (54, 115), (99, 55), (68, 55)).grown(4)


def battery():
    cells = union(box(x, 49, x + 18, 79, 4) for x in (25, 49, 73))
    return box(13, 37, 103, 91, 12).outline(8) | cells | line((116, 56), (116, 72), width=8)


def quavers():
    stems = line((48, 96), (48, 30), (104, 18), (104, 84)) | line((50, 41), (102, 29), width=14)
    return stems | circle(35, 97, 17.5) | circle(91, 85, 17.5)


def pot():
    steam = union(line((x + 2, 14), (x - 3, 23), (x + 3, 33), (x - 2, 42), width=6) for x in (42, 64, 86))
    body = box(22, 40, 106, 114, 18) & box(0, 68, 128, 128)
    return steam | body | line((22, 58), (106, 58), width=8) | line((10, 80), (118, 80))


def scissors():
    blade = polygon((45, 84), (94, 13), (78, 52), (49, 87)).grown(3.5)
    return (circle(37, 99, 15).outline(8) | blade).mirrored() - circle(64, 63, 3)


def film():
    sprockets = union(box(18, y, 29, y + 12, 3) for y in (30, 49, 68, 87)).mirrored()
    return box(10, 20, 118, 108, 12) - sprockets - polygon((54, 49), (79, 64), (54, 79)).grown(4)


def chevron():
    return line((48, 26), (86, 64), (48, 102), width=14)


ICONS = {
    "icon_jump": pointer((64, 86), (64, 20), 28, 13) | line((32, 110), (96, 110), width=11),
    "icon_pause": box(32, 24, 55, 104, 9).mirrored(),
    "icon_wardrobe": hanger(),
    "icon_close": line((32, 32), (96, 96), width=14).mirrored(),
    "icon_left": chevron().turned(180),
    "icon_right": chevron(),
    "icon_lock": lock(),
    "icon_ad": film(),
    "icon_link": link(),
    "icon_offline": offline(),
    "icon_heart": heart(),
    "quest_look": eye(),
    "quest_radio": radio(),
    "quest_door": door(),
    "quest_notes": notes(),
    "quest_parts": cog(),
    "quest_machine": recorder(),
    "quest_teleport": teleporter(),
    "quest_power": bolt(),
    "quest_battery": battery(),
    "quest_talk": bubble(),
    "quest_dance": quavers(),
    "quest_wardrobe": hanger(),
    "quest_cook": pot(),
    "quest_scissors": scissors(),
}

HINTS = {"hint_hand": tap(), "hint_talk": bubble(), "hint_swipe": swipe()}
