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
        # The guide dog finds its way over each island by its tile set; the first island's grid stands for any other.
        names = [f"{navigation.GRID_PATH}_{recipe.style}"] + ([navigation.GRID_PATH] if index == 0 else [])
        for name in names:
            grid = out / f"{name}.bytes"
            grid.parent.mkdir(parents=True, exist_ok=True)
            grid.write_bytes(navigation.grid_bytes(island))
