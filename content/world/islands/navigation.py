"""The guide dog's navigation grid of an island: one byte a tile, 0 where it cannot go, else what a step there
costs. The grid is padded with water to a power of two on each side; see src/actors/ai/NavigationGrid.h."""

import struct

import numpy as np

from .model import COLLIDABLE, Biome

GRID_PATH = "Models/Pellor/Animals/Dog/navigation_grid"
IMPASSABLE = (Biome.COLD_OCEAN, Biome.WARM_OCEAN, Biome.LAKE, Biome.LAVA)
# Wading a river, pushing through a wood or round a rock or a tree costs more than open ground.
COSTS = {Biome.RIVER: 4, Biome.TEMPERATE_FOREST: 2, Biome.TROPICAL_FOREST: 2, Biome.SWAMP_MUD: 3}
BLOCKED_COST = 5


def grid_bytes(island):
    biomes = island.biomes
    cells = np.ones(biomes.shape, dtype=np.uint8)
    for biome, cost in COSTS.items():
        cells[biomes == biome] = cost
    cells[(island.flags & COLLIDABLE) > 0] = BLOCKED_COST
    cells[np.isin(biomes, IMPASSABLE)] = 0
    side = 1 << int(np.ceil(np.log2(max(biomes.shape))))
    padded = np.zeros((side, side), dtype=np.uint8)
    padded[:biomes.shape[0], :biomes.shape[1]] = cells
    # The maps are indexed [y, x]; the grid keeps x outermost.
    return b"TNAV" + struct.pack("<II", side, side) + np.ascontiguousarray(padded.T).tobytes()
