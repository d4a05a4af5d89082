"""The landmarks' shapes, and the plain models that stand for sprites under the PC renderer."""

import math

import numpy as np

from modelling.shapes import Paint, blob, box, loft, moved, rgb, ring, tube, warped
from world.painting import noise


def _paint(color):
    return Paint("prop", rgb(color))


STONE, DARK_STONE, MOSS = _paint("b9b5a6"), _paint("8c8d8a"), _paint("6f9a42")
WOOD, DARK_WOOD, CANVAS = _paint("96693f"), _paint("5d4030"), _paint("e6dbc0")
WHITEWASH, RED, IRON, FLAME = _paint("f4efe2"), _paint("c8503c"), _paint("3c4049"), _paint("ffe9a0")


def _turn(yaw=0.0, roll=0.0):
    cos, sin = math.cos(yaw), math.sin(yaw)
    tilt = np.array([[math.cos(roll), -math.sin(roll), 0], [math.sin(roll), math.cos(roll), 0], [0, 0, 1]])
    return np.array([[cos, 0, sin], [0, 1, 0], [-sin, 0, cos]]) @ tilt


def _tower(levels, paint, sides=8, depth=1.0):
    """Rings of (height, radius), lowest first."""
    rings = [ring(np.array([0.0, height, 0.0]), radius, radius * depth, sides) for height, radius in levels]
    return loft(rings, paint, cap_start=True, cap_end=True)


def _weathered(shape, amount):
    def shift(point):
        return point + noise.seeded(str(np.round(point).astype(int))).uniform(-amount, amount, 3) * (1, point[1] > 1, 1)

    return warped(shape, shift)


def _rubble(rng, count, near, far):
    shape = []
    for angle, reach, size in rng.uniform((0, near, 13), (math.tau, far, 28), (count, 3)):
        place = (math.cos(angle) * reach, size * 0.45, math.sin(angle) * reach)
        shape += _weathered(blob(place, (size, size * 0.7, size), DARK_STONE.shaded(rng.uniform(1, 1.25)), 5, 2), 4)
    return shape


def lantern(_rng):
    shape = _tower(((0, 46), (14, 46), (22, 30), (26, 17), (84, 14), (98, 36), (106, 36)), STONE, 6)
    shape += _tower(((106, 21), (140, 21)), FLAME, 6)
    for post in ring(np.array([0.0, 123, 0]), 26, 26, 6):
        shape += box(post, (7, 36, 7), DARK_STONE)
    return shape + _tower(((140, 50), (146, 52), (168, 16), (174, 7), (183, 11), (194, 1)), DARK_STONE, 6)


def standing_stones(rng):
    shape = _weathered(_tower(((0, 84), (24, 84), (24, 62), (58, 66)), STONE, 7), 4) + _rubble(rng, 9, 110, 400)
    for index in range(7):
        angle, height = index * math.tau / 7, rng.uniform(170, 270)
        levels = ((0, 54), (height * 0.16, 58), (height * 0.75, 50), (height, 30))
        paints = (MOSS.shaded(0.9), STONE.shaded(rng.uniform(0.85, 1)))
        stone = _weathered(_tower(levels, lambda band, column: paints[band > 0 or column % 3 == 0], 6, 0.6), 8)
        shape += moved(stone, (math.sin(angle) * 320, 0, math.cos(angle) * 320), _turn(angle, rng.normal(0, 0.05)))
    return shape


def ruined_arch(rng):
    shape = _rubble(rng, 12, 190, 380)

    def block(place, size, roll=0.0):
        stone = box((0, 0, 0), size, STONE.shaded(rng.uniform(0.84, 1.05)))
        return _weathered(moved(stone, place, _turn(rng.normal(0, 0.04), roll)), 2.5)

    for side in (-1, 1):
        shape += block((side * 150, 14, 0), (104, 28, 108)) + block((side * 150, 245, 0), (94, 18, 98))
        for course in range(4):
            shape += block((side * 150, 54 + course * 52, 0), (74, 50, 80))
        for course, count in enumerate((3, 2, 1) if side < 0 else (2, 1)):
            for index in range(count):
                shape += block((side * (226 + index * 72 + course * 6), 23 + course * 46, 0), (70, 45, 54))
    for angle in np.linspace(0.2, math.pi - 0.2, 8):
        shape += block((math.cos(angle) * 150, 254 + math.sin(angle) * 140, 0), (68, 60, 78), angle)
    for x, y in ((-60, 408), (-118, 380), (-10, 424), (-232, 138), (228, 92), (-175, 310), (186, 32)):
        shape += _weathered(blob((x, y, rng.uniform(-12, 12)), (42, 17, 44), MOSS.shaded(rng.uniform(0.85, 1.1))), 5)
    return shape


