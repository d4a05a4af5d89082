"""Bakes the prologue's train and the country it runs through: passenger cars with their seats, the cafeteria car with
its counter, food and drink, the doors between cars, the roof covers, and the landscape blocks that stream past the
windows.

The train runs along +x. Its aisle is the line z = 0; the seats stand on both sides of it, in columns 148 units apart,
so that a passenger's column is its x divided by 148. The floor is at y = 0.
"""

import math
from pathlib import Path

import numpy as np

from modelling.gltf import Document
from modelling.maths import about_z, vec
from modelling.shapes import Face, Mesh, Paint, blob, box, rgb, tube
from modelling.skeleton import Bone, Clip, Pose, Skeleton, rigid

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Prologue"
CAR_LENGTH = 1480
CAR_WIDTH = 340
WALL_HEIGHT = 230
# The side the camera looks from stays low, so that the aisle shows.
NEAR_WALL_HEIGHT = 70
SILL, LINTEL = 95, 185
SEAT_PITCH = 148
SEAT_ROWS = 9
# The gap between two cars, which the aisle's cover roofs over.
VESTIBULE = 40


def paint(code):
    return Paint("prop", rgb(code))


FLOOR, STRIP = paint("6e5a48"), paint("8b7358")
WALL, WALL_LOW, FRAME = paint("e3d3b0"), paint("9c6b45"), paint("5a4536")
SEAT, CUSHION, HEADREST = paint("6b4a33"), paint("b5533c"), paint("d8c6a2")
METAL, GLASS_DARK = paint("7d7a78"), paint("3a4550")
COUNTER, COUNTER_TOP, STOOL = paint("7e5234"), paint("e8d9bb"), paint("a8462f")
BREAD, PLATE, CUP, WATER = paint("d9a05b"), paint("f2ede2"), paint("4f7fa8"), paint("bfe3f0")
ROOF, ROOF_RIDGE = paint("7b2e26"), paint("5e231d")
GLOW = paint("ffffff")


