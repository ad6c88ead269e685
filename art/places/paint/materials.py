"""Materials and paints. Most textures are grey and take their colour from the vertices, so a room needs few draws."""
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from paint import textures

LUMINANCE = np.array([0.2126, 0.7152, 0.0722])


def to_linear(srgb):
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def to_srgb(light):
    light = np.clip(light, 0, 1)
    return np.where(light <= 0.0031308, light * 12.92, 1.055 * light ** (1 / 2.4) - 0.055)


def linear(colour):
    return to_linear(textures.rgb(colour))


@dataclass(frozen=True, eq=False)
class Material:
    name: str
    texture: Callable = None  # Returns a PIL image.
    tile: float = None  # Metres that the texture covers; without it, it is stretched over each patch.
    density: float = 36  # Lightmap texels a metre.
    grain: bool = False  # The texture is turned to run along each patch.
    stains: bool = False  # Shows damp in an aged place.
    two_sided: bool = False
    blend: bool = False
    magnified: bool = False  # Never drawn smaller than it is, so its texture goes without mipmaps.
    extras: dict = field(default_factory=dict)

    @property
    def unlit(self):
        return self.extras.get('unlit', False)


UNLIT = {'unlit': True}
PLAIN = Material('Plain')
WOOD = Material('Wood', textures.grain, 0.9, grain=True)
PAINTED = Material('Painted', textures.brush_marks, 0.7, grain=True)
CLOTH = Material('Cloth', textures.weave, 0.22)
THIN = Material('Thin', textures.weave, 0.22, two_sided=True)
PRINT = Material('Print')  # This and DISPLAY show the model's atlas of pictures.
DISPLAY = Material('Display', extras=UNLIT)
# Plain white, yet textured, so that it shares the displays' shader: the glows cover little of any view, and a software
# driver compiles each shader while the player waits for a place's first picture.
GLOW = Material('Glow', textures.white, two_sided=True, extras=UNLIT)
SHADE = Material('Shade', textures.pleats, two_sided=True, extras=UNLIT)  # Lets half of a baked lamp through.
BAKE_ONLY = Material('BakeOnly')


@dataclass(frozen=True)
class Paint:
    material: Material
    colour: str = '#ffffff'
    picture: Callable = None  # One of paint.prints.
    metallic: bool = False

    def texture_coordinates(self, metres, random):
        extent = np.ptp(metres, axis=0)
        if not self.material.tile:
            return (metres - metres.min(axis=0)) / extent
        if self.material.grain:
            metres = (metres[:, ::-1] if extent[1] > extent[0] else metres) + [random.random(), random.random()]
        return metres / self.material.tile

    def vertex_colours(self, normals, shade, aged):
        colour = linear(self.colour)
        if aged and not self.material.unlit:
            colour = colour * 0.6 + colour @ LUMINANCE * 0.4
        if self.metallic:  # Bands of light and dark stand in for reflections.
            shade = shade * (0.95 + 0.38 * np.sin(normals @ [3.6, 2.4, 1.7]))
        shade = np.asarray(shade)
        shade = shade if shade.ndim == 2 else np.broadcast_to(shade, len(normals))[:, None]
        return np.clip(shade * colour, 0, 1)


def plain(colour):
    return Paint(PLAIN, colour)


def metal(colour):
    return Paint(PLAIN, colour, metallic=True)


def wood(colour):
    return Paint(WOOD, colour)


def painted(colour):
    return Paint(PAINTED, colour)


def cloth(colour):
    return Paint(CLOTH, colour)


def thin(colour):
    return Paint(THIN, colour)


def glow(colour):
    return Paint(GLOW, colour)


def printed(picture, tint='#ffffff'):
    return Paint(PRINT, tint, picture)


def display(picture, tint='#ffffff'):
    return Paint(DISPLAY, tint, picture)


MARKER = Paint(BAKE_ONLY, '#b0a898')
