"""What an island is made from and what it consists of. Places are (x, y) in tiles; maps are indexed [y, x]."""

from dataclasses import dataclass, field
from enum import IntEnum
from typing import Callable

import numpy as np

CHUNK = 16
NOT_PLANTABLE = 64
COLLIDABLE = 128


class Biome(IntEnum):
    TEMPERATE_FOREST = 0
    TROPICAL_FOREST = 1
    DESERT = 2
    TUNDRA = 3
    SNOW_FIELD = 4
    GRASSLAND = 5
    SWAMP_MUD = 6
    VOLCANIC = 7
    PEBBLE_BEACH = 9
    SAND_BEACH = 10
    COLD_OCEAN = 11
    WARM_OCEAN = 12
    RIVER = 13
    LAKE = 14
    LAVA = 15


@dataclass(frozen=True)
class Recipe:
    """The design of one island; everything else follows from its id, which seeds the noise."""

    id: str
    size: int
    style: str  # the tile set and the colour set
    outline: Callable  # (x, y), each -1..1 -> above 0 on land
    land_biomes: Callable  # (Island, two noise maps) -> the biome of every tile
    beach: Biome
    ocean: Biome
    lake_style: str
    river_style: str
    entry: tuple
    lakes: tuple  # of (x, y, radius)
    rivers: tuple  # of waypoint lists, each from a lake out to sea
    landmarks: dict  # name -> how many
    welcome: tuple  # of (natural, x, y): what stands around the entry point, relative to it
    shore_trees: str = ""


@dataclass
class Island:
    """Distances are signed, in tiles, at tile corners: above 0 in the water."""

    recipe: Recipe
    rng: np.random.Generator
    sea: np.ndarray = None
    lake: np.ndarray = None
    river: np.ndarray = None
    flow: np.ndarray = None
    biomes: np.ndarray = None
    flags: np.ndarray = None
    landmarks: list = field(default_factory=list)  # of (x, y, name, yaw)
    naturals: dict = field(default_factory=dict)  # (x, y) -> entity type

    def distance_from(self, place):
        """The distance of every tile from a place."""
        y, x = np.mgrid[0:self.recipe.size, 0:self.recipe.size]
        return np.hypot(x - place[0], y - place[1])

    def fresh_water(self):
        return at_tiles(np.maximum(self.lake, self.river))


def at_tiles(corners):
    """A corner map sampled at the tile centres."""
    return (corners[:-1, :-1] + corners[1:, :-1] + corners[:-1, 1:] + corners[1:, 1:]) / 4
