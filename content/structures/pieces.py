"""The shapes of the placed structures, in the frame their code puts them in.

A tile is 200 units and a storey 200 high. A wall, door or window stands at yaw 0 on a building's west edge: it runs
along z from -100 to 100, its outer face looks towards -x. A floor tile and a free-standing prop are centred on their
footprint, a roof piece runs along x with its gable at -x, and a fence wall joins the centres of two tiles along z.
"""

import math

import numpy as np

from modelling.shapes import Face, Paint, blob, box, loft, moved, rgb, ring, tube


def paint(color):
    return Paint("prop", rgb(color))


WOOD, DARK_WOOD, PALE_WOOD = paint("a0703f"), paint("5f4030"), paint("c9a06a")
STRAW_MAT, STRAW_WEAVE = paint("b89a5c"), paint("c7a765")
STONE, DARK_STONE, CLAY = paint("b9b3a2"), paint("8d8a82"), paint("c98f62")
THATCH, DARK_THATCH, PLANK_ROOF = paint("b79a4f"), paint("8c7437"), paint("9c4a35")
CANVAS, CLOTH, RED_CLOTH = paint("e6dbc0"), paint("5b7fa6"), paint("b8483a")
SOIL, DARK_SOIL, SPROUT = paint("7a5236"), paint("5a3c28"), paint("7fae4a")
IRON, FLAME, EMBER, LEAF = paint("41444c"), paint("ffd77a"), paint("e0703a"), paint("6f9a42")
SHADOW = paint("3b332c")


def _outward(faces):
    """Turns each face of a convex solid to look away from its middle."""
    middle = np.mean([point for face in faces for point in face.points], axis=0)
    turned = []
    for face in faces:
        centre = np.mean(face.points, axis=0)
        if np.dot(face.flat_normal(), centre - middle) < 0:
            face = Face(tuple(face.points[::-1]), face.paint)
        turned.append(face)
    return turned


def prism(section, start, end, paint_, axis="x"):
    """A convex polygon of (across, up) points pushed from `start` to `end` along x or z."""
    centre = np.mean(section, axis=0)
    ordered = sorted(section, key=lambda point: math.atan2(point[1] - centre[1], point[0] - centre[0]))

    def place(along, across, up):
        return np.array([along, up, across], dtype=float) if axis == "x" else np.array([across, up, along], dtype=float)

    low = [place(start, a, u) for a, u in ordered]
    high = [place(end, a, u) for a, u in ordered]
    faces = [Face(tuple(low), paint_), Face(tuple(high), paint_)]
    for index in range(len(ordered)):
        following = (index + 1) % len(ordered)
        faces.append(Face((low[index], low[following], high[following], high[index]), paint_))
    # Closed and turned out, a slab shows its own underside from under the eaves: faces turned in would only be drawn
    # again behind its near side, and lay its shadow on the ground twice.
    return _outward(faces)


def planks(count, low, high, depth, paint_, shades=(1.0, 0.88, 1.06), x=0.0, width=200.0):
    shape = []
    step = (high - low) / count
    for index in range(count):
        shape += box((x, low + step * (index + 0.5), 0), (depth, step - 2, width), paint_.shaded(shades[index % 3]))
    return shape


# ---- Modular buildings ----

WALL_LOOKS = {"wood": (WOOD, DARK_WOOD), "stone": (STONE, DARK_STONE), "clay": (CLAY, DARK_WOOD)}


def _wall_body(look, low, high, z0, z1):
    main, trim = WALL_LOOKS[look]
    width, middle = z1 - z0, (z0 + z1) / 2
    if width <= 0 or high <= low:
        return []
    if look == "wood":
        count = max(1, round((high - low) / 36))
        return moved(planks(count, low, high, 14, main, width=width), (0, 0, middle))
    if look == "stone":
        shape, rows = [], max(1, round((high - low) / 40))
        step = (high - low) / rows
        for row in range(rows):
            shift = 25 if row % 2 else 0
            edges = [z0] + [z for z in np.arange(-100 + shift, 100, 50) if z0 < z < z1] + [z1]
            for index, (a, b) in enumerate(zip(edges, edges[1:])):
                shade = (1.0, 0.9, 1.08, 0.95)[(row + index) % 4]
                shape += box((0, low + step * (row + 0.5), (a + b) / 2), (18, step - 3, b - a - 3), main.shaded(shade))
        return shape
    return box((0, (low + high) / 2, middle), (16, high - low, width), main)


def wall(look, opening=None):
    """A wall across a tile's edge; an opening is (bottom, top, half width)."""
    main, trim = WALL_LOOKS[look]
    shape = box((0, 6, 0), (22, 12, 200), trim)
    if opening is None:
        shape += _wall_body(look, 12, 200, -100, 100)
    else:
        bottom, top, half = opening
        shape += _wall_body(look, 12, 200, -100, -half) + _wall_body(look, 12, 200, half, 100)
        shape += _wall_body(look, top, 200, -half, half)
        if bottom > 12:
            shape += _wall_body(look, 12, bottom, -half, half)
            shape += box((-6, bottom - 3, 0), (24, 6, half * 2 + 12), trim)
        shape += box((-2, top + 4, 0), (22, 8, half * 2 + 14), trim)
        for side in (-1, 1):
            shape += box((-2, (bottom + top) / 2, side * (half + 4)), (20, top - bottom, 8), trim)
    return shape + box((0, 196, 0), (20, 8, 200), trim.shaded(0.9))


DOOR_OPENING, WINDOW_OPENING = (12, 156, 44), (84, 150, 38)


#: A house's floor lies all but flush with its storey's base, where the figures and the furniture stand: a raised
#: floor would hide their feet. It clears the trodden earth that a site leaves under it.
FLOOR_TOP = 4


def tile(look):
    middle = FLOOR_TOP / 2
    if look == "plank":
        shape = []
        for index in range(5):
            shade = (1.0, 0.9, 1.05, 0.95, 1.1)[index]
            shape += box((-80 + index * 40, middle, 0), (38, FLOOR_TOP, 198), PALE_WOOD.shaded(shade))
        return shape
    shape = []
    for x in (-50, 50):
        for z in (-50, 50):
            shape += box((x, middle, z), (96, FLOOR_TOP, 96), STONE.shaded(1.0 if (x + z) % 200 else 0.9))
    return shape


def pillar(look, variant):
    main, trim = (DARK_WOOD, WOOD) if look == "wood" else (DARK_STONE, STONE)
    width = 30 if variant in "ab" else 38
    shape = box((0, 120, 0), (width, 240, width), main)
    shape += box((0, 8, 0), (width + 10, 16, width + 10), trim)
    shape += box((0, 232, 0), (width + 8, 12, width + 8), trim)
    if variant == "b":
        shape += box((0, 120, 0), (width + 4, 10, width + 4), trim)
    if variant == "c":
        shape += box((0, 120, 20), (width - 8, 240, 30), main.shaded(0.9))
    if variant == "d":
        shape += box((0, 120, 0), (width + 4, 24, width + 4), trim.shaded(0.9))
    if variant == "e":
        shape += box((0, 60, 0), (width + 6, 10, width + 6), trim) + box((0, 180, 0), (width + 6, 10, width + 6), trim)
    return shape


ROOF_LOOKS = {"leaf": (THATCH, DARK_THATCH), "plank": (PLANK_ROOF, DARK_WOOD)}


def _roof_section(short):
    half = short * 100 + 28
    rise = 70 + 45 * short
    return half, rise


