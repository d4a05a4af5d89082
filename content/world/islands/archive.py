"""Generates an island and writes it as the zip archive that the local server reads."""

import json
import struct
import zipfile

import numpy as np

from world.painting import noise
from . import biomes, furnishing, waters
from .model import Island

# Each surface's (depth at the waterline, depth gained per tile). The water shaders draw the shore at these depths.
SEA_PROFILE = (0.2, 0.1)
LAKE_PROFILE = (0.36, 0.17)
RIVER_PROFILE = (0.25, 0.27)
RIVER_DEEPEST = 0.62
RIVER_REACH = 3  # tiles into a lake or the sea
LAKE_BIT = 128
LANDMARK_PREFABS = {name: f"Models/Landmark/{name}" for name in furnishing.LANDMARKS} | {
    name: prefab for name, (prefab, *_) in furnishing.ANIMALS.items()}
LANDMARK_IDS = {name: index + 1 for index, name in enumerate(LANDMARK_PREFABS)}


def generate(recipe):
    island = Island(recipe, noise.seeded(recipe.id))
    for step in (waters.shape_coast, waters.shape_lakes, waters.shape_rivers, biomes.assign,
                 furnishing.place_landmarks, furnishing.plant, furnishing.release_animals,
                 furnishing.clear_first_plot, furnishing.open_warp_places):
        step(island)
    return island


def _depth(distance, profile):
    return np.clip(profile[0] + distance * profile[1], 0, 1)


def _water_bytes(island):
    sea, lake = (np.round(_depth(*body) * 127) for body in ((island.sea, SEA_PROFILE), (island.lake, LAKE_PROFILE)))
    return np.where(lake > 0, lake + LAKE_BIT, sea).astype(np.uint8).tobytes()


def _river_bytes(island):
    depth = np.minimum(_depth(island.river, RIVER_PROFILE), RIVER_DEEPEST)
    # The flow dies away in still water, and with it the river's surface.
    still = np.maximum(island.sea, island.lake)
    depth[still > RIVER_REACH + 1] = 0
    flow = island.flow * ((depth > 0) * noise.smoothstep(RIVER_REACH, -0.5, still))[..., None] * 0.5 + 0.5
    return np.round(np.dstack([flow, depth]) * 255).astype(np.uint8).tobytes()


def _info(recipe):
    return {
        "tile_count": [recipe.size, recipe.size],
        "lake_biome": recipe.lake_style,
        "river_biome": recipe.river_style,
        "ocean_biome": recipe.ocean.name.lower(),
        "region_template": recipe.id,
        "tile_set": recipe.style,
        "color_set": recipe.style,
        "entry_points": [list(recipe.entry)],
        "landmarks": [{"id": id, "prefab": f"{LANDMARK_PREFABS[name]}.prefab"} for name, id in LANDMARK_IDS.items()],
    }


def write(island, path):
    entries = {
        "info.yml": json.dumps(_info(island.recipe), indent=1),
        "whole.biomes": (island.biomes | island.flags).astype(np.uint8).tobytes(),
        "whole.ocean": _water_bytes(island),
        "whole.rivers": _river_bytes(island),
        "whole.landmarks": b"".join(struct.pack("<3HB3h3B", x, y, LANDMARK_IDS[name], yaw // 2, 0, 0, 0, 100, 100, 100)
                                    for x, y, name, yaw in island.landmarks),
        "whole.garden": b"".join(struct.pack("<3H", *place, kind) for place, kind in sorted(island.naturals.items())),
    }
    with zipfile.ZipFile(path, "w") as archive:
        for name, content in entries.items():
            archive.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
