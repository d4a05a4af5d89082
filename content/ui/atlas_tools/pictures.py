"""A picture on its way into the atlas."""

from dataclasses import dataclass, field

import numpy as np

TEXELS_PER_UNIT = 2
BLEED_PASSES = 4


@dataclass
class Picture:
    names: list
    pixels: np.ndarray  # height x width x RGBA bytes, straight alpha
    border: list = field(default_factory=lambda: [0, 0, 0, 0])  # left, bottom, right, top in texels
    group: str = ""  # pictures of one group are drawn together by code, from one texture: they share a page

    @property
    def width(self):
        return self.pixels.shape[1]

    @property
    def height(self):
        return self.pixels.shape[0]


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
