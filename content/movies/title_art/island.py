"""The island: a flat-shaded height field with woods, seen from low over the water. Its units are pixels."""

import numpy as np

from .canvas import Canvas, mix, rgb

CENTRE = (1090, 606)
HALF_WIDTH, HALF_DEPTH = 520, 250
# How much of its depth the view shows.
TILT = 0.17
FACET = 27
# x, depth (away from the viewer), spread and height.
HILLS = [(150, 70, 125, 285), (-20, 60, 105, 130), (315, 30, 90, 125), (-215, 20, 120, 52), (60, -70, 200, 30)]
TO_SUN = np.array([-0.86, -0.12, 0.5])
HAZE = rgb("b9809a")
# Up to which height, in the sun, and in the shade.
BANDS = [(9, "ffdca0", "b98f83"), (70, "c9c257", "2f6a5c"), (135, "93a84c", "24555a"), (255, "f0a06c", "4b4468")]
SUMMIT = ("ffe2b4", "7a6a96")
TREE_LINE = (12, 140)


def height_at(x, depth):
    angle = np.arctan2(depth / HALF_DEPTH, x / HALF_WIDTH)
    reach = np.hypot(x / HALF_WIDTH, depth / HALF_DEPTH) / (0.92 + 0.06 * np.sin(angle * 5 + 1) + 0.04 * np.sin(angle * 9))
    hills = sum(h * np.exp(-((np.hypot(x - hx, depth - hd) / spread) ** 1.45)) for hx, hd, spread, h in HILLS)
    return (1 - reach) * 34 + hills * np.clip((1 - reach) * 2.6 - 0.2, 0, 1)


def project(x, depth, height):
    return CENTRE[0] + x, CENTRE[1] - depth * TILT - height


def paint():
    random = np.random.default_rng(7)
    canvas = Canvas()
    facets = list(_facets(random))
    for corners in facets:
        _paint_shallows(canvas, corners, random)
    for corners in sorted(facets, key=lambda corners: -corners[:, 1].mean()):
        if corners[:, 2].max() > 0:
            _paint_land(canvas, corners, random)
    return canvas.finish()


def _facets(random):
    x, depth = np.meshgrid(np.arange(-620, 621, FACET), np.arange(-330, 301, FACET))
    x, depth = (values + random.uniform(-0.36, 0.36, values.shape) * FACET for values in (x, depth))
    height = height_at(x, depth)
    points = np.dstack([x, depth, height + random.uniform(-1, 1, x.shape) * np.clip(height * 0.07, 0, 13)])
    for row in range(points.shape[0] - 1):
        for column in range(points.shape[1] - 1):
            a, b, c, d = points[row, column], points[row, column + 1], *points[row + 1, column : column + 2]
            yield from (np.array(f) for f in (([a, b, c], [b, d, c]) if (row + column) % 2 else ([a, b, d], [a, d, c])))


def _paint_shallows(canvas, corners, random):
    nearness = 1 + corners[:, 2].mean() / 7
    if nearness > 0:
        colour = mix(rgb("3f9aa6"), rgb("d8f0dc"), nearness**3 + random.uniform(-0.1, 0.1))
        canvas.polygon([project(x, depth, 0) for x, depth, _ in corners], colour, min(nearness * 0.75, 0.85))


def _paint_land(canvas, corners, random):
    x, depth, height = corners.mean(axis=0)
    normal = np.cross(corners[1] - corners[0], corners[2] - corners[0])
    normal *= np.sign(normal[2]) / np.linalg.norm(normal)
    light = (normal @ TO_SUN) * 1.15 + 0.05
    haze = 0.06 + 0.16 * (depth + HALF_DEPTH) / (2 * HALF_DEPTH)

    band = height + random.uniform(-0.12, 0.12) * height
    lit, shade = next(((lit, shade) for top, lit, shade in BANDS if band < top), SUMMIT)
    colour = mix(mix(rgb(shade), rgb(lit), light), HAZE, haze) * random.uniform(0.96, 1.04)
    canvas.polygon([project(cx, cd, max(ch, 0)) for cx, cd, ch in corners], colour)

    woods = 0.6 + 0.45 * np.sin(x / 47) * np.cos(depth / 58)
    if TREE_LINE[0] < height < TREE_LINE[1] and random.random() < woods:
        _paint_tree(canvas, project(x, depth, height), height > 60, np.clip(light + 0.35, 0.25, 1), haze, random)


def _paint_tree(canvas, foot, is_conifer, light, haze, random):
    size = random.uniform(7, 12)
    shade = mix(rgb("173f48"), HAZE, haze)
    lit = mix(shade, rgb(random.choice(["a9b84e", "7fa648", "6f9c4c", "e0a548"], p=[0.3, 0.35, 0.27, 0.08])), light)
    x, y = foot
    canvas.stroke(foot, (x, y - size), 2.2, 1.6, mix(rgb("3a2c38"), HAZE, haze))
    if not is_conifer:
        canvas.gem((x, y - size * 1.25), (size, size * 0.85), 6, lit, shade, random.uniform(0, 1))
        return
    tip, skirt = (x, y - size * 2.7), y - size * 0.35
    canvas.polygon([tip, (x - size * 0.7, skirt), (x + 1, skirt + 2)], lit)
    canvas.polygon([tip, (x + size * 0.7, skirt), (x + 1, skirt + 2)], shade)