def roof(look, short, piece):
    """A piece of a roof over a building `short` tiles wide: the start (gable at -x) or a centre piece."""
    main, trim = ROOF_LOOKS[look]
    half, rise = _roof_section(short)
    length = short * 100 if piece == "a" else 200
    start = -length / 2 - (18 if piece == "a" else 0)
    end = length / 2
    shape = []
    for side in (-1, 1):
        section = [(side * half, 190), (0, 200 + rise), (0, 212 + rise), (side * (half + 4), 200)]
        slope = main.shaded(1.05 if side < 0 else 0.9)
        shape += prism(section, start, end, slope, "x")
        for band in (0.3, 0.62):
            z, y = side * half * (1 - band), 190 + rise * band + 12
            shape += prism([(z - side * 10, y), (z + side * 10, y - 6), (z + side * 10, y + 2), (z - side * 10, y + 8)],
                           start, end, main.shaded(0.8), "x")
    shape += box(((start + end) / 2, 210 + rise, 0), (end - start, 14, 22), trim)
    if piece == "a":
        gable = [(-short * 100, 196), (short * 100, 196), (0, 196 + rise)]
        shape += prism(gable, -length / 2 - 4, -length / 2 + 6, WALL_LOOKS["wood"][0].shaded(0.95), "x")
    return shape


def door(look):
    if look == "curtain":
        shape = []
        for index, shade in enumerate((1.0, 0.85, 1.0, 0.85)):
            shape += box((-2, 84, -33 + index * 22), (4, 140, 21), RED_CLOTH.shaded(shade))
        return shape + tube(((-6, 156, -46, 3), (-6, 156, 46, 3)), DARK_WOOD)
    shape = box((-2, 84, 0), (8, 140, 86), WOOD)
    for z in (-29, 0, 29):
        shape += box((-6, 84, z), (2, 138, 2), DARK_WOOD)
    for y in (40, 128):
        shape += box((-7, y, 0), (4, 10, 80), DARK_WOOD)
    return shape + box((-9, 86, 30), (6, 8, 8), IRON)


def window(look):
    if look == "shutter":
        shape = box((0, 117, 0), (4, 66, 76), paint("a8c8d6"))
        for side in (-1, 1):
            shape += box((-14, 117, side * 58), (4, 70, 38), CLOTH.shaded(0.95))
            shape += box((-17, 117, side * 58), (2, 6, 34), DARK_WOOD)
        return shape
    # A lattice: glass behind a frame and a grid of three by three small panes, on both faces of the wall.
    shape = box((0, 117, 0), (4, 66, 76), paint("8fb2c2"))
    for face in (-5, 5):
        shape += box((face, 148, 0), (6, 6, 78), DARK_WOOD) + box((face, 86, 0), (6, 6, 78), DARK_WOOD)
        shape += box((face, 117, -36), (6, 66, 6), DARK_WOOD) + box((face, 117, 36), (6, 66, 6), DARK_WOOD)
        for z in (-12, 12):
            shape += box((face, 117, z), (4, 60, 3), WOOD)
        for y in (107, 127):
            shape += box((face, y, 0), (4, 3, 70), WOOD)
    return shape


def wall_deco(look):
    if look == "torch":
        return box((-14, 120, 0), (10, 40, 10), DARK_WOOD) + blob((-20, 150, 0), (10, 14, 10), FLAME, 5, 2)
    shape = []
    for index in range(10):
        angle = index * math.tau / 10
        shape += blob((-12, 130 + math.cos(angle) * 26, math.sin(angle) * 26), (8, 9, 9), LEAF.shaded(0.9 + 0.1 * (index % 2)), 5, 2)
    return shape + blob((-16, 104, 0), (5, 8, 8), RED_CLOTH, 5, 2)


def indoor_mask():
    """A unit box round its middle, which a building stretches to its inside; only its inner faces are drawn."""
    return box((0, 0, 0), (1, 1, 1), SHADOW)


def inner_shadow():
    """A soft dark strip along an opening; the code shifts it inwards, so it lies the same either way round."""
    return box((0, 1, 0), (40, 1, 90), SHADOW)


# ---- Fences and gates ----

def fence_post(look):
    if look == "stone":
        shape = []
        for index, size in enumerate((44, 40, 36)):
            shape += box((0, 20 + index * 40, 0), (size, 38, size), STONE.shaded(1.0 - 0.06 * index))
        return shape + box((0, 126, 0), (40, 12, 40), DARK_STONE)
    return box((0, 70, 0), (18, 140, 18), DARK_WOOD) + box((0, 144, 0), (12, 8, 12), WOOD)


def fence_wall(look, variant):
    if look == "stone":
        shape = []
        for row, height in enumerate((0, 34, 68)):
            for index in range(4 if row % 2 == 0 else 5):
                z = -100 + (index + 0.5) * (200 / (4 if row % 2 == 0 else 5))
                shape += box((0, height + 17, z), (30, 32, 200 / (4 if row % 2 == 0 else 5) - 3),
                             STONE.shaded((0.9, 1.05, 0.97)[(row + index + (variant == "b")) % 3]))
        return shape
    shape = box((0, 50, 0), (8, 12, 200), WOOD) + box((0, 104, 0), (8, 12, 200), WOOD.shaded(0.92))
    for index in range(5 if variant == "a" else 4):
        z = -80 + index * (160 / (4 if variant == "a" else 3))
        shape += box((3, 62, z), (6, 118, 14), PALE_WOOD.shaded(0.95 + 0.04 * (index % 2)))
    return shape


#: Where a gate's two leaves hang, along z; each turns about its hinge.
GATE_HINGES = {"left": -77.0, "right": 77.0}


def gate(look):
    """The posts and the lintel; the leaves hang on them apart, so that they can swing."""
    post = fence_post(look)
    return moved(post, (0, 0, -88)) + moved(post, (0, 0, 88)) + box((0, 150, 0), (10, 10, 190), DARK_WOOD)


def gate_leaf(look, side):
    """One leaf, drawn from its hinge at the origin towards the middle of the opening."""
    towards = 1 if side == "left" else -1
    main = DARK_STONE if look == "stone" else WOOD
    shape = box((0, 70, towards * 37), (8, 110, 74), main.shaded(1.0 if side == "left" else 0.92))
    return shape + box((-5, 70, towards * 37), (3, 96, 8), DARK_WOOD) + box((0, 70, towards * 70), (10, 14, 4), IRON)


# ---- Sites ----

# ---- Estates ----

#: An estate's border runs along z, from a unit's corner to the next: four tiles.
ESTATE_EDGE = 800.0


def estate_fence():
    """Low stakes every tile along the border, joined by a sagging rope; the next piece brings the last stake."""
    shape = []
    for index in range(4):
        z = index * 200.0
        shape += box((0, 30, z), (12, 60, 12), DARK_WOOD.shaded(0.95 + 0.05 * (index % 2)))
        shape += box((0, 62, z), (16, 6, 16), WOOD)
        for half in range(2):
            start = z + half * 100.0
            shape += box((0, 46 - 4 * half, start + 50), (4, 4, 100), PALE_WOOD.shaded(0.9))
    return shape


def estate_line():
    """A flat band on the ground, white so that the estate's colour tints it."""
    return box((0, 0.5, ESTATE_EDGE / 2), (24, 1, ESTATE_EDGE), paint("ffffff"))


def site_tile():
    """Trodden earth, lighter at the middle, that stays under what was built on it."""
    return box((0, 0.8, 0), (196, 1.6, 196), paint("a48a62")) + box((0, 1.2, 0), (150, 1.6, 150), paint("b39a70"))


def module_site_tile():
    """A house's levelled ground: packed earth edge to edge, so that the tiles of one footprint read as one pad, and a
    flat footing stone near each corner, where the posts of the house will stand."""
    shape = box((0, 0.8, 0), (200, 1.6, 200), paint("9c8460")) + box((0, 1.1, 0), (160, 1.6, 160), paint("ab9169"))
    for x in (-78, 78):
        for z in (-78, 78):
            shade = 1.0 if x == z else 0.92
            shape += box((x, 1.6, z), (34, 2.4, 34), STONE.shaded(shade)) + box((x, 2.6, z), (26, 0.6, 26), STONE.shaded(shade * 1.06))
    return shape


