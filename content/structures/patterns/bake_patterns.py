"""Bakes the patterns that a player may lay over walls, floors, roofs, tents and furniture: furs, leathers, stones and
planks, each a tiling picture of 128 texels whose name the remodelling popup offers."""

from pathlib import Path

import numpy as np
from PIL import Image

from world.painting import noise

INPUTS = ["content/world/painting/noise.py"]

SIZE = 128


def rgb(hex_colour):
    return np.array([int(hex_colour[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float32) / 255.0


def shade(field, low, high):
    """Each texel between two colours by a field of mean 0 and deviation 1."""
    t = np.clip(0.5 + 0.25 * field, 0.0, 1.0)[..., None]
    return rgb(low) * (1 - t) + rgb(high) * t


def fur(name, low, high, stripes=None):
    rng = noise.seeded(name)
    y, x = np.mgrid[0:SIZE, 0:SIZE].astype(np.float32)
    strands = noise.band(rng, (SIZE, SIZE), 3) * 0.6 + noise.fractal(rng, SIZE, 40) * 0.8
    # Hair lies one way: stretch the fine noise down the picture.
    strands = (strands + np.roll(strands, 1, 0) + np.roll(strands, 2, 0) + np.roll(strands, 3, 0)) / 2
    picture = shade(strands, low, high)
    if stripes:
        colour, count = stripes
        wave = np.sin((x / SIZE * count + noise.band(rng, SIZE, 40) * 0.15) * 2 * np.pi)
        mask = np.clip((wave - 0.55) * 4, 0, 1)[..., None]
        picture = picture * (1 - mask) + rgb(colour) * mask
    return picture


def leather(name, low, high, marks=None, count=9):
    """Scales or plates: cells with a darker seam, each a little lighter or darker, with spots or stripes over them."""
    rng = noise.seeded(name)
    border, value = noise.cells(rng, SIZE, count, warp=1.5)
    picture = shade(noise.fractal(rng, SIZE, 24) * 0.5 + (value - 0.5) * 2.2, low, high)
    seam = np.clip(1.0 - border / 2.2, 0, 1)[..., None]
    picture *= 1 - 0.35 * seam
    if marks:
        kind, colour = marks
        field = noise.band(rng, SIZE, 26) if kind == "spots" else np.sin(
            (np.mgrid[0:SIZE, 0:SIZE][1] / SIZE * 6 + noise.band(rng, SIZE, 50) * 0.2) * 2 * np.pi)
        cut = 1.1 if kind == "spots" else 0.45
        mask = np.clip((field - cut) * 3, 0, 1)[..., None]
        picture = picture * (1 - mask) + rgb(colour) * mask
    return picture


def stone(name, low, high, count=5, veins=None, speckle=0.0):
    rng = noise.seeded(name)
    border, value = noise.cells(rng, SIZE, count, warp=3.0)
    picture = shade(noise.fractal(rng, SIZE, 30) * 0.6 + (value - 0.5) * 1.6, low, high)
    picture *= 1 - 0.45 * np.clip(1.0 - border / 3.0, 0, 1)[..., None]
    if veins:
        vein = np.abs(noise.fractal(rng, SIZE, 50))
        mask = np.clip(1 - vein * 6, 0, 1)[..., None] * 0.8
        picture = picture * (1 - mask) + rgb(veins) * mask
    if speckle:
        dots = rng.random((SIZE, SIZE)) < speckle
        picture[dots] *= 0.55
    return picture


def planks(name, low, high, boards=4):
    rng = noise.seeded(name)
    y, x = np.mgrid[0:SIZE, 0:SIZE].astype(np.float32)
    row = (y // (SIZE / boards)).astype(int)
    tone = rng.uniform(-0.8, 0.8, boards)[row]
    grain = np.sin((x / SIZE * 3 + noise.band(rng, (SIZE, SIZE), 30) * 0.4 + row * 0.37) * 2 * np.pi * 4)
    picture = shade(tone + grain * 0.9 + noise.band(rng, SIZE, 6) * 0.3, low, high)
    gap = (y % (SIZE / boards)) < 2
    picture[gap] *= 0.5
    return picture


PATTERNS = {
    "fur_common_01": lambda n: fur(n, "6e4a2e", "b58a5a"),
    "fur_mammoth_01": lambda n: fur(n, "4a2a1e", "8a5236"),
    "fur_megaloceros_snowy_01": lambda n: fur(n, "b9b6ae", "f4f1ea"),
    "fur_sabertooth_tem_01": lambda n: fur(n, "b07a3c", "e8b870", ("5a3a20", 5)),
    "fur_sabertooth_tem_02": lambda n: fur(n, "8e6a48", "d2ae7e", ("3e2a1c", 7)),
    "fur_skunkodus_01": lambda n: fur(n, "1c1a1c", "3a363a", ("efece6", 2)),
    "fur_skunkodus_02": lambda n: fur(n, "2a2628", "4a4446", ("dcd6cc", 3)),
    "leather_allosaurus_01": lambda n: leather(n, "5a5a32", "8e8a52", ("spots", "3e3a22")),
    "leather_amargasaurus": lambda n: leather(n, "5a6a78", "8a9aa6"),
    "leather_apatosaurus_01": lambda n: leather(n, "5e6a4e", "94a07e"),
    "leather_apatosaurus_02": lambda n: leather(n, "6a6452", "a49c82", ("stripes", "4e4a3a")),
    "leather_blue_01": lambda n: leather(n, "2e4a7a", "5a82b8"),
    "leather_bm_01": lambda n: leather(n, "241c2a", "4a3656", ("spots", "8a3a6a")),
    "leather_common_01": lambda n: leather(n, "8a5a34", "c48e58"),
    "leather_compsognathus_01": lambda n: leather(n, "4e7a3a", "86b05a", ("stripes", "3a5a2a")),
    "leather_euoplocephalus_01": lambda n: leather(n, "6a4e34", "a27e56", count=6),
    "leather_halloween_01": lambda n: leather(n, "c8601e", "f0902e", ("stripes", "2a1a1e")),
    "leather_halloween_02": lambda n: leather(n, "4a2a5e", "7a4a92", ("spots", "e8822a")),
    "leather_iguana": lambda n: leather(n, "4a8a4a", "7cc06c", count=14),
    "leather_iguana_01": lambda n: leather(n, "3a7a5a", "6ab08a", count=14),
    "leather_iguana_02": lambda n: leather(n, "7a8a3a", "b0c25a", ("stripes", "4a5a2a"), count=14),
    "leather_macrauchenia_01": lambda n: leather(n, "7a5a3e", "b08a62"),
    "leather_pachycephalosaurus_01": lambda n: leather(n, "4e5e72", "8294ac", ("spots", "2e3a4e")),
    "leather_parasaurolophus_01": lambda n: leather(n, "8a3e2a", "c26a46", ("stripes", "5a2a1e")),
    "leather_phenacodus_01": lambda n: leather(n, "a07a4e", "d6b07e", ("stripes", "6e5034")),
    "leather_pink_01": lambda n: leather(n, "c06a86", "eca0b6"),
    "leather_styracosaurus_deer_01": lambda n: leather(n, "8a5632", "c08650", ("spots", "efe2c8")),
    "leather_tarbosaurus_01": lambda n: leather(n, "3e3026", "6a5240", ("spots", "2a201a")),
    "leather_warehouse_common_01": lambda n: leather(n, "8a7a52", "beae7e"),
    "leather_xmas01": lambda n: leather(n, "9a2a2a", "d04a3e", ("stripes", "2e6a3a")),
    "leather_xmas02": lambda n: leather(n, "d8d2c8", "f6f2ea", ("stripes", "c23a34")),
    "leather_yellow_01": lambda n: leather(n, "c09a2a", "f0ca4e"),
    "leather_zebraceratops_01": lambda n: leather(n, "d8d2c4", "f2eee4", ("stripes", "24201e")),
    "stone_basalt_01": lambda n: stone(n, "2e3034", "565a60", count=6),
    "stone_bm_01": lambda n: stone(n, "1e2230", "3e4a66", veins="6a7ab0"),
    "stone_common_01": lambda n: stone(n, "6e6e6a", "a8a59c"),
    "stone_granite_01": lambda n: stone(n, "8a8480", "c2bcb4", count=4, speckle=0.08),
    "stone_marble_01": lambda n: stone(n, "d8d4cc", "f6f4ee", count=3, veins="9a948c"),
    "stone_obsidian_01": lambda n: stone(n, "141418", "3a3444", count=4, veins="6a5a7a"),
    "woodplank_almond01": lambda n: planks(n, "a06e48", "d0a078"),
    "woodplank_common_01": lambda n: planks(n, "8a6238", "b8925a"),
    "woodplank_mahogany01": lambda n: planks(n, "5a2a1e", "8e4a32"),
    "woodplank_mangrove01": lambda n: planks(n, "6e4a32", "9a7050", boards=5),
    "woodplank_oak01": lambda n: planks(n, "9a7444", "caa26a"),
    "woodplank_pinaceae01": lambda n: planks(n, "c09a64", "e8c894"),
    "woodplank_pinaceae02": lambda n: planks(n, "b08454", "deb27a", boards=6),
    "woodplank_pinaceae03": lambda n: planks(n, "d0b080", "f2dcae", boards=3),
}


def bake(out: Path):
    folder = out / "Models" / "Prop" / "pattern"
    folder.mkdir(parents=True)
    (folder / "folder.texture").write_text('<Texture wrap="Repeat" mipmaps="true" decode-when-used="true"/>\n')
    for name, paint in PATTERNS.items():
        texels = np.clip(paint(name) * 255 + 0.5, 0, 255).astype(np.uint8)
        Image.fromarray(texels, "RGB").save(folder / f"{name}.png", compress_level=6)
