"""Paints the particles' pictures. They are white or grey, and each effect tints them."""
import math
import random
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

INPUTS = []

SIDE = 64
SUPERSAMPLING = 4


def field(alpha_of, side=SIDE):
    """A white picture whose alpha is a function of x and y, both from -1 to 1, with y up."""
    axis = (np.arange(side) + 0.5) / side * 2 - 1
    x, y = np.meshgrid(axis, -axis)
    picture = Image.new("RGBA", (side, side), "white")
    picture.putalpha(Image.fromarray(np.round(np.clip(alpha_of(x, y), 0, 1) * 255).astype(np.uint8)))
    return picture


def fall(distance):
    """Falls smoothly from 1 at the centre to 0 at distance 1."""
    return np.clip(1 - distance**2, 0, 1) ** 2


def ring(x, y, radius, width):
    return fall(np.abs(np.hypot(x, y) - radius) / width)


def lens_drop(x, y):
    body = np.clip((0.9 - np.hypot(x, y)) * 12, 0, 1)
    return body * (0.12 + 0.6 * ring(x, y, 0.85, 0.3) * (0.5 - 0.5 * y)) + fall(np.hypot(x + 0.3, y - 0.38) / 0.24)


def mist(x, y):
    billows = 0.75 + 0.15 * np.sin(x * 5 + 2 * np.sin(y * 4)) + 0.1 * np.sin(y * 7 + x * 3)
    return fall(np.hypot(x, y)) * billows


FIELDS = {
    "glow": lambda x, y: fall(np.hypot(x, y)) ** 3 * 0.7 + fall(np.hypot(x, y) / 0.28),
    "soft": lambda x, y: fall(np.hypot(x, y)),
    "dot": lambda x, y: (0.95 - np.hypot(x, y)) * 3.5,
    "streak": lambda x, y: fall(np.abs(x)) * np.minimum((y + 1) / 1.7, (1 - y) * 4),
    "ring": lambda x, y: ring(x, y, 0.86, 0.11) + 0.35 * ring(x, y, 0.6, 0.09),
    "star": lambda x, y: (0.95 - np.sqrt(np.abs(x)) - np.sqrt(np.abs(y))) * 5 + 0.3 * fall(np.hypot(x, y)),
    "lens_drop": lens_drop,
    "mist": mist,
}


class Painter:
    """Flat shapes in shades of grey, on a square from -1 to 1 with y up."""

    def __init__(self):
        self.picture = Image.new("RGBA", (SIDE * SUPERSAMPLING,) * 2, (235, 235, 235, 0))
        self.draw = ImageDraw.Draw(self.picture)

    def polygon(self, points, shade=255):
        half = self.picture.width / 2
        self.draw.polygon([((x + 1) * half, (1 - y) * half) for x, y in points], (shade, shade, shade, 255))

    def disc(self, x, y, radius, shade=255):
        turns = np.linspace(0, math.tau, 24, endpoint=False)
        self.polygon(zip(x + radius * np.cos(turns), y + radius * np.sin(turns)), shade)


def painted(paint, *arguments):
    painter = Painter()
    paint(painter, *arguments)
    return Image.merge("RGBA", [band.reduce(SUPERSAMPLING) for band in painter.picture.split()])