def scaffolding_tile(storeys=1):
    """Poles and rails a storey at a time, with a plank walk at the top of each storey but the last."""
    shape = []
    height = 220 + (storeys - 1) * 200
    for x in (-92, 92):
        for z in (-92, 92):
            shape += box((x, height / 2, z), (8, height, 8), PALE_WOOD)
    for storey in range(storeys):
        for y in (70 + storey * 200, 150 + storey * 200):
            rail = PALE_WOOD.shaded(0.9)
            shape += box((-92, y, 0), (6, 6, 190), rail) + box((0, y, -92), (190, 6, 6), rail)
    shape += box((0, 150, 40), (150, 5, 40), WOOD)
    for storey in range(1, storeys):
        shape += box((0, storey * 200 + 2, -40), (176, 5, 60), WOOD.shaded(0.95))
    return shape


# ---- Props ----

def field(tiles):
    """A low bed: the crops grow from the ground's height, and one who walks across it stands on the soil."""
    size = tiles * 200 - 24
    shape = box((0, 2, 0), (size, 4, size), DARK_SOIL)
    rows = tiles * 3
    for index in range(rows):
        z = -size / 2 + (index + 0.5) * size / rows
        shape += box((0, 5.5, z), (size - 16, 3, size / rows * 0.55), SOIL.shaded(1.05))
    for side in (-1, 1):
        shape += box((side * (size / 2 + 5), 5, 0), (10, 10, size + 20), WOOD) + box((0, 5, side * (size / 2 + 5)), (size + 20, 10, 10), WOOD)
    return shape


def message_board():
    """Two posts and a pale board under a little ridge, framed in dark wood round the face that players write and draw
    on, which stays bare so that nothing shows through what they put there."""
    shape = box((-160, 90, 0), (16, 180, 16), DARK_WOOD) + box((160, 90, 0), (16, 180, 16), DARK_WOOD)
    shape += box((0, 120, 0), (320, 110, 10), PALE_WOOD) + box((0, 180, 0), (350, 12, 26), DARK_WOOD)
    for y in (69, 171):
        shape += box((0, y, -6), (316, 8, 2), DARK_WOOD)
    for x in (-156, 156):
        shape += box((x, 120, -6), (8, 110, 2), DARK_WOOD)
    return shape


def signpost():
    return box((0, 75, 0), (14, 150, 14), DARK_WOOD) + box((0, 130, -10), (90, 40, 8), PALE_WOOD)


def estate_marker():
    """A squared stone foot, an iron-shod post and a cross-bar from which the tribe's banner-board hangs, facing -z."""
    shape = box((0, 14, 0), (110, 28, 110), DARK_STONE) + box((0, 34, 0), (80, 12, 80), STONE)
    shape += box((0, 150, 0), (18, 240, 18), DARK_WOOD) + box((0, 268, 0), (26, 10, 26), IRON)
    shape += box((0, 250, -14), (120, 10, 10), DARK_WOOD)
    for side in (-1, 1):
        shape += tube(((side * 50, 250, -14, 2), (side * 50, 232, -14, 2)), IRON)
    shape += box((0, 176, -16), (104, 112, 6), RED_CLOTH) + box((0, 176, -19.5), (90, 98, 1), paint("e8d9b0"))
    shape += box((0, 118, -16), (104, 8, 8), DARK_WOOD)
    return shape


def mannequin_stand():
    """A mannequin's round-cornered foot and the rod at its back that holds the figure up by the waist."""
    shape = box((0, 6, 0), (80, 12, 80), DARK_WOOD) + box((0, 13, 0), (64, 2, 64), WOOD)
    shape += tube(((0, 12, 14, 4), (0, 96, 14, 4)), DARK_WOOD) + box((0, 96, 10), (14, 6, 10), DARK_WOOD)
    return shape


def mannequin_bounds(female):
    """What the pointer meets: the stand and the figure on it, a little under 2 m high."""
    height = 176 if female else 184
    return box((0, height / 2, 0), (80, height, 60), DARK_WOOD)


def warp_accelerator():
    """A stone plinth under a standing ring of iron, a violet glow held in its middle."""
    glow = paint("c48bd6")
    shape = box((0, 10, 0), (220, 20, 220), DARK_STONE) + box((0, 28, 0), (170, 16, 170), STONE)
    for side in (-1, 1):
        shape += tube(((side * 70, 36, 0, 9), (side * 70, 200, 0, 9)), IRON)
    shape += tube(((-70, 200, 0, 9), (0, 236, 0, 9), (70, 200, 0, 9)), IRON)
    shape += blob((0, 140, 0), (44, 60, 14), glow, 10, 3)
    return shape


def cargo_warphole():
    """A round stone dais with two crates lashed at its edge, a teal swirl standing in an iron hoop above it."""
    swirl = paint("4fb8b0")
    shape = box((0, 10, 0), (230, 20, 230), DARK_STONE) + box((0, 26, 0), (190, 12, 190), STONE)
    shape += tube(((-80, 32, 0, 10), (-80, 150, 0, 10), (0, 230, 0, 10), (80, 150, 0, 10), (80, 32, 0, 10)), IRON)
    shape += blob((0, 140, 0), (56, 70, 12), swirl, 10, 3)
    for x, z in ((-70, 70), (70, 70)):
        shape += box((x, 56, z), (48, 48, 48), WOOD) + box((x, 56, z), (50, 6, 50), DARK_WOOD)
    return shape


def dock():
    """A harbour's landing stage: a plank deck on stout posts, mooring bollards at its end, a coil of rope and a crate
    waiting to be loaded."""
    shape = []
    for index in range(14):
        z = -182 + index * 28
        shape += box((0, 34, z), (170, 10, 26), PALE_WOOD.shaded((1.0, 0.9, 1.06)[index % 3]))
    for side in (-1, 1):
        shape += box((side * 80, 26, 0), (14, 10, 390), DARK_WOOD)
        for z in (-170, -40, 90, 180):
            shape += tube(((side * 80, -20, z, 11), (side * 80, 48, z, 11)), DARK_WOOD)
    for x in (-56, 56):
        shape += tube(((x, 38, 170, 12), (x, 70, 170, 12)), IRON) + blob((x, 74, 170), (15, 8, 15), IRON, 6, 2)
    shape += tube(((56, 58, 170, 13), (56, 60, 170, 13)), ROPE)
    # The coil winds up as it goes round, so that no turn ends where it began (a tube there would lay faces of no area).
    for turn in range(3):
        shape += tube([(math.cos(a) * (26 - turn * 6) - 40, 42 + turn * 4 + a / math.tau * 4,
                        math.sin(a) * (26 - turn * 6) + 40, 5) for a in np.linspace(0, math.tau, 9)], ROPE)
    shape += box((40, 66, -120), (56, 56, 56), WOOD) + box((40, 66, -120), (58, 6, 58), DARK_WOOD)
    return shape


def cargo_receiver():
    """A low stone basin with a ring of teal light over its mouth, where sent things come down."""
    light = paint("4fb8b0")
    shape = box((0, 10, 0), (230, 20, 230), DARK_STONE)
    for side in (-1, 1):
        shape += box((side * 90, 50, 0), (30, 60, 200), STONE) + box((0, 50, side * 90), (150, 60, 30), STONE)
    shape += blob((0, 96, 0), (80, 10, 80), light, 12, 2) + box((0, 28, 0), (150, 14, 150), IRON)
    return shape


