"""Sets landmarks and natural objects on the land."""

import numpy as np

from world.painting import noise
from .model import COLLIDABLE, NOT_PLANTABLE, Biome, at_tiles

# Entity types of the natural objects' table, in order from 10001.
NATURALS = {name: 10001 + index for index, name in enumerate("""
    oak birch maple cherry pine snow_fir palm banyan acacia willow dead_tree cactus bush berry_bush flower_bush fern
    reed banana dry_bush snow_bush heather agave glow_mushroom boulder sandstone snow_rock basalt shore_rock stones
    driftwood shells fallen_log puddle""".split())}
# The warp places are natural objects too, but no plant: the garden's random draws go over the plants alone, so that
# giving an island its warp places moves none of them.
WARP_NATURALS = {"warphole": 10036, "crater": 10037}

# Biome -> (share of tiles with a tree, the trees, share with undergrowth, the undergrowth), by weight.
FLORA = {
    Biome.GRASSLAND: (0.045, dict(oak=5, birch=3, cherry=2),
                      0.13, dict(bush=5, flower_bush=4, berry_bush=2, boulder=1.5, stones=2)),
    Biome.TEMPERATE_FOREST: (0.17, dict(oak=4, pine=4, maple=2.5, birch=2), 0.22, dict(
        fern=6, bush=4, berry_bush=2, boulder=1.5, fallen_log=1, glow_mushroom=1.2, stones=1)),
    Biome.TROPICAL_FOREST: (0.15, dict(banyan=4, palm=5), 0.26, dict(
        fern=5, banana=5, flower_bush=2, boulder=1, fallen_log=0.6, glow_mushroom=1)),
    Biome.DESERT: (0.05, dict(cactus=5, acacia=3, dead_tree=1), 0.11, dict(dry_bush=4, agave=3, sandstone=3, stones=1)),
    Biome.TUNDRA: (0.07, dict(pine=5, birch=2, dead_tree=1), 0.17, dict(heather=7, boulder=2, stones=2)),
    Biome.SNOW_FIELD: (0.11, dict(snow_fir=10, dead_tree=0.6), 0.1, dict(snow_bush=5, snow_rock=3, stones=1)),
    Biome.SWAMP_MUD: (0.07, dict(willow=5, dead_tree=2), 0.3, dict(reed=6, fern=2, puddle=4, glow_mushroom=1.5)),
    Biome.VOLCANIC: (0.035, dict(dead_tree=1), 0.12, dict(basalt=6, dry_bush=2, stones=1)),
    Biome.SAND_BEACH: (0, {}, 0.075, dict(shells=5, driftwood=2, shore_rock=2)),
    Biome.PEBBLE_BEACH: (0, {}, 0.09, dict(driftwood=2, shore_rock=4, stones=2)),
}
BANK_FLORA = dict(reed=7, stones=1.5, boulder=0.8)
BANK_SHARE = 0.22
SHORE_TREE_SHARE = 0.1
ENTRY_CLEARING = 3.7

# Name -> (half the side of the blocked square, of the cleared square, whether it stands by the sea).
LANDMARKS = {
    "lantern": (0, 0, False),
    "standing_stones": (0, 2, False),
    "ruined_arch": (-1, 2, False),
    "lighthouse": (0, 2, True),
    "shipwreck": (0, 2, True),
}
LANDMARK_SPACING = 15
# Animals that only the client sees, placed like landmarks: name -> (prefab, how many, nearest and farthest tiles
# from the entry point).
ANIMALS = {
    "tuftling": ("Models/Animals/Ambient/tuftling", 2, 2, 4),
    "reedrunner": ("Models/Animals/Ambient/reedrunner", 1, 3, 5),
    "mossback": ("Models/Animals/Ambient/mossback", 1, 4, 7),
    "reedrunner_flock": ("Models/Animals/Herds/reedrunners", 1, 4, 6),
}
# A flock runs this many tiles along its heading, which must be dry ground all the way.
FLOCK_RUN = 13
ENTRY_LANTERN = (2, 1)
# The island's warp places, found on foot: name -> how many. The first of each lies a walk from the entry, past the
# ground that a newcomer's first house may take; the others anywhere on firm land, apart from each other.
WARP_PLACES = {"warphole": 3, "crater": 2}
WARP_NEAREST = 18
WARP_FIRST_REACH = 26
WARP_SPACING = 12
# Kept clear of plants round a warp place, in tiles from it.
WARP_CLEARING = 1
# A newcomer's first house goes up a few steps from the entry: the nearest square of open dry land this wide that
# keeps the welcome plants is left bare, within this many tiles of the entry.
FIRST_PLOT = 6
FIRST_PLOT_REACH = 12


