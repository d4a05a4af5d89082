"""Bakes the island templates of the local server."""

from pathlib import Path

from world.islands import archive, recipes

INPUTS = ["content/world/painting/noise.py"]


def bake(out: Path):
    folder = out / "offline" / "terrains"
    folder.mkdir(parents=True)
    for recipe in recipes.RECIPES:
        archive.write(archive.generate(recipe), folder / f"{recipe.id}.zip")
