"""Decides the biome of every tile."""

import numpy as np

from world.painting import noise
from .model import CHUNK, COLLIDABLE, NOT_PLANTABLE, Biome, at_tiles

GROUNDS_PER_CHUNK = 6  # what the game can blend
BANK_WIDTH = 0.3
NARROWEST_BEACH = 1.15


def assign(island):
    recipe, rng = island.recipe, island.rng
    patches = [noise.fractal(rng, recipe.size, wavelength, 3, 0.5) for wavelength in (52, 38)]
    biomes = recipe.land_biomes(island, *patches)

    sea = at_tiles(island.sea)
    # The beach narrows towards the entry point, so that the first view holds sea, sand and green together.
    away = noise.smoothstep(3, 14, island.distance_from(recipe.entry))
    broadening = (1.3 + noise.band(rng, recipe.size, 30) * 0.9) * away
    biomes[sea > -NARROWEST_BEACH - np.maximum(broadening, 0)] = recipe.beach
    inland = sea < -1.2
    river = at_tiles(island.river) > -BANK_WIDTH
    biomes[river & inland] = Biome.RIVER
    biomes[at_tiles(island.lake) > -BANK_WIDTH] = Biome.LAKE
    # A tile is the sea's once its water comes as near its middle as a bank's, and so is the river's mouth across the
    # beach: the game draws both as water, and nothing is built there.
    biomes[(sea > -BANK_WIDTH) | (river & ~inland)] = recipe.ocean
    while _merge_surplus_grounds(biomes):
        pass

    island.biomes = biomes
    island.flags = np.where(biomes == Biome.LAVA, COLLIDABLE | NOT_PLANTABLE, 0)


def _merge_surplus_grounds(biomes):
    """Where a chunk and its ring hold too many grounds, gives the rarest land biome to the commonest."""
    changed = False
    for y in range(0, len(biomes), CHUNK):
        for x in range(0, len(biomes), CHUNK):
            view = biomes[max(y - 1, 0):y + CHUNK + 1, max(x - 1, 0):x + CHUNK + 1]
            grounds, counts = np.unique(np.where(view == Biome.RIVER, Biome.LAKE, view), return_counts=True)
            if len(grounds) > GROUNDS_PER_CHUNK:
                land = [ground for ground in grounds[np.argsort(counts)] if ground <= Biome.VOLCANIC]
                view[view == land[0]] = land[-1]
                changed = True
    return changed
