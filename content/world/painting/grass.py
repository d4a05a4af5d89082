"""Painters of grass: each sprite is a loose patch of tufts about one tile across."""

import numpy as np

from . import colors, plant_parts as parts
from .canvas import DISC, curve

MEADOW = colors.Ramp("34632f 4f8836 76a940 a3c653 d3e07c")
FOREST = colors.Ramp("1f4a30 336c36 528f3d 80b24c b3d070")
LUSH = colors.Ramp("145037 22793c 44a241 7fc64d bfe272")
DRY = colors.Ramp("6b5a2e 97803b bfa650 dec873 f4e6a4")
TUNDRA = colors.Ramp("4c4c34 736d3e 9d8e4c c2ae68 e2d29a")
FROSTED = colors.Ramp("5f6468 8a8672 b3a888 d9d3bd ffffff")
DUNE = colors.Ramp("4f7444 75964f a0b565 c9d088 ebe8b2")


def _feet(canvas, count):
    turn = np.arange(count) * 2.39996 + canvas.rng.uniform(0, 6.28)
    spread = np.sqrt((np.arange(count) + 0.3) / count)
    feet = np.stack([np.cos(turn) * 92, np.sin(turn) * 44], axis=1) * spread[:, None]
    return feet + canvas.rng.normal(0, 7, feet.shape)


def patch(ramp, height, tufts):
    """A painter of plain grass."""

    def paint(canvas, variant):
        for foot in _feet(canvas, tufts + variant):
            size = height * canvas.rng.uniform(0.7, 1.15)
            parts.tuft(canvas, foot, size, ramp, 14, 0.75, 4.2)
            for side in (-1, 1):
                parts.tuft(canvas, foot + (side * size * 0.36, canvas.rng.uniform(-6, 6)), size * 0.62, ramp, 6, 0.8)

    return paint


def flowers(ramp, petals):
    """A painter of grass with flowers, one colour of `petals` for each variant."""

    def paint(canvas, variant):
        patch(ramp, 30, 3)(canvas, 0)
        for foot in _feet(canvas, 12) * 0.8:
            head = foot + (canvas.rng.uniform(-7, 7), canvas.rng.uniform(18, 36))
            canvas.ribbon(curve(foot, (foot[0], head[1]), head, steps=5), 1.8, ramp(0.25), -foot[1])
            parts.blossom(canvas, head, canvas.rng.uniform(5.5, 8), petals[variant], depth=100 - foot[1], petals=6)

    return paint


def lily_pads(canvas, variant):
    for x, y in _feet(canvas, 5 + variant) * 0.75:
        size = canvas.rng.uniform(28, 46)
        pad = np.roll(DISC, canvas.rng.integers(len(DISC)), axis=0).copy()
        pad[0] *= 0.1
        canvas.polygon(pad * (size, size * 0.57) + (x + 1, y - 2), LUSH(0.05), -y)
        canvas.polygon(pad * (size, size * 0.57) + (x, y), LUSH(canvas.rng.uniform(0.45, 0.75)), 0.1 - y)
    parts.blossom(canvas, np.array([x, y + 6]), 12, ("fbc4d6", "fffaf0")[variant], petals=9)
