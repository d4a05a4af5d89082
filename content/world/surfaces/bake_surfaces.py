"""Bakes the textures of the ground, the water, the roads and the cloud."""

from pathlib import Path

from world.painting import ground, surfaces

INPUTS = ["content/world/painting/canvas.py", "content/world/painting/colors.py", "content/world/painting/ground.py",
          "content/world/painting/noise.py", "content/world/painting/surfaces.py"]


def bake(out: Path):
    pictures = {paint.__name__: paint() for paint in (
        surfaces.waves, surfaces.ground_mask, surfaces.damage, surfaces.cloud, surfaces.roads, surfaces.road_masks)}
    for name, paint in ground.PAINTERS.items():
        pictures[name] = paint(name).finish()
        pictures[f"{name}_slopes"] = surfaces.slopes(pictures[name])

    folder = out / "world" / "surfaces"
    folder.mkdir(parents=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png", compress_level=3)
