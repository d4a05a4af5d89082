"""Shapes the coast, the lakes and the rivers."""

import numpy as np

from world.painting import noise

REACH = 14  # distances are exact up to here
ENTRY_TO_SHORE = 1.25
OPEN_SEA_BORDER = 10


def _stamp_nearest(shape, points):
    """Gives (distance to the nearest of the points, up to REACH; that point's index)."""
    distance, nearest = np.full(shape, float(REACH)), np.zeros(shape, dtype=int)
    y, x = np.mgrid[0:shape[0], 0:shape[1]]
    for index, (px, py) in enumerate(points):
        window = np.s_[max(0, int(py) - REACH):max(0, int(py) + REACH), max(0, int(px) - REACH):max(0, int(px) + REACH)]
        to_point = np.hypot(x[window] - px, y[window] - py)
        nearest[window] = np.where(to_point < distance[window], index, nearest[window])
        distance[window] = np.minimum(to_point, distance[window])
    return distance, nearest


def _signed_distance(level):
    """The distance to the line where a map crosses zero, with the map's sign."""
    crossings = []
    for dx, dy in ((1, 0), (0, 1)):
        here, beside = level[:level.shape[0] - dy, :level.shape[1] - dx], level[dy:, dx:]
        y, x = np.nonzero((here > 0) != (beside > 0))
        part = here[y, x] / (here[y, x] - beside[y, x])
        crossings += zip(x + part * dx, y + part * dy)
    return _stamp_nearest(level.shape, crossings)[0] * np.sign(level)


def shape_coast(island):
    recipe = island.recipe
    corners = recipe.size + 1
    y, x = np.mgrid[0:corners, 0:corners]
    half = recipe.size / 2
    land = recipe.outline(x / half - 1, y / half - 1) * half
    from_entry = np.hypot(x - recipe.entry[0] - 0.5, y - recipe.entry[1] - 0.5)
    roughness = noise.fractal(island.rng, corners, 64, 4, 0.5) * 4.2
    land += roughness * (1 - 0.8 * np.exp(-(from_entry / 12)**2))
    # New arrivals should see the sea: the shore is drawn towards the entry point.
    slope = np.hypot(*np.gradient(land))[recipe.entry[::-1]]
    land += (ENTRY_TO_SHORE * slope - land[recipe.entry[::-1]]) * np.exp(-(from_entry / 26)**2)
    to_border = np.minimum(np.minimum(x, y), recipe.size - np.maximum(x, y))
    island.sea = _signed_distance(-np.minimum(land, to_border - OPEN_SEA_BORDER + 0.01))


def shape_lakes(island):
    y, x = np.mgrid[0:island.sea.shape[0], 0:island.sea.shape[1]]
    level = np.max([radius - np.hypot(x - cx, y - cy) for cx, cy, radius in island.recipe.lakes], axis=0)
    level += noise.fractal(island.rng, island.sea.shape, 22, 2) * 1.3
    # A corner is either sea or lake, so the two stay apart.
    island.lake = _signed_distance(np.minimum(level, -island.sea - 6))


def _meander(rng, waypoints):
    """A winding course through the waypoints, in steps of about a quarter tile."""
    course = []
    for start, end in zip(np.array(waypoints, dtype=float), np.array(waypoints[1:], dtype=float)):
        length = np.linalg.norm(end - start)
        ratio = np.linspace(0, 1, int(length * 4), endpoint=False)[:, None]
        swing = sum(np.sin(ratio * length / period * 2 * np.pi + rng.uniform(0, 6.28)) * period / 11
                    for period in (37, 17))
        side = np.array([start[1] - end[1], end[0] - start[0]]) / length
        course.append(start + (end - start) * ratio + side * swing * np.sin(ratio * np.pi) * min(1, length / 30))
    course = np.pad(np.vstack(course), ((8, 8), (0, 0)), mode="edge")
    return np.stack([np.convolve(course[:, axis], np.ones(17) / 17, "valid") for axis in (0, 1)], axis=1)


def shape_rivers(island):
    courses = [_meander(island.rng, waypoints) for waypoints in island.recipe.rivers]
    headings = np.vstack([np.gradient(course, axis=0) for course in courses])
    half_widths = np.concatenate([1.25 + 0.22 * np.sin(np.arange(len(course)) / 17) for course in courses])
    distance, nearest = _stamp_nearest(island.sea.shape, np.vstack(courses))
    island.river = half_widths[nearest] - distance
    island.flow = (headings / np.linalg.norm(headings, axis=1, keepdims=True))[nearest]
