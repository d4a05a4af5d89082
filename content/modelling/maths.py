"""Vectors, rotations and interpolation."""

import math

import numpy as np


def vec(x, y, z):
    return np.array((x, y, z), dtype=float)


def unit(vector):
    length = math.sqrt(float(np.dot(vector, vector)))
    return vector / length if length > 1e-9 else vector


def cross(a, b):
    """Many times faster than numpy's on a single pair."""
    return vec(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def ramp(value, start, end):
    """0 at `start`, 1 at `end`, clamped."""
    return min(1.0, max(0.0, (value - start) / (end - start)))


def _cos_sin(degrees):
    return math.cos(math.radians(degrees)), math.sin(math.radians(degrees))


def about_x(degrees):
    cos, sin = _cos_sin(degrees)
    return np.array(((1, 0, 0), (0, cos, -sin), (0, sin, cos)))


def about_y(degrees):
    cos, sin = _cos_sin(degrees)
    return np.array(((cos, 0, sin), (0, 1, 0), (-sin, 0, cos)))


def about_z(degrees):
    cos, sin = _cos_sin(degrees)
    return np.array(((cos, -sin, 0), (sin, cos, 0), (0, 0, 1)))


def quaternion(matrix):
    """The (x, y, z, w) quaternion of a rotation matrix."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = matrix
    candidates = (
        (1 + xx - yy - zz, xy + yx, xz + zx, zy - yz),
        (xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx),
        (xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy),
        (zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz),
    )
    best = max(range(4), key=lambda index: candidates[index][index])
    return unit(np.array(candidates[best], dtype=float))


def ease_through(times, values, time, period=None):
    """A smooth curve through the keys that never overshoots them; with `period` it wraps around."""
    times, values = list(times), list(values)
    if period:
        time = (time - times[0]) % period + times[0]
        times = [times[-1] - period] + times + [times[0] + period, times[1 % len(times)] + period + 1e-6]
        values = [values[-1]] + values + [values[0], values[1 % len(values)]]
    if time <= times[0]:
        return values[0]
    if time >= times[-1]:
        return values[-1]

    def slope(key):
        if key in (0, len(times) - 1):
            return 0.0
        before = (values[key] - values[key - 1]) / (times[key] - times[key - 1])
        after = (values[key + 1] - values[key]) / (times[key + 1] - times[key])
        return 2 * before * after / (before + after) if before * after > 0 else 0.0

    key = max(index for index, start in enumerate(times) if start <= time)
    span = times[key + 1] - times[key]
    t = (time - times[key]) / span
    blend = t * t * (3 - 2 * t)
    bulge = span * t * (1 - t) * ((1 - t) * slope(key) - t * slope(key + 1))
    return values[key] + (values[key + 1] - values[key]) * blend + bulge
