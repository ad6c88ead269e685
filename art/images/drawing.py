"""Shapes as signed distances (negative inside), so that rounding, outlines, gaps and shadows are plain arithmetic.

Coordinates are pixels of the finished image with y down; angles are degrees, clockwise from the right.
"""
from functools import reduce

import numpy as np
from PIL import Image, ImageDraw, ImageFont

SUPERSAMPLING = 3
STROKE = 9
FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"

WHITE = (255, 255, 255)
CREAM = (255, 243, 222)
AMBER = (242, 178, 92)
INK = (26, 21, 32)


class Shape:
    """Combine with | (union), & (intersection) and - (cut away)."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grown(self, amount):
        return Shape(lambda x, y: self.distance(x, y) - amount)

    def outline(self, width=STROKE):
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def rim(self, width):
        """An outline that stays inside the shape."""
        return self - self.grown(-width)

    def over(self, other, gap=5):
        """Both shapes, with a gap that keeps this one readable in front."""
        return self | (other - self.grown(gap))

    def moved(self, dx, dy):
        return Shape(lambda x, y: self.distance(x - dx, y - dy))

    def scaled(self, factor):
        return Shape(lambda x, y: self.distance(x / factor, y / factor) * factor)

    def turned(self, degrees, cx=64, cy=64):
        cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
        return Shape(lambda x, y: self.distance(cx + (x - cx) * cos + (y - cy) * sin,
                                                cy - (x - cx) * sin + (y - cy) * cos))

    def mirrored(self, cx=64):
        """The shape together with its reflection in a vertical axis."""
        return self | Shape(lambda x, y: self.distance(2 * cx - x, y))


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda x, y: reduce(np.minimum, (shape.distance(x, y) for shape in shapes)))


def circle(cx, cy, radius):
    return Shape(lambda x, y: np.hypot(x - cx, y - cy) - radius)


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx = np.maximum(left - x, x - right) + radius
        dy = np.maximum(top - y, y - bottom) + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius
    return Shape(distance)


def _segment(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]

    def distance(x, y):
        along = np.clip(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(x - a[0] - along * dx, y - a[1] - along * dy)
    return Shape(distance)


def line(*points, width=STROKE):
    return union(map(_segment, points, points[1:])).grown(width / 2)


def polygon(*points):
    closed = (*points, points[0])
    border = line(*closed, width=0)

    def distance(x, y):
        inside = np.zeros(x.shape, bool)
        for (ax, ay), (bx, by) in zip(closed, closed[1:]):
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return np.where(inside, -1, 1) * border.distance(x, y)
    return Shape(distance)


def polar(cx, cy, radius, degrees):
    return cx + radius * np.cos(np.radians(degrees)), cy + radius * np.sin(np.radians(degrees))


def arc(cx, cy, radius, start, end, width=STROKE):
    ends = circle(*polar(cx, cy, radius, start), 0) | circle(*polar(cx, cy, radius, end), 0)

    def distance(x, y):
        within = (np.degrees(np.arctan2(y - cy, x - cx)) - start) % 360 <= end - start
        return np.where(within, np.abs(np.hypot(x - cx, y - cy) - radius), ends.distance(x, y)) - width / 2
    return Shape(distance)


class Canvas:
    """Paints in premultiplied colour, and saves with straight alpha."""

    def __init__(self, width, height=None):
        self.width, self.height = width, height or width
        samples = np.mgrid[:self.height * SUPERSAMPLING, :self.width * SUPERSAMPLING].astype(np.float32)
        self.y, self.x = (samples + 0.5) / SUPERSAMPLING
        self.pixels = np.zeros((*self.x.shape, 4), np.float32)

    def cover(self, coverage, colour):
        self.pixels *= 1 - coverage[..., None]
        self.pixels[..., :3] += coverage[..., None] * np.asarray(colour)
        self.pixels[..., 3] += coverage
        return self

    def fill(self, shape, colour=WHITE, alpha=1.0, blur=1 / SUPERSAMPLING):
        edge = np.clip(0.5 - shape.distance(self.x, self.y) / blur, 0, 1)
        return self.cover(edge * edge * (3 - 2 * edge) * alpha, colour)

    def text(self, words, cx, cy, size, colour=WHITE):
        """Writes capitals or figures, centred on a point."""
        mask = Image.new("L", self.x.shape[::-1])
        font = ImageFont.truetype(FONT, size * SUPERSAMPLING)
        baseline = cy * SUPERSAMPLING - font.getbbox("H", anchor="ls")[1] / 2
        ImageDraw.Draw(mask).text((cx * SUPERSAMPLING, baseline), words, fill=255, font=font, anchor="ms")
        return self.cover(np.asarray(mask) / 255, colour)

    def gradient(self, top, bottom):
        """A colour for fill() that changes down the canvas."""
        share = (self.y / self.height)[..., None]
        return np.array(top) * (1 - share) + np.array(bottom) * share

    def save(self, path):
        pixels = self.pixels.reshape(self.height, SUPERSAMPLING, self.width, SUPERSAMPLING, 4).mean((1, 3))
        straight = np.dstack([_bled_colour(pixels), pixels[..., 3] * 255])
        Image.fromarray(np.clip(straight, 0, 255).round().astype(np.uint8)).save(path, optimize=True)


def _bled_colour(pixels):
    """Spreads colour under the transparent pixels, so that filtering and mipmaps pull in no dark fringe."""
    total = pixels.sum((0, 1))
    pixels = pixels.copy()
    for _ in range(8):
        padded = np.pad(pixels, ((1, 1), (1, 1), (0, 0)))
        neighbours = padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        pixels = np.where(pixels[..., 3:] > 1e-4, pixels, neighbours)
    pixels = np.where(pixels[..., 3:] > 1e-4, pixels, total)
    return pixels[..., :3] / pixels[..., 3:]
