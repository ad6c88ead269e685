"""Tiling textures. Each returns a PIL image; the grey ones are tinted by the paint that uses them."""
import numpy as np
from PIL import Image, ImageColor, ImageDraw


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)[:3]) / 255


def image(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))


def white():
    return Image.new('RGB', (16, 16), 'white')


def noise(shape, blur_x, blur_y, seed):
    """Tiling noise of deviation 1, smooth over the given numbers of pixels."""
    height, width = shape if isinstance(shape, tuple) else (shape, shape)
    spectrum = np.fft.rfft2(np.random.default_rng(seed).normal(size=(height, width)))
    spectrum *= np.exp(-20 * ((np.fft.rfftfreq(width) * blur_x) ** 2 + (np.fft.fftfreq(height)[:, None] * blur_y) ** 2))
    values = np.fft.irfft2(spectrum, (height, width))
    return (values - values.mean()) / values.std()


def ramp(values, low, high):
    t = np.clip((values - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, amount):
    return a + (b - a) * np.asarray(amount)[..., None]


def _cells(size, columns, rows, stagger=0.0):
    """For each pixel of a bond of tiles: a random number of its tile, and its distance from the joint in pixels."""
    y, x = (np.mgrid[:size, :size] + 0.5) / size
    row = (y * rows).astype(int)
    along = x * columns + row * stagger
    joint = np.minimum((0.5 - abs(along % 1 - 0.5)) / columns, (0.5 - abs(y * rows % 1 - 0.5)) / rows) * size
    return np.random.default_rng(rows).uniform(-1, 1, (rows, columns))[row, along.astype(int) % columns], joint


def _figure(size):
    rings = np.sin(noise(size, 90, 9, 1) * 5)
    return 0.018 * rings + 0.016 * noise(size, 22, 0.7, 2) + 0.014 * noise(size, 70, 16, 3)


def grain():
    return image(0.92 + _figure(512))


def brush_marks():
    return image(0.97 + 0.3 * _figure(256))


def floorboards():
    tone, joint = _cells(1024, 2, 16, 0.375)
    y, x = np.mgrid[:1024, :1024]
    shift = (tone * 900).astype(int)
    values = 0.88 + 0.055 * tone + _figure(1024)[(y + shift) % 1024, (x + shift) % 1024]
    return image((values * (0.62 + 0.38 * ramp(joint, 0, 2.2)))[..., None] ** [0.9, 1.0, 1.12])


def matchboard():
    tone, _ = _cells(512, 8, 1)
    groove = 0.5 - abs((np.arange(512) + 0.5) / 64 % 1 - 0.5)
    return image((0.96 + 0.012 * tone + 0.25 * _figure(512).T) * (0.8 + 0.2 * ramp(groove, 0.0, 0.06)))


def weave():
    return image(0.95 + 0.011 * noise(128, 5, 0.5, 4) + 0.011 * noise(128, 0.5, 5, 5))


def pleats():
    y, x = np.mgrid[:64, :256]
    light = (0.9 + 0.1 * np.sin(y / 63 * np.pi)) * (0.975 + 0.025 * np.sin(x / 256 * 2 * np.pi * 32))
    hem = np.where((y < 4) | (y > 59), 0.82, 1.0)
    return image((light * hem)[..., None] ** [0.7, 1.2, 2.2])


def plaster():
    return image(0.95 + 0.006 * noise(512, 14, 14, 6) + 0.006 * noise(512, 1, 1, 7))


def wall_tiles():
    tone, joint = _cells(512, 4, 8, 0.5)
    glaze = 0.93 + 0.03 * tone + 0.008 * noise(512, 12, 12, 8) + 0.04 * (1 - ramp(joint, 3, 8))
    return image(0.76 + (glaze - 0.76) * ramp(joint, 1, 3))


def bricks():
    tone, joint = _cells(512, 4, 12, 0.5)
    clay = rgb('#b5694c') * (1 + 0.13 * tone + 0.03 * noise(512, 3, 3, 9))[..., None]
    return image(mix(rgb('#cdb99c'), clay, ramp(joint + 0.5 * noise(512, 3, 3, 10), 2, 4)))


def chequer():
    tone, joint = _cells(512, 4, 4)
    y, x = np.mgrid[:512, :512] // 128
    tiles = mix(rgb('#e9dcc0'), rgb('#bd7358'), (x + y) % 2)
    tiles *= (1 + 0.035 * tone + 0.012 * noise(512, 9, 9, 11))[..., None]
    return image(mix(rgb('#a8957c'), tiles, ramp(joint, 0.5, 2.5)))


def mosaic():
    tone, joint = _cells(512, 4, 4)
    y, x = 64 - abs((np.mgrid[:512, :512] + 0.5) % 128 - 64)
    tiles = rgb('#ebe6d8') * (1 + 0.02 * tone)[..., None]
    tiles = mix(rgb('#b9b4a4'), tiles, ramp(np.minimum(joint, abs(x + y - 27) * 0.7), 0.5, 2.2))
    return image(mix(rgb('#5d8a8c'), tiles, ramp(x + y, 24, 26)))


def wallpaper(ground, stripe, leaf, flower):
    """Stripes with a half-drop pattern of sprigs."""
    size, cell = 2048, 256
    sheet = Image.new('RGB', (size, size), ground)
    draw = ImageDraw.Draw(sheet)
    for column in range(size // cell):
        left = column * cell
        for offset, width in ((0, 34), (44, 5), (cell - 15, 5)):
            draw.rectangle((left + offset, 0, left + offset + width, size), stripe)
        for row in range(-1, size // cell + 1):
            x, y = left + 145, (row + column % 2 / 2) * cell + 60
            draw.line((x, y, x, y + 92), leaf, 4)
            for drop in (50, 78):
                for side in (-1, 1):
                    draw.polygon([(x, y + drop), (x + side * 10, y + drop - 20), (x + side * 32, y + drop - 28),
                                  (x + side * 22, y + drop - 7)], leaf)
            for dx, dy in ((0, -12), (-12, 2), (12, 2)):
                draw.ellipse((x + dx - 9, y + dy - 9, x + dx + 9, y + dy + 9), flower)
    pixels = np.asarray(sheet.resize((1024, 1024), Image.LANCZOS)) / 255
    return image(pixels * (1 + 0.005 * noise(1024, 1, 3, 12))[..., None])


def aged(picture, stained):
    """The same texture after decades in a shut house."""
    pixels = np.asarray(picture.convert('RGB')) / 255
    pixels = mix(pixels, pixels.mean(axis=2, keepdims=True), 0.35)
    if stained:
        shape, scale = pixels.shape[:2], len(pixels) / 512
        damp = noise(shape, 16 * scale, 60 * scale, 13) + 0.35 * noise(shape, 4 * scale, 9 * scale, 14)
        pixels = pixels * mix(np.ones(3), rgb('#efede8'), ramp(damp, -0.5, 2.2))
    return image(pixels)
