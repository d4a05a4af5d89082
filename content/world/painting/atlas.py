"""Paints the sprites of a collection and packs them into one texture with its table of definitions."""

import numpy as np
from PIL import Image

from .canvas import TEXELS_PER_UNIT, Canvas

WIDTH = 2048
GUTTER = 2
# The game shows sprites at half their defined size.
DEFINED_UNITS_PER_TEXEL = 2 / TEXELS_PER_UNIT
BAND_HEIGHT = 70
VISIBLE_ALPHA = 3


def _outline(picture, is_quad):
    """Rows (y, left, right), bottom first, of a strip that hugs the picture: every blank texel drawn costs time."""
    visible = np.asarray(picture.getchannel("A")) > VISIBLE_ALPHA
    height, width = visible.shape
    if is_quad:
        return [(height, 0, width), (0, 0, width)]
    filled = np.flatnonzero(visible.any(axis=1))
    left = np.where(visible.any(axis=1), visible.argmax(axis=1) - 1, width)
    right = np.where(visible.any(axis=1), width - visible[:, ::-1].argmax(axis=1) + 1, 0)
    rows = np.linspace(filled[0], filled[-1], max(3, len(filled) // BAND_HEIGHT + 1)).astype(int)

    def enclose(reach):
        edge = reach[rows].astype(float)
        for band, (top, bottom) in enumerate(zip(rows, rows[1:])):
            line = np.linspace(edge[band], edge[band + 1], bottom - top + 1)
            edge[band:band + 2] += max(0, (reach[top:bottom + 1] - line).max())
        return edge

    return list(zip(rows, np.maximum(-enclose(-left), 0), np.minimum(enclose(right), width)))[::-1]


def _pack(pictures):
    """Shelves of pictures, tallest first; gives (the top left corner of each, the height needed)."""
    corners, x, y, shelf = {}, 0, 0, 0
    for name, picture in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x + picture.width > WIDTH:
            x, y, shelf = 0, y + shelf + GUTTER, 0
        corners[name] = (x, y)
        x, shelf = x + picture.width + GUTTER, max(shelf, picture.height)
    return corners, y + shelf


def _define(name, species, picture, origin, corner, sheet_size, is_quad):
    points = [(x, y) for y, left, right in _outline(picture, is_quad) for x in (left, right)]
    return {
        "Name": name,
        "Positions": [[round((x - origin[0]) * DEFINED_UNITS_PER_TEXEL, 1),
                       round((origin[1] - y) * DEFINED_UNITS_PER_TEXEL, 1)] for x, y in points],
        "Uvs": [[round((corner[0] + x) / sheet_size[0], 6), round(1 - (corner[1] + y) / sheet_size[1], 6)]
                for x, y in points],
        "Flex": species.flex,
        "SpriteColliderSize": species.collider,
        "IsShakable": species.flex > 0,
        "IsSwayable": species.flex > 0,
        "StumpName": species.stump,
        "MinSizeRatio": species.sizes[0],
        "MaxSizeRatio": species.sizes[1],
        "MinBrightness": 0.88,
        "MaxBrightness": 1.0,
    }


def build(all_species, is_quad=False):
    """Gives (the texture, with colours multiplied by alpha; the sprite definitions)."""
    pictures, sources = {}, {}
    for species in all_species:
        for variant, name in enumerate(species.sprite_names()):
            canvas = Canvas(name)
            species.paint(canvas, variant)
            picture, glow, origin = canvas.render()
            for key, image in ((name, picture), (name + "_light", glow)):
                if image:
                    pictures[key], sources[key] = image, (species, origin)

    corners, height = _pack(pictures)
    sheet = Image.new("RGBA", (WIDTH, height))
    definitions = []
    for name, picture in pictures.items():
        sheet.paste(picture, corners[name])
        species, origin = sources[name]
        definitions.append(_define(name, species, picture, origin, corners[name], sheet.size, is_quad))
    return Image.frombytes("RGBA", sheet.size, sheet.convert("RGBa").tobytes()), definitions
