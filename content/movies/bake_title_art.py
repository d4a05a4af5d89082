"""Paints the layers of the title's film, which shaders/movies/seascape.shader sets in motion, and the game's logo."""

import json
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))

from title_art import island, logo, shore, sky  # noqa: E402
from title_art.canvas import bleed  # noqa: E402

INPUTS = ["content/movies/title_art/*.py", "content/movies/title.json"]

# The title's film draws into a smaller frame than the films that share its pictures. It reads copies made to the size
# of its frame, which show it as sharply: a quarter of the pixels to decode and hand to the driver before the title
# shows, where the large ones would only be filtered down again by every frame.
TITLE_LAYERS = ["sky", "clouds", "island", "shore"]


def fitted(picture, size):
    if picture.mode != "RGBA":
        return picture.resize(size, Image.LANCZOS)
    # Weighed by their cover, so that clear pixels lend no colour to the edges.
    return bleed(picture.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA"))


def bake(out: Path):
    pictures = {
        "sky": sky.paint_sky_and_sea(),
        "clouds": sky.paint_clouds(),
        "island": island.paint(),
        "shore": shore.paint(),
        "logo": logo.paint(),
        "logo_korean": logo.paint_korean(),
        "icon": logo.paint_icon(),
    }
    folder = out / "movies" / "pictures"
    (folder / "title").mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png", compress_level=3)
    film = json.loads((Path(__file__).resolve().parent / "title.json").read_text())
    for name in TITLE_LAYERS:
        fitted(pictures[name], (film["width"], film["height"])).save(folder / "title" / f"{name}.png", compress_level=3)
