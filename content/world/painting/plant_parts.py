"""The pieces that plants are painted from: limbs, leaf clumps, fronds, blades and flowers."""

import numpy as np

from .canvas import DISC, LEAF, NEEDLE, curve, sideways
from .colors import SUN, rgb, unit

# A round limb as lengthwise bands: (from, to, light).
LIMB_BANDS = ((-1, 1, 0.3), (-1, 0.15, 0.55), (-0.85, -0.3, 0.8), (0.6, 1, 0.14))
# Leaf clumps are lit from higher up than the rest, which keeps their undersides dark and sets them apart.
CLUMP_LIGHT = unit((-0.38, 0.88, 0.28))


def limb(canvas, path, widths, bark, depth=0.0, shade=0.0, furrows=0):
    """A round trunk or branch; `shade` darkens it towards its tip, as under a crown."""
    widths = np.broadcast_to(widths, len(path))
    flip = -1 if path[-1, 1] < path[0, 1] or (path[-1, 0] - path[0, 0]) < -2 * abs(path[-1, 1] - path[0, 1]) else 1
    dimming = 1 - shade * np.linspace(0, 1, len(path))
    for order, (start, end, light) in enumerate(LIMB_BANDS):
        half = sideways(path) * widths[:, None] / 2 * flip
        for i in range(len(path) - 1):
            j = min(i + 2, len(path) - 1)
            outline = np.vstack([(path + half * start)[i:j + 1], (path + half * end)[i:j + 1][::-1]])
            canvas.polygon(outline, bark(light * dimming[i]), depth + order * 0.01)
    for _ in range(furrows):
        first = canvas.rng.integers(0, len(path) - 3)
        across = canvas.rng.uniform(-0.85, 0.8)
        part = slice(first, first + 4)
        line = path[part] + sideways(path)[part] * widths[part, None] / 2 * across
        light = (0.45 - across * 0.3 + canvas.rng.choice([-0.22, 0.2])) * dimming[first]
        canvas.ribbon(line, np.array([0.3, 2.4, 2.2, 0.3]), bark(light), depth + 0.05)


def trunk(canvas, top, width, bark, bend=0.0, shade=0.6, roots=5, taper=0.55):
    """A trunk with a flared foot and roots; gives its path."""
    path = curve((0, 0), (-bend * 0.4, top[1] * 0.3), (top[0] + bend, top[1] * 0.65), top, steps=18)
    ratio = np.linspace(0, 1, len(path))
    widths = width * (1 - (1 - taper) * ratio + 0.5 * np.exp(-ratio * 11))
    for angle in np.linspace(-0.1, np.pi + 0.1, roots) + canvas.rng.uniform(-0.15, 0.15, roots):
        reach = width * canvas.rng.uniform(0.9, 1.2)
        tip = np.array([np.cos(angle) * reach, -np.sin(angle) * reach * 0.5 - 2])
        root = curve(tip, tip * 0.4 + (0, 3), (tip[0] * 0.16, width * 0.9), steps=7)
        limb(canvas, root, np.linspace(4, width * 0.75, 7), bark, -0.2 + np.sin(angle) * 0.1)
    limb(canvas, path, widths, bark, 0, shade, furrows=int(width))
    canvas.contact(width * 1.7)
    return path