def lighthouse(rng):
    shape = _weathered(_tower(((0, 132), (46, 122)), DARK_STONE, 10), 4) + _rubble(rng, 10, 150, 230)
    levels = [(46 + band * 80, 104 - band * 8) for band in range(6)]
    shape += _tower(levels, lambda band, column: (WHITEWASH, RED)[band % 2], 12)
    shape += _tower(((446, 64), (462, 92), (472, 92)), IRON, 12) + _tower(((472, 46), (540, 46)), FLAME, 8)
    shape += _tower(((540, 66), (548, 66), (596, 8), (622, 2)), RED, 8)
    rail = ring(np.array([0.0, 504, 0]), 87, 87, 12)
    for post, following in zip(rail, rail[1:] + rail[:1]):
        shape += box(post - (0, 16, 0), (4, 34, 4), IRON) + tube(((*post, 2.5), (*following, 2.5)), IRON, 4)
    for post in ring(np.array([0.0, 506, 0]), 48, 48, 8):
        shape += box(post, (5, 68, 5), IRON)
    for quarter in range(4):
        openings = box((0, 250, 80), (20, 34, 10), IRON) + box((0, 402, 64), (18, 28, 10), IRON)
        openings += box((0, 84, 95), (44, 76, 14), DARK_WOOD) * (quarter % 2)
        shape += moved(openings, rotation=_turn(quarter * math.pi / 2))
    return shape


def shipwreck(rng):
    def hull_point(along, around):
        beam = 112 * math.sin(math.pi * (0.04 + 0.72 * along))**0.7
        height = 104 - math.cos(around) * 100 + 55 * (1 - along)**3
        return np.array([math.sin(around) * beam, height, 270 - along * 520])

    ship = tube(((*hull_point(0, 0), 11), (0, 190, 300, 9), (0, 225, 390, 4)), DARK_WOOD)
    for strake, around in enumerate(np.linspace(-1.62, 1.35, 12)):
        end = rng.uniform(0.45, 0.7) if abs(strake - 5.5) > 3 else 1
        edges = [[hull_point(along, side) for side in (around, around + 0.26)] for along in np.linspace(0, end, 8)]
        plank = WOOD.shaded(rng.uniform(0.75, 1.1))
        ship += loft(edges, plank, closed=False) + loft(edges[::-1], plank, closed=False)
    for along in np.linspace(0.15, 1, 8):
        rib = [(*hull_point(along, around) * (0.96, 1, 1), 7) for around in np.linspace(-1.8, 1.7, 9)]
        ship += tube(rib, DARK_WOOD, 4)
    ship += tube(((0, 10, 60, 13), (8, 380, 70, 8)), DARK_WOOD)
    ship += tube(((-110, 300, 80, 5), (120, 330, 80, 5)), DARK_WOOD)
    sail = [[np.array([x, 312 + x * 0.13 - drop * length, 86 + 22 * math.sin(drop * 2.5)]) for drop in (0, 0.5, 1)]
            for x, length in ((-96, 70), (-55, 140), (-20, 95), (20, 150), (60, 60), (104, 95))]
    ship += loft(sail, CANVAS, closed=False) + loft(sail[::-1], CANVAS, closed=False)
    cargo = moved(box((0, 28, 0), (58, 56, 58), WOOD), (185, 0, -60), _turn(0.5))
    barrel = _tower(((0, 24), (20, 30), (44, 30), (64, 24)), lambda band, column: (WOOD, DARK_WOOD)[band % 2])
    cargo += moved(barrel, (170, 0, 30))
    return moved(ship, (0, 4, 0), _turn(roll=0.26)) + cargo


def wreck_planks(rng):
    """Planks torn from the wreck's side, heaped across its broken stern: the guide has the player clear them away."""
    shape = []
    for index in range(7):
        length, lean = rng.uniform(150, 230), rng.uniform(-0.5, 0.5)
        plank = WOOD.shaded(rng.uniform(0.7, 1.1)) if index % 3 else DARK_WOOD
        flat = box((0, 4, 0), (length, 8, 26), plank)
        place = (rng.uniform(-40, 40), 6 + index * 9, rng.uniform(-30, 30))
        shape += moved(flat, place, _turn(yaw=lean + index * 0.45, roll=rng.uniform(-0.35, 0.35)))
    return shape + tube(((-90, 4, 40, 7), (-30, 60, 50, 6), (40, 70, 30, 5)), DARK_WOOD, 5)


def sea_chest(_rng):
    """A sailor's chest, washed up under the planks: bound in iron, its lid a shade darker than its sides."""
    shape = box((0, 24, 0), (78, 48, 50), WOOD) + box((0, 54, 0), (82, 12, 54), DARK_WOOD)
    for x in (-26, 26):
        shape += box((x, 31, 0), (7, 62, 56), IRON)
    return shape + box((0, 44, -28), (12, 14, 5), IRON)


def plain_tree(_rng):
    leaves = _paint("5f9a40")
    crown = blob((0, 340, 0), (150, 120, 150), leaves, 7, 4) + blob((50, 440, -20), (95, 80, 95), leaves.shaded(1.15))
    return _tower(((0, 34), (40, 20), (260, 14)), DARK_WOOD, 6) + _weathered(crown, 12)


def plain_shrub(_rng):
    return _weathered(blob((0, 44, 0), (68, 50, 68), MOSS, 7), 7)


def plain_rock(rng):
    return _weathered(_tower(((0, 70), (45, 78), (100, 42)), DARK_STONE, 6), 11) + _rubble(rng, 2, 80, 95)


def plain_pebble(rng):
    return _rubble(rng, 3, 10, 45)


def plain_puddle(_rng):
    return _weathered(_tower(((0, 70), (1, 68)), _paint("5f8f92"), 9), 8)


SHAPES = (lantern, standing_stones, ruined_arch, lighthouse, shipwreck, wreck_planks, sea_chest, plain_tree,
          plain_shrub, plain_rock, plain_pebble, plain_puddle)
