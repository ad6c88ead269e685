"""Pictures, dials, papers and rugs. They carry figures and scribbles but no words, so they need no translation."""
import random
from functools import lru_cache, wraps

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from paint import textures
from paint.palette import CREAM, MOSS, MUSTARD, PLUM, ROSE, SAGE, SEA, TERRACOTTA

FONT = '/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf'
INK, PAGE = '#3a3a4c', '#f0e7d0'


class Canvas:
    """Draws in hundredths of the picture's width, from the top left, at three times the final size."""

    def __init__(self, width, height, ground):
        self.image = Image.new('RGB', (width * 3, height * 3), ground)
        self.draw = ImageDraw.Draw(self.image)
        self.unit = width * 3 / 100
        self.height = height / width * 100
        self.random = random.Random(width + height)

    def _points(self, points):
        return [(x * self.unit, y * self.unit) for x, y in points]

    def shape(self, points, colour):
        self.draw.polygon(self._points(points), colour)

    def rect(self, left, top, right, bottom, colour):
        self.shape([(left, top), (right, top), (right, bottom), (left, bottom)], colour)

    def inset(self, margin, colour):
        self.rect(margin, margin, 100 - margin, self.height - margin, colour)

    def oval(self, x, y, radius, colour, squash=1.0):
        self.draw.ellipse(self._points([(x - radius, y - radius * squash), (x + radius, y + radius * squash)]), colour)

    def ring(self, x, y, radius, colour, width=0.6):
        self.line([polar(x, y, radius, angle) for angle in range(0, 361, 8)], colour, width)

    def diamond(self, x, y, radius, colour, stretch=1.0):
        self.shape([(x - radius * stretch, y), (x, y - radius), (x + radius * stretch, y), (x, y + radius)], colour)

    def line(self, points, colour, width=0.6):
        self.draw.line(self._points(points), colour, max(1, round(width * self.unit)), 'curve')

    def text(self, x, y, text, size, colour=INK):
        font = ImageFont.truetype(FONT, round(size * self.unit))
        self.draw.text((x * self.unit, y * self.unit), str(text), colour, font, 'mm')

    def sky(self, top, bottom, upper, lower):
        for y in np.arange(top, bottom, 0.5):
            colour = textures.mix(textures.rgb(upper), textures.rgb(lower), (y - top) / (bottom - top))
            self.rect(0, y, 100, y + 0.6, tuple((colour * 255).astype(int)))

    def scribble(self, left, top, right, bottom, spacing=6.0, colour=INK):
        for y in np.arange(top, bottom, spacing):
            x, end = left, right - self.random.uniform(0, 0.2) * (right - left)
            while x < end - spacing:
                steps = np.arange(x, min(x + self.random.uniform(1, 3) * spacing, end), spacing / 7)
                self.line([(s, y + self.random.uniform(-0.17, 0.17) * spacing) for s in steps], colour, spacing / 13)
                x = steps[-1] + spacing / 2

    def mast(self, x, foot, height, colour):
        rungs = [(x + (-1) ** i * height * 0.11 * (1 - i / 10), foot - height * i / 10) for i in range(11)]
        self.line(rungs, colour, height / 90)
        self.line([(x - height * 0.11, foot), (x, foot - height), (x + height * 0.11, foot)], colour, height / 55)


def polar(x, y, radius, degrees):
    """Clockwise from straight up, as on a dial."""
    return x + radius * np.sin(np.radians(degrees)), y - radius * np.cos(np.radians(degrees))


def picture(width, height, ground, tooth=0.008):
    """Turns a function that draws on a canvas into one that returns the finished image."""
    def decorate(paint):
        @lru_cache(None)
        @wraps(paint)
        def finished():
            canvas = Canvas(width, height, ground)
            paint(canvas)
            pixels = np.asarray(canvas.image.resize((width, height), Image.LANCZOS)) / 255
            return textures.image(pixels * (1 + tooth * textures.noise((height, width), 0.8, 0.5, 1))[..., None])
        return finished
    return decorate


