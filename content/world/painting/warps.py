"""Painters of the island's warp places: the warphole, a ring of stones round a standing swirl, and the crater, a pit
whose floor still glows from what came through it. Both glow by night."""

import numpy as np

from . import colors
from .canvas import DISC, curve
from .colors import Ramp, rgb
from .rocks import stone

# The swirl from its rim (0) to its eye (1), and the pit's floor from the cold rim to the glowing heart.
SWIRL = Ramp("2c2350 4a3380 7a4fb0 5fb8c0 a8ece0 f4fff6")
EMBERS = Ramp("3a1d2c 6a2a3c a0405a e06a5a ffab5c ffe6a8")
EARTH = Ramp("2a211f 43342c 5f4a38 7f674c a68a66")
# The ring's radius and the height of its middle above the ground.
RING = 92
RING_MIDDLE = 118
PIT = (112, 58)


def _swirl(canvas, centre, radius, turns, phase):
    """Concentric bands of the swirl and its bright arms, all of them glowing."""
    for band, size in enumerate(np.linspace(1, 0.18, 6)):
        canvas.ellipse(centre, radius * 2 * size, radius * 2.1 * size, SWIRL(band / 5), -300 + band, glows=band > 1)
    for arm in range(3):
        angles = phase + arm * 2 * np.pi / 3 + np.linspace(0, turns * np.pi, 14)
        reach = np.linspace(0.95, 0.12, 14) * radius
        path = centre + np.stack([np.cos(angles), np.sin(angles) * 1.05], axis=1) * reach[:, None]
        widths = np.linspace(13, 3, 14)
        canvas.ribbon(path, widths, SWIRL(0.75 + 0.05 * arm), -292 + arm * 0.1, glows=True)
    flecks = centre + canvas.rng.normal(0, radius * 0.42, (18, 2))
    canvas.dabs(DISC, flecks, 0, canvas.rng.uniform(3, 7, 18), 3, rgb("f4fff6"), -288, glows=True)


def warphole(canvas, variant):
    """Two footing stones carry a horseshoe of smaller ones; the swirl stands inside it."""
    side = 1 - 2 * (variant % 2)
    centre = np.array([0.0, RING_MIDDLE])
    _swirl(canvas, centre, RING * 0.86, 1.3 + 0.2 * variant, 0.7 * variant)
    canvas.contact(RING * 1.15, (0, 6))
    for x in (-RING, RING):
        stone(canvas, (x * 0.92, 0), 34 + 4 * side * np.sign(x), 82, colors.GRANITE, cover=colors.MOSS, depth=10)
    count = 9 + variant
    for index, angle in enumerate(np.linspace(-0.35, np.pi + 0.35, count)[1:-1]):
        foot = centre + np.array([np.cos(angle) * RING, np.sin(angle) * RING * 1.02 - 16])
        size = canvas.rng.uniform(21, 27) - 3 * np.sin(angle)
        stone(canvas, foot, size, size * 1.25, colors.GRANITE, depth=4 + index * 0.01, grounded=False)
    # Standing at its very top, a stone that the swirl has lit.
    stone(canvas, centre + (6 * side, RING * 1.02 - 4), 19, 26, colors.SLATE, veins=rgb("a8ece0"), depth=6,
          grounded=False)
    for x, y, size in ((-RING * 1.45, -18, 16), (RING * 1.5 * side, -26, 11)):
        stone(canvas, (x, y), size, size, colors.GRANITE)


def _rim(canvas, angles, depth_sign):
    for angle in angles:
        foot = np.array([np.cos(angle) * PIT[0] * 1.08, np.sin(angle) * PIT[1] * 1.1])
        size = canvas.rng.uniform(16, 30)
        stone(canvas, foot, size, size * canvas.rng.uniform(0.7, 1.05), colors.BASALT,
              veins=rgb("ff9a4a") if canvas.rng.random() < 0.4 else None, depth=depth_sign * 50 - foot[1] * 0.01)


def crater(canvas, variant):
    """A scorched pit in the ground: the far rim and the far inner wall in the light, the floor glowing."""
    rng = canvas.rng
    canvas.contact(PIT[0] * 1.05, (0, 0))
    _rim(canvas, np.linspace(0.15, np.pi - 0.15, 6 + variant) + rng.normal(0, 0.1, 6 + variant), -1)
    angles = np.linspace(0, 2 * np.pi, 40, endpoint=False)
    wobble = 1 + sum(np.sin(angles * k + rng.uniform(0, 6)) * 0.05 / k for k in (2, 3, 5))
    outline = np.stack([np.cos(angles) * PIT[0], np.sin(angles) * PIT[1]], axis=1) * wobble[:, None]
    canvas.polygon(outline * 1.06, EARTH(0.6), -40)
    canvas.polygon(outline, EARTH(0.85), -39)
    canvas.polygon(outline * (0.86, 0.8) - (0, 8), EARTH(0.35), -38)
    canvas.polygon(outline * (0.74, 0.6) - (0, 16), EARTH(0.1), -37)
    for step, size in enumerate(np.linspace(0.56, 0.14, 5)):
        canvas.polygon(outline * (size, size * 0.8) - (0, 18), EMBERS(0.2 + step * 0.2), -36 + step * 0.1,
                       glows=step > 0)
    cracks = [curve((0, -18), (rng.uniform(-40, 40), rng.uniform(-30, 10)), (np.cos(a) * 70, np.sin(a) * 30 - 14),
                    steps=6) for a in rng.uniform(0, 2 * np.pi, 5)]
    for crack in cracks:
        canvas.ribbon(crack, np.linspace(5, 0.5, 6), EMBERS(0.8), -35.5, glows=True)
    sparks = rng.normal(0, 1, (12, 2)) * (30, 12) + (0, -10)
    canvas.dabs(DISC, sparks, 0, rng.uniform(3, 6, 12), 3, EMBERS(1), -35, glows=True)
    _rim(canvas, np.linspace(np.pi + 0.1, 2 * np.pi - 0.1, 7 + variant) + rng.normal(0, 0.1, 7 + variant), 1)
    for x in (-PIT[0] * 1.3, PIT[0] * 1.25):
        stone(canvas, (x, rng.uniform(-20, 10)), 13, 12, colors.BASALT)