def floor_and_walls(length):
    half_z = CAR_WIDTH / 2
    faces = box((0, -6, 0), (length, 12, CAR_WIDTH), FLOOR)
    faces += box((0, 0.5, 0), (length, 1, 90), STRIP)
    # The far wall: a panel under the windows, one over them, and posts between.
    faces += box((0, SILL / 2, half_z - 6), (length, SILL, 12), WALL_LOW)
    faces += box((0, (LINTEL + WALL_HEIGHT) / 2, half_z - 6), (length, WALL_HEIGHT - LINTEL, 12), WALL)
    posts = int(length // SEAT_PITCH) + 1
    for index in range(posts):
        x = -length / 2 + index * length / (posts - 1)
        faces += box((x, (SILL + LINTEL) / 2, half_z - 6), (22, LINTEL - SILL, 14), FRAME)
    faces += box((0, SILL, half_z - 14), (length, 6, 10), FRAME)
    # The near wall, cut low, with its window sills.
    faces += box((0, NEAR_WALL_HEIGHT / 2, -half_z + 6), (length, NEAR_WALL_HEIGHT, 12), WALL_LOW)
    faces += box((0, NEAR_WALL_HEIGHT, -half_z + 6), (length, 6, 18), FRAME)
    return faces


def window_glow():
    """The far wall's window openings, where a flash of lightning shines in: one pane between the sill and the
    lintel, a little inside the wall so that its posts stand before it."""
    half_z = CAR_WIDTH / 2
    return box((0, (SILL + LINTEL) / 2, half_z - 2), (CAR_LENGTH, LINTEL - SILL, 1), GLOW)


def end_wall(x, door_open=True):
    """The wall at one end of a car, with a doorway over the aisle."""
    half_z = CAR_WIDTH / 2
    faces = []
    for side in (-1, 1):
        width = half_z - 50
        faces += box((x, WALL_HEIGHT / 2, side * (50 + width / 2)), (14, WALL_HEIGHT, width), WALL)
    faces += box((x, (180 + WALL_HEIGHT) / 2, 0), (14, WALL_HEIGHT - 180, 100), WALL)
    return faces


def door():
    """A sliding door, drawn at the closed place with its centre at the origin."""
    faces = box((0, 90, 0), (8, 180, 100), FRAME)
    faces += box((0, 118, 0), (10, 56, 64), GLASS_DARK)
    faces += box((-6, 90, 36), (4, 12, 8), METAL)
    return faces


def seat_back(x, z, facing):
    """The back of a seat pair, behind the sitters of a pair at (x, z) that faces +x (facing 1) or -x (facing -1)."""
    back_x = x - facing * 44
    faces = box((back_x, 88, z), (14, 96, 120), SEAT)
    faces += box((back_x + facing * 8, 86, z), (6, 80, 108), CUSHION)
    faces += box((back_x, 138, z), (18, 10, 116), HEADREST)
    return faces


def seat_pair(x, z, facing, with_back=True):
    """Two seats side by side across z, facing +x (facing 1) or -x (facing -1)."""
    faces = []
    faces += box((x, 15, z), (76, 30, 120), SEAT)
    faces += box((x + facing * 4, 36, z), (72, 10, 112), CUSHION)
    if with_back:
        faces += seat_back(x, z, facing)
    return faces


def cabin(with_backs=True):
    """A passenger car: rows of seats facing each other on both sides of the aisle. Its end walls are a mesh of their
    own, so that the one between the camera and the player can be seen through; in the first car, where the
    passengers sit, and in the rear car, where the player fights, so are the seats' backs (`seat_back`, placed by the
    scene), which may hide one of them."""
    faces = floor_and_walls(CAR_LENGTH)
    for row in range(SEAT_ROWS):
        x = -CAR_LENGTH / 2 + SEAT_PITCH * (row + 1)
        facing = 1 if row % 2 == 0 else -1
        for side in (-1, 1):
            faces += seat_pair(x, side * 108, facing, with_backs)
    # The luggage racks over the far windows.
    faces += box((0, 200, CAR_WIDTH / 2 - 40), (CAR_LENGTH - 60, 6, 60), METAL)
    return faces


def cafeteria():
    """The cafeteria car: a counter along the far wall, stools before it, and small tables on the near side; its end
    walls stand apart, as a cabin's do."""
    faces = floor_and_walls(CAR_LENGTH)
    faces += box((120, 50, 112), (900, 100, 70), COUNTER)
    faces += box((120, 104, 106), (920, 8, 84), COUNTER_TOP)
    faces += box((120, 190, 150), (900, 40, 30), COUNTER)
    for index in range(6):
        x = -270 + index * 150
        faces += tube([(x, 0, 50, 6), (x, 60, 50, 6)], METAL, sides=6)
        faces += tube([(x, 60, 50, 20), (x, 70, 50, 20)], STOOL, sides=8)
    for x in (-520, 560):
        faces += tube([(x, 0, -100, 8), (x, 78, -100, 8)], METAL, sides=6)
        faces += tube([(x, 78, -100, 44), (x, 84, -100, 44)], COUNTER_TOP, sides=10)
        for side in (-1, 1):
            faces += box((x + side * 70, 24, -100), (44, 48, 48), SEAT)
            faces += box((x + side * 70, 52, -100), (40, 8, 44), CUSHION)
    return faces


def food():
    """A plate of bread on the counter."""
    faces = tube([(0, 0, 0, 26), (0, 3, 0, 30)], PLATE, sides=10)
    faces += blob((0, 14, 0), (22, 12, 14), BREAD, sides=7, bands=3)
    faces += blob((-10, 12, 12), (12, 8, 10), BREAD, sides=6, bands=2)
    return faces


def drink():
    """A jug of water and a cup."""
    faces = tube([(0, 0, 0, 14), (0, 30, 0, 16), (0, 40, 0, 11)], CUP, sides=10)
    faces += tube([(0, 36, 0, 10), (0, 38, 0, 10)], WATER, sides=10)
    faces += tube([(26, 0, 4, 8), (26, 16, 4, 9)], PLATE, sides=8)
    return faces


def doll():
    """The child's rabbit doll, dropped on the floor: a soft body, a round head and two long ears."""
    fur, inner, eye = paint("e9dcc6"), paint("e7a1a8"), paint("3a2e2a")
    faces = blob((0, 9, 0), (10, 9, 8), fur, sides=7, bands=3)
    faces += blob((0, 24, 0), (9, 8, 8), fur, sides=7, bands=3)
    for side in (-1, 1):
        faces += blob((side * 4, 38, 0), (2.5, 9, 2), fur, sides=5, bands=2)
        faces += blob((side * 4, 38, -1.2), (1.2, 6, 1), inner, sides=4, bands=2)
        faces += box((side * 3.5, 26, -7.5), (2, 2, 1), eye)
        faces += blob((side * 9, 10, 0), (4, 3, 3), fur, sides=5, bands=2)
    return faces


def roof(length):
    """The shell over a car, which fades away while the player is inside."""
    half_z = CAR_WIDTH / 2 + 10
    faces = []
    steps = 6
    for index in range(steps):
        a0, a1 = math.pi * index / steps, math.pi * (index + 1) / steps
        z0, z1 = -math.cos(a0) * half_z, -math.cos(a1) * half_z
        y0, y1 = WALL_HEIGHT + math.sin(a0) * 46, WALL_HEIGHT + math.sin(a1) * 46
        points = (vec(-length / 2, y0, z0), vec(-length / 2, y1, z1), vec(length / 2, y1, z1), vec(length / 2, y0, z0))
        faces.append(Face(points, ROOF if index % 2 else ROOF_RIDGE))
    faces += box((0, WALL_HEIGHT / 2, -half_z + 4), (length, WALL_HEIGHT, 8), ROOF)
    faces += box((0, WALL_HEIGHT / 2 + 30, half_z - 4), (length, WALL_HEIGHT - 60, 8), ROOF)
    for x in np.linspace(-length / 2 + 80, length / 2 - 80, 8) if length > 400 else ():
        faces += box((x, 150, -half_z - 1), (110, 60, 4), GLASS_DARK)
    return faces


def axe_case():
    """The emergency axe behind its glass, on the wall by the door."""
    faces = box((0, 0, 0), (60, 110, 10), paint("b8352a"))
    faces += box((0, 0, -6), (48, 96, 4), GLASS_DARK)
    faces += tube([(0, -40, -10, 3), (0, 40, -10, 3)], paint("a68e5a"), sides=5)
    faces += box((8, 30, -10), (26, 18, 4), METAL)
    return faces


# The landscape: blocks of land that stream past, each BLOCK long along the train. Of LAND_BLOCKS blocks, one is always
# on its way round from the back of the band to its front, so that LAND_BLOCKS - 1 of them are what surely lies under the
# view: enough for the train's whole length, and for the widest of the prologue's shots, which looks at the rear car
# across the country to the ridge.
BLOCK, LAND_BLOCKS = 2000, 7
GRASS, FIELD, DIRT, HILL = paint("87a45a"), paint("c9b36a"), paint("8a6e4f"), paint("6f8f52")
TRUNK, LEAF, LEAF_DARK, RAIL, SLEEPER = paint("6b4a33"), paint("4f7a3f"), paint("3d6034"), paint("8f8a86"), paint(
    "5a4536")


def landscape(seed):
    """One block of country: the bed of the track under the train, fields and hills beside it, and trees."""
    rng = np.random.RandomState(seed)
    faces = box((0, -80, 0), (BLOCK, 20, 260), DIRT)
    for side in (-1, 1):
        faces += box((0, -68, side * 70), (BLOCK, 6, 8), RAIL)
    for x in np.arange(-BLOCK / 2 + 50, BLOCK / 2, 100):
        faces += box((x, -72, 0), (24, 6, 200), SLEEPER)
    for side in (-1, 1):
        faces += box((0, -100, side * 1400), (BLOCK, 20, 2540), GRASS)
        for index in range(3):
            x = rng.uniform(-BLOCK / 2 + 300, BLOCK / 2 - 300)
            z = side * rng.uniform(500, 2400)
            faces += box((x, -88, z), (rng.uniform(300, 600), 4, rng.uniform(200, 400)), FIELD)
        for index in range(2):
            x, z = rng.uniform(-BLOCK / 2, BLOCK / 2), side * rng.uniform(1600, 2600)
            radius = rng.uniform(260, 480)
            faces += blob((x, -100, z), (radius, rng.uniform(140, 260), radius), HILL, sides=7, bands=3)
    # The land ends under a ridge of low hills, unbroken from block to block, so that no straight edge of it shows
    # against the sky. Drawn apart from the rest, so that the fields and hills above stay where they were.
    ridge = np.random.RandomState(seed + 200)
    for side in (-1, 1):
        for x in np.arange(-BLOCK / 2, BLOCK / 2, 250):
            radius = ridge.uniform(300, 420)
            centre = (x + ridge.uniform(0, 100), -100, side * ridge.uniform(2560, 2680))
            faces += blob(centre, (radius, ridge.uniform(160, 300), radius), HILL, sides=7, bands=3)
    return faces


def trees(seed):
    rng = np.random.RandomState(seed + 100)
    faces = []
    for side in (-1, 1):
        for index in range(9):
            x, z = rng.uniform(-BLOCK / 2, BLOCK / 2), side * rng.uniform(320, 2400)
            height = rng.uniform(160, 300)
            faces += tube([(x, -90, z, 10), (x, -90 + height * 0.5, z, 8)], TRUNK, sides=5)
            leaf = LEAF if index % 2 else LEAF_DARK
            faces += blob((x, -90 + height * 0.72, z), (height * 0.32, height * 0.42, height * 0.32), leaf, sides=6,
                          bands=3)
    return faces


def tunnel():
    """The mouth and the long dark bore of the tunnel."""
    rock, bore = paint("6d6660"), paint("2d2a28")
    faces = []
    for side in (-1, 1):
        faces += box((0, 150, side * 260), (BLOCK, 500, 120), bore)
    faces += box((0, 420, 0), (BLOCK, 60, 640), bore)
    faces += box((-BLOCK / 2, 200, 0), (80, 600, 1200), rock)
    return faces


# The hand straps over the first car's aisle hang from two rails, a seat pitch apart, and swing along the train.
STRAP_RAIL, STRAP_RAIL_Y, STRAP_RAIL_Z = "StrapRail", 212, 34
STRAP_LENGTH, STRAP_SWAY_DEGREES, STRAP_SWAY_SECONDS = 34, 14, 1.6
STRAP_MATERIAL = "strap"
STRAP, STRAP_RING = Paint(STRAP_MATERIAL, rgb("5a3d2b")), Paint(STRAP_MATERIAL, rgb("d8c6a2"))
STRAP_METAL = Paint(STRAP_MATERIAL, rgb("7d7a78"))


def strap_places():
    columns = int(CAR_LENGTH // SEAT_PITCH) - 1
    return [((column - (columns - 1) / 2) * SEAT_PITCH, side) for column in range(columns) for side in (-1, 1)]


def strap_name(index):
    return f"Strap{index:02d}"


def strap_skeleton():
    bones = [Bone(STRAP_RAIL, None, vec(0, 0, 0))]
    for index, (x, side) in enumerate(strap_places()):
        bones.append(Bone(strap_name(index), STRAP_RAIL, vec(x, STRAP_RAIL_Y, side * STRAP_RAIL_Z)))
    return Skeleton(bones)


def strap_mesh():
    """The two rails, and under them each strap with the ring that a standing passenger holds."""
    mesh = Mesh()
    for side in (-1, 1):
        mesh.add(box((0, STRAP_RAIL_Y + 2, side * STRAP_RAIL_Z), (CAR_LENGTH - 80, 4, 4), STRAP_METAL), rigid(STRAP_RAIL))
    for index, (x, side) in enumerate(strap_places()):
        z, bottom = side * STRAP_RAIL_Z, STRAP_RAIL_Y - STRAP_LENGTH
        shape = box((x, STRAP_RAIL_Y - STRAP_LENGTH / 2, z), (5, STRAP_LENGTH, 2), STRAP)
        # The ring, a square of four bars standing across the aisle.
        shape += box((x, bottom - 1, z), (14, 2, 3), STRAP_RING) + box((x, bottom - 13, z), (14, 2, 3), STRAP_RING)
        shape += box((x - 6, bottom - 7, z), (2, 12, 3), STRAP_RING) + box((x + 6, bottom - 7, z), (2, 12, 3), STRAP_RING)
        mesh.add(shape, rigid(strap_name(index)))
    return mesh


def strap_sway_clip():
    """Each strap swings about its rail on its own beat, as the car rocks."""
    steps = 24
    places = strap_places()

    def at(phase):
        pose = Pose()
        for index in range(len(places)):
            beat = 2 * math.pi * phase + index * 0.9
            pose.rotations[strap_name(index)] = about_z(STRAP_SWAY_DEGREES * math.sin(beat))
        return pose

    return Clip("Sway", STRAP_SWAY_SECONDS, True, [at(step / steps) for step in range(steps + 1)])


def bake_straps(out: Path):
    document = Document(strap_skeleton())
    document.add_mesh("straps", strap_mesh(), {STRAP_MATERIAL: "Models/Animals/materials/hide"})
    document.add_clip(strap_sway_clip(), moving_bones=set())
    document.save(out / FOLDER / "straps" / "straps.glb")


def bake(out: Path):
    meshes = {
        "cabin": cabin(), "cabin_open": cabin(with_backs=False), "seat_back": seat_back(0, 0, 1), "cafeteria": cafeteria(), "end_wall": end_wall(0), "door": door(), "food": food(), "drink": drink(),
        "roof": roof(CAR_LENGTH), "roof_short": roof(VESTIBULE), "axe_case": axe_case(), "doll": doll(), "tunnel": tunnel(),
        "window_glow": window_glow(),
    }
    for index in range(LAND_BLOCKS):
        meshes[f"land_{index}"] = landscape(index)
        meshes[f"trees_{index}"] = trees(index)
    for name, shape in meshes.items():
        Document(Skeleton([])).add_still_mesh(name, shape).save(out / FOLDER / f"{name}.glb")
    bake_straps(out)