def _square(x, y, half):
    return np.s_[y - half:y + half + 1, x - half:x + half + 1]


def _set_landmark(island, x, y, name):
    blocked, cleared, _ = LANDMARKS[name]
    island.landmarks.append((x, y, name, int(island.rng.integers(4)) * 90))
    island.flags[_square(x, y, cleared)] |= NOT_PLANTABLE
    island.flags[_square(x, y, blocked)] |= COLLIDABLE


def place_landmarks(island):
    entry = island.recipe.entry
    _set_landmark(island, entry[0] + ENTRY_LANTERN[0], entry[1] + ENTRY_LANTERN[1], "lantern")
    sea = at_tiles(island.sea)
    firm = (island.fresh_water() < -4) & (island.biomes != Biome.LAVA) & (island.biomes != Biome.VOLCANIC)
    for name, count in island.recipe.landmarks.items():
        suitable = firm & ((sea < -1.8) & (sea > -2.6) if LANDMARKS[name][2] else sea < -7)
        for index in range(count):
            free = np.min([island.distance_from(other) for other in island.landmarks], axis=0) > LANDMARK_SPACING
            places = np.argwhere(suitable & free)
            # The first of each kind is a short walk from the entry point.
            nearest = island.distance_from(entry)[suitable & free].argmin()
            y, x = places[island.rng.integers(len(places)) if index else nearest]
            _set_landmark(island, int(x), int(y), name)


def _choose(rng, weights):
    chances = np.array(list(weights.values()), dtype=float)
    return list(weights)[rng.choice(len(chances), p=chances / chances.sum())]


def plant(island):
    """Trees stand in groves of a kind, never side by side; undergrowth gathers in thickets."""
    recipe, rng = island.recipe, island.rng
    groves, thickets = (np.clip(1 + noise.band(rng, recipe.size, 13) * 0.75, 0.1, 2.4) for _ in range(2))
    stands = {name: np.exp(noise.band(rng, recipe.size, 26)) for name in NATURALS}
    sea, fresh = at_tiles(island.sea), island.fresh_water()
    open_ground = (island.flags == 0) & (sea < -0.4) & (fresh < 0.1)
    open_ground &= island.distance_from(recipe.entry) > ENTRY_CLEARING
    shaded = np.zeros(open_ground.shape, dtype=bool)

    for y, x in rng.permutation(np.argwhere(open_ground)):
        # The river's mouth across the beach is the sea's and stays bare, but it draws as the beach it once was, so
        # that every other tile keeps the plant it had and saved islands find theirs where they left them.
        under_water = island.biomes[y, x] == recipe.ocean
        ground = recipe.beach if under_water else island.biomes[y, x]
        tree_share, trees, low_share, undergrowth = FLORA.get(ground, (0, {}, 0, {}))
        if recipe.shore_trees and -6 < sea[y, x] < -1.8:
            tree_share, trees = SHORE_TREE_SHARE, {recipe.shore_trees: 1}
        if fresh[y, x] > -0.9 and sea[y, x] < -3:
            tree_share, low_share, undergrowth = 0, BANK_SHARE, BANK_FLORA
        if not shaded[y, x] and rng.random() < tree_share * groves[y, x] * 1.5:
            name = _choose(rng, {tree: weight * stands[tree][y, x] for tree, weight in trees.items()})
            shaded[_square(x, y, 1)] = True
        elif rng.random() < low_share * thickets[y, x]:
            name = _choose(rng, undergrowth)
        else:
            continue
        if not under_water:
            island.naturals[int(x), int(y)] = NATURALS[name]

    for name, dx, dy in recipe.welcome:
        island.naturals[recipe.entry[0] + dx, recipe.entry[1] + dy] = NATURALS[name]


