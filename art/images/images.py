"""Draws every image of the UI into <folder>/images."""
import sys
from pathlib import Path

import numpy as np

from drawing import AMBER, CREAM, INK, Canvas, arc, box, circle, line, polar, polygon, union
from ending import ending
from icons import HINTS, ICONS, hand, pointer

# Where it costs the picture nothing, an image's sides are powers of two, as are those of the glyph sheets: a software
# driver compiles the UI's shader again for each image that differs from the last in that. A panel is drawn in nine
# slices, so the size of its plain middle does not show.
PANEL = box(0, 0, 128, 128, 32)
# Direction: the turn from "right", and the colour.
ARROWS = {"right": (0, AMBER), "down": (90, (112, 184, 230)), "left": (180, (230, 126, 160)),
          "up": (270, (138, 204, 146))}
# Fill and rim. Cream text has a contrast of at least 4.5:1 on each fill.
BUTTONS = {"use": ((156, 92, 24), AMBER), "using": ((68, 112, 82), (160, 200, 160)),
           "buy": ((116, 62, 108), (204, 146, 192))}


def plain_shapes():
    yield "panel", Canvas(128).fill(PANEL)
    yield "panel_outline", Canvas(128).fill(PANEL.rim(3))
    yield "pill", Canvas(32).fill(box(0, 0, 32, 32, 15))
    yield "disc", Canvas(256).fill(circle(128, 128, 127))
    yield "ring", Canvas(256).fill(circle(128, 128, 127).rim(10))
    yield "dot", Canvas(32).fill(circle(16, 16, 12), INK, 0.6, blur=8).fill(circle(16, 16, 8))
    for name, (fill, rim) in BUTTONS.items():
        yield f"button_{name}", Canvas(128).fill(PANEL, fill).fill(PANEL.rim(3), rim)


def icons():
    for name, shape in ICONS.items():
        yield name, Canvas(128).fill(shape)
    # Hints float in the world, often before a cream wall, so they carry their own shadow.
    for name, shape in HINTS.items():
        shape = shape.scaled(1.75).moved(16, 16)
        yield name, Canvas(256).fill(shape.grown(7), INK, 0.6, blur=14).fill(shape)


def logo():
    """The A of the name is the relay's mast, with its lamp and its signal."""
    top, middle, base, width = 134, 190, 246, 15
    letters = union([
        circle(104, middle, 58).outline(width),
        line((212, base), (212, top), (252, top), width=width),
        arc(252, top + 32, 32, 270, 450, width),
        line((212, top + 64), (252, top + 64), (286, base), width=width),
        line((326, top), (372, base), (418, top), width=width),
        line((596, base), (596, top), (684, base), (684, top), width=width),
        line((822, top), (748, top), (748, base), (822, base), width=width),
        line((748, middle), (808, middle), width=width),
    ]).moved(12, 0)
    mast = union([
        line((456, base), (510, 100), width=width),
        line((490, 160), (530, 160), width=8),
        line((490, 162), (550, 214), (470, 214), width=8),
    ]).mirrored(510)
    signal = union(arc(510, 66, radius, -34, 30, 9) for radius in (32, 53, 74)).mirrored(510) | circle(510, 66, 14)
    # Laid out 900 by 300, and drawn larger across the middle of an image whose sides are powers of two.
    scale = 1024 / 900

    def placed(shape):
        return shape.scaled(scale).moved(0, (512 - 300 * scale) / 2)

    canvas = Canvas(1024, 512).fill(placed((letters | mast | signal).grown(3).moved(0, 4)), INK, 0.4, blur=20 * scale)
    yield "logo", canvas.fill(placed(letters), CREAM).fill(placed(mast | signal), AMBER)


