"""Painters of rocks and of what lies about on the ground. Each takes the canvas and the number of the variant."""

import itertools

import numpy as np

from . import colors, plant_parts as parts
from .canvas import DISC, curve
from .colors import SUN, rgb, unit

PITCH = np.radians(35)
# Rows: the screen's right, up and towards-the-viewer axes in ground space (x right, y up, z nearer).
VIEW = np.array([[1, 0, 0], [0, np.cos(PITCH), -np.sin(PITCH)], [0, np.sin(PITCH), np.cos(PITCH)]])


def _hull(points):
    """Yields (corners, outward normal) for the faces of the points' convex hull."""
    triples = points[np.array(list(itertools.combinations(range(len(points)), 3)))]
    normals = unit(np.cross(triples[:, 1] - triples[:, 0], triples[:, 2] - triples[:, 0]))
    heights = normals @ points.T - np.sum(normals * triples[:, 0], axis=1, keepdims=True)
    for corners, normal, height in zip(triples, normals, heights):
        if height.max() < 1e-6 or height.min() > -1e-6:
            yield corners, normal if height.max() < 1e-6 else -normal


def _on_face(rng, corners, count):
    return rng.dirichlet((1, 1, 1), count) @ corners


def stone(canvas, foot, radius, height, ramp, cover=None, veins=None, depth=None, grounded=True):
    """One faceted stone; `cover` is the ramp of moss or snow on its top, `veins` the colour of glowing cracks. A stone
    that is not `grounded` stands on others and casts no shade on the ground."""
    rng = canvas.rng
    points = []
    for count, spread, level in ((8, 0.95, 0.0), (7, 1.0, 0.42), (5, 0.66, 0.86), (2, 0.25, 1.0)):
        for angle in np.linspace(0, 2 * np.pi, count, endpoint=False) + rng.uniform(0, 6) + rng.normal(0, 0.16, count):
            reach = radius * spread * rng.uniform(0.84, 1.1)
            rise = height * (level * rng.uniform(0.84, 1.14) + rng.uniform(0, 0.01))
            points.append((np.cos(angle) * reach, rise, np.sin(angle) * reach * 0.85))
    if grounded:
        canvas.contact(radius * 1.2, (foot[0] + radius * 0.08, foot[1]))
    depth = -foot[1] if depth is None else depth
    for corners, normal in _hull(np.array(points)):
        facing = VIEW @ normal
        if facing[2] <= 0:
            continue
        outline = (corners @ VIEW.T)[:, :2] + foot
        light = 0.27 + 0.46 * (facing @ SUN) + 0.12 * corners[:, 1].mean() / height + rng.normal(0, 0.025)
        canvas.polygon(outline, ramp(light), depth)
        area = abs(np.cross(outline[1] - outline[0], outline[2] - outline[0])) / 2
        flecks = _on_face(rng, outline, int(area / 110))
        canvas.dabs(DISC, flecks, 0.3, rng.uniform(3, 9, len(flecks)), 2.6,
                    ramp(light + rng.normal(0, 0.07, len(flecks))), depth + 0.1)
        edge = curve(*outline[np.argsort(outline[:, 1])[1:]], steps=4)
        if light > 0.45:
            canvas.ribbon(edge, np.array([0.2, 2, 2, 0.2]), ramp(light + 0.16), depth + 0.2)
        if veins is not None and rng.random() < 0.4:
            crack = edge + rng.normal(0, 1.6, edge.shape)
            canvas.ribbon(crack, np.array([0.6, 3.6, 3, 0.6]), veins, depth + 0.3, glows=True)
        if cover is not None and normal[1] > 0.72:
            _cover_face(canvas, _on_face(rng, outline, int(area / 13) + 1), cover, light, depth)


def _cover_face(canvas, places, cover, light, depth):
    sizes = canvas.rng.uniform(6, 14, len(places))
    canvas.dabs(DISC, places - (0, 2), 0, sizes, sizes * 0.7, cover(0.25), depth + 0.4)
    shades = light + canvas.rng.normal(0, 0.05, len(places))
    canvas.dabs(DISC, places, 0, sizes, sizes * 0.6, cover(shades), depth + 0.5)