def radio_station():
    """A faction's radio hut: a plank shack on a stone footing, a lattice mast beside it and a dish on the roof."""
    shape = box((0, 8, 0), (180, 16, 150), DARK_STONE) + box((-20, 70, 0), (120, 108, 110), WOOD)
    shape += box((-20, 128, 0), (136, 12, 126), DARK_WOOD) + box((-20, 60, -56), (40, 70, 4), DARK_WOOD)
    shape += box((-50, 92, -56), (26, 22, 4), CANVAS) + box((14, 92, -56), (22, 20, 4), CLOTH)
    for x, z in ((50, -30), (78, -30), (50, 30), (78, 30)):
        shape += tube(((x, 16, z, 3), (64, 300, 0, 2)), IRON)
    for h in (80, 150, 220):
        shape += box((64, h, 0), (24 - h / 12, 4, 52 - h / 6), IRON)
    shape += tube(((64, 300, 0, 2), (64, 340, 0, 1.5)), IRON) + blob((64, 344, 0), (7, 7, 7), RED_CLOTH, 6, 3)
    shape += blob((-40, 152, 10), (26, 10, 26), CANVAS, 8, 2) + tube(((-40, 140, 10, 3), (-40, 152, 10, 3)), IRON)
    return shape


def communication_station():
    """A personal island's communication station: a stone hut with a slate roof, a crate chute at its door where
    pioneering material is sent off, and a tall mast with a dish turned to the sky and a lamp at its tip."""
    shape = box((0, 8, 0), (200, 16, 200), DARK_STONE) + box((-30, 72, 20), (120, 112, 120), STONE)
    shape += prism([(-96, 122), (-90, 128), (-30, 168), (-30, 174)], -46, 86, PLANK_ROOF, "z")
    shape += prism([(36, 122), (30, 128), (-30, 168), (-30, 174)], -46, 86, PLANK_ROOF.shaded(0.88), "z")
    shape += box((-30, 56, -42), (44, 80, 4), DARK_WOOD) + box((-30, 104, -42), (56, 8, 6), DARK_WOOD)
    shape += box((40, 30, -70), (56, 44, 56), PALE_WOOD) + box((40, 56, -70), (64, 8, 64), DARK_WOOD)
    shape += box((40, 40, -99), (36, 18, 4), IRON)
    for x, z in ((56, 50), (84, 50), (56, 78), (84, 78)):
        shape += tube(((x, 16, z, 3), (70, 330, 64, 2)), IRON)
    for h in (90, 170, 250):
        shape += box((70, h, 64), (30 - h / 12, 4, 30 - h / 12), IRON)
    shape += tube(((70, 300, 64, 2.5), (46, 318, 40, 2)), IRON)
    shape += blob((40, 322, 34), (30, 8, 30), CANVAS, 10, 2) + blob((40, 326, 34), (6, 6, 6), IRON, 6, 3)
    shape += tube(((70, 330, 64, 1.5), (70, 360, 64, 1.5)), IRON) + blob((70, 364, 64), (8, 8, 8), FLAME, 6, 3)
    return shape


def punching_machine():
    """A cabinet on a plinth, its leather target on an arm and a dial above it."""
    shape = box((0, 8, 0), (110, 16, 90), DARK_STONE) + box((0, 100, 12), (80, 170, 60), RED_CLOTH)
    shape += box((0, 100, -19), (66, 120, 2), DARK_WOOD) + box((0, 196, 12), (90, 24, 70), IRON)
    shape += blob((0, 236, -6), (34, 34, 8), CANVAS, 10, 3) + box((0, 236, -16), (4, 24, 2), RED_CLOTH)
    shape += tube(((0, 140, -20, 5), (0, 140, -60, 5)), IRON) + blob((0, 140, -72), (20, 26, 14), CLOTH, 9, 3)
    return shape


def dance_floor():
    """A raised wooden floor of coloured tiles, with a lantern post at each corner."""
    tiles = [paint("e0a43a"), paint("3fa7c9"), paint("c9487f"), paint("6fb04a")]
    shape = box((0, 6, 0), (600, 12, 600), DARK_WOOD)
    for row in range(4):
        for column in range(4):
            centre = (-210 + column * 140, 14, -210 + row * 140)
            shape += box(centre, (132, 6, 132), tiles[(row + column) % 4].shaded(1.0 if (row + column) % 2 else 0.9))
    for x in (-290, 290):
        for z in (-290, 290):
            shape += tube(((x, 0, z, 7), (x, 170, z, 6)), DARK_WOOD)
            shape += blob((x, 182, z), (16, 20, 16), FLAME, 6, 3)
    return shape


def tent():
    shape = []
    for side in (-1, 1):
        section = [(side * 170, 0), (0, 210), (0, 214), (side * 176, 0)]
        shape += prism(section, -170, 170, CANVAS.shaded(1.0 if side < 0 else 0.86), "x")
    shape += box((-172, 70, 0), (4, 140, 120), CANVAS.shaded(0.7))
    return shape + tube(((-180, 0, 0, 5), (-180, 225, 0, 5)), DARK_WOOD) + tube(((180, 0, 0, 5), (180, 225, 0, 5)), DARK_WOOD)


#: How high over the storey above the rail round the opening that a flight leaves in it stands.
STAIRWELL_RAIL = 85


def stairs():
    shape = []
    for step in range(8):
        shape += box((0, 12.5 + step * 25, -175 + step * 50), (180, 25, 50), WOOD.shaded(1.0 if step % 2 else 0.9))
    for side in (-1, 1):
        shape += tube(((side * 95, 10, -200, 6), (side * 95, 210, 200, 6)), DARK_WOOD)
    # The opening that the flight leaves in the storey above is framed in dark boards and railed along its sides and
    # over its foot, on posts that rise from the floor at the foot, so that from above the stairwell shows as one.
    top = 200 + STAIRWELL_RAIL
    for side in (-1, 1):
        shape += box((side * 94, 207, 0), (10, 14, 396), DARK_WOOD)
        shape += tube(((side * 94, 0, -194, 6), (side * 94, top + 6, -194, 6)), DARK_WOOD)
        shape += tube(((side * 94, 210, 194, 5), (side * 94, top + 6, 194, 5)), DARK_WOOD)
        shape += tube(((side * 94, top, -194, 5), (side * 94, top, 194, 5)), WOOD.shaded(1.1))
    shape += box((0, 207, -195), (178, 14, 10), DARK_WOOD)
    return shape + tube(((-94, top, -194, 5), (94, top, -194, 5)), WOOD.shaded(1.1))


def bridge():
    shape = []
    for index in range(8):
        shape += box((-87 + index * 25, 6, 0), (23, 10, 200), PALE_WOOD.shaded((1.0, 0.9, 1.06)[index % 3]))
    for side in (-1, 1):
        shape += box((0, 2, side * 80), (200, 8, 12), DARK_WOOD)
    return shape


def campfire(burning):
    shape = []
    for index in range(8):
        angle = index * math.tau / 8
        shape += blob((math.cos(angle) * 50, 10, math.sin(angle) * 50), (18, 12, 16), DARK_STONE.shaded(0.9 + 0.05 * (index % 3)), 5, 2)
    for angle in (0.3, 1.4, 2.5):
        shape += tube(((math.cos(angle) * 40, 6, math.sin(angle) * 40, 6), (0, 36, 0, 5)), DARK_WOOD)
    if burning:
        shape += blob((0, 40, 0), (20, 34, 20), EMBER, 6, 3) + blob((0, 52, 0), (11, 24, 11), FLAME, 5, 2)
    # A log on either side, where the resting player sits at the height of a chair's seat.
    for side in (-1, 1):
        shape += tube(((-58, 24, side * 124, 22), (58, 24, side * 124, 21)), WOOD.shaded(0.8))
    return shape


def workbench():
    shape = box((0, 82, 0), (360, 14, 150), WOOD)
    for x in (-160, 160):
        for z in (-60, 60):
            shape += box((x, 38, z), (16, 76, 16), DARK_WOOD)
    return shape + box((0, 30, 0), (330, 8, 130), WOOD.shaded(0.85)) + box((-80, 100, -20), (50, 20, 30), IRON)


