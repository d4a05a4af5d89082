"""Bakes what a pet needs beside its body: the basket of feed set down before a pet that eats, and the saddles of the
pets that are ridden, each modelled about the middle of its back bone so that it rides along with the body."""

import math
from pathlib import Path

from modelling.gltf import Document
from modelling.maths import vec
from modelling.shapes import Paint, blob, loft, rgb, ring, tube
from modelling.skeleton import Skeleton

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Prop/tool"
SADDLES = "Models/Prop/saddle"
# Each ridden pet's saddle: how high its seat sits over the back bone, how wide and long its pad is.
SADDLE_FITS = {"mossback": (44, 46, 58), "reedrunner": (23, 24, 30)}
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


def bake(out: Path):
    Document(Skeleton([])).add_still_mesh("basket_feed_01", basket_feed()).save(out / FOLDER / "basket_feed_01.glb")
    for name, fit in SADDLE_FITS.items():
        Document(Skeleton([])).add_still_mesh(f"saddle_{name}", saddle(*fit)).save(out / SADDLES / f"saddle_{name}.glb")