@picture(384, 256, SEA, 0.015)
def seascape(c):
    c.sky(0, 42, '#7fa3ad', '#f7d59a')
    c.oval(32, 35, 6, '#fff1c4')
    for x, y, radius in ((18, 14, 12), (28, 17, 10), (62, 9, 11), (54, 24, 8)):
        c.oval(x, y, radius, '#f3dcc0', 0.16)
    c.sky(42, 67, '#7ba0a0', '#35606f')
    for y in range(44, 64, 3):
        half = c.random.uniform(2, 8)
        c.line([(32 - half, y), (32 + half, y)], '#f5dca4', 0.7)
    c.shape([(52, 67), (60, 50), (68, 44), (72, 37), (90, 35), (100, 38), (100, 67)], '#4d5a54')
    c.shape([(68, 44), (72, 37), (90, 35), (100, 38), (100, 45), (84, 42)], MOSS)
    c.mast(88, 37, 28, '#3c3f48')
    c.rect(74, 32, 82, 37.5, CREAM)
    c.shape([(73, 32), (78, 28), (83, 32)], TERRACOTTA)


@picture(256, 192, SEA, 0.015)
def sailing_boat(c):
    c.sky(0, 52, '#9dbcc0', '#f1e2c0')
    c.shape([(0, 52), (14, 40), (24, 45), (33, 41), (48, 52)], '#8a9aa4')
    c.sky(52, 75, '#6c97a0', '#3f6b7c')
    c.shape([(60, 12), (60, 53), (80, 53)], '#f6eedb')
    c.shape([(58, 18), (58, 53), (43, 53)], TERRACOTTA)
    c.shape([(42, 55), (82, 55), (75, 62), (48, 62)], '#4a3730')


@picture(160, 208, PAGE)
def botanical(c):
    c.line([(48, 112), (52, 70), (50, 32)], MOSS, 1.6)
    for index, y in enumerate(range(100, 48, -9)):
        side, reach = (-1) ** index, 30 - index * 2
        c.shape([(50, y), (50 + side * 10, y - 14), (50 + side * reach, y - 17), (50 + side * 18, y - 2)],
                (MOSS, SAGE)[index % 3 == 0])
    for angle in range(0, 360, 60):
        c.oval(*polar(50, 30, 9, angle), 6.5, TERRACOTTA)
    c.oval(50, 30, 5, MUSTARD)
    c.scribble(30, 120, 74, 122)


@picture(192, 240, PAGE, 0.02)
def keeper_photo(c):
    c.sky(0, 80, '#b8ab90', '#e6d9bc')
    c.shape([(0, 82), (40, 76), (100, 72), (100, 125), (0, 125)], '#8c7d60')
    c.mast(72, 76, 66, '#584a3c')
    c.shape([(28, 86), (46, 86), (51, 114), (23, 114)], '#4e4036')
    c.shape([(28, 64), (46, 64), (50, 88), (24, 88)], '#73505a')
    c.shape([(34, 64), (40, 64), (39, 86), (35, 86)], '#e8dcc2')
    c.line([(45, 67), (54, 62), (56, 51)], '#73505a', 4.5)
    c.oval(56, 49, 2.5, '#e4c6a4')
    c.oval(37, 54, 9, '#a0603a', 1.1)
    c.oval(37, 56, 5.8, '#e4c6a4', 1.15)
    c.line([(0, 0), (100, 0), (100, 125), (0, 125), (0, 0)], PAGE, 10)


@picture(192, 240, PAGE, 0.02)
def summer_photo(c):
    c.sky(0, 76, '#8fb0b4', '#f2e2bc')
    c.sky(76, 125, '#6c97a0', SEA)
    c.shape([(0, 84), (30, 78), (70, 82), (100, 100), (100, 125), (0, 125)], '#8c9c5c')
    c.mast(70, 86, 68, '#6a4438')
    c.shape([(18, 92), (18, 72), (34, 58), (50, 72), (50, 92)], '#a8503c')
    c.line([(15, 74), (34, 57), (53, 74)], PAGE, 2.5)
    c.rect(24, 76, 33, 85, PAGE)
    c.rect(39, 77, 46, 92, SEA)
    c.line([(0, 0), (100, 0), (100, 125), (0, 125), (0, 0)], PAGE, 10)


