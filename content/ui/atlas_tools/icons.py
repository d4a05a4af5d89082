"""Rasterises the icons that the icon lists map onto glyphs of the icon font."""

import functools
import logging

import numpy as np
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from .pictures import TEXELS_PER_UNIT, Picture

FONT = "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"
ICON_TEXELS = 48 * TEXELS_PER_UNIT
# Most glyphs keep a margin that looks too wide next to text; each is drawn at the first size that fits.
GLYPH_SIZES = [round(ICON_TEXELS * factor) for factor in (1.08, 1.0, 0.94)]
ASCENT = 448 / 512


def load(folder, skip):
    """One picture for each pair of glyph and colour in use, carrying all the names that ask for it."""
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    characters = {name: chr(code) for code, name in TTFont(FONT).getBestCmap().items()}
    names_by_look = {}
    for name, (glyph, colour, place) in _read_lists(folder).items():
        if glyph not in characters:
            raise ValueError(f"{place}: the icon font has no glyph {glyph}")
        if name not in skip:
            names_by_look.setdefault((glyph, colour), []).append(name)

    return [Picture(names, _draw(characters[glyph], colour)) for (glyph, colour), names in names_by_look.items()]


def _read_lists(folder):
    entries = {}
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            words = line.partition("#")[0].split()
            place = f"{path}:{number}"
            if not words:
                continue
            if len(words) not in (2, 3):
                raise ValueError(f"{place}: expected a name, a glyph and perhaps a colour")
            if words[0] in entries:
                raise ValueError(f"{place}: {words[0]} is already listed at {entries[words[0]][2]}")
            entries[words[0]] = (words[1], words[2] if len(words) == 3 else "FFFFFF", place)
    return entries


@functools.cache
def _font(size):
    return ImageFont.truetype(FONT, size)


def _draw(character, colour):
    for size in GLYPH_SIZES:
        coverage = Image.new("L", (ICON_TEXELS, ICON_TEXELS))
        inset = (ICON_TEXELS - size) / 2
        ImageDraw.Draw(coverage).text((inset, inset + size * ASCENT), character, 255, _font(size), anchor="ls")
        left, top, right, bottom = coverage.getbbox()
        if min(left, top) > 0 and max(right, bottom) < ICON_TEXELS:
            break
    pixels = np.empty((ICON_TEXELS, ICON_TEXELS, 4), np.uint8)
    pixels[..., :3] = list(bytes.fromhex(colour))
    pixels[..., 3] = np.asarray(coverage)
    return pixels
