"""Packs pictures onto atlas pages, tallest first, each into the topmost free rectangle that holds it."""

import numpy as np
from PIL import Image

PAGE_WIDTH = 2048
MAX_PAGE_HEIGHT = 4096
# Every picture's edge is repeated this far outwards, and cells start on multiples of it, so that the first
# mipmap levels never mix two pictures.
GUTTER = 4
# A page's height is a multiple of this, so that each smaller mipmap level halves it exactly and keeps every picture
# where the level above has it: an odd height would shift the pictures at the foot of the page into their neighbours.
HEIGHT_STEP = 64


class Page:
    def __init__(self, width=PAGE_WIDTH):
        self.placed = []  # (picture, x, y)
        self._free = [(0, 0, width, MAX_PAGE_HEIGHT)]  # (top, left, width, height)
        self._height = 0
        self._width = width

    def try_place(self, picture):
        width, height = _cell(picture.width), _cell(picture.height)
        space = min((space for space in self._free if space[2] >= width and space[3] >= height), default=None)
        if space is None:
            return False
        top, left, free_width, free_height = space
        self._free.remove(space)
        if left > 0 and free_height >= 2 * height:
            # Beside a much taller picture, a column wastes less than a row would.
            self._free.append((top, left + width, free_width - width, free_height))
            self._free.append((top + height, left, width, free_height - height))
        else:
            self._free.append((top, left + width, free_width - width, height))
            self._free.append((top + height, left, free_width, free_height - height))
        self._height = max(self._height, top + height)
        self.placed.append((picture, left + GUTTER, top + GUTTER))
        return True

    def try_place_all(self, pictures):
        """Places all of them, or none."""
        kept = (list(self.placed), list(self._free), self._height)
        if all(self.try_place(picture) for picture in pictures):
            return True
        self.placed, self._free, self._height = kept
        return False

    def render(self):
        pixels = np.zeros((-(-self._height // HEIGHT_STEP) * HEIGHT_STEP, self._width, 4), np.uint8)
        for picture, x, y in self.placed:
            cell = np.pad(picture.pixels, ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), mode="edge")
            pixels[y - GUTTER : y - GUTTER + cell.shape[0], x - GUTTER : x - GUTTER + cell.shape[1]] = cell
        return Image.fromarray(pixels)


def pack(pictures, width=PAGE_WIDTH):
    """Pictures of one group go onto one page together, where their tallest one would go. A few small pictures take a
    narrower page."""
    pages = [Page(width)]
    for unit in _units(pictures):
        if any(page.try_place_all(unit) for page in pages):
            continue
        pages.append(Page(width))
        if not pages[-1].try_place_all(unit):
            raise ValueError(f"the sprite {unit[0].names[0]} and its group are larger than an atlas page")
    return pages


def _units(pictures):
    """Lists of pictures to be placed on one page, tallest first; a picture without a group is a list of its own."""
    tallest_first = sorted(pictures, key=lambda picture: (-picture.height, picture.names[0]))
    groups = {}
    units = []
    for picture in tallest_first:
        if not picture.group:
            units.append([picture])
        elif picture.group in groups:
            groups[picture.group].append(picture)
        else:
            groups[picture.group] = [picture]
            units.append(groups[picture.group])
    return units


def _cell(size):
    return -(-size // GUTTER) * GUTTER + 2 * GUTTER
