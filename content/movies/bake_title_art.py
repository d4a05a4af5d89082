"""Paints the layers of the title's film, which shaders/movies/seascape.shader sets in motion, and the game's logo."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from title_art import island, logo, shore, sky  # noqa: E402

INPUTS = ["title_art/*.py"]


def bake(out: Path):
    pictures = {
        "sky": sky.paint_sky_and_sea(),
        "clouds": sky.paint_clouds(),
        "island": island.paint(),
        "shore": shore.paint(),
        "logo": logo.paint(),
    }
    folder = out / "movies" / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png", compress_level=3)
