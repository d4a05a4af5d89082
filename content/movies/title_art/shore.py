"""The foreground: a dark beach with palms, and a castaway beside a fire, looking out to the island."""

import numpy as np

from .canvas import HEIGHT, Canvas, mix, rgb

NIGHT = rgb("141a2c")
DUSK = rgb("33304a")
EMBER = rgb("d9783f")
LEAF = (rgb("2c4a45"), rgb("12252f"))
# The shader lets the flame flicker here.
FIRE = (215, 768)
CASTAWAY = (340, 752)
LEFT_BEACH = [(0, 700), (90, 706), (190, 726), (300, 736), (410, 752), (490, 790), (560, 842), (680, 880), (760, 900)]
RIGHT_BEACH = [(1180, 900), (1290, 868), (1400, 852), (1500, 815), (1600, 800)]
# Middle and radii.
ROCKS = [(452, 778, 34, 22), (492, 800, 22, 14), (20, 706, 56, 36), (1548, 812, 70, 50), (1462, 842, 40, 26)]


def paint():
    random = np.random.default_rng(3)
    canvas = Canvas()
    for edge in (LEFT_BEACH, RIGHT_BEACH):
        _paint_beach(canvas, edge, random)
    for x, y, *radii in ROCKS:
        canvas.gem((x, y), radii, 7, rgb("5a4660"), NIGHT, random.uniform(0, 1))
    _paint_palm(canvas, (70, 760), (28, 520), (128, 318), 150, random)
    _paint_palm(canvas, (22, 790), (10, 660), (-14, 500), 130, random)
    for x, y in [(118, 722), (64, 770), (420, 764), (545, 846), (1400, 862), (1335, 872), (1585, 790)]:
        _paint_tuft(canvas, x, y, random)
    _paint_fire(canvas)
    _paint_castaway(canvas)
    return canvas.finish()


def _paint_beach(canvas, edge, random):
    columns = np.linspace(edge[0][0], edge[-1][0], 15)
    crest = np.interp(columns, *zip(*edge))
    rows = [np.stack([columns, crest], axis=1)]
    for drop in (16, 42, 76, 120, 170, HEIGHT):
        jitter = random.uniform(-1, 1, (columns.size, 2)) * (16, 6)
        jitter[[0, -1], 0] = 0
        rows.append(np.stack([columns, crest + drop], axis=1) + jitter)
    for number, (upper, lower) in enumerate(zip(rows, rows[1:])):
        for i in range(columns.size - 1):
            for facet in ([upper[i], upper[i + 1], lower[i]], [upper[i + 1], lower[i + 1], lower[i]]):
                offset = (np.mean(facet, axis=0) - FIRE) / (150, 52)
                colour = mix(DUSK, NIGHT, number / 4 + random.uniform(-0.14, 0.14))
                canvas.polygon(facet, mix(colour, EMBER, 0.8 * np.exp(-np.linalg.norm(offset) * 1.5)))


def _paint_palm(canvas, foot, bend, crown, reach, random):
    steps = np.linspace(0, 1, 14)[:, None]
    spine = (1 - steps) ** 2 * foot + 2 * steps * (1 - steps) * bend + steps**2 * crown
    for i, (start, end) in enumerate(zip(spine, spine[1:])):
        width = 21 - i * 0.8
        canvas.stroke(start + (2.5, 0), end + (2.5, -1), width - 2, width + 1, rgb("8a5648"))
        canvas.stroke(start, end - (0, 1), width - 2, width + 1, mix(NIGHT, DUSK, 0.25 + 0.35 * (i % 2)))
    for degrees in (-95, -130, -60, -160, -28, 178, 4, 150, 35):
        _paint_frond(canvas, np.array(crown, float), np.radians(degrees), reach * random.uniform(0.85, 1.1))
    for offset in ((-8, 10), (8, 12), (0, 19)):
        canvas.gem(np.add(crown, offset), (8, 8), 6, rgb("6b4640"), NIGHT)


def _paint_frond(canvas, root, angle, length):
    """A rib that droops under its weight, with a row of blades on either side."""
    steps = np.linspace(0, 1, 11)[:, None]
    rib = root + steps * length * (np.cos(angle), np.sin(angle)) + steps**2 * (0, length * 0.42)
    for i, (start, end) in enumerate(zip(rib, rib[1:])):
        along = (end - start) / np.linalg.norm(end - start)
        blade = length * 0.2 * np.sin(np.pi * (i + 1.3) / 11.6)
        for side in (np.array([along[1], -along[0]]), np.array([-along[1], along[0]])):
            tip = end + (side * 0.8 + along * 0.65 + (0, 0.3)) * blade
            canvas.polygon([start - along * 3, end + along * 3, tip], mix(*LEAF, 0.5 + side[1] * 0.6))


def _paint_tuft(canvas, x, y, random):
    for lean in np.linspace(-1, 1, 7):
        tip = (x + lean * 30, y - random.uniform(30, 52) * (1 - 0.4 * abs(lean)))
        canvas.stroke((x + lean * 7, y + 4), tip, 6, 0.5, mix(*LEAF, random.random()))


def _paint_fire(canvas):
    x, y = FIRE
    for lean in (-1, 1):
        canvas.stroke((x - 27 * lean, y + 5), (x + 17 * lean, y - 9), 9, 7, rgb("4a2a26"))
    flame = np.array([(-17, 0), (-21, -17), (-12, -33), (-8, -24), (1, -56), (11, -30), (15, -37), (21, -15), (15, 0)])
    for size, colour in ((1, "f0702f"), (0.7, "ffb347"), (0.38, "fff1b8")):
        canvas.polygon(flame * size + (x, y - 2), rgb(colour))
    for offset in (-33, -17, 0, 17, 33):
        canvas.gem((x + offset, y + 11 - abs(offset) * 0.2), (9, 6), 6, rgb("8f5644"), NIGHT, offset)


def _paint_castaway(canvas):
    """Twice, so that the fire draws a warm rim on the left."""
    limbs = [
        ((-7, -46), (-12, -22), 13, 10), ((-12, -24), (-14, 0), 10, 8), ((6, -46), (13, -24), 13, 10),
        ((13, -26), (14, 0), 10, 8), ((-13, -82), (-21, -63), 9, 8), ((-21, -65), (-18, -46), 8, 6),
        ((12, -82), (23, -68), 9, 8), ((21, -68), (35, -76), 7, 6), ((31, 1), (38, -122), 3.4, 3),
        ((0, -84), (1, -94), 8, 8),
    ]  # fmt: skip
    shapes = [
        [(-15, -85), (-4, -89), (5, -89), (15, -85), (11, -58), (14, -42), (-14, -42), (-11, -58)],
        [(-7, -104), (9, -104), (9, -96), (4, -90), (-3, -90), (-7, -96)],
        [(-22, -100), (-9, -106), (-5, -114), (7, -114), (11, -107), (24, -104), (2, -100)],
        [(38, -140), (43, -124), (38, -118), (33, -125)],
        [(-19, -3), (-9, -3), (-9, 2), (-21, 2)],
        [(10, -3), (19, -3), (24, 2), (10, 2)],
    ]
    for shift, colour in ((-1.8, EMBER), (0, NIGHT)):
        origin = np.add(CASTAWAY, (shift, 0))
        for start, end, *widths in limbs:
            canvas.stroke(origin + start, origin + end, *widths, colour)
        for shape in shapes:
            canvas.polygon(origin + np.array(shape), colour)