def clump(canvas, centre, radii, ramp, crown, leaf=15.0, density=1.0, lift=0.0, droop=0.5):
    """A ball of leaves, lit as a ball of its own and as a part of the crown (centre, radius)."""
    rng = canvas.rng
    centre, radii = np.asarray(centre, dtype=float), np.array([radii[0], radii[1], radii[0]], dtype=float)
    count = int(radii[0] * radii[1] / leaf**2 * 17 * density)
    normals = unit(rng.standard_normal((count, 3)))
    normals[:, 2] = np.abs(normals[:, 2]) * 1.1 - 0.1
    places = centre + normals * radii * rng.uniform(0.8, 1.04, (count, 1))
    in_crown = (places - crown[0]) / crown[1]
    light = 0.3 + lift + 0.4 * (normals @ CLUMP_LIGHT) + 0.24 * (in_crown @ SUN) + rng.normal(0, 0.04, count)
    light = np.round(light * 11) / 11
    angles = np.arctan2(normals[:, 1] * 0.8 - droop, normals[:, 0]) + rng.normal(0, 0.55, count)
    sizes = leaf * rng.uniform(0.75, 1.25, count)
    if density >= 1:
        canvas.ellipse(centre, radii[0] * 1.7, radii[1] * 1.7, ramp(0.16 + lift), centre[2] - 1)
    stems = places[:, :2] - np.stack([np.cos(angles), np.sin(angles)], axis=1) * sizes[:, None] * 0.4
    canvas.dabs(LEAF, stems, angles, sizes, sizes * 0.62, ramp(light), places[:, 2])
    return places[light > 0.3]


def crown(canvas, centre, radii, ramp, clumps, clump_radius, flatten=0.78, **leaves):
    """Leaf clumps spread over an ellipsoid; gives (their centres, the places of the lit leaves)."""
    rng = canvas.rng
    centre = np.array([centre[0], centre[1], 30.0])
    index = np.arange(clumps) + 0.5
    spread, turn = np.sqrt(index / clumps), index * 2.39996 + rng.uniform(0, 6.28)
    offsets = np.stack([np.cos(turn) * spread, np.sin(turn) * spread, np.sqrt(1 - spread**2)], axis=1)
    offsets += rng.normal(0, 0.08, offsets.shape)
    offsets[:, 1] = np.where(offsets[:, 1] < 0, offsets[:, 1] * 0.7, offsets[:, 1])
    centres = centre + offsets * (radii[0], radii[1], radii[0] * 0.6)
    centres[:, 2] += offsets[:, 1] * radii[1] * 0.1 + rng.uniform(-0.4, 0.4, clumps) * clump_radius
    whole = (centre, max(radii) + clump_radius * 0.5)
    lit = []
    for place in centres:
        radius = clump_radius * rng.uniform(0.78, 1.2)
        lit.append(clump(canvas, place, (radius, radius * flatten), ramp, whole, **leaves))
    return centres, np.vstack(lit)


