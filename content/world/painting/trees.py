"""Painters of trees. Each takes the canvas and the number of the variant."""

import numpy as np

from . import colors, plant_parts as parts
from .canvas import DISC, LEAF, NEEDLE, curve
from .colors import rgb


def _broadleaf(canvas, leaves, bark, height, radii, girth, clumps=17, clump_radius=60, **style):
    lean = canvas.rng.uniform(-28, 28)
    path = parts.trunk(canvas, (lean, height - 30), girth, bark, canvas.rng.uniform(-30, 30))
    centres, lit = parts.crown(canvas, (lean, height), radii, leaves, clumps, clump_radius, **style)
    parts.boughs(canvas, path, sorted(centres, key=lambda centre: centre[1])[:5], girth * 0.5, bark)
    return centres, lit


def oak(canvas, variant):
    height, radii = ((295, (155, 112)), (315, (132, 130)), (265, (165, 95)))[variant]
    _broadleaf(canvas, colors.OAK, colors.BARK, height, radii, 38, 19, lift=0.04)


def maple(canvas, variant):
    _broadleaf(canvas, colors.MAPLE, colors.BARK, 280 + 20 * variant, (135 - 18 * variant, 115), 30, 18, 54, lift=0.07)


def cherry(canvas, variant):
    _broadleaf(canvas, colors.CHERRY, colors.BARK, 250 + 20 * variant, (155 - 20 * variant, 88), 28, 22, 46, leaf=11,
               lift=0.14, droop=0.1)
    fallen = canvas.rng.normal(0, 1, (46, 2)).clip(-2, 2) * (48, 15)
    canvas.dabs(LEAF, fallen, canvas.rng.uniform(-0.6, 0.6, 46), 7, 3.6, colors.CHERRY(0.75), -5)


def birch(canvas, variant):
    rng = canvas.rng
    path = parts.trunk(canvas, (14 - 34 * variant, 400), 19, colors.BIRCH_BARK, 26, 0.35, roots=0, taper=0.35)
    for ratio in rng.uniform(0.02, 0.7, 26):
        place = np.array([np.interp(ratio * 17, range(18), path[:, axis]) for axis in (0, 1)])
        canvas.ellipse(place + (rng.uniform(-4, 4), 0), rng.uniform(5, 11), rng.uniform(1.6, 3.6), rgb("3b3a40"), 1)
    centres, _ = parts.crown(canvas, (path[-1, 0], 315), (82, 150), colors.BIRCH, 21, 39, 0.95, leaf=11, lift=0.08,
                             droop=1.0)
    parts.boughs(canvas, path[:12], sorted(centres, key=lambda centre: centre[1])[:4], 7, colors.BIRCH_BARK)


def banyan(canvas, variant):
    centres, _ = _broadleaf(canvas, colors.JUNGLE, colors.PALE_BARK, 315 + 20 * variant, (185 - 25 * variant, 95), 50,
                            21, 62, flatten=0.66, leaf=19, lift=0.04)
    for x, y, _ in sorted(centres, key=lambda centre: centre[1])[:9]:
        length = canvas.rng.uniform(110, 210)
        vine = curve((x, y), (x + 10, y - length / 2), (x - 4, y - length), steps=13)
        canvas.ribbon(vine, 3, colors.JUNGLE(0.2), 2)
        angles = -np.pi / 2 + np.resize([0.9, -0.9], 13)
        canvas.dabs(LEAF, vine, angles, 13, 8, colors.JUNGLE(canvas.rng.uniform(0.3, 0.65, 13)), 3)


def acacia(canvas, variant):
    side = 1 - 2 * variant
    fork = parts.trunk(canvas, (8 * side, 115), 24, colors.PALE_BARK, 14, 0.1, taper=0.8)[-2]
    for x, y, radius in ((-105, 255, 75), (105, 285, 80), (-5, 335, 105)):
        bough = curve(fork, (x * side * 0.7, 175), (x * side, y), steps=10)
        parts.limb(canvas, bough, np.linspace(17, 7, 10), colors.PALE_BARK, -1, 0.7, 6)
        parts.crown(canvas, (x * side, y + 8), (radius, 22), colors.SAVANNA, 10, 42, 0.46, leaf=10, lift=0.1, droop=0)


