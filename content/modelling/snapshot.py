"""Draws shapes into pictures, for portraits and menu thumbnails that match the models."""

from dataclasses import dataclass

import numpy as np
from PIL import Image

from .maths import about_x, about_y, unit, vec

OVERSAMPLING = 2
KEY_LIGHT = unit(vec(-0.4, 0.55, 0.73))
SHADE_COLOR = vec(0.66, 0.58, 0.61)
LIT_COLOR = vec(1.0, 0.985, 0.94)


def light(normals):
    """The light on surfaces with these view-space normals: warm from the upper left, cool in the shade."""
    exposure = np.clip((normals @ KEY_LIGHT + 0.3) / 1.2, 0, 1)[..., None]
    return SHADE_COLOR + (LIT_COLOR - SHADE_COLOR) * exposure


@dataclass(frozen=True)
class View:
    """A parallel view of `span` units around `centre`, from `yaw` degrees to the model's left and `pitch` above."""

    centre: tuple
    span: float
    yaw: float = 0
    pitch: float = 0


class Snapshot:
    """What each sample of a square picture sees: a paint and its light."""

    def __init__(self, shape, view, size):
        self._size = size
        samples = size * OVERSAMPLING
        self._paints = {None: 0}
        self._paint_index = np.zeros((samples, samples), dtype=int)
        self._depth = np.full((samples, samples), -np.inf)
        self._normal = np.zeros((samples, samples, 3))
        rotation = about_x(view.pitch) @ about_y(-view.yaw)
        scale = vec(samples / view.span, -samples / view.span, 1)
        for face in shape:
            points = (np.array(face.points) - view.centre) @ rotation.T * scale + (samples / 2, samples / 2, 0)
            if points[:, 1].min() > samples:
                continue
            normals = np.array(face.vertex_normals()) @ rotation.T
            paint = self._paints.setdefault(face.paint, len(self._paints))
            for corners in map(list, face.triangles()):
                self._fill(points[corners], normals[corners], paint)

    def colors(self, color_of, shown=None):
        """The lit picture on a clear ground; `color_of` gives a paint's (r, g, b). With `shown`, only the paints that
        it accepts are drawn, where nothing nearer hides them."""
        covered = (self._paint_index > 0)[..., None]
        if shown:
            covered = covered & (self._look_up(lambda paint: (float(shown(paint)),), (0.0,)) > 0.5)
        lit = self._look_up(color_of, (0, 0, 0)) * light(self._normal) * covered
        coverage = self._shrink(covered)
        return _image(np.dstack((self._shrink(lit) / np.maximum(coverage, 1e-6), coverage)))

    def mask(self, value_of, ground):
        """An unlit picture of the (r, g, b) that `value_of` gives each paint; edges keep the figure's values."""
        covered = (self._paint_index > 0)[..., None]
        coverage = self._shrink(covered)
        values = self._shrink(self._look_up(value_of, ground) * covered) / np.maximum(coverage, 1e-6)
        return _image(np.where(coverage > 0, values, ground))

    def _look_up(self, value_of, ground):
        return np.array([value_of(paint) if paint else ground for paint in self._paints])[self._paint_index]

    def _shrink(self, samples):
        return samples.reshape(self._size, OVERSAMPLING, self._size, OVERSAMPLING, -1).mean(axis=(1, 3))

    def _fill(self, points, normals, paint):
        (ax, ay, _), (bx, by, _), (cx, cy, _) = points.tolist()
        area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
        limit = len(self._depth)
        left, right = max(int(min(ax, bx, cx)), 0), min(int(max(ax, bx, cx)) + 1, limit)
        top, bottom = max(int(min(ay, by, cy)), 0), min(int(max(ay, by, cy)) + 1, limit)
        if area > -1e-6 or left >= right or top >= bottom:
            return
        x, y = np.arange(left, right) + (0.5 - ax), np.arange(top, bottom)[:, None] + (0.5 - ay)
        second, third = (x * (cy - ay) - y * (cx - ax)) / area, (y * (bx - ax) - x * (by - ay)) / area
        shares = np.dstack((1 - second - third, second, third))
        depth = shares @ points[:, 2]
        window = np.s_[top:bottom, left:right]
        nearer = (shares.min(axis=2) >= -1e-6) & (depth > self._depth[window])
        self._depth[window][nearer] = depth[nearer]
        self._normal[window][nearer] = shares[nearer] @ normals
        self._paint_index[window][nearer] = paint


def _image(channels):
    return Image.fromarray((np.clip(channels, 0, 1) * 255).round().astype(np.uint8))