def dye_workbench():
    """A low bench with three dye vats, a stirring paddle and cloth drying on a rail behind."""
    shape = box((0, 52, 0), (320, 12, 120), WOOD)
    for x in (-140, 140):
        for z in (-45, 45):
            shape += box((x, 24, z), (14, 48, 14), DARK_WOOD)
    for x, dye in ((-95, paint("b8483a")), (0, paint("d9a441")), (95, paint("4d78a8"))):
        shape += loft([ring(np.array([x, h, 0.0]), r, r, 10) for h, r in ((58, 34), (104, 38))], CLAY, cap_start=True)
        shape += loft([ring(np.array([x, 100.0, 0.0]), 32, 32, 10) for _ in (0, 1)], dye, cap_end=True)
    shape += tube(((-10, 96, 6, 3), (30, 150, 20, 3)), PALE_WOOD)
    for x in (-150, 150):
        shape += box((x, 110, 70), (8, 220, 8), DARK_WOOD)
    shape += box((0, 216, 70), (310, 6, 6), DARK_WOOD)
    for x, cloth in ((-90, paint("c0584a")), (0, paint("e0b75a")), (90, paint("5f88b8"))):
        shape += box((x, 176, 70), (70, 76, 3), cloth)
    return shape


def tech_workbench():
    """A heavy bench of dark planks on stone feet: a vice at one end, a grinding wheel on its frame at the other, and
    a lamp on a bent arm over the work, with tools hung on a board behind."""
    shape = box((0, 86, 0), (380, 16, 160), DARK_WOOD)
    for x in (-170, 170):
        for z in (-65, 65):
            shape += box((x, 10, z), (30, 20, 30), DARK_STONE) + box((x, 52, z), (18, 64, 18), DARK_WOOD)
    shape += box((0, 36, 0), (350, 8, 140), WOOD.shaded(0.8))
    shape += box((-140, 108, -40), (60, 28, 40), IRON) + box((-140, 108, -70), (12, 12, 30), IRON.shaded(1.2))
    shape += tube(((120, 150, -50, 40), (120, 150, -26, 40)), STONE, sides=14)
    shape += box((120, 118, -38), (14, 54, 14), IRON)
    shape += tube(((-10, 94, 50, 4), (-10, 210, 50, 4), (30, 240, 10, 4)), IRON)
    shape += blob((36, 232, 4), (26, 14, 26), paint("e0b75a"), 8, 2) + blob((36, 222, 4), (14, 8, 14), FLAME, 6, 2)
    shape += box((0, 170, 78), (340, 140, 8), WOOD.shaded(0.9))
    for x, length in ((-110, 60), (-50, 80), (20, 50), (90, 70)):
        shape += box((x, 200 - length / 2, 72), (10, length, 4), IRON.shaded(1.15))
    return shape


def warehouse():
    """A long shed of planks on a stone footing, its roof of boards, with wide double doors and crates stacked by them."""
    shape = box((0, 10, 0), (380, 20, 180), DARK_STONE)
    shape += box((0, 110, 0), (360, 180, 160), WOOD)
    for side in (-1, 1):
        shape += prism([(side * 100, 196), (0, 250), (0, 256), (side * 106, 190)], -190, 190, PLANK_ROOF.shaded(1.0 if side < 0 else 0.88), "x")
    for x in (-40, 40):
        shape += box((x, 90, -82), (76, 150, 6), DARK_WOOD)
    shape += box((0, 170, -83), (170, 10, 8), DARK_WOOD)
    for x, y in ((130, 24), (130, 64), (160, 24)):
        shape += box((x, y, -110), (40, 40, 40), PALE_WOOD)
    return shape


def camp_pinboard():
    """A cork board under a little roof on two posts, with paper notes pinned to it."""
    shape = sum((box((x, 90, 0), (12, 180, 12), DARK_WOOD) for x in (-150, 150)), [])
    shape += box((0, 120, 0), (290, 110, 8), paint("b48a5a"))
    shape += box((0, 178, -2), (310, 8, 20), DARK_WOOD) + box((0, 64, -2), (300, 6, 14), DARK_WOOD)
    for x, y, note in ((-95, 135, "f4efe2"), (-30, 110, "f2d67a"), (40, 140, "e8e2d0"), (100, 105, "f4efe2")):
        shape += box((x, y, -6), (46, 38, 2), paint(note)) + box((x, y + 15, -8), (5, 5, 3), RED_CLOTH)
    for side in (-1, 1):
        shape += prism([(side * 170, 184), (0, 214), (0, 218), (side * 174, 180)], -14, 14, PLANK_ROOF.shaded(1.0 if side < 0 else 0.88), "z")
    return shape


def domestic_cage():
    """A pen of three by three tiles: posts round it, two rails between them, a gate at the front, a trough and straw."""
    half = 300
    shape = box((0, 2, 0), (560, 4, 560), STRAW_MAT.shaded(0.9))
    for x in (-half, -150, 0, 150, half):
        for z in (-half, half):
            shape += box((x, 55, z), (16, 110, 16), DARK_WOOD)
    for z in (-150, 0, 150):
        for x in (-half, half):
            shape += box((x, 55, z), (16, 110, 16), DARK_WOOD)
    for height in (45, 90):
        shape += box((0, height, half), (600, 8, 8), WOOD)
        for x in (-half, half):
            shape += box((x, height, 0), (8, 8, 600), WOOD)
        for x in (-180, 180):
            shape += box((x, height, -half), (240, 8, 8), WOOD)
    shape += box((0, 70, -half - 6), (110, 60, 6), PALE_WOOD)
    shape += box((180, 20, 200), (140, 40, 50), DARK_WOOD) + box((180, 38, 200), (124, 6, 36), paint("6f9fb0"))
    return shape


def grow_cage():
    """A shed pen of three by three tiles: a fence with a gate, a thatched shelter over straw at the back, a hay rack
    and a feed trough at the front, where kept animals train and forage."""
    half = 300
    shape = box((0, 2, 0), (560, 4, 560), STRAW_MAT)
    for x in (-half, 0, half):
        for z in (-half, half):
            shape += box((x, 60, z), (18, 120, 18), DARK_WOOD)
    for z in (0,):
        for x in (-half, half):
            shape += box((x, 60, z), (18, 120, 18), DARK_WOOD)
    for height in (50, 100):
        for x in (-half, half):
            shape += box((x, height, 0), (8, 10, 600), WOOD)
        shape += box((0, height, half), (600, 10, 8), WOOD)
        for x in (-190, 190):
            shape += box((x, height, -half), (220, 10, 8), WOOD)
    shape += box((0, 75, -half - 8), (150, 70, 6), PALE_WOOD)
    # The shelter: four posts and a pitched thatch roof over the back third, with straw bedding under it.
    for x in (-250, 250):
        for z in (150, 280):
            shape += box((x, 95, z), (14, 190, 14), DARK_WOOD)
    for side in (-1, 1):
        shape += prism([(side * 290, 180), (0, 236), (0, 242), (side * 294, 176)], 120, 300,
                       THATCH.shaded(1.0 if side < 0 else 0.86), "z")
    shape += blob((-120, 14, 210), (90, 16, 50), STRAW_WEAVE, 6, 2) + blob((110, 12, 220), (70, 14, 44), STRAW_WEAVE, 6, 2)
    # A hay rack against the left rail and a water trough on the right, in front of the shelter.
    shape += box((-240, 70, -60), (40, 90, 120), DARK_WOOD) + blob((-236, 110, -60), (26, 22, 56), THATCH, 6, 2)
    shape += box((200, 22, -140), (150, 44, 56), DARK_WOOD) + box((200, 42, -140), (134, 6, 42), paint("6f9fb0"))
    return shape


