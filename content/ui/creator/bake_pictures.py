"""Paints the character creator's pictures: its evening backdrop, the turf under the figure, and a view of each island."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from scenery import Picture
from world.painting import grass, rocks, shrubs, trees

INPUTS = ["content/world/painting/*.py"]


@dataclass(frozen=True)
class View:
    """Colours run from the top down, or from shade to sun. `plants` are (painter, how many)."""

    sky: str
    sea: str
    shallows: str
    shore: str
    ground: str
    mountain: str
    height: int
    plants: tuple
    cap: str = None
    smokes: bool = False


VIEWS = {
    "pe10gr_1": View("5aa2d8 9ccdea e6f2e4", "4f9fc4 2a78ac 1b5688", "6cc6cc", "ecdca6", "5f9a42 7fb34c 9cc65a",
                     "3f6a48 5f8f4c 93b95e c3d686", 140,
                     ((trees.oak, 7), (trees.birch, 4), (trees.cherry, 2), (trees.maple, 2), (shrubs.flower_bush, 9),
                      (rocks.boulder, 2))),
    "pe10tr_2": View("2b9fd0 7fd6e0 fdf3c4", "3cc4c8 1b9cb8 116f9c", "86e8d8", "fbefc4", "2f8442 4aa148 7cbf52",
                     "14483c 1f6c44 45a04c 96cf62", 200,
                     ((trees.palm, 13), (trees.banyan, 3), (shrubs.banana, 6), (shrubs.fern, 6))),
    "pe10sn_3": View("2f3f78 7f8cc4 f6cfc4", "6f8cb4 3c5c8c 233c68", "9cc4dc", "b9c6d6", "cbdcef e6f0fa ffffff",
                     "3c4a68 62749a 9aaccb d0dcec", 235,
                     ((trees.snow_fir, 16), (trees.pine, 3), (shrubs.snow_bush, 5), (rocks.snow_rock, 4)),
                     cap="8fa6cc c4d4ec f4f8fd ffffff"),
    "pe10vo_4": View("6a3a5c d8705a fcd488", "c08a78 4f6688 263f62", "6aa4ac", "5f5258", "c48f54 dcae68 ecc884",
                     "1f1a24 3a3038 655054 94706a", 190,
                     ((trees.cactus, 6), (trees.acacia, 3), (trees.dead_tree, 3), (shrubs.agave, 6),
                      (rocks.sandstone, 3), (rocks.basalt, 3)), smokes=True),
}
VIEW_SIZE = (576, 688)
HORIZON = 290
ISLAND_CENTRE = np.array([288, 480])
ISLAND_RADII = np.array([236, 122])
GOLDEN_ANGLE = 2.39996


def _paint_eruption(picture, crater):
    for puff in range(9):
        place = crater + (puff ** 1.5 * 5 + picture.rng.normal(0, 5), -12 - puff * 19)
        picture.ellipse(place, (16 + puff * 6, 12 + puff * 3), "4a3a48", 0.6 - puff * 0.05, blur=3)
    picture.ellipse(crater, (60, 34), "ff8a30", 0.45, blur=14)
    for lean, length in ((-0.35, 96), (0.12, 132), (0.5, 70)):
        down = np.linspace(0, 1, 9)
        path = crater + np.stack([lean * (24 + down * length) + np.sin(down * 9) * 4, down * length + 4], axis=1)
        half = np.outer(4.5 * (1 - down) + 0.5, (1, 0))
        picture.polygon(np.vstack([path - half, (path + half)[::-1]]), "f8732c")
    picture.ellipse(crater + (0, 2), (25, 6), "ffc84a")


def _plant_island(picture, view):
    painters = [paint for paint, count in view.plants for _ in range(count)]
    picture.rng.shuffle(painters)
    order = np.arange(len(painters))
    spread = np.sqrt((order + 0.5) / len(painters))[:, None]
    places = np.stack([np.cos(order * GOLDEN_ANGLE), np.sin(order * GOLDEN_ANGLE)], axis=1) * spread
    feet = ISLAND_CENTRE + (0, 26) + places * ISLAND_RADII * (0.74, 0.48)
    for index in np.argsort(feet[:, 1]):
        picture.plant(painters[index], feet[index], 0.2, int(index) % 2)


def _paint_view(name, view):
    picture = Picture(name, *VIEW_SIZE)
    picture.band(0, HORIZON, view.sky)
    picture.ellipse((110, 150), (90, 90), "fff6d8", 0.35, blur=26)
    picture.ellipse((110, 150), (30, 30), "fffae8", 0.95)
    for centre, width in (((440, 90), 210), ((190, 200), 150), ((520, 220), 130)):
        picture.cloud(centre, width, "ffffff", 0.2 if view.smokes else 0.45)
    picture.band(HORIZON, picture.height, view.sea)
    picture.glints(HORIZON, picture.height, 110, "ffffff", 0.3)

    shore = picture.outline(0.09) * ISLAND_RADII
    picture.polygon(ISLAND_CENTRE + shore * 1.24 + (0, 10), view.shallows, 0.75, blur=12)
    picture.polygon(ISLAND_CENTRE + shore * 1.06 + (0, 3), "ffffff", 0.65)
    picture.polygon(ISLAND_CENTRE + shore, view.shore)
    for color, (share, lift) in zip(view.ground.split(), ((0.87, 5), (0.85, 11), (0.6, 6))):
        picture.polygon(ISLAND_CENTRE + shore * share - (0, lift), color)
    picture.peak(ISLAND_CENTRE + (-84, -52), 190, view.height * 0.6, view.mountain, view.cap)
    top = picture.peak(ISLAND_CENTRE + (30, -48), 290, view.height, view.mountain, view.cap, 0.19 if view.smokes else 0.03)
    if view.smokes:
        _paint_eruption(picture, top)
    _plant_island(picture, view)
    return picture


def _paint_backdrop():
    """Dark enough for panels and text to stand out, and square, so that it fills a screen that is turned either way."""
    side, horizon = 1600, 860
    picture = Picture("backdrop", side, side)
    picture.band(0, horizon, "0b1420 0e1a28 122433 1b3542 3b5153 94794f")
    for x, y in picture.rng.uniform(0, 1, (150, 2)) * (side, horizon - 190):
        radius = picture.rng.uniform(0.8, 1.7)
        picture.ellipse((x, y), (radius, radius), "fff4d8", picture.rng.uniform(0.15, 0.6))
    picture.ellipse((800, horizon), (430, 110), "f5b85a", 0.34, blur=60)
    for centre, width in (((420, 720), 380), ((1130, 660), 460), ((900, 780), 260)):
        picture.cloud(centre, width, "c99a68", 0.09)
    for x, width, height in ((150, 520, 120), (380, 300, 56), (1420, 560, 150), (1170, 280, 52)):
        picture.peak((x, horizon), width, height, "1a2b34 22363d 2c4145")
    picture.band(horizon, side, "3d4c48 17303a 10242e 0c1b24 09141b")
    picture.glints(horizon, side, 240, "7fa8b0", 0.1)
    picture.glints(horizon, horizon + 400, 110, "f5c070", 0.24, middle=800, spread=130)
    return picture


def _paint_turf():
    picture = Picture("turf", 720, 440)
    centre = np.array([360, 200])
    edge = picture.outline(0.035) * (290, 140)
    picture.polygon(centre + edge * 1.1 + (0, 34), "6cc6cc", 0.2, blur=12)
    picture.polygon(centre + edge * 1.04 + (0, 28), "d8ecec", 0.4)
    for share, drop, color in ((1, 24, "b89c68"), (0.99, 14, "e0cb94"), (0.88, 10, "436f36"), (0.87, 0, "68a044")):
        picture.polygon(centre + edge * share + (0, drop), color)
    picture.ellipse(centre, (170, 76), "a9cb5c", 0.7, blur=24)
    blooms = grass.flowers(grass.MEADOW, ("fffaf0", "fbd648", "f0705a", "a9a6f7"))
    picture.plant(shrubs.fern, centre + (-172, -48), 0.85)
    picture.plant(rocks.boulder, centre + (178, -36), 0.6, 1)
    picture.plant(blooms, centre + (-150, 44), 0.75)
    picture.plant(blooms, centre + (140, 58), 0.7, 1)
    return picture


def bake(out: Path):
    folder = out / "ui/creator"
    for name, view in VIEWS.items():
        _paint_view(name, view).save(folder / f"{name}.png")
    _paint_backdrop().save(folder / "backdrop.png")
    _paint_turf().save(folder / "turf.png")
