"""Bakes what a pet needs beside its body: the basket of feed set down before a pet that eats, the saddles of the pets
that are ridden, each modelled about the middle of its back bone so that it rides along with the body, their headstalls,
modelled about the head bone, and the reins that hang from a headstall's bit rings back to the saddle's horn."""

import math
from pathlib import Path

from modelling.gltf import Document
from modelling.maths import vec
from modelling.shapes import Mesh, Paint, blob, loft, rgb, ring, tube
from modelling.skeleton import Bone, Skeleton

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Prop/tool"
SADDLES = "Models/Prop/saddle"
# Each ridden pet's saddle: how high its seat sits over the back bone, how wide and long its pad is.
SADDLE_FITS = {"mossback": (44, 46, 58), "reedrunner": (23, 24, 30)}
# Each ridden pet's headstall, about its head bone: the noseband and the crown band as (centre, half width, half height),
# where its bit rings sit (the left one; the right mirrors it) and their metal, and how thick its straps are.
HEADSTALL_FITS = {
    "mossback": {"nose": ((0, -1.6, 28), 20, 22.5), "crown": ((0, 0, -4), 21.5, 22.5), "cheek_x": 23.5,
                 "bit": (18.5, -14, 30), "strap": 1.6, "ring": "d9b45a"},
    # The bird's bit rings sit at the corners of its beak, in iron: brass ones beside its eyes would read as eyes.
    "reedrunner": {"nose": ((0, 2, 6), 10, 10), "crown": ((0, 2, -3), 10.3, 10.3), "cheek_x": 10.6,
                   "bit": (5.2, -1.5, 10.5), "strap": 0.8, "ring": "6f6a66"},
}
# The reins at rest: a line of bones along +z, which the rope then hangs between the bit and the horn.
REIN_BONES, REIN_SPACING = 7, 10
SIDES = 10
# The basket's wall from its foot to its lip: (height, radius), flaring a little.
PROFILE = ((0, 34), (4, 38), (22, 44), (36, 48))


def basket_feed():
    wicker, rim, hay = (Paint("prop", rgb(code)) for code in ("b98a52", "7e5a34", "d9b85c"))

    def paint(band, column):
        # Woven bands, alternately lighter.
        shade = 0.9 if (band + column) % 2 else 1.0
        return Paint("prop", tuple(channel * shade for channel in rgb("b98a52")))

    rings = [ring(vec(0, height, 0), radius, radius, SIDES) for height, radius in PROFILE]
    faces = loft(rings, paint, cap_start=True)
    faces += tube([(0, 34, 0, 49), (0, 40, 0, 50)], rim, sides=SIDES)
    # A heap of hay and a few berries and greens on it.
    faces += blob(vec(0, 36, 0), (42, 12, 42), hay, sides=8, bands=2)
    for index, code in enumerate(("c8404f", "d65a3c", "6f9a3e", "c8404f", "8fb04a")):
        angle = index * 2 * math.pi / 5
        faces += blob(vec(math.cos(angle) * 20, 46, math.sin(angle) * 20), (8, 7, 8), Paint("prop", rgb(code)),
                      sides=6, bands=2)
    return faces


def saddle(seat_y, half_width, half_length):
    """A leather pad over a blanket, a raised seat with a horn in front, and straps down both flanks."""
    leather, dark, blanket, brass = (Paint("prop", rgb(code)) for code in ("8a5a34", "5c3a22", "b8483a", "d9b45a"))
    faces = blob(vec(0, seat_y - 4, 0), (half_width * 1.05, 5, half_length * 1.1), blanket, sides=10, bands=2)
    faces += blob(vec(0, seat_y, 0), (half_width * 0.7, 6, half_length * 0.75), leather, sides=10, bands=3)
    faces += tube([(0, seat_y + 2, -half_length * 0.7, 5), (0, seat_y + 9, -half_length * 0.6, 4)], dark, sides=8,
                  flatten=2.5)
    faces += tube([(0, seat_y + 2, half_length * 0.55, 4), (0, seat_y + 13, half_length * 0.62, 3)], dark, sides=6)
    faces += blob(vec(0, seat_y + 14, half_length * 0.62), (4, 3, 4), brass, sides=6, bands=2)
    for side in (-1, 1):
        x = side * half_width * 0.95
        faces += tube([(x, seat_y - 2, 0, 2.2), (x * 1.02, seat_y - half_width * 0.9, 2, 2)], dark, sides=5)
        faces += blob(vec(x * 1.02, seat_y - half_width * 0.95, 2), (3, 3, 5), brass, sides=6, bands=2)
    return faces


