"""Painters of grown crops, each filling one tile of a field. They take the canvas and the number of the variant."""

import numpy as np

from . import colors, plant_parts as parts
from .canvas import LEAF, curve
from .colors import rgb

# Where the plants stand, from the back of the tile to its front.
FEET = ((0, 30), (-50, 2), (50, 2), (0, -26))
STRAP_LEAF = (0.5, 1, 0.9, 0.6, 0.05)
ROUND_LEAF = (0.1, 0.1, 0.7, 1, 0.85, 0.1)


def _plants(canvas):
    """Yields (foot, depth) for each plant."""
    for foot in FEET:
        foot = np.array(foot) + canvas.rng.normal(0, 3, 2)
        canvas.contact(22, foot)
        yield foot, -foot[1] * 10


def corn(canvas, variant):
    for foot, depth in _plants(canvas):
        top = foot + (canvas.rng.normal(0, 6), 140 + 14 * variant + canvas.rng.normal(0, 8))
        stalk = curve(foot, (foot[0], top[1] - 50), top, steps=12)
        canvas.ribbon(stalk, np.linspace(6, 2.5, 12), colors.WILLOW(0.5), depth)
        for node in range(2, 10):
            heading = np.pi * (node % 2) + canvas.rng.normal(0, 0.5)
            spine = parts.arc(stalk[node], heading, 48 - node * 2, 32, 30)
            parts.broad_leaf(canvas, spine, 11, colors.PALM, 0.35 + node * 0.04, depth - 1, STRAP_LEAF)
        for node, angle in ((4, 1.15), (6, 2.0)):
            canvas.dabs(LEAF, stalk[node], angle, 36, 14, rgb("f2cf4e"), depth + 2)
            canvas.dabs(LEAF, stalk[node], angle + 0.2, 24, 10, colors.WILLOW(0.7), depth + 3)
        canvas.dabs(LEAF, np.tile(top, (4, 1)), np.linspace(1, 2.15, 4), 20, 3, colors.STRAW(0.8), depth + 1)


def wheat(canvas, variant):
    for foot, _ in _plants(canvas):
        for side in (-13, 13):
            tips = parts.tuft(canvas, foot + (side, 0), 74 + 8 * variant, colors.STRAW, 12, 0.3, 3)
            light = canvas.rng.uniform(0.85, 1.1, (len(tips), 1))
            angles = canvas.rng.normal(np.pi / 2, 0.25, len(tips))
            canvas.dabs(LEAF, tips - (0, 8), angles, 22, 7, rgb("e6bb55") * light, 5 - foot[1])


def carrot(canvas, variant):
    root = rgb(("e8792e", "ee9436")[variant])
    for foot, depth in _plants(canvas):
        canvas.ellipse(foot + (0, 4), 22, 20, root * 0.85, depth + 1)
        canvas.ellipse(foot + (-2, 7), 17, 13, root * 1.05, depth + 2)
        for heading in np.linspace(0, 2 * np.pi, 5, endpoint=False) + canvas.rng.uniform(0, 1):
            spine = parts.arc(foot + (0, 10), heading, 22, 50, 6, steps=10)
            parts.frond(canvas, spine, 10, colors.PALM, 0.55 - np.cos(heading) * 0.1, depth + 3 - np.sin(heading))


def pumpkin(canvas, variant):
    skin = rgb(("e27a26", "e6a23a")[variant])
    for foot, depth in _plants(canvas):
        for heading in np.linspace(-0.4, np.pi + 0.4, 5) + canvas.rng.normal(0, 0.2, 5):
            spine = parts.arc(foot + (0, 6), heading, 42, 26, 14, steps=10)
            parts.broad_leaf(canvas, spine, 27, colors.OAK, 0.5 - np.cos(heading) * 0.1, depth - 2, ROUND_LEAF)
        size = canvas.rng.uniform(0.8, 1.1)
        for order, (across, light) in enumerate(((15, 0.72), (-15, 0.92), (8, 0.85), (-8, 1.08), (0, 0.98))):
            lobe = foot + np.array([across, 15 - order * 0.6]) * size
            canvas.ellipse(lobe, (22 - order * 2) * size, 34 * size, skin * light, depth + order)
        canvas.ribbon(curve(foot + (0, 26 * size), foot + (3, 38 * size), steps=3), 5, colors.BARK(0.5), depth + 6)


def cotton(canvas, variant):
    for foot, depth in _plants(canvas):
        tips = np.array(parts.twigs(canvas, foot, np.pi / 2, 30 + 4 * variant, 4, colors.BARK, 3))
        leaves = np.repeat(tips, 3, axis=0) + canvas.rng.normal((0, -14), 9, (len(tips) * 3, 2))
        angles, light = canvas.rng.uniform(0, 2 * np.pi, len(leaves)), canvas.rng.uniform(0.3, 0.65, len(leaves))
        canvas.dabs(LEAF, leaves, angles, 17, 11, colors.OAK(light), depth + 400)
        for tip in tips + canvas.rng.normal(0, 4, tips.shape):
            canvas.ellipse(tip, 14, 12, rgb("d5d2cc"), depth + 401)
            canvas.ellipse(tip + (-1.5, 1.5), 11, 9, rgb("fffcf2"), depth + 402)