def camp_storage():
    """Crates and a sack stacked under a canvas awning on poles, with a faction's pennant."""
    shape = box((-30, 35, 10), (80, 70, 70), WOOD) + box((40, 25, -20), (60, 50, 60), PALE_WOOD)
    shape += box((-20, 90, 10), (56, 40, 56), WOOD.shaded(0.9)) + blob((45, 70, 25), (22, 18, 20), CANVAS, 6, 2)
    for x, z in ((-85, -75), (85, -75), (-85, 75), (85, 75)):
        shape += tube(((x, 0, z, 4), (x, 150, z, 4)), DARK_WOOD)
    shape += prism([(-95, 146), (0, 172), (95, 146)], -85, 85, CANVAS, "z")
    return shape + box((85, 165, -75), (3, 30, 24), RED_CLOTH)


def storage_box():
    shape = box((0, 40, 0), (130, 80, 100), WOOD) + box((0, 86, 0), (136, 12, 106), DARK_WOOD)
    return shape + box((0, 40, -52), (136, 10, 4), DARK_WOOD) + box((0, 70, -54), (16, 16, 4), IRON)


def well():
    shape = loft([ring(np.array([0.0, h, 0]), 70, 70, 10) for h in (0, 70)], STONE, cap_start=True, cap_end=True)
    shape += loft([ring(np.array([0.0, 71, 0]), 52, 52, 10) for h in (0, 1)], paint("4f7c8a"), cap_end=True)
    for side in (-1, 1):
        shape += box((side * 64, 120, 0), (12, 120, 12), DARK_WOOD)
    for side in (-1, 1):
        shape += prism([(side * 90, 170), (0, 215), (0, 220), (side * 94, 166)], -80, 80, PLANK_ROOF.shaded(1.0 if side < 0 else 0.88), "x")
    return shape


def bathhouse():
    """A bath hut of two by two tiles on a plank deck: a lean-to roof on posts over a bench at the back, screened by
    boards behind and on one side, and an iron-banded tub of water in the open front, with a bucket beside it. The
    back is +z and the screened side +x, away from the camera."""
    shape = box((0, 4, 0), (380, 8, 380), PALE_WOOD) + box((0, 9, 0), (300, 2, 300), PALE_WOOD.shaded(0.92))
    for x in (-170, 170):
        shape += box((x, 118, 170), (16, 228, 16), DARK_WOOD) + box((x, 96, -20), (16, 184, 16), DARK_WOOD)
    shape += prism([(215, 236), (-40, 186), (-40, 194), (215, 244)], -205, 205, PLANK_ROOF, "x")
    # The screens: boards behind and on the right, short of the roof so that light comes in.
    for index in range(7):
        shape += box((-150 + index * 50, 88, 172), (46, 160, 8), WOOD.shaded((1.0, 0.9, 1.06)[index % 3]))
    for index in range(4):
        shape += box((172, 88, 145 - index * 48), (8, 160, 44), WOOD.shaded((0.94, 0.84, 1.0)[index % 3]))
    # The bench under the roof.
    shape += box((-60, 44, 110), (160, 8, 60), WOOD)
    for x in (-120, 0):
        shape += box((x, 20, 110), (10, 40, 50), DARK_WOOD)
    # The tub, its water and its bands, and a bucket.
    shape += loft([ring(np.array([70.0, h, -100.0]), r, r, 14) for h, r in ((8, 70), (72, 76))], WOOD, cap_start=True, cap_end=True)
    shape += loft([ring(np.array([70.0, h, -100.0]), 64, 64, 14) for h in (73, 74)], paint("6f9fb0"), cap_end=True)
    for height in (24, 58):
        shape += loft([ring(np.array([70.0, h, -100.0]), 74, 74, 14) for h in (height, height + 6)], IRON)
    shape += loft([ring(np.array([-110.0, h, -120.0]), r, r, 8) for h, r in ((8, 20), (46, 24))], DARK_WOOD, cap_start=True)
    return shape + box((-110, 48, -120), (50, 4, 4), IRON)


def bed():
    shape = box((0, 30, 0), (150, 30, 370), DARK_WOOD) + box((0, 52, 10), (136, 16, 340), CANVAS)
    shape += box((0, 62, 70), (138, 8, 230), CLOTH) + box((0, 64, -140), (90, 14, 50), paint("f4efe2"))
    return shape + box((0, 70, -182), (150, 80, 10), DARK_WOOD)


def table():
    shape = box((0, 80, 0), (150, 10, 150), WOOD)
    for x in (-62, 62):
        for z in (-62, 62):
            shape += box((x, 38, z), (12, 76, 12), DARK_WOOD)
    return shape


def chair():
    shape = box((0, 46, 0), (70, 8, 70), WOOD) + box((0, 90, 32), (70, 80, 8), WOOD)
    for x in (-30, 30):
        for z in (-30, 30):
            shape += box((x, 22, z), (8, 44, 8), DARK_WOOD)
    return shape


def music_box():
    return box((0, 25, 0), (70, 50, 50), DARK_WOOD) + box((0, 54, 0), (74, 8, 54), WOOD) + tube(((38, 30, 0, 3), (52, 30, 0, 3)), IRON)


def torch_stand(burning):
    shape = box((0, 4, 0), (50, 8, 50), DARK_STONE) + tube(((0, 8, 0, 6), (0, 150, 0, 5)), DARK_WOOD)
    shape += loft([ring(np.array([0.0, h, 0]), r, r, 6) for h, r in ((150, 10), (170, 20))], IRON, cap_start=True, cap_end=True)
    if burning:
        shape += blob((0, 185, 0), (14, 24, 14), FLAME, 5, 2)
    return shape


def thurible(incense):
    shape = loft([ring(np.array([0.0, h, 0]), r, r, 8) for h, r in ((0, 30), (10, 22), (50, 34), (70, 30))], IRON, cap_start=True, cap_end=True)
    if incense:
        shape += blob((0, 90, 0), (10, 20, 10), paint("d8d2c8"), 5, 2)
    return shape


def sprinkler():
    return box((0, 6, 0), (50, 12, 50), DARK_STONE) + tube(((0, 12, 0, 5), (0, 90, 0, 5)), IRON) + blob((0, 96, 0), (14, 8, 14), IRON.shaded(1.3), 6, 2)


def tablecloth():
    return box((0, 87, 0), (160, 3, 160), paint("f4efe2")) + box((0, 88, 0), (120, 3, 40), RED_CLOTH)


def flower_vase():
    shape = loft([ring(np.array([0.0, h, 0]), r, r, 8) for h, r in ((86, 10), (100, 14), (118, 7))], CLAY, cap_start=True, cap_end=True)
    return shape + blob((0, 130, 0), (14, 10, 14), paint("e06a7a"), 6, 2) + blob((8, 126, 6), (8, 6, 8), LEAF, 5, 2)


def blanket():
    return box((0, 72, 40), (140, 6, 220), RED_CLOTH) + box((0, 73, 40), (140, 7, 30), paint("f2d67a"))


# ---- Traps ----

#: A basket trap's lid hangs on a hinge at the back of its base, so that it can fall shut.
BASKET_HINGE = (0.0, 22.0, 34.0)


def trap_basket():
    """A woven mat staked to the ground, a bait on it, and the bar at the back that the lid hangs from."""
    mat = box((0, 2, 0), (84, 4, 84), STRAW_MAT)
    stakes = sum((box((x, 8, z), (6, 16, 6), DARK_WOOD) for x in (-38, 38) for z in (-38, 38)), [])
    bait = blob((0, 10, -6), (9, 7, 9), paint("e27a26"), 6, 2)
    return mat + stakes + bait + box((0, 18, 34), (70, 8, 6), DARK_WOOD)


