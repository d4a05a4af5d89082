"""Bakes what a pet needs beside its body: the basket of feed set down before a pet that eats."""

import math
from pathlib import Path

from modelling.gltf import Document
from modelling.maths import vec
from modelling.shapes import Paint, blob, loft, rgb, ring, tube
from modelling.skeleton import Skeleton

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Prop/tool"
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


def bake(out: Path):
    Document(Skeleton([])).add_still_mesh("basket_feed_01", basket_feed()).save(out / FOLDER / "basket_feed_01.glb")
