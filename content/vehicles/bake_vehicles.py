"""Bakes the vehicles' models: the hot-air balloon's envelope and its basket, which swings beneath it."""

import math
from pathlib import Path

from modelling.gltf import Document
from modelling.maths import vec
from modelling.shapes import Face, Paint, box, loft, rgb, ring, softened, tube
from modelling.skeleton import Skeleton

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Prop/vehicle/hot_airballoon"
# The envelope's gores, round the balloon, and its rings from the mouth to the crown: (height, radius).
GORES = ("e8a33c", "f3e6c8", "c8553d", "f3e6c8")
PROFILE = ((330, 46), (360, 80), (420, 150), (500, 205), (580, 225), (650, 212), (710, 170), (750, 105), (772, 30))
SIDES = 16
ROPE_TOP = 348


def envelope():
    rings = [ring(vec(0, height, 0), radius, radius, SIDES) for height, radius in PROFILE]

    def paint(band, column):
        shade = 0.92 if band % 2 else 1.0
        return Paint("prop", tuple(channel * shade for channel in rgb(GORES[column % len(GORES)])))

    faces = softened(loft(rings, paint, cap_start=False, cap_end=True), vec(0, 560, 0), 0.55)
    # The mouth's skirt and the crown's vent.
    faces += tube([(0, 318, 0, 40), (0, 334, 0, 47)], Paint("prop", rgb("6b4a2e")), sides=SIDES)
    faces += tube([(0, 770, 0, 34), (0, 778, 0, 20)], Paint("prop", rgb("c8553d")), sides=SIDES)
    return faces


def basket():
    wicker, rim, rope, metal = (Paint("prop", rgb(code)) for code in ("b98a52", "7e5a34", "d9c9a0", "4a4a4e"))
    faces = box((0, 34, 0), (96, 68, 96), wicker)
    faces += box((0, 66, 0), (104, 8, 104), rim)
    for x, z in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        faces += tube([(x * 46, 70, z * 46, 2.2), (x * 34, ROPE_TOP - 8, z * 34, 2.2)], rope, sides=4)
    # The burner under the mouth, and its frame.
    faces += box((0, 300, 0), (34, 22, 34), metal)
    faces += box((0, 290, 0), (70, 4, 70), metal)
    return faces


def bake(out: Path):
    for name, shape in (("envelope", envelope()), ("basket", basket())):
        Document(Skeleton([])).add_still_mesh(name, shape).save(out / FOLDER / f"{name}.glb")