def joystick():
    base = circle(160, 160, 158)
    marks = union(line((146, 46), (160, 32), (174, 46), width=7).turned(90 * i, 160, 160) for i in range(4))
    yield "joystick_base", Canvas(320).fill(base, alpha=0.18).fill(base.rim(5) | marks, alpha=0.9)
    knob = circle(80, 80, 78)
    yield "joystick_knob", Canvas(160).fill(knob, alpha=0.55).fill(knob.rim(5) | knob.grown(-16))


def tutorials():
    compass = union(pointer((128, 48), (128, 14), 14).turned(90 * i, 128, 128) for i in range(4))
    buttons = line((128, 72), (128, 84), width=6) | box(121, 86, 135, 116, 7)
    yield "tutorial_look_mouse", Canvas(256).fill(compass | box(88, 70, 168, 186, 40).outline(8) | buttons)
    yield "tutorial_look_touch", Canvas(256).fill(compass | hand().scaled(1.3).moved(42, 32))

    keys = Canvas(256)
    for letter, x, y in (("W", 128, 86), ("A", 44, 170), ("S", 128, 170), ("D", 212, 170)):
        key = box(x - 38, y - 38, x + 38, y + 38, 18)
        keys.fill(key, alpha=0.15).fill(key.rim(6)).text(letter, x, y, 42)
    yield "tutorial_move_keys", keys

    marks = union(line((106, 50), (118, 38), (130, 50), width=7).turned(90 * i, 118, 112) for i in range(4))
    stick = circle(118, 112, 98).outline(7) | marks | circle(118, 112, 32).outline(7)
    yield "tutorial_move_touch", Canvas(256).fill(hand().scaled(1.45).moved(38, 68).over(stick, 7))


def dance():
    outline = polygon((28, 66), (78, 66), (78, 28), (134, 80), (78, 132), (78, 94), (28, 94)).grown(13)
    for direction, (turn, colour) in ARROWS.items():
        shape = outline.turned(turn, 80, 80)
        arrow = Canvas(160).fill(shape.grown(3), INK, 0.5, blur=10).fill(shape, CREAM)
        shading = arrow.gradient(np.array(colour) * 0.8 + 51, np.array(colour) * 0.86)
        yield f"arrow_{direction}", arrow.fill(shape.grown(-6), shading)
        yield f"target_{direction}", Canvas(160).fill(shape, alpha=0.14).fill(shape.rim(6))

    star = polygon(*(polar(64, 69, 25 if i % 2 else 52, i * 36 - 90) for i in range(10))).grown(8)
    yield "star_empty", Canvas(128).fill(star, alpha=0.14).fill(star.rim(5))
    full = Canvas(128).fill(star, CREAM)
    yield "star_full", full.fill(star.grown(-4), full.gradient((255, 214, 128), (232, 152, 62)))


def radio_dial():
    face = box(0, 0, 720, 120, 32)
    dial = Canvas(720, 120).fill(face, INK, 0.92).fill(face.rim(3), AMBER)
    dial.fill(union(line((x, 80), (x, 96), width=2.5) for x in range(36, 685, 12)), CREAM, 0.65)
    for index, x in enumerate(range(60, 661, 120)):
        dial.fill(line((x, 62), (x, 96), width=5), AMBER).text(str(88 + 4 * index), x, 36, 26, CREAM)
    yield "radio_dial", dial


def languages():
    """Letters in place of flags: a language is not a country."""
    disc = circle(64, 64, 63)
    for code, label, colour in (("en", "EN", (54, 98, 146)), ("ru", "РУ", (168, 76, 58))):
        roundel = Canvas(128).fill(disc, colour).fill(disc.rim(5), CREAM)
        yield f"language_{code}", roundel.text(label, 64, 64, 48, CREAM)


def main():
    folder = Path(sys.argv[1]) / "images"
    folder.mkdir(parents=True, exist_ok=True)
    for group in (plain_shapes, icons, logo, joystick, tutorials, dance, radio_dial, languages, ending):
        for name, canvas in group():
            canvas.save(folder / f"{name}.png")


if __name__ == "__main__":
    main()
