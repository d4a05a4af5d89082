"""Bakes the island templates of the local server."""

from pathlib import Path

from world.islands import archive, navigation, recipes

INPUTS = ["content/world/painting/noise.py"]


def bake(out: Path):
    folder = out / "offline" / "terrains"
    folder.mkdir(parents=True)
    for index, recipe in enumerate(recipes.RECIPES):
        island = archive.generate(recipe)
        archive.write(island, folder / f"{recipe.id}.zip")
        # The guide dog finds its way over the first island, where a new character lands.
        if index == 0:
            grid = out / navigation.GRID_PATH
            grid.parent.mkdir(parents=True, exist_ok=True)
            grid.write_bytes(navigation.grid_bytes(island))