def trap_basket_lid():
    """The basket dome, drawn from its hinge at the origin forwards and down over the mat."""
    rings = [ring(np.array([0.0, -20 + h, -34.0]), r, r, 10) for h, r in ((0, 40), (24, 36), (42, 24), (50, 8))]
    return loft(rings, STRAW_WEAVE, cap_end=True) + box((0, 28, -34), (6, 6, 84), DARK_WOOD)


#: A pit trap's cover lies on the rim of its hole, with its middle at the origin of the cover's bone.
PIT_COVER = (0.0, 7.0, 0.0)


def trap_pit():
    """A dark hole dug in the ground, rimmed by the heaped soil and four logs, a bait on a stick at its edge."""
    soil = box((0, 2, 0), (92, 4, 92), SOIL.shaded(0.95))
    hole = box((0, 4.2, 0), (64, 0.6, 64), paint("2a1d14"))
    logs = [box((0, 6, z), (80, 6, 8), DARK_WOOD) for z in (-36, 36)]
    logs += [box((x, 6, 0), (8, 6, 64), DARK_WOOD.shaded(1.08)) for x in (-36, 36)]
    bait = tube(((34, 6, -34, 2), (34, 22, -34, 2)), DARK_WOOD) + blob((34, 24, -34), (6, 5, 6), paint("e27a26"), 6, 2)
    return soil + hole + sum(logs, []) + bait


def trap_pit_cover():
    """The sticks laid across the hole and the leaves strewn over them, drawn about the middle of the hole."""
    sticks = [box((0, 0, z), (66, 3, 5), WOOD.shaded(0.9 + 0.05 * (index % 3)))
              for index, z in enumerate(range(-26, 30, 13))]
    leaves = [blob((x, 2.5, z), (9, 2, 8), LEAF.shaded(0.85 + 0.1 * ((x + z) % 3)), 5, 1)
              for x in (-20, 0, 20) for z in (-18, 2, 20)]
    return sum(sticks, []) + sum(leaves, [])


#: A jaw trap's two jaws turn on one hinge along the middle of its plate, standing shut and lying flat when set.
JAW_HINGE = (0.0, 8.0, 0.0)
JAW_SIDES = {"left": -1, "right": 1}


def trap_damage():
    """A jaw trap: an iron plate with its pan in the middle, staked down by a chain, the bait on the pan."""
    shape = box((0, 1.5, 0), (76, 3, 76), SOIL.shaded(0.9))
    shape += box((0, 5, 0), (60, 4, 16), IRON) + box((0, 7.5, 0), (18, 2, 18), IRON.shaded(1.2))
    shape += tube(((30, 4, 8, 1.5), (38, 4, 20, 1.5), (34, 4, 32, 1.5)), IRON.shaded(0.8))
    shape += box((34, 8, 32), (4, 16, 4), DARK_WOOD)
    return shape + blob((0, 11, 0), (6, 4, 6), paint("c0392b"), 6, 2)


def trap_damage_jaw(side):
    """One jaw, drawn standing shut from the hinge at its origin: a half ring of iron with teeth along its edge."""
    lean = JAW_SIDES[side]
    arc = [(lean * 1.5, 24 * math.sin(a), 24 * math.cos(a), 1.8) for a in (k * math.pi / 8 for k in range(9))]
    teeth = [box((lean * 1.5, 24 * math.sin(a) - 3, 24 * math.cos(a)), (2, 6, 3), IRON.shaded(1.25))
             for a in (k * math.pi / 6 for k in range(1, 6))]
    return tube(tuple(arc), IRON.shaded(1.1)) + sum(teeth, [])


ROPE = paint("c8b48a")


def trap_string():
    """A snare: a sapling pegged down in an arch over a loop of cord laid on the ground around a bait."""
    shape = box((0, 1.5, 0), (70, 3, 70), SOIL.shaded(1.05))
    shape += tube(((-30, 2, 0, 4), (-26, 40, 0, 3.5), (-6, 62, 0, 3), (18, 48, 0, 2.5), (26, 12, 0, 2)), PALE_WOOD)
    shape += box((26, 8, 0), (4, 16, 4), DARK_WOOD) + box((32, 14, 0), (14, 3, 3), DARK_WOOD)
    shape += tube(((18, 48, 0, 0.9), (10, 6, 0, 0.9)), ROPE)
    loop = [(10 + 12 * math.cos(a), 4, 12 * math.sin(a), 1.1) for a in (k * math.pi / 4 for k in range(8))]
    shape += tube(tuple(loop), ROPE, across=np.array([0.0, 1.0, 0.0]))
    return shape + blob((10, 7, 0), (6, 5, 6), paint("e27a26"), 6, 2)


def trap_string_sprung():
    """The snare once it has caught: the sapling sprung upright, the cord hanging from its top, drawn tight."""
    shape = box((0, 1.5, 0), (70, 3, 70), SOIL.shaded(1.05))
    shape += tube(((-30, 2, 0, 4), (-28, 50, 0, 3.5), (-22, 96, 0, 3), (-16, 128, 0, 2.5)), PALE_WOOD)
    shape += box((26, 8, 0), (4, 16, 4), DARK_WOOD)
    shape += tube(((-16, 128, 0, 0.9), (-12, 70, 0, 0.9)), ROPE)
    return shape + blob((-12, 62, 0), (7, 9, 7), ROPE.shaded(0.85), 6, 2)


def harbour():
    """A plank pier on posts with a mooring bollard, coiled rope, a lantern post, a signal pennant and a moored boat."""
    shape = []
    for z in (-170, -60, 50, 160):
        for x in (-80, 80):
            shape += box((x, 30, z), (18, 60, 18), DARK_WOOD)
    for index, z in enumerate(range(-190, 200, 40)):
        shape += box((0, 64, z), (200, 8, 36), WOOD.shaded((1.0, 0.9, 1.06)[index % 3]))
    shape += box((-96, 70, 0), (8, 6, 390), DARK_WOOD) + box((96, 70, 0), (8, 6, 390), DARK_WOOD)
    shape += tube(((60, 68, -150, 12), (60, 92, -150, 10)), IRON) + box((60, 94, -150), (26, 6, 26), IRON)
    shape += loft([ring(np.array([30.0, 70 + h, -110]), 16, 16, 10) for h in (0, 5)], STRAW_WEAVE, cap_end=True)
    shape += box((-80, 160, 180), (10, 200, 10), DARK_WOOD) + box((-62, 252, 180), (36, 6, 6), DARK_WOOD)
    shape += box((-46, 238, 180), (14, 20, 14), FLAME) + box((-46, 249, 180), (18, 4, 18), IRON)
    shape += prism([(180, 300), (222, 282), (180, 264)], -82, -78, RED_CLOTH, "x")
    for side in (-1, 1):
        shape += prism([(180 + side * 30, 18), (180 + side * 44, 44), (180 + side * 40, 48), (180 + side * 26, 22)], -40, 150, WOOD, "z")
    shape += box((180, 22, 55), (70, 10, 170), WOOD.shaded(0.8))
    shape += box((180, 46, 55), (6, 6, 150), DARK_WOOD)
    return shape


def tutorial_raft():
    """Logs lashed side by side with rope, a mast with a patched sail, a steering oar and a crate of supplies."""
    shape = []
    for index, x in enumerate(range(-150, 160, 50)):
        shape += tube(((x, 18, -190, 22), (x, 18, 190, 22)), WOOD.shaded((1.0, 0.9, 1.08)[index % 3]))
    for z in (-150, 0, 150):
        shape += box((0, 40, z), (330, 6, 10), STRAW_WEAVE)
    shape += tube(((0, 40, 40, 9), (0, 330, 40, 7)), DARK_WOOD) + box((0, 300, 40), (200, 8, 8), DARK_WOOD)
    shape += prism([(-96, 296), (96, 296), (80, 120), (-80, 120)], 36, 44, CANVAS, "z")
    shape += box((30, 220, 34), (40, 36, 2), CLOTH)
    shape += tube(((120, 50, -180, 5), (150, 30, -260, 5)), DARK_WOOD) + box((150, 30, -270), (24, 4, 40), WOOD)
    shape += box((-90, 70, -110), (60, 50, 50), PALE_WOOD) + box((-90, 96, -110), (64, 4, 54), DARK_WOOD)
    return shape