def _ticks(c, angles, inner, outer, width):
    for angle in angles:
        c.line([polar(50, 50, inner, angle), polar(50, 50, outer, angle)], INK, width)


def _hand(c, angle, length, width, colour=INK):
    c.line([polar(50, 50, -7, angle), polar(50, 50, length, angle)], colour, width)
    c.oval(50, 50, 3.5, colour)


@picture(192, 192, PAGE)
def stopped_clock(c):
    _ticks(c, range(0, 360, 6), 44, 47, 0.6)
    for hour in range(1, 13):
        c.text(*polar(50, 51, 36, hour * 30), hour, 11)
    _hand(c, 9 * 30 + 14 / 2, 21, 3.6)
    _hand(c, 14 * 6, 31, 2.4)


@picture(192, 192, PAGE)
def barometer_dial(c):
    _ticks(c, range(-130, 131, 5), 41, 46, 0.6)
    for index, angle in enumerate(range(-120, 121, 60)):
        c.text(*polar(50, 50, 31, angle), 720 + index * 20, 8)
    c.oval(62, 80, 5, MUSTARD)
    c.oval(38, 80, 7, SEA, 0.55)
    _hand(c, 48, 42, 1.6, TERRACOTTA)


@picture(96, 96, PAGE)
def gauge(c):
    _ticks(c, range(-100, 101, 20), 32, 44, 2)
    c.line([polar(50, 50, 42, angle) for angle in range(60, 101, 10)], TERRACOTTA, 6)
    _hand(c, -30, 36, 3)


@picture(384, 96, '#fff2d0')
def tuning_scale(c):
    c.line([(4, 16), (96, 16)], INK, 0.4)
    for index in range(41):
        c.line([(6 + index * 2.2, 16), (6 + index * 2.2, 21 if index % 5 == 0 else 18.5)], INK, 0.4)
    for index in range(5):
        c.text(8 + index * 21, 9, 88 + index * 5, 6)
    c.line([(61, 2), (61, 23)], '#d03020', 1)


@picture(128, 128, '#c9b088', 0.04)
def speaker_cloth(c):
    for step in range(0, 100, 5):
        c.line([(step, 0), (step, 100)], '#a98e66', 1.2)
        c.line([(0, step), (100, step)], '#b89d74', 1.2)


@picture(128, 128, '#c4c8c8')
def tape_reel(c):
    for angle in (0, 120, 240):
        c.shape([polar(50, 50, 16, angle - 20), *(polar(50, 50, 41, angle + a) for a in range(-30, 31, 10)),
                 polar(50, 50, 16, angle + 20)], '#4a2c1e')
    c.ring(50, 50, 47, '#8c9294', 2)
    c.oval(50, 50, 6, INK)


@picture(224, 320, PAGE)
def calendar(c):
    c.sky(0, 40, '#9dbcc0', '#f5dcaa')
    c.shape([(0, 40), (22, 18), (40, 32), (58, 22), (100, 40)], '#74888c')
    c.sky(40, 54, '#6c97a0', SEA)
    c.text(50, 63, '6', 12, TERRACOTTA)
    for day in range(1, 31):
        x, y = 11 + (day + 2) % 7 * 13, 78 + (day + 2) // 7 * 13.5
        c.text(x, y, day, 6.5)
        if day < 21:
            c.line([(x - 4, y + 4), (x + 4, y - 4)], SEA, 0.8)
        if day == 21:
            c.ring(x, y, 6.5, '#c83a2a', 1.2)


@picture(160, 224, PAGE)
def letter(c):
    c.scribble(10, 14, 50, 16, 8)
    c.scribble(10, 30, 92, 112, 8)
    c.scribble(55, 124, 92, 126, 8)


@picture(128, 80, '#eadcbc')
def envelope(c):
    c.rect(78, 6, 93, 24, TERRACOTTA)
    c.ring(74, 20, 9, '#8a8290', 1)
    c.scribble(20, 32, 72, 54, 9)


