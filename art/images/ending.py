"""The picture behind the story's last words: the relay on its headland, as the rain clears at dawn."""
import numpy as np

from drawing import AMBER, CREAM, Canvas, Shape, box, circle, line, polygon, union

WIDTH, HEIGHT = 1280, 720
HORIZON = 606
SUN_X = 470
NIGHT = (20, 20, 35)
LAND = (15, 13, 24)
# Height and colour. The top matches the page that the picture lies on, and the text sits above the light.
SKY = [(0, NIGHT), (220, (27, 28, 52)), (420, (52, 46, 80)), (520, (110, 72, 98)), (575, (196, 118, 104)),
       (HORIZON, (240, 170, 112))]
SEA = [(HORIZON, (112, 80, 98)), (640, (52, 46, 74)), (HEIGHT, (22, 22, 40))]


def ramp(canvas, stops):
    heights, colours = zip(*stops)
    return np.dstack([np.interp(canvas.y, heights, channel) for channel in zip(*colours)])


def glow(canvas, x, y, width, height):
    return np.exp(-((canvas.x - x) / width) ** 2 - ((canvas.y - y) / height) ** 2)


def sky(canvas, random):
    canvas.cover(np.ones_like(canvas.x), ramp(canvas, SKY))
    canvas.cover(0.7 * glow(canvas, SUN_X, HORIZON, 240, 62), (255, 206, 140))
    canvas.fill(circle(SUN_X, HORIZON + 6, 27), CREAM, blur=2)
    for _ in range(14):
        cloud = glow(canvas, random.uniform(0, WIDTH), random.uniform(490, 585), random.uniform(60, 170), 4)
        canvas.cover(0.4 * cloud, (84, 60, 92))


def sea(canvas, random):
    canvas.fill(box(-10, HORIZON, WIDTH + 10, HEIGHT + 10), ramp(canvas, SEA))
    for depth in np.linspace(2, 62, 17):
        x = SUN_X + random.normal(0, 3 + depth * 0.3)
        glint = glow(canvas, x, HORIZON + depth, random.uniform(14, 34) + depth * 0.3, 0.9)
        canvas.cover(0.85 * (1 - depth / 72) * glint, (255, 214, 156))


def headland(canvas):
    def ground(x):
        return np.interp(x, (690, 760, 790, 815, 860, 1040, 1150, WIDTH), (730, 668, 626, 604, 594, 590, 574, 566))

    house = box(880, 566, 942, 600) | polygon((873, 568), (892, 546), (930, 546), (949, 568)) | box(922, 537, 929, 552)
    mast = union([line((988, 594), (1000, 482), (1012, 594), width=2),
                  line((988, 592), (1009, 568), (993, 548), (1005, 530), (996, 514), width=1.2)])
    canvas.fill(Shape(lambda x, y: ground(x) + 1.5 * np.sin(x / 13) - y) | house | mast, LAND)
    canvas.fill(box(892, 576, 901, 594), AMBER)  # The door, left open.
    canvas.cover(0.3 * glow(canvas, 896, 590, 22, 14), AMBER)


def last_rain(canvas, random):
    """Only at the sides, clear of the text."""
    starts = [(x, y) for x, y in random.uniform((0, 60), (WIDTH, 520), (150, 2)) if abs(x - WIDTH / 2) > 350]
    canvas.fill(union(line((x, y), (x - 5, y + 22), width=0.9) for x, y in starts), CREAM, 0.1)


def ending():
    random = np.random.default_rng(915)
    canvas = Canvas(WIDTH, HEIGHT)
    sky(canvas, random)
    sea(canvas, random)
    last_rain(canvas, random)
    headland(canvas)
    yield "ending", canvas