def band(centre, half_width, half_height, paint, strap):
    """A flat strap round the head, across the model's front-to-back axis, made of two arcs."""
    x, y, z = centre
    steps = 6
    faces = []
    for start in (0, math.pi):
        stations = [(x + half_width * math.cos(angle), y + half_height * math.sin(angle), z, strap)
                    for angle in (start + math.pi * step / steps for step in range(steps + 1))]
        faces += tube(stations, paint, sides=4, flatten=2.5)
    return faces


def headstall(fit):
    """A noseband and a crown band joined by cheek straps, with a ring at each end of the bit."""
    leather, metal = Paint("prop", rgb("5c3a22")), Paint("prop", rgb(fit["ring"]))
    strap = fit["strap"]
    nose, crown = fit["nose"], fit["crown"]
    faces = band(*nose, leather, strap) + band(*crown, leather, strap)
    for side in (-1, 1):
        (crown_x, crown_y, crown_z), (nose_x, nose_y, nose_z) = crown[0], nose[0]
        stations = [(side * crown[1], crown_y - crown[2] * 0.25, crown_z, strap),
                    (side * fit["cheek_x"], (crown_y + nose_y) / 2 - crown[2] * 0.25, (crown_z + nose_z) / 2, strap),
                    (side * nose[1], nose_y - nose[2] * 0.3, nose_z, strap)]
        faces += tube(stations, leather, sides=4, flatten=2.5)
        bit_x, bit_y, bit_z = fit["bit"]
        faces += blob(vec(side * bit_x, bit_y, bit_z), (strap * 1.2, strap * 2.6, strap * 2.6), metal, sides=6, bands=2)
    return faces


def reins():
    """A thin leather rope along a line of bones, each stretch of it following the two bones at its ends."""
    bones = [Bone(f"Rein_{index}", None, vec(0, 0, index * REIN_SPACING)) for index in range(REIN_BONES)]
    last = (REIN_BONES - 1) * REIN_SPACING

    def weigh(point):
        place = min(max(point[2], 0), last) / REIN_SPACING
        below = min(int(place), REIN_BONES - 2)
        share = place - below
        return {f"Rein_{below}": 1 - share, f"Rein_{below + 1}": share}

    leather = Paint("reins", rgb("4a2e1a"))
    stations = [(0, 0, step * last / (REIN_BONES * 2 - 2), 1) for step in range(REIN_BONES * 2 - 1)]
    mesh = Mesh().add(tube(stations, leather, sides=4), weigh)
    return Skeleton(bones), mesh


def bake(out: Path):
    Document(Skeleton([])).add_still_mesh("basket_feed_01", basket_feed()).save(out / FOLDER / "basket_feed_01.glb")
    for name, fit in SADDLE_FITS.items():
        Document(Skeleton([])).add_still_mesh(f"saddle_{name}", saddle(*fit)).save(out / SADDLES / f"saddle_{name}.glb")
    for name, fit in HEADSTALL_FITS.items():
        Document(Skeleton([])).add_still_mesh(f"helmet_{name}", headstall(fit)).save(out / SADDLES / f"helmet_{name}.glb")
    skeleton, mesh = reins()
    Document(skeleton).add_mesh("reins", mesh, {"reins": "Models/Animals/materials/hide"}).save(out / SADDLES / "reins.glb")