def _outcrop(canvas, variant, ramp, height=1.0, **look):
    side = 1 - 2 * (variant % 2)
    stone(canvas, (-8 * side, 14), 72 - 5 * variant, (105 + 14 * variant) * height, ramp, **look)
    stone(canvas, (58 * side, -6), 36, 46 * height, ramp, **look)
    stone(canvas, (-52 * side, -24), 19, 20, ramp)
    stone(canvas, (18 * side, -34), 11, 11, ramp)


def boulder(canvas, variant):
    _outcrop(canvas, variant, colors.GRANITE, 0.9, cover=colors.MOSS if variant != 1 else None)
    for foot in ((-70, -8), (-18, -32), (76, -24)):
        parts.tuft(canvas, foot, 30, colors.OAK, 8, lift=0.1)


def sandstone(canvas, variant):
    _outcrop(canvas, variant, colors.SANDSTONE, 1.3)


def snow_rock(canvas, variant):
    _outcrop(canvas, variant, colors.SLATE, cover=colors.SNOW)


def basalt(canvas, variant):
    _outcrop(canvas, variant, colors.BASALT, 1.25, veins=rgb("ff7a26"))


def shore_rock(canvas, variant):
    _outcrop(canvas, variant, colors.SHORE, 0.62)


def stones(canvas, variant):
    for x, y, radius in ((-4, 8, 22), (30, -4, 14), (-30, -8, 11), (8, -16, 8))[:4 - variant]:
        stone(canvas, (x, y), radius, radius * 1.05, colors.GRANITE)


def _log(canvas, variant, width, bark):
    side = 1 - 2 * variant
    path = curve((-72 * side, width * 0.1), (0, width * 0.7), (72 * side, 26 + width * 0.3))
    for place in path[1::3]:
        canvas.contact(width * 0.95, place - (0, width * 0.35))
    canvas.ellipse(path[-1], width * 0.6, width * 0.84, bark(0.35), -1)
    parts.limb(canvas, path, np.linspace(width, width * 0.85, len(path)), bark, furrows=int(width))
    parts.twigs(canvas, path[8], np.pi / 2 - 0.5 * side, 28, width * 0.32, bark, 1)
    for size, light in ((1, 0.4), (0.82, 0.92), (0.5, 0.7), (0.34, 0.92)):
        canvas.ellipse(path[0], width * 0.72 * size, width * size, colors.STRAW(light), 3 - size)
    return path


def driftwood(canvas, variant):
    _log(canvas, variant, 19, colors.DRIFTWOOD)


def fallen_log(canvas, variant):
    path = _log(canvas, variant, 38, colors.BARK)
    moss = path[canvas.rng.integers(3, 10, 70)] + canvas.rng.normal(0, 1, (70, 2)) * (7, 3.5) + (0, 11)
    _cover_face(canvas, moss, colors.MOSS, 0.65, 2)


def shells(canvas, variant):
    for place, tint in (((-26, 6), "fbe9dc"), ((30, -8), "f5c3b4"))[:2 - variant]:
        canvas.contact(13, (place[0], place[1] + 4))
        for rib, angle in enumerate(np.linspace(0.5, 2.64, 7)):
            tip = np.array(place) + (np.cos(angle) * 17, np.sin(angle) * 15)
            canvas.ribbon(curve(place, tip, steps=4), np.array([2, 4, 7, 4]), rgb(tint) * (1 - 0.13 * (rib % 2)), rib)
    if variant:
        angles = np.linspace(0, 2 * np.pi, 10, endpoint=False) + 0.3
        star = np.stack([np.cos(angles), np.sin(angles) * 0.65], axis=1) * np.resize([23, 8], 10)[:, None]
        for offset, size, tint in (((23, -7), 1, "b04a34"), ((22, -4), 1, "ee7d48"), ((22, -3), 0.5, "fbb377")):
            canvas.polygon(star * size + offset, rgb(tint), offset[1])


def puddle(canvas, _variant):
    """Seen from straight above: puddles lie flat."""
    angles = np.linspace(0, 2 * np.pi, 48, endpoint=False)
    radius = 1 + sum(np.sin(angles * k + canvas.rng.uniform(0, 6)) * 0.26 / k for k in (2, 3, 5))
    outline = np.stack([np.cos(angles) * 78, np.sin(angles) * 44], axis=1) * radius[:, None]
    for size, tint in ((1.1, "4a4630"), (1, "48706e"), (0.88, "5f8f92"), (0.6, "76a6ab")):
        canvas.polygon(outline * size, rgb(tint), -size)