@picture(192, 256, PAGE)
def notice(c):
    c.rect(8, 8, 92, 26, '#a8402e')
    c.text(50, 17.5, '21:14', 13, PAGE)
    c.scribble(10, 38, 92, 100, 7)
    c.ring(72, 114, 11, SEA, 1.4)
    c.scribble(10, 116, 50, 118, 9)


@picture(320, 224, PAGE)
def log_pages(c):
    c.line([(50, 0), (50, 70)], '#b8a888', 1.4)
    for row, y in enumerate(range(8, 66, 6)):
        for left in (3, 53):
            c.line([(left, y + 2.4), (left + 44, y + 2.4)], '#b4bcc0', 0.25)
            if left == 3 or row < 2:
                c.text(left + 5, y, '21:14', 3.2, '#a8402e')
                c.scribble(left + 12, y, left + 44, y + 1, 3.6)


@picture(320, 224, '#35587c')
def blueprint(c):
    chalk = '#d8e6ee'
    c.line([(3, 3), (97, 3), (97, 67), (3, 67), (3, 3)], chalk, 0.4)
    for radius in (15, 19):
        c.line([(28 - radius, 60), *(polar(28, 30, radius, a) for a in range(-90, 91, 10)), (28 + radius, 60)], chalk)
    c.line([(5, 60), (56, 60), (56, 30), (62, 30)], chalk, 0.5)
    c.line([(62, 22), (92, 22), (92, 38), (62, 38), (62, 22)], chalk, 0.5)
    for x in (70, 84):
        c.ring(x, 16, 6, chalk, 0.5)
    c.scribble(61, 45, 95, 64, 4, chalk)


@picture(384, 288, '#b9cdc8')
def sea_chart(c):
    coast = [(x, 46 + 9 * np.sin(x / 9) + 4 * np.sin(x / 3.1) + c.random.uniform(-1, 1)) for x in range(0, 101, 2)]
    c.line([(x, y - 4) for x, y in coast], '#d0ddd2', 5)
    c.shape([*coast, (100, 75), (0, 75)], '#e6d8b0')
    c.line(coast, '#6a6450', 0.4)
    for step in range(10, 100, 16):
        c.line([(step, 0), (step, 75)], '#94a8a6', 0.2)
        c.line([(0, step), (100, step)], '#94a8a6', 0.2)
    for radius in (1, 9, 18, 27):
        c.ring(42, 39, radius, '#b04a36', 0.4)
    c.diamond(86, 14, 8, INK, 0.2)
    c.diamond(86, 14, 1.6, INK, 5)
    c.line([(0, 0), (100, 0), (100, 75), (0, 75), (0, 0)], PAGE, 5)


@picture(96, 96, '#e2b63c')
def lightning_sign(c):
    c.line([(0, 0), (100, 0), (100, 100), (0, 100), (0, 0)], '#26262a', 12)
    c.shape([(58, 14), (30, 56), (47, 56), (40, 88), (71, 43), (53, 43)], '#26262a')


@picture(32, 128, '#e4e4e4')
def spine(c):
    for y in (30, 50, 345, 365):
        c.rect(0, y, 100, y + 8, '#ffffff')
    c.rect(16, 95, 84, 185, '#9a9a9a')
    for y in (118, 150):
        c.rect(30, y, 70, y + 10, '#ffffff')


@picture(160, 224, '#b4c6c8', 0)
def mirror_glass(c):
    c.sky(0, 140, '#d4dcd6', '#a4bcbc')
    for start, width, colour in ((50, 20, '#dee6e2'), (78, 5, '#d8e2de'), (165, 9, '#c4d4d2')):
        c.shape([(0, start), (start * 0.8, 0), ((start + width) * 0.8, 0), (0, start + width)], colour)