def boughs(canvas, path, targets, width, bark):
    """Branches from the upper half of a trunk to the given places."""
    for target in targets:
        start = path[canvas.rng.integers(len(path) // 2, len(path) - 2)]
        middle = (start[0] * 0.35 + target[0] * 0.65, start[1] * 0.65 + target[1] * 0.35)
        limb(canvas, curve(start, middle, target[:2], steps=9), np.linspace(width, width * 0.3, 9), bark, -1, 0.7)


def twigs(canvas, start, angle, length, width, bark, levels):
    """A bare branch that forks `levels` times; gives its tips."""
    rng = canvas.rng
    end = start + np.array([np.cos(angle), np.sin(angle)]) * length
    path = curve(start, (start + end) / 2 + rng.normal(0, length * 0.12, 2), end, steps=6)
    limb(canvas, path, np.linspace(width, max(width * 0.62, 1.2), 6), bark, levels, furrows=int(width / 4))
    if levels == 0:
        return [end]
    tips = []
    for side in (-1, 1):
        turn = angle + side * rng.uniform(0.2, 0.7) + (np.pi / 2 - angle) * 0.15
        tips += twigs(canvas, path[-1] * 0.8 + path[-2] * 0.2, turn, length * rng.uniform(0.55, 0.85), width * 0.6,
                      bark, levels - 1)
    return tips


def arc(start, heading, length, rise, sag, steps=16):
    """The spine of a leaf that leaves `start` towards a compass heading (0 right, pi/2 away), rises and sags."""
    outward = np.array([np.cos(heading), np.sin(heading) * 0.55]) * length
    start = np.asarray(start, dtype=float)
    return curve(start, start + outward * 0.45 + (0, rise), start + outward + (0, rise - sag), steps=steps)


def frond(canvas, spine, leaflet, ramp, light, depth, hang=0.45):
    """A feather of leaflets along a spine."""
    count = len(spine)
    ratio = np.linspace(0, 1, count)
    along = unit(np.gradient(spine, axis=0))
    lengths = leaflet * np.sin(np.pi * (0.12 + 0.8 * ratio))**0.7 * (ratio > 0.08)
    width = np.linalg.norm(np.diff(spine, axis=0), axis=1).mean() * 1.35
    for side in (-1, 1):
        heading = unit(sideways(spine) * side + along * (0.45 + ratio[:, None] * 0.7) + (0, -hang))
        facing = sideways(spine)[count // 2] * side @ SUN[:2]
        shade = light + facing * 0.13 + (ratio - 0.5) * 0.28 + canvas.rng.normal(0, 0.035, count)
        angles = np.arctan2(heading[:, 1], heading[:, 0]) + canvas.rng.normal(0, 0.06, count)
        canvas.dabs(NEEDLE, spine, angles, lengths, width, ramp(shade), depth)
    canvas.ribbon(spine, np.linspace(leaflet * 0.08, 1, count), ramp(light + 0.28), depth + 0.1)


def broad_leaf(canvas, spine, width, ramp, light, depth, profile):
    """One smooth leaf folded along its rib; `profile` gives its relative width from stem to tip."""
    widths = width * np.interp(np.linspace(0, 1, len(spine)), np.linspace(0, 1, len(profile)), profile)
    facing = np.sign(sideways(spine)[len(spine) // 2] @ SUN[:2])
    canvas.ribbon(spine, widths, ramp(light - facing * 0.1), depth, (-1, 0.05))
    canvas.ribbon(spine, widths, ramp(light + facing * 0.1), depth, (0, 1))
    canvas.ribbon(spine, np.linspace(width * 0.08, 0.6, len(spine)), ramp(light + 0.24), depth + 0.1)


def tuft(canvas, foot, height, ramp, blades=12, spread=0.55, width=4.0, lift=0.0):
    """Blades of grass from one foot, dark at the root and light at the tip; gives the tips."""
    rng = canvas.rng
    tips = []
    for lean in rng.uniform(-1, 1, blades):
        length = height * rng.uniform(0.55, 1) * (1 - 0.25 * abs(lean))
        root = np.array(foot) + (lean * height * 0.16, rng.uniform(-3, 3))
        tip = root + (lean * spread * length + length * 0.08, length)
        path = curve(root, root + (lean * spread * length * 0.2, length * 0.65), tip, steps=7)
        widths = width * np.array([0.9, 1, 0.95, 0.82, 0.62, 0.38, 0.05])
        light, depth = 0.5 + lift - lean * 0.1 + rng.normal(0, 0.09), -root[1]
        for first, gain in ((0, -0.17), (2, 0.0), (4, 0.17)):
            canvas.ribbon(path[first:], widths[first:], ramp(light + gain), depth + first * 0.001)
        tips.append(tip)
    return np.array(tips)


def blossom(canvas, place, size, petal, heart="f6c445", depth=500.0, petals=5):
    """A small open flower."""
    angles = np.linspace(0, 2 * np.pi, petals, endpoint=False) + canvas.rng.uniform(0, 1)
    shades = rgb(petal)[None, :] * (0.93 + 0.07 * np.sin(angles))[:, None]
    lengths = size * (1 - 0.2 * np.abs(np.sin(angles)))
    canvas.dabs(LEAF, np.tile(place[:2], (petals, 1)), angles, lengths, size * 3.6 / petals, shades, depth)
    canvas.polygon(DISC * size * 0.55 + place[:2], rgb(heart), depth + 0.1)
