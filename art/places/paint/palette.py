"""The game's few colours, and the finishes of floors and walls."""
from functools import partial

from paint import textures
from paint.materials import Material, Paint, cloth, metal, plain, thin, wood

CREAM, SAGE, TERRACOTTA, MUSTARD = '#efe4cc', '#8fa585', '#c0654a', '#dba84e'
PLUM, SEA, MOSS, ROSE = '#7d4a66', '#4f7c8a', '#5d7a58', '#dba08c'
BOOK_COLOURS = (TERRACOTTA, SAGE, MUSTARD, PLUM, SEA, MOSS, CREAM, '#8a4034', '#3f5468')

OAK, WALNUT, PINE = wood('#c08f5a'), wood('#8a5a3a'), wood('#dcb782')
TRIM, CHINA, PAPER = plain('#efe7d6'), plain('#f3f0e6'), plain('#ece2c8')
IRON, SOOT, RUBBER = plain('#3d3d42'), plain('#1c1a1a'), plain('#2a2b2e')
BRASS, STEEL, COPPER = metal('#cfa550'), metal('#b4bcc0'), metal('#c8764a')
LINEN, DUST_SHEET = cloth('#f1e9d8'), cloth('#e2e0d8')
LEAF, DARK_LEAF = thin('#6f9c4e'), thin('#48784a')

BOARDS = Paint(Material('Boards', textures.floorboards, 2.4, density=40, stains=True), '#d0a070')
CHEQUER = Paint(Material('Chequer', textures.chequer, 1.2, density=40, stains=True))
MOSAIC = Paint(Material('Mosaic', textures.mosaic, 0.8, density=40, stains=True))
CEILING = Paint(Material('Ceiling', textures.matchboard, 1.3, density=16), '#f3ecdd')
PANELLING = Material('Panelling', textures.matchboard, 0.8, density=32)
TILES = Material('Tiles', textures.wall_tiles, 0.8, density=32, stains=True)
BRICK = Paint(Material('Brick', textures.bricks, 0.8))
PLASTER = Material('Plaster', textures.plaster, 2.0, density=32, stains=True)


def _wallpaper(name, *pattern):
    return Paint(Material(name, partial(textures.wallpaper, *pattern), 1.6, density=32, stains=True))


HALL_PAPER = _wallpaper('HallPaper', '#ecdfc3', '#e4d4b2', '#b4b48c', '#cf9670')
BEDROOM_PAPER = _wallpaper('BedroomPaper', '#e6c9b4', '#e6c9b4', '#f5e8d4', '#b9727a')
DINING_PAPER = _wallpaper('DiningPaper', '#a9b894', '#a0b08b', '#dfe0bc', '#e8c884')