@picture(768, 768, '#8a5040', 0.03)
def round_rug(c):
    for radius, colour in ((48, '#d8c8a8'), (46.5, '#9c5c48'), (38, '#d8c8a8'), (37, '#7c9078'), (35, '#cdbb98'),
                           (19, '#9c5c48'), (18, '#6c8680'), (6, '#c09858'), (2.5, '#9c5c48')):
        c.oval(50, 50, radius, colour)
    for angle in range(0, 360, 10):
        c.shape([polar(50, 50, 39.5, angle), polar(50, 50, 42.2, angle + 3), polar(50, 50, 45, angle),
                 polar(50, 50, 42.2, angle - 3)], ('#c09858', '#d8c8a8')[angle // 10 % 2])
    for angle in range(0, 360, 30):
        for inner, outer, spread, colour in ((7, 17, 11, '#cdbb98'), (21, 33, 6, '#b07c60')):
            middle = (inner + outer) / 2
            c.shape([polar(50, 50, inner, angle), polar(50, 50, middle, angle + spread), polar(50, 50, outer, angle),
                     polar(50, 50, middle, angle - spread)], colour)
        c.oval(*polar(50, 50, 27, angle + 15), 1.2, '#7c9078')


@picture(640, 448, SEA, 0.03)
def kilim(c):
    for margin, colour in ((2, CREAM), (3, '#a8523e'), (9, CREAM), (10, '#587f86')):
        c.inset(margin, colour)
    for x in np.linspace(6, 94, 17):
        for y in (6, 64):
            c.diamond(x, y, 2, MUSTARD)
    for y in np.linspace(6, 64, 12):
        for x in (6, 94):
            c.diamond(x, y, 2, MUSTARD)
    for x in (26, 50, 74):
        for radius, colour in ((19, CREAM), (16.5, TERRACOTTA), (11, MUSTARD), (6, PLUM), (2.5, CREAM)):
            c.diamond(x, 35, radius, colour, 0.62)
    for x in (14, 38, 62, 86):
        for y in (17, 53):
            c.diamond(x, y, 3.5, CREAM, 0.62)


@picture(384, 192, CREAM, 0.045)
def rag_rug(c):
    x = 0
    while x < 100:
        width = c.random.uniform(1, 4)
        c.rect(x, 0, x + width, 50, c.random.choice((SAGE, ROSE, SEA, CREAM, '#d8c8a4', '#d8c8a4', TERRACOTTA)))
        x += width + 0.5


@picture(512, 512, CREAM, 0.02)
def patchwork(c):
    for row in range(10):
        for column in range(10):
            x, y = column * 10 + 5, row * 10 + 5
            colour = c.random.choice((SAGE, ROSE, TERRACOTTA, MUSTARD, '#96687e', '#7c9ea2'))
            ground, figure = (colour, CREAM) if (row + column) % 2 else (CREAM, colour)
            c.rect(x - 5, y - 5, x + 5, y + 5, '#c4b496')
            c.rect(x - 4.8, y - 4.8, x + 4.8, y + 4.8, ground)
            c.diamond(x, y, 1.6 if (row + column) % 2 else 4.6, figure)


@picture(384, 384, '#f3ecdc', 0.012)
def gingham(c):
    for row in range(25):
        for column in range(25):
            colour = ('#f3ecdc', '#e6bca4', '#d08c70')[row % 2 + column % 2]
            c.rect(column * 4, row * 4, column * 4 + 4, row * 4 + 4, colour)


@picture(128, 128, '#f5f2e8', 0)
def plate_pattern(c):
    c.ring(50, 50, 46, SEA, 3)
    c.ring(50, 50, 30, '#d9d5c8', 2)
    for angle in range(0, 360, 20):
        c.oval(*polar(50, 50, 38, angle), 2.2, SEA)


@picture(128, 96, '#0a1416', 0)
def dark_screen(c):
    for step in range(24):
        c.oval(50, 37, 66 - step * 2.4, (10 + step // 3, 20 + step, 22 + step), 0.75)


@picture(384, 384, '#2e3032', 0.02)
def hazard_ring(c):
    for angle in range(0, 360, 15):
        c.shape([polar(50, 50, 42, angle), polar(50, 50, 42, angle + 7.5), polar(50, 50, 48, angle + 12),
                 polar(50, 50, 48, angle + 4.5)], '#d0a840')
    c.oval(50, 50, 41, '#6c7676')
    for radius in (8, 17, 26, 35):
        c.ring(50, 50, radius, '#b07850', 1.2)
