"""Painters of shrubs and other low plants. Each takes the canvas and the number of the variant."""

import numpy as np

from . import colors, plant_parts as parts
from .canvas import DISC, LEAF, curve
from .colors import rgb

FLOWER_COLORS = ("f7a8c4", "fdf6e4", "9fb4f5")


def _mound(canvas, ramp, width, height, **leaves):
    canvas.contact(width * 1.4, (4, 14))
    return parts.crown(canvas, (0, height + 2), (width, height), ramp, 11, 31, leaf=11, droop=-0.1, **leaves)[1]


def _scattered(canvas, places, count):
    """Some of the places that face the viewer, apart from each other."""
    chosen = []
    for place in canvas.rng.permutation(places):
        if len(chosen) < count and all(np.hypot(*(place - other)[:2]) > 15 for other in chosen):
            chosen.append(place)
    return chosen


def bush(canvas, variant):
    _mound(canvas, (colors.OAK, colors.OAK, colors.BIRCH)[variant], 52 + 7 * variant, 36 - 4 * variant, lift=0.07)


def berry_bush(canvas, variant):
    berry = rgb(("d8323c", "5a54c8")[variant])
    for place in _scattered(canvas, _mound(canvas, colors.PINE, 50, 32, lift=0.14), 17):
        for offset in ((-3.5, 2), (3.5, 2), (0, -3.5)):
            canvas.ellipse(place[:2] + offset, 8, 8, berry * canvas.rng.uniform(0.8, 1.05), 400)
            canvas.ellipse(place[:2] + offset + (-1.3, 1.5), 2.8, 2.8, berry * 0.4 + 165, 401)


def flower_bush(canvas, variant):
    for place in _scattered(canvas, _mound(canvas, colors.OAK, 48, 30, lift=0.05), 26):
        parts.blossom(canvas, place, canvas.rng.uniform(7, 10), FLOWER_COLORS[variant])


def snow_bush(canvas, variant):
    lit = _mound(canvas, colors.FIR, 46 + 10 * variant, 27, lift=0.05)
    caps = lit[lit[:, 1] + lit[:, 2] * 0.3 > 62][::3]
    sizes = canvas.rng.uniform(13, 24, len(caps))
    canvas.dabs(DISC, caps, 0, sizes, sizes * 0.65, colors.SNOW(0.3), 300)
    canvas.dabs(DISC, caps + (-1, 3, 0), 0, sizes * 0.92, sizes * 0.55, colors.SNOW(0.8 - caps[:, 0] / 300), 301)


def _rosette(canvas, rings):
    """Yields (spine, light, depth) for the leaves of rings of (count, length, rise, sag, light)."""
    for count, length, rise, sag, light in rings:
        headings = np.linspace(0, 2 * np.pi, count, endpoint=False) + canvas.rng.uniform(0, 1)
        for heading in headings + canvas.rng.normal(0, 0.12, count):
            size = canvas.rng.uniform(0.85, 1.12)
            spine = parts.arc((0, 4), heading, length * size, rise * size, sag * size)
            yield spine, light - np.cos(heading) * 0.1, -np.sin(heading) * length + rise * 0.3


def fern(canvas, variant):
    canvas.contact(58)
    for spine, light, depth in _rosette(canvas, ((8, 88, 52, 38, 0.42), (5, 52, 82, 14, 0.6))):
        parts.frond(canvas, spine, 19, (colors.PALM, colors.JUNGLE)[variant], light, depth, hang=0.1)


def banana(canvas, variant):
    canvas.contact(52)
    rings = ((6, 118, 135, 85, 0.45), (4, 66, 185 - 25 * variant, 22, 0.64))
    for spine, light, depth in _rosette(canvas, rings):
        parts.broad_leaf(canvas, spine, 48, colors.JUNGLE, light, depth, (0.14, 0.12, 0.1, 0.75, 1, 1, 0.9, 0.65, 0.05))


def agave(canvas, variant):
    canvas.contact(50)
    rings = ((9, 74, 16, -6, 0.4), (7, 50, 32, -28, 0.55), (4, 20, 44, -40 - 10 * variant, 0.68))
    for spine, light, depth in _rosette(canvas, rings):
        parts.broad_leaf(canvas, spine, 21, colors.AGAVE, light, depth, (0.7, 1, 0.9, 0.55, 0.02))


def reed(canvas, variant):
    canvas.contact(42)
    for foot in ((-30, 6), (26, 10), (0, -4)):
        tips = parts.tuft(canvas, foot, 128 + 14 * variant, colors.WILLOW, 13, 0.36, 5.5)
        for tip in tips[:3] + (0, 22):
            stalk = curve(foot, (foot[0], tip[1] * 0.6), tip, steps=12)
            canvas.ribbon(stalk, 2.2, colors.WILLOW(0.45), 20)
            parts.limb(canvas, curve(stalk[-3], stalk[-1], steps=5), np.array([4, 8, 8, 8, 4]), colors.BARK, 21)


def dry_bush(canvas, variant):
    canvas.contact(42)
    tips = []
    for angle in np.linspace(0.5, 2.65, 6):
        tips += parts.twigs(canvas, np.zeros(2), angle, 32 + 5 * variant, 5, colors.PALE_BARK, 3)
    places = np.repeat(tips, 3, axis=0) + canvas.rng.normal(0, 5, (len(tips) * 3, 2))
    light = 0.35 + places[:, 1] / 190 - places[:, 0] / 400
    ramp = (colors.STRAW, colors.SAVANNA)[variant]
    canvas.dabs(LEAF, places, canvas.rng.uniform(0, 3.1, len(places)), 9, 4.5, ramp(light), 10)


def heather(canvas, variant):
    canvas.contact(52)
    for foot in ((-32, 8), (30, 10), (0, 16), (-6, -5)):
        for tip in parts.tuft(canvas, foot, 56 + 8 * variant, colors.PINE, 12, 0.6, 4):
            spike = tip + np.outer(np.arange(6), (0, -3.6)) + canvas.rng.normal(0, 1.5, (6, 2))
            light = np.linspace(0.9, 0.35, 6) + canvas.rng.normal(0, 0.08)
            canvas.dabs(DISC, spike, 0, np.linspace(4, 8, 6), 5, colors.HEATHER(light), 30 - foot[1])


def glow_mushroom(canvas, variant):
    cap = (colors.Ramp("1f5a78 2f9ab0 6fdcd8 d2fff0"), colors.Ramp("4b3a8c 7d62cf b79bf5 f0e2ff"))[variant]
    canvas.contact(36)
    for x, y, size in ((-22, 8, 0.75), (8, 6, 1.1), (30, -4, 0.6), (-6, -10, 0.5)):
        top = np.array([x * 1.2, y + 40 * size])
        parts.limb(canvas, curve((x, y), (x, y + 20 * size), top, steps=5), 9 * size, colors.BIRCH_BARK, -y)
        dome = np.array([(np.cos(a), max(np.sin(a), np.sin(a) * 0.3)) for a in np.linspace(0, 2 * np.pi, 22)])
        canvas.polygon(top + dome * (23, 19) * size, cap(0.35), 1 - y, glows=True)
        canvas.polygon(top + (-3 * size, 3 * size) + dome * (17, 14) * size, cap(0.62), 1.1 - y, glows=True)
        spots = top + (canvas.rng.uniform(-1, 1, (5, 2)) * (13, 6) + (0, 6)) * size
        canvas.dabs(DISC, spots, 0, 5 * size, 3.6 * size, cap(1.0), 1.2 - y)