def clear_first_plot(island):
    """Takes the plants off the nearest open square beside the entry. Only those go, so the rest of the island and its
    animals stay as they were."""
    recipe = island.recipe
    open_dry = _dry(island) & (island.flags == 0)
    welcome = {(recipe.entry[0] + dx, recipe.entry[1] + dy) for _, dx, dy in recipe.welcome}
    best = None
    for oy in range(recipe.entry[1] - FIRST_PLOT_REACH, recipe.entry[1] + FIRST_PLOT_REACH - FIRST_PLOT + 2):
        for ox in range(recipe.entry[0] - FIRST_PLOT_REACH, recipe.entry[0] + FIRST_PLOT_REACH - FIRST_PLOT + 2):
            if ox < 0 or oy < 0 or not open_dry[oy:oy + FIRST_PLOT, ox:ox + FIRST_PLOT].all():
                continue
            tiles = [(ox + i, oy + j) for i in range(FIRST_PLOT) for j in range(FIRST_PLOT)]
            if welcome.intersection(tiles) or recipe.entry in tiles:
                continue
            middle = (ox + FIRST_PLOT / 2 - 0.5, oy + FIRST_PLOT / 2 - 0.5)
            distance = np.hypot(middle[0] - recipe.entry[0], middle[1] - recipe.entry[1])
            if best is None or distance < best[0]:
                best = (distance, tiles)
    if best is None:
        raise ValueError(f"{recipe.id}: no open ground for a first house near the entry")
    for tile in best[1]:
        island.naturals.pop(tile, None)


def open_warp_places(island):
    """Sets the warpholes and craters where nothing else stands, from a random stream of their own, so that the rest of
    the island stays as it was; the plants right round each give way."""
    rng = noise.seeded(island.recipe.id + "/warps")
    firm = _dry(island) & (island.biomes != Biome.VOLCANIC) & (island.flags == 0)
    firm &= at_tiles(island.sea) < -4
    for x, y, *_ in island.landmarks:
        firm &= island.distance_from((x, y)) > 4
    from_entry = island.distance_from(island.recipe.entry)
    firm &= from_entry >= WARP_NEAREST
    taken = []
    for name, count in WARP_PLACES.items():
        for index in range(count):
            free = firm.copy()
            for other in taken:
                free &= island.distance_from(other) > WARP_SPACING
            near = free & (from_entry <= WARP_FIRST_REACH)
            places = np.argwhere(near if index == 0 and near.any() else free)
            y, x = places[rng.integers(len(places))]
            place = (int(x), int(y))
            for dx in range(-WARP_CLEARING, WARP_CLEARING + 1):
                for dy in range(-WARP_CLEARING, WARP_CLEARING + 1):
                    island.naturals.pop((place[0] + dx, place[1] + dy), None)
            island.naturals[place] = WARP_NATURALS[name]
            taken.append(place)


def _dry(island):
    return (at_tiles(island.sea) < -2) & (island.fresh_water() < -1.5) & (island.biomes != Biome.LAVA)


def release_animals(island):
    """On open dry ground near the entry, out of the way of what stands there. A random stream of its own leaves the
    rest of the island as it was."""
    rng = noise.seeded(island.recipe.id + "/animals")
    dry = _dry(island)
    free = dry & (island.flags == 0)
    for (x, y) in island.naturals:
        free[y, x] = False
    distance = island.distance_from(island.recipe.entry)
    taken = []
    for name, (_, count, nearest, farthest) in ANIMALS.items():
        for _ in range(count):
            spaced = np.ones(free.shape, dtype=bool)
            for other in taken:
                spaced &= island.distance_from(other) > 2
            places = np.argwhere(free & spaced & (distance >= nearest) & (distance <= farthest))
            for y, x in rng.permutation(places):
                yaw = _flock_heading(dry, int(x), int(y), rng) if name.endswith("_flock") else 0
                if yaw is None:
                    continue
                island.landmarks.append((int(x), int(y), name, yaw))
                taken.append((int(x), int(y)))
                break


def _flock_heading(dry, x, y, rng):
    """A yaw of the four whose run stays on dry ground, or none."""
    for yaw in rng.permutation([0, 90, 180, 270]):
        dx, dy = {0: (0, 1), 90: (1, 0), 180: (0, -1), 270: (-1, 0)}[int(yaw)]
        steps = [(x + dx * step, y + dy * step) for step in range(FLOCK_RUN)]
        if all(0 <= px < dry.shape[1] and 0 <= py < dry.shape[0] and dry[py, px] for px, py in steps):
            return int(yaw)
    return None