# ---- Houses of a fixed shape that one walks into ----
# A cottage stands on 2 x 2 tiles round its middle. Its walls are covers of their own, so that the two that face the
# camera fade while the player is inside: "front" looks towards -z (and carries the roof, which would hide the room),
# "back" towards +z, "left" towards -x and "right" towards +x.

def _yaw(degrees):
    angle = math.radians(degrees)
    return np.array([[math.cos(angle), 0, math.sin(angle)], [0, 1, 0], [-math.sin(angle), 0, math.cos(angle)]])


#: The turn that stands a wall piece (outer face towards -x) on each side, and where its two tiles go.
_SIDES = {"front": (-90, lambda along: (along, 0, -200)), "back": (90, lambda along: (along, 0, 200)),
          "left": (0, lambda along: (-200, 0, along)), "right": (180, lambda along: (200, 0, along))}


def _side_wall(side, openings, look="wood", storeys=1):
    degrees, place = _SIDES[side]
    shape = []
    for storey in range(storeys):
        for along, opening in zip((-100, 100), openings if storey == 0 else (WINDOW_OPENING, None)):
            offset = np.array(place(along), dtype=float) + (0, storey * 200, 0)
            shape += moved(wall(look, opening), offset, _yaw(degrees))
    return shape


def _gable_roof(look, rise_over=0):
    """A roof over 2 x 2 tiles, its ridge along x."""
    start = moved(roof(look, 2, "a"), (-100, rise_over, 0))
    end = moved(roof(look, 2, "a"), (100, rise_over, 0), _yaw(180))
    return start + end


#: The corner post that each side of the cottage carries, at its left end seen from outside: whichever way the
#: cottage is turned, the corner before the camera belongs to one of the two sides that clear for the player inside.
_COTTAGE_POSTS = {"front": (-200, -200), "right": (200, -200), "back": (200, 200), "left": (-200, 200)}


def cottage():
    """The floor, the feet of the corner posts and a step before the door."""
    shape = []
    for x in (-100, 100):
        for z in (-100, 100):
            shape += moved(tile("plank"), (x, 0, z))
    for x in (-200, 200):
        for z in (-200, 200):
            shape += box((x, 6, z), (44, 12, 44), STONE)
    return shape + box((100, 4, -236), (110, 8, 60), STONE.shaded(0.92))


def cottage_cover(side):
    openings = {"front": (None, DOOR_OPENING), "back": (WINDOW_OPENING, None), "left": (None, WINDOW_OPENING),
                "right": (WINDOW_OPENING, None)}[side]
    x, z = _COTTAGE_POSTS[side]
    shape = _side_wall(side, openings) + box((x, 116, z), (34, 208, 34), DARK_WOOD)
    if side == "front":
        shape += _gable_roof("leaf")
    return shape


def cottage_preview():
    return cottage() + [face for side in _SIDES for face in cottage_cover(side)]


def modular_picture(looks, walls):
    """A 2 x 2 building put together from its modules in the given looks (tile, pillar, wall, roof), as the build panel
    pictures a blueprint that has no model of its own: with walls a house with its door and a window in front, without
    them a pavilion on its posts."""
    shape = []
    for x in (-100, 100):
        for z in (-100, 100):
            shape += moved(tile(looks["tile"]), (x, 0, z))
    for x in (-200, 200):
        for z in (-200, 200):
            shape += moved(pillar(looks["pillar"], "a"), (x, 0, z))
    if walls:
        openings = {"front": (WINDOW_OPENING, DOOR_OPENING), "left": (WINDOW_OPENING, None), "back": (None, None),
                    "right": (None, None)}
        for side, pair in openings.items():
            shape += _side_wall(side, pair, look=looks["wall"])
    return shape + _gable_roof(looks["roof"])


#: The shades of each road's surface on the ground, from dark to light.
ROAD_SHADES = {"dirt": "7d5d3c 9c7a4e b6945f c9aa74", "stone": "85837a a7a498 c4c0b0 e0dbc8",
               "plank": "77502f a0723f bd9055 d8b074", "brick": "8f4f3a ad5f42 c67c54 dba070"}


def road_picture(look):
    """A short stretch of road over two tiles, as the build panel pictures a road: dirt in daubs, stones and bricks
    laid in courses, planks across its way."""
    shades = [paint(colour) for colour in ROAD_SHADES[look].split()]
    shape = box((0, 2, 0), (400, 4, 200), shades[0].shaded(0.85))
    if look == "dirt":
        for index in range(14):
            x, z = -170 + (index * 53) % 340, -70 + (index * 37) % 140
            shape += box((x, 5, z), (44 + 9 * (index % 3), 4, 30 + 7 * (index % 4)), shades[1 + index % 3])
        return shape
    if look == "plank":
        for index in range(9):
            shape += box((-176 + index * 44, 6, 0), (40, 8, 196), shades[1 + index % 3])
        return shape
    long, rows = (64, 4) if look == "brick" else (92, 3)
    across = 196 / rows
    for row in range(rows):
        shift = long / 2 * (row % 2)
        x = -200 - shift
        while x < 200:
            start, end = max(x, -198), min(x + long, 198)
            if end - start > 8:
                shape += box(((start + end) / 2, 6, -98 + across * (row + 0.5)), (end - start - 6, 8, across - 6),
                             shades[1 + (row + int(x)) % 3])
            x += long
    return shape


def lantern_hook():
    """A lantern on a bracket beside the door, lit."""
    shape = box((0, 190, -12), (6, 6, 30), IRON) + tube(((0, 186, -26, 2), (0, 176, -26, 2)), IRON)
    shape += box((0, 160, -26), (20, 30, 20), IRON.shaded(1.2)) + blob((0, 160, -26), (8, 11, 8), FLAME, 5, 2)
    return shape


def gatehouse():
    """A tall passage along x: its floor, four tall posts and the beams over both open ends."""
    shape = []
    for x in (-100, 100):
        for z in (-100, 100):
            shape += moved(tile("stone"), (x, 0, z))
    for x in (-200, 200):
        for z in (-200, 200):
            shape += box((x, 210, z), (40, 420, 40), DARK_STONE) + box((x, 8, z), (52, 16, 52), STONE)
    for x in (-200, 200):
        shape += box((x, 396, 0), (30, 26, 400), DARK_WOOD) + box((x, 200, 0), (24, 16, 400), DARK_WOOD)
    return shape


def gatehouse_cover(side):
    shape = _side_wall(side, (WINDOW_OPENING, WINDOW_OPENING), look="stone", storeys=2)
    if side == "front":
        shape += _gable_roof("plank", rise_over=210)
    return shape


def gatehouse_preview():
    return gatehouse() + gatehouse_cover("front") + gatehouse_cover("back")


def warp_crater():
    """A scorched pit ringed by broken rock, a faint violet shimmer at its bottom where things warp in."""
    shape = []
    for index in range(10):
        angle = 2 * math.pi * index / 10
        radius = 150 + 14 * math.sin(index * 2.3)
        x, z = radius * math.cos(angle), radius * math.sin(angle)
        size = 44 + 12 * ((index * 7) % 3)
        shape += blob((x, size * 0.3, z), (size * 0.6, size * 0.45, size * 0.5), (DARK_STONE, STONE)[index % 2], 6, 2)
    shape += box((0, 2, 0), (250, 4, 250), DARK_SOIL.shaded(0.7))
    return shape + blob((0, 6, 0), (70, 5, 70), paint("7d5a9c"), 10, 2)
