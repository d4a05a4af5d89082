"""A picture on its way into the atlas."""

from dataclasses import dataclass, field

import numpy as np

TEXELS_PER_UNIT = 2
BLEED_PASSES = 4
# A trimmed picture keeps this much of its clear margin, so that filtering at its edge still fades into clear texels,
# and loses the rest in steps of TRIM_STEP, so that the mipmap levels that the screen reads hold the same texels.
KEPT_MARGIN = 2
TRIM_STEP = 4


@dataclass
class Picture:
    names: list
    pixels: np.ndarray  # height x width x RGBA bytes, straight alpha
    border: list = field(default_factory=lambda: [0, 0, 0, 0])  # left, bottom, right, top in texels
    group: str = ""  # pictures of one group are drawn together by code, from one texture: they share a page
    padding: list = field(default_factory=lambda: [0, 0, 0, 0])  # left, bottom, right, top: clear texels cut off
    repeats: bool = False  # drawn tiled, when its clear margin spaces the copies

    @property
    def width(self):
        return self.pixels.shape[1]

    @property
    def height(self):
        return self.pixels.shape[0]


def trimmed(picture):
    """The picture without most of the clear margin around what shows; the widgets draw it where it was.

    A picture with a border is stretched by its slices, one of a group is drawn by code and one that repeats is spaced
    by its margin, so these stay whole."""
    shown = picture.pixels[..., 3] > 0
    if any(picture.border) or picture.group or picture.repeats or not shown.any():
        return picture
    rows, columns = np.flatnonzero(shown.any(axis=1)), np.flatnonzero(shown.any(axis=0))
    height, width = shown.shape

    def cut(margin):
        return max(0, margin - KEPT_MARGIN) // TRIM_STEP * TRIM_STEP

    left, right = cut(columns[0]), cut(width - 1 - columns[-1])
    top, bottom = cut(rows[0]), cut(height - 1 - rows[-1])
    if left + right + top + bottom == 0:
        return picture
    return Picture(picture.names, picture.pixels[top:height - bottom, left:width - right], picture.border,
                   picture.group, [int(left), int(bottom), int(right), int(top)], picture.repeats)


def bleed(pixels):
    """Gives transparent texels the colour of their visible neighbours, so that filtering adds no dark fringe."""
    known = pixels[..., 3] > 0
    if known.all() or not known.any():
        return pixels
    colour = pixels[..., :3].astype(np.float32)
    for _ in range(BLEED_PASSES):
        weights = _neighbour_sum(known[..., None].astype(np.float32))
        sums = _neighbour_sum(colour * known[..., None])
        reached = ~known & (weights[..., 0] > 0)
        colour[reached] = sums[reached] / weights[reached]
        known = known | reached
    colour[~known] = colour[known].mean(axis=0)
    return np.dstack([colour.round().astype(np.uint8), pixels[..., 3]])


def _neighbour_sum(values):
    padded = np.pad(values, ((1, 1), (1, 1), (0, 0)))
    return padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
