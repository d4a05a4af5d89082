"""Paints the sprites of a collection and packs them into one texture with its table of definitions."""

import numpy as np
from PIL import Image

from .canvas import TEXELS_PER_UNIT, Canvas

WIDTH = 2048
GUTTER = 2
# The game shows sprites at half their defined size.
DEFINED_UNITS_PER_TEXEL = 2 / TEXELS_PER_UNIT
# In texels, from lengths in world units, so that the outlines hug the pictures as closely at any density.
BAND_HEIGHT = round(56 * TEXELS_PER_UNIT)
VISIBLE_ALPHA = 3
# Blank columns that part a picture into strips: a narrower gap costs more in vertices than it saves in texels.
MIN_GAP = round(9.6 * TEXELS_PER_UNIT)


def _strip(visible, start, end):
    """Rows (y, left, right), bottom first, of a strip that hugs the visible texels of columns start to end."""
    part = visible[:, start:end]
    seen = part.any(axis=1)
    filled = np.flatnonzero(seen)
    left = np.where(seen, start + part.argmax(axis=1) - 1, end)
    right = np.where(seen, end - part[:, ::-1].argmax(axis=1) + 1, start)
    rows = np.linspace(filled[0], filled[-1], max(3, len(filled) // BAND_HEIGHT + 1)).astype(int)

    def enclose(reach):
        edge = reach[rows].astype(float)
        for band, (top, bottom) in enumerate(zip(rows, rows[1:])):
            line = np.linspace(edge[band], edge[band + 1], bottom - top + 1)
            edge[band:band + 2] += max(0, (reach[top:bottom + 1] - line).max())
        return edge

    lefts = np.clip(-enclose(-left), start, end)
    return list(zip(rows, lefts, np.clip(enclose(right), lefts, end)))[::-1]


def _cuts(used, length):
    """Where to part a run of texels at its gaps: the first texel of each part, and the length."""
    gaps = [(a, b) for a, b in zip(used, used[1:]) if b - a > MIN_GAP]
    return [0] + [(a + b + 1) // 2 for a, b in gaps] + [length]


def _parts(visible, start, end):
    """Strips for columns start to end, parted where blank columns or rows cross them whole."""
    part = visible[:, start:end]
    columns = _cuts(np.flatnonzero(part.any(axis=0)), end - start)
    if len(columns) > 2:
        return [strip for a, b in zip(columns, columns[1:]) for strip in _parts(visible, start + a, start + b)]
    rows = _cuts(np.flatnonzero(part.any(axis=1)), len(part))
    if len(rows) == 2:
        return [_strip(visible, start, end)]
    strips = []
    for top, bottom in zip(rows, rows[1:]):
        band = np.zeros_like(visible)
        band[top:bottom, start:end] = part[top:bottom]
        strips += _parts(band, start, end)
    return strips


def _outline(picture, is_quad):
    """Strips of rows (y, left, right), bottom first, that hug the picture: every blank texel drawn costs time.

    Where blank columns or rows part the picture, as between the tufts of a patch of grass, each part has a strip of
    its own. The strips share no texel that shows, so none is drawn twice."""
    visible = np.asarray(picture.getchannel("A")) > VISIBLE_ALPHA
    height, width = visible.shape
    if is_quad:
        return [[(height, 0, width), (0, 0, width)]]
    return _parts(visible, 0, width)


def _trimmed(picture):
    """The picture without the blank texels around what shows but one, for the filter; and where it was cut."""
    box = picture.getchannel("A").point(lambda a: 255 if a > 0 else 0).getbbox()
    if not box:
        return picture, (0, 0)
    left, top = max(box[0] - 1, 0), max(box[1] - 1, 0)
    right, bottom = min(box[2] + 1, picture.width), min(box[3] + 1, picture.height)
    return picture.crop((left, top, right, bottom)), (left, top)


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
    strips = _outline(picture, is_quad)
    points = [(x, y) for strip in strips for y, left, right in strip for x in (left, right)]
    return {
        "Name": name,
        "Strips": [len(strip) for strip in strips],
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
                    image, corner = _trimmed(image)
                    pictures[key], sources[key] = image, (species, (origin[0] - corner[0], origin[1] - corner[1]))

    corners, height = _pack(pictures)
    sheet = Image.new("RGBA", (WIDTH, height))
    definitions = []
    for name, picture in pictures.items():
        sheet.paste(picture, corners[name])
        species, origin = sources[name]
        definitions.append(_define(name, species, picture, origin, corners[name], sheet.size, is_quad))
    return Image.frombytes("RGBA", sheet.size, sheet.convert("RGBa").tobytes()), definitions
