"""The islands that ship with the game."""

import numpy as np

from .model import Biome, Recipe, at_tiles


def _disc(x, y, centre_x, centre_y, radius):
    return radius - np.hypot(x - centre_x, y - centre_y)


def _meadow_outline(x, y):
    return np.minimum(_disc(x, y, 0.06, 0.08, 0.8), -_disc(x, y, 0.8, -0.55, 0.36))


def _crescent_outline(x, y):
    return np.minimum(_disc(x, y, 0, 0, 0.8), -_disc(x, y, -0.36, -0.36, 0.48))


def _fjord_outline(x, y):
    fjords = np.exp(-((np.sin(np.arctan2(y, x) * 2.5 + 0.5)) / 0.3)**2) * 0.34
    return 0.8 - np.hypot(x * 0.98, y * 1.04) - fjords


def _cone_outline(x, y):
    return 0.68 + 0.1 * np.cos(3 * np.arctan2(y, x) + 0.8) - np.hypot(x, y)


def _meadow_biomes(island, woods, damp):
    woods = woods - 1.5 * np.exp(-(island.distance_from(island.recipe.entry) / 9)**2)
    marsh = (damp > 0.75) & (island.fresh_water() > -8) & (at_tiles(island.sea) < -12)
    return np.select([marsh, woods > 0.1], [Biome.SWAMP_MUD, Biome.TEMPERATE_FOREST], Biome.GRASSLAND)


def _jungle_biomes(island, glades, damp):
    marsh = (damp > 0.6) & (island.fresh_water() > -8) & (at_tiles(island.sea) < -9)
    return np.select([marsh, glades > 0.75], [Biome.SWAMP_MUD, Biome.GRASSLAND], Biome.TROPICAL_FOREST)


def _polar_biomes(island, drifts, woods):
    warmth = drifts - 2.5 * np.exp(-(island.distance_from(island.recipe.entry) / 8)**2)
    sheltered = (warmth > 0.9) & (woods > 0)
    return np.select([sheltered, warmth > 0.3], [Biome.TEMPERATE_FOREST, Biome.TUNDRA], Biome.SNOW_FIELD)


def _volcano_biomes(island, ash, veins):
    to_crater = island.distance_from((108, 108)) + ash * 3
    dry = island.fresh_water() < -4
    lava = dry & ((to_crater < 8) | ((np.abs(veins) < 0.2) & (to_crater < 24)))
    oasis = island.fresh_water() + veins * 0.7 > -2.6
    return np.select([lava, oasis, to_crater < 36], [Biome.LAVA, Biome.GRASSLAND, Biome.VOLCANIC], Biome.DESERT)


_LANDMARKS = {"standing_stones": 3, "ruined_arch": 4, "lighthouse": 1, "shipwreck": 2, "lantern": 8}

RECIPES = (
    Recipe("pe10gr_1", 256, "grassland", _meadow_outline, _meadow_biomes, Biome.SAND_BEACH, Biome.WARM_OCEAN,
           "grassland", "temperate_forest", entry=(63, 71),
           lakes=((92, 110, 10), (168, 160, 15), (104, 182, 6)),
           rivers=(((92, 110), (72, 86), (63, 75.6), (50, 66)), ((168, 160), (160, 115), (200, 70)),
                   ((168, 160), (196, 190), (225, 225)), ((104, 182), (78, 204), (50, 232))),
           landmarks=_LANDMARKS,
           welcome=(("cherry", 2, -1), ("oak", 1, 3), ("flower_bush", 3, 2), ("birch", 4, 1), ("boulder", 3, -2),
                    ("berry_bush", 3, 0), ("reed", 0, 2), ("shells", -1, 0), ("driftwood", 1, -2))),
    Recipe("pe10tr_2", 192, "tropical", _crescent_outline, _jungle_biomes, Biome.SAND_BEACH, Biome.WARM_OCEAN,
           "tropical_forest", "tropical_forest", entry=(96, 96),
           lakes=((118, 126, 9), (136, 72, 6)),
           rivers=(((118, 126), (102, 110), (95.4, 101.2), (82, 90)), ((136, 72), (156, 62), (186, 52)),
                   ((118, 126), (104, 152), (92, 188))),
           landmarks=_LANDMARKS, shore_trees="palm",
           welcome=(("palm", 2, -2), ("palm", 0, 2), ("banyan", 5, 2), ("banana", 3, -1), ("flower_bush", 2, 2),
                    ("fern", 3, 1), ("shells", -1, 0), ("shore_rock", 1, -2))),
    Recipe("pe10sn_3", 192, "snow", _fjord_outline, _polar_biomes, Biome.PEBBLE_BEACH, Biome.COLD_OCEAN,
           "snow_field", "snow_field", entry=(46, 48),
           lakes=((80, 88, 9), (118, 112, 7)),
           rivers=(((80, 88), (56, 64), (46, 52.6), (32, 42)), ((118, 112), (142, 134), (176, 160))),
           landmarks=_LANDMARKS,
           welcome=(("snow_fir", 2, -1), ("snow_fir", 1, 3), ("snow_fir", 5, 2), ("snow_bush", 3, 1),
                    ("snow_rock", 2, -2), ("driftwood", -1, 1))),
    Recipe("pe10vo_4", 192, "volcanic", _cone_outline, _volcano_biomes, Biome.SAND_BEACH, Biome.WARM_OCEAN,
           "desert", "tropical_forest", entry=(46, 46),
           lakes=((66, 72, 7), (128, 66, 5)),
           rivers=(((66, 72), (53, 59), (46, 50.6), (32, 40)), ((128, 66), (142, 50), (166, 26))),
           landmarks=_LANDMARKS, shore_trees="palm",
           welcome=(("acacia", 3, 0), ("palm", 0, 2), ("cactus", 2, -1), ("agave", 2, 2), ("sandstone", 3, -2),
                    ("dry_bush", 4, -2), ("shells", -1, 0))),
)
