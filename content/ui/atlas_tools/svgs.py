"""Rasterises the drawn sprites."""

import io
import subprocess
from concurrent.futures import ThreadPoolExecutor
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from .pictures import TEXELS_PER_UNIT, Picture, bleed


def load(folder):
    files = {}
    for path in sorted(folder.rglob("*.svg")):
        if path.stem in files:
            raise ValueError(f"{path}: the sprite {path.stem} is also drawn by {files[path.stem]}")
        files[path.stem] = path
    with ThreadPoolExecutor() as pool:
        return list(pool.map(_rasterise, files.values()))


def _rasterise(path):
    command = ["rsvg-convert", "--zoom", str(TEXELS_PER_UNIT), str(path)]
    png = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    pixels = np.asarray(Image.open(io.BytesIO(png)).convert("RGBA"))
    root = ElementTree.parse(path).getroot()
    names = [path.stem, *root.get("data-aliases", "").split()]
    return Picture(names, bleed(pixels), _border(path, root), root.get("data-atlas-group", ""),
                   repeats=root.get("data-repeats") == "true")


def _border(path, root):
    units = [float(word) for word in root.get("data-border", "0").split()]
    if len(units) not in (1, 4):
        raise ValueError(f"{path}: data-border takes one number or four")
    return [round(side * TEXELS_PER_UNIT) for side in (units * 4)[:4]]
