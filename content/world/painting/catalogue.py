"""Every sprite of the island, by collection, with the attributes that the game reads."""

from dataclasses import dataclass
from typing import Callable

from . import crops, grass, rocks, shrubs, trees, warps


@dataclass(frozen=True)
class Species:
    """The sprites NAME_01, NAME_02... `flex` is how far the breeze bends them; `collider` their size class."""

    name: str
    paint: Callable
    variants: int = 2
    flex: float = 0.0
    collider: str = "None"
    stump: str = ""
    sizes: tuple = (0.85, 1.15)

    def sprite_names(self):
        return [f"{self.name}_{variant + 1:02}" for variant in range(self.variants)]


def _tree(paint, variants=2, flex=0.014):
    return Species(paint.__name__, paint, variants, flex, "Small", "stump_01", (0.84, 1.1))


def _shrub(paint, variants=2, collider="Small", flex=0.03):
    return Species(paint.__name__, paint, variants, flex, collider)


def _crop(paint, flex=0.03):
    return Species(f"crop_{paint.__name__}", paint, flex=flex, sizes=(1, 1))


def _solid(paint, variants=2):
    return Species(paint.__name__, paint, variants, sizes=(0.8, 1.2))


def _grass(name, paint, variants=2, flex=0.07):
    return Species(name, paint, variants, flex)


# Collection folder (its first part is the sprite kind) -> species. Each collection is one sheet, and an island holds
# the whole sheet in memory once it shows any sprite of it, so species are gathered by the climates they grow in: an
# island holds the sheets of its own climates and not those of the others.
COLLECTIONS = {
    "Tree/Temperate": [_tree(trees.oak, 3), _tree(trees.birch, flex=0.02), _tree(trees.maple), _tree(trees.cherry)],
    "Tree/Swamp": [_tree(trees.willow, flex=0.022)],
    "Tree/Boreal": [_tree(trees.pine, 3, 0.01)],
    "Tree/Snow": [_tree(trees.snow_fir, 3, 0.006)],
    "Tree/Tropical": [_tree(trees.palm, 3, 0.026), _tree(trees.banyan)],
    "Tree/Arid": [_tree(trees.acacia), _tree(trees.dead_tree, flex=0.004), _tree(trees.cactus, flex=0)],
    "Shrub/Common": [
        _shrub(shrubs.bush, 3), _shrub(shrubs.berry_bush), _shrub(shrubs.flower_bush, 3),
        _shrub(shrubs.fern, collider="Tiny"), _shrub(shrubs.reed, flex=0.06),
        Species("stump", trees.stump, 1, sizes=(1, 1)),
    ],
    "Shrub/Tropical": [_shrub(shrubs.banana, collider="Medium")],
    "Shrub/Arid": [_shrub(shrubs.dry_bush), _shrub(shrubs.agave, collider="Tiny", flex=0)],
    "Shrub/Cold": [_shrub(shrubs.snow_bush, flex=0.01), _shrub(shrubs.heather, collider="Tiny")],
    "Shrub/Crops": [_crop(crops.corn), _crop(crops.wheat, 0.06), _crop(crops.carrot), _crop(crops.pumpkin, 0),
                    _crop(crops.cotton)],
    "Rock/Common": [_solid(rocks.boulder, 3), _solid(rocks.shore_rock)],
    "Rock/Arid": [_solid(rocks.sandstone), _solid(rocks.basalt)],
    "Rock/Cold": [_solid(rocks.snow_rock)],
    # Every island has its warp places, whatever its climate.
    "Rock/Warp": [Species("warphole", warps.warphole, sizes=(0.95, 1.05)),
                  Species("crater", warps.crater, sizes=(0.95, 1.05))],
    "Pebble/Common": [_solid(rocks.stones), _solid(rocks.driftwood), _solid(rocks.shells), _solid(rocks.fallen_log),
                      _solid(shrubs.glow_mushroom)],
    "Puddle/Common": [_solid(rocks.puddle)],
    "Grass/Common": [
        _grass("grass_meadow", grass.patch(grass.MEADOW, 44, 5), 3),
        _grass("grass_forest", grass.patch(grass.FOREST, 40, 4)),
        _grass("grass_dune", grass.patch(grass.DUNE, 48, 2)),
        _grass("flowers_meadow", grass.flowers(grass.MEADOW, ("fffaf0", "fbd648", "f0705a", "a9a6f7")), 4),
        _grass("lily_pads", grass.lily_pads, flex=0),
    ],
    "Grass/Tropical": [
        _grass("grass_lush", grass.patch(grass.LUSH, 54, 5)),
        _grass("flowers_lush", grass.flowers(grass.LUSH, ("f8586c", "ffab3c"))),
    ],
    "Grass/Arid": [_grass("grass_dry", grass.patch(grass.DRY, 40, 2))],
    "Grass/Cold": [
        _grass("grass_tundra", grass.patch(grass.TUNDRA, 32, 4)),
        _grass("grass_frosted", grass.patch(grass.FROSTED, 32, 2)),
    ],
}