def willow(canvas, variant):
    rng = canvas.rng
    _, lit = _broadleaf(canvas, colors.WILLOW, colors.BARK, 315 + 15 * variant, (125, 70), 40, 13, 56,
                        leaf=13, droop=1.6)
    for x, y, z in lit[rng.choice(len(lit), 150)]:
        length = rng.uniform(70, 150) + abs(x) * 0.45
        strand = curve((x, y), (x * 1.2, y - 15), (x * 1.24, y - length), steps=int(length / 7))
        light = 0.5 - x / 750 + (y - 320) / 420 + rng.normal(0, 0.08) + np.linspace(0.08, -0.1, len(strand))
        canvas.dabs(LEAF, strand, -np.pi / 2 + rng.normal(0, 0.32, len(strand)), 15, 5.5, colors.WILLOW(light), z + 8)


def _conifer(canvas, height, radius, needles, snowy):
    rng = canvas.rng
    parts.trunk(canvas, (0, height * 0.6), 24, colors.BARK, 4, 1.0)
    tiers = 8
    for tier in range(tiers):
        ratio = tier / (tiers - 1)
        top = height * (0.33 + 0.67 * ratio**0.92)
        reach = radius * (1 - 0.84 * ratio) * rng.uniform(0.92, 1.08)
        drop = reach * 0.3 + 38
        skirt = [(0, top), (-reach * 0.75, top - drop), (0, top - drop - reach * 0.3), (reach * 0.75, top - drop)]
        canvas.polygon(skirt, needles(0.05), 5 + tier * 10)
        count = int(7 + reach / 13)
        for heading in np.linspace(-0.25, np.pi + 0.25, count) + rng.normal(0, 0.07, count):
            tip = np.array([np.cos(heading) * reach, top - drop - np.sin(heading) * reach * 0.36])
            tip += rng.normal(0, 5, 2)
            spine = curve((0, top), (tip[0] * 0.4, tip[1] + drop * 0.25), tip, steps=12)
            light = 0.36 - np.cos(heading) * 0.2 + ratio * 0.14
            depth = 6 + tier * 10 + np.sin(heading) * 4
            _needle_spray(canvas, spine, needles, light, depth)
            if snowy and rng.random() < 0.85:
                _snow_load(canvas, spine, 13 + reach * 0.1, light, depth + 3)
    canvas.dabs(NEEDLE, (0, height - 14), np.pi / 2, 40, 11, (colors.SNOW if snowy else needles)(0.7), 200)


def _needle_spray(canvas, spine, needles, light, depth):
    along = np.gradient(spine, axis=0)
    heading = np.arctan2(along[:, 1], along[:, 0])
    ratio = np.linspace(0, 1, len(spine))
    for turn in (-0.65, 0.65, 0):
        shade = light + (ratio - 0.65) * 0.6 + canvas.rng.normal(0, 0.04, len(spine)) + (turn == 0) * 0.08
        angles = heading + turn + canvas.rng.normal(0, 0.14, len(spine))
        canvas.dabs(NEEDLE, spine, angles, 29 - ratio * 9, 9, needles(shade), depth + ratio * 0.5)


def _snow_load(canvas, spine, size, light, depth):
    places = spine[4:] + canvas.rng.normal(0, 2, (len(spine) - 4, 2)) + (0, 4)
    sizes = size * np.sin(np.linspace(0.9, 2.6, len(places))) * canvas.rng.uniform(0.85, 1.2, len(places))
    canvas.dabs(DISC, places, 0, sizes * 1.15, sizes * 0.8, colors.SNOW(light * 0.9 - 0.05), depth)
    canvas.dabs(DISC, places + (-1.5, 3), 0, sizes, sizes * 0.62, colors.SNOW(light + 0.38), depth + 0.2)


def pine(canvas, variant):
    _conifer(canvas, (470, 410, 510)[variant], (140, 135, 125)[variant], colors.PINE, snowy=False)


def snow_fir(canvas, variant):
    _conifer(canvas, (450, 370, 500)[variant], (138, 120, 130)[variant], colors.FIR, snowy=True)