def sheet(paint):
    """Four variations, two by two."""
    picture = Image.new("RGBA", (SIDE * 2, SIDE * 2))
    for cell in range(4):
        picture.paste(painted(paint, random.Random(cell)), (cell % 2 * SIDE, cell // 2 * SIDE))
    return picture


def puff(painter, chance):
    turns = [math.tau * (lobe + chance.random() * 0.6) / 5 for lobe in range(5)]
    lobes = [(0.42 * math.cos(turn), 0.36 * math.sin(turn), chance.uniform(0.36, 0.5)) for turn in turns]
    for x, y, radius in lobes:
        painter.disc(x, y, radius, 218)
    for x, y, radius in [*lobes, (0, 0, 0.5)]:
        painter.disc(x - 0.05, y + 0.07, radius * 0.8)


def leaf(painter, chance):
    width, bend = chance.uniform(0.35, 0.55), chance.uniform(-0.25, 0.25)
    along = np.linspace(-0.9, 0.9, 12)
    rib = [(bend * (1 - y * y), y) for y in along]
    for side, shade in ((-1, 255), (1, 205)):
        edge = [(x + side * width * math.cos(y / 0.9 * math.pi / 2) * (1 - 0.25 * y), y) for x, y in rib]
        painter.polygon(rib + edge[::-1], shade)


def chip(painter, chance):
    turns = [math.tau * (corner + chance.random() * 0.6) / 5 for corner in range(5)]
    corners = [(chance.uniform(0.6, 0.9) * math.cos(turn), chance.uniform(0.5, 0.9) * math.sin(turn)) for turn in turns]
    painter.polygon(corners, 190)
    painter.polygon([(0, -0.1), *corners[:3]])


def tooth(painter):
    painter.polygon([(-0.5, 0.75), (0.5, 0.75), (0.42, 0.1), (0.05, -0.55), (-0.35, -0.9), (-0.28, -0.2)])


def heart(painter):
    for side in (-1, 1):
        painter.disc(side * 0.38, 0.32, 0.45)
    painter.polygon([(-0.72, 0.02), (0, 0.3), (0.72, 0.02), (0, -0.8)])


def bone(painter):
    painter.polygon([(-0.62, -0.4), (-0.4, -0.62), (0.62, 0.4), (0.4, 0.62)])
    for x, y in ((0.68, 0.4), (0.4, 0.68), (-0.68, -0.4), (-0.4, -0.68)):
        painter.disc(x, y, 0.23)


def tail(painter):
    for step in np.linspace(0, 1, 40):
        painter.disc(-0.55 + 1.3 * step, -0.45 + 1.2 * step**3, 0.36 * (1 - step) + 0.03)


def broken(painter, paint_part):
    paint_part(painter)
    crack = [(-0.1, 1), (0.12, 0.35), (-0.14, 0.05), (0.14, -0.3), (0, -1)]
    half = painter.picture.width / 2
    painter.draw.line([((x + 1) * half, (1 - y) * half) for x, y in crack], (235, 235, 235, 0), int(half / 9))


def motes(frames_across=4, frames_down=2):
    """Frames of soft motes, each scattered afresh: run over in turn, they twinkle."""
    chance = random.Random(7)
    sheet_picture = Image.new("RGBA", (SIDE * frames_across, SIDE * frames_down))
    for cell in range(frames_across * frames_down):
        dots = [(chance.uniform(-0.7, 0.7), chance.uniform(-0.8, 0.8), chance.uniform(0.12, 0.26)) for _ in range(9)]

        def alpha_of(x, y, dots=dots):
            glow = sum(fall(np.hypot(x - dx, y - dy) / radius) for dx, dy, radius in dots)
            return glow + 0.25 * fall(np.hypot(x, y * 0.8))

        sheet_picture.paste(field(alpha_of), (cell % frames_across * SIDE, cell // frames_across * SIDE))
    return sheet_picture


def rising_streaks(x, y):
    """Thin upright streaks that tile both ways, brighter at their heads, for light that streams up a surface."""
    alpha = 0
    for lane, (width, phase) in enumerate(((0.05, 0.1), (0.035, 0.55), (0.06, 0.8), (0.04, 0.3))):
        centre = -0.75 + lane * 0.5
        across = np.minimum(np.abs(x - centre), 2 - np.abs(x - centre)) / width
        along = np.mod(y * 0.5 + phase, 1.0)
        alpha = alpha + fall(across) * along**2
    return alpha * 0.9


def bake(out: Path):
    pictures = {name: field(alpha_of) for name, alpha_of in FIELDS.items()}
    pictures["motes"] = motes()
    pictures["rising_streaks"] = field(rising_streaks)
    pictures |= {paint.__name__: sheet(paint) for paint in (puff, leaf, chip)}
    pictures |= {f"broken_{part.__name__}": painted(broken, part) for part in (tooth, heart, bone, tail)}
    folder = out / "Particle" / "textures"
    folder.mkdir(parents=True)
    for name, picture in pictures.items():
        picture.save(folder / f"{name}.png")
    # Slid without end, they must repeat: a sheet's frames glide from one to the next, and past its last row to its first.
    for name in ("rising_streaks", "motes"):
        (folder / f"{name}.texture").write_text('<Texture wrap="Repeat"/>\n')
