"""The frame that all layers share, and a canvas for flat shapes with smooth edges. y runs downwards."""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

WIDTH, HEIGHT = 1600, 900
# The shader knows these two as well.
HORIZON = 540
SUN = (318, 452)

SUPERSAMPLING = 2


def rgb(code):
    return np.array([int(code[i : i + 2], 16) for i in (0, 2, 4)], float)


def mix(first, second, amount):
    return first + (second - first) * np.clip(amount, 0, 1)


def ramp(stops, places):
    """The colours at `places` of a gradient given as {place: "rrggbb"}."""
    colours = np.array([rgb(code) for code in stops.values()])
    return np.stack([np.interp(places, list(stops), colours[:, channel]) for channel in range(3)], axis=-1)


def bleed(picture):
    """Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe."""
    spread = picture.convert("RGBa").filter(ImageFilter.BoxBlur(3)).convert("RGBA")
    colours = np.where(np.array(picture)[..., 3:] > 0, np.array(picture)[..., :3], np.array(spread)[..., :3])
    return Image.fromarray(np.dstack([colours, np.array(picture)[..., 3]]))


class Canvas:
    def __init__(self):
        self._image = Image.new("RGBA", (WIDTH * SUPERSAMPLING, HEIGHT * SUPERSAMPLING))
        self._draw = ImageDraw.Draw(self._image)

    def polygon(self, points, colour, alpha=1.0):
        """Replaces what lies under it, also when it is translucent."""
        fill = tuple(int(channel) for channel in np.clip(colour, 0, 255)) + (int(alpha * 255),)
        self._draw.polygon([(x * SUPERSAMPLING, y * SUPERSAMPLING) for x, y in points], fill=fill)

    def stroke(self, start, end, start_width, end_width, colour):
        start, end = np.array(start, float), np.array(end, float)
        along = (end - start) / np.linalg.norm(end - start)
        side = np.array([-along[1], along[0]]) / 2
        corners = [start + side * start_width, end + side * end_width, end - side * end_width, start - side * start_width]
        self.polygon(corners, colour)

    def gem(self, centre, radii, sides, lit, shade, turn=0.0):
        """A faceted ball that is lit from the upper left."""
        angles = turn + np.arange(sides + 1) * 2 * np.pi / sides
        rim = np.array(centre) + np.stack([np.cos(angles), np.sin(angles)], axis=1) * radii
        peak = np.array(centre) - np.array(radii) * 0.2
        for index in range(sides):
            facing = np.cos((angles[index] + angles[index + 1]) / 2 - np.radians(215))
            self.polygon([peak, rim[index], rim[index + 1]], mix(shade, lit, 0.5 + facing * 0.5))

    def finish(self):
        return bleed(self._image.resize((WIDTH, HEIGHT), Image.BOX))