def palm(canvas, variant):
    rng = canvas.rng
    top = np.array(((70, 350), (-85, 315), (18, 390))[variant], dtype=float)
    path = curve((0, 0), (top[0] * 0.85, top[1] * 0.35), top, steps=24)
    widths = np.linspace(25, 15, 24) + 12 * np.exp(-np.arange(24) / 2)
    canvas.contact(42)
    canvas.ellipse(path[0], 37, 17, colors.PALE_BARK(0.35), -1)
    for ring in range(23):
        stretch = curve(path[ring], path[ring + 1], steps=3)
        parts.limb(canvas, stretch, widths[ring] * np.array([0.88, 1, 1.1]), colors.PALE_BARK, ring * 0.1, 0.35)
    for offset in ((-13, -13), (12, -15), (0, -24)):
        canvas.ellipse(top + offset, 22, 23, rgb("5a3d24"), 55)
        canvas.ellipse(top + offset + (-3, 4), 12, 12, rgb("93703a"), 55.1)
    for count, length, rise, sag, light in ((9, 180, 45, 105, 0.36), (7, 135, 98, 62, 0.56)):
        for heading in np.linspace(0, 2 * np.pi, count, endpoint=False) + rng.uniform(0, 1) + rng.normal(0, 0.1, count):
            spine = parts.arc(top, heading, length * rng.uniform(0.85, 1.1), rise, sag, 24)
            parts.frond(canvas, spine, 46, colors.PALM, light - np.cos(heading) * 0.1, rise - np.sin(heading) * 30)


def dead_tree(canvas, variant):
    path = parts.trunk(canvas, (12 - 26 * variant, 135), 30, colors.GREY_WOOD, 18, 0, taper=0.72)
    for start, angle, length, width in ((-2, 1.15, 92, 18), (-2, 2.0, 84, 16), (10, 0.45 + 2.2 * variant, 58, 10)):
        parts.twigs(canvas, path[start], angle, length, width, colors.GREY_WOOD, 3)


def _cactus_stem(canvas, path, width, depth):
    widths = np.full(len(path), float(width))
    tip = path[-1] + np.outer([0.18, 0.34, 0.45], (0, width))
    path, widths = np.vstack([path, tip]), np.concatenate([widths, width * np.array([0.9, 0.66, 0.25])])
    parts.limb(canvas, path, widths, colors.SUCCULENT, depth)
    for across in (-0.55, -0.05, 0.45):
        canvas.ribbon(path, widths, colors.SUCCULENT(0.3 - across * 0.3), depth + 0.2, (across - 0.05, across + 0.05))
    spines = path[canvas.rng.integers(0, len(path) - 2, 36)] + canvas.rng.uniform(-0.45, 0.45, (36, 2)) * width
    canvas.dabs(NEEDLE, spines, canvas.rng.uniform(0.3, 2.8, 36), 6, 1.6, rgb("f1ecc4"), depth + 0.3)
    return path[-1]


def cactus(canvas, variant):
    height = 235 - 45 * variant
    canvas.contact(40)
    canvas.ellipse(np.zeros(2), 42, 20, colors.SUCCULENT(0.25), 0.5)
    for side, start, rise in ((-1, 0.35 + 0.15 * variant, 85), (1, 0.52 - 0.2 * variant, 70)):
        y = height * start
        _cactus_stem(canvas, curve((0, y), (side * 62, y - 8), (side * 58, y + 15), (side * 58, y + rise)), 27, 0)
    top = _cactus_stem(canvas, curve((0, 0), (3, height / 2), (0, height), steps=16), 42, 1)
    parts.blossom(canvas, top + (5, 0), 11, ("f2708a", "fbd35a")[variant], "fff3c9", petals=7)


def stump(canvas, _variant):
    parts.trunk(canvas, (0, 34), 36, colors.BARK, shade=0, taper=0.95)
    for size, light in ((1, 0.55), (0.86, 0.95), (0.55, 0.7), (0.42, 0.95), (0.12, 0.6)):
        canvas.ellipse(np.array([0, 34]), 36 * size, 20 * size, colors.STRAW(light), 3 - size)
