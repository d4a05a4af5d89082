"""Bakes the characters' lit sphere, their skins and the grime on their clothes."""

from pathlib import Path

import numpy as np
from PIL import Image

from modelling.maths import unit, vec
from modelling.snapshot import light

INPUTS = ["content/modelling/*.py"]

GRIME_SIZE = 64
GRIME_COLOR = np.array((0.55, 0.45, 0.36))
GRIME_BY_SKIN_EFFECT = {"clean": 0.0, "dirty": 0.5, "very_dirty": 1.0}
# A flash through the windows: cold and hard from the upper right, the shade left in the night's blue.
FLASH_LIGHT = unit(vec(0.55, 0.6, 0.58))
FLASH_SHADE_COLOR = vec(0.2, 0.24, 0.4)
FLASH_LIT_COLOR = vec(0.93, 0.97, 1.0)
# The car's lamps at night: warm and from overhead, the shade deep under them.
LAMP_LIGHT = unit(vec(0.1, 0.85, 0.5))
LAMP_SHADE_COLOR = vec(0.42, 0.33, 0.32)
LAMP_LIT_COLOR = vec(1.0, 0.9, 0.72)


def bake(out: Path):
    folder = out / "Costume"
    folder.mkdir(parents=True)
    _save(folder / "lit_sphere.png", _lit_sphere(64))
    _save(folder / "lit_sphere_lightning.png", _flash_sphere(64))
    _save(folder / "lit_sphere_insidetrain.png", _lamp_sphere(64))
    _save(folder / "u_body_dirty.png", _grime(1.0))
    _save(folder / "plain.png", np.ones((1, 1, 3)))
    for effect, amount in GRIME_BY_SKIN_EFFECT.items():
        for letter in "mf":
            _save(folder / f"{letter}_body_nude01_{effect}.png", _grime(amount))
    (folder / "folder.texture").write_text('<Texture wrap="Repeat"/>\n')


def _save(path, colors):
    Image.fromarray((colors * 255).round().astype(np.uint8)).save(path)


def _sphere_normals(size):
    """The view-space normals of a sphere seen face on, as a lit sphere's pixels sample them."""
    x, y = np.meshgrid(np.linspace(-1, 1, size), np.linspace(1, -1, size))
    return np.dstack((x, y, np.sqrt(np.clip(1 - x * x - y * y, 0, 1))))


def _lit_sphere(size):
    return light(_sphere_normals(size))


def _flash_sphere(size):
    exposure = np.clip((_sphere_normals(size) @ FLASH_LIGHT - 0.05) / 0.6, 0, 1)[..., None] ** 1.5
    return FLASH_SHADE_COLOR + (FLASH_LIT_COLOR - FLASH_SHADE_COLOR) * exposure


def _lamp_sphere(size):
    exposure = np.clip((_sphere_normals(size) @ LAMP_LIGHT + 0.2) / 1.1, 0, 1)[..., None]
    return LAMP_SHADE_COLOR + (LAMP_LIT_COLOR - LAMP_SHADE_COLOR) * exposure


def _grime(amount):
    """Blotches that tile, made by keeping the low frequencies of noise."""
    noise = np.random.RandomState(3).normal(size=(GRIME_SIZE, GRIME_SIZE))
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(GRIME_SIZE, 1 / GRIME_SIZE)] * 2))
    blotches = np.fft.ifft2(np.fft.fft2(noise) * np.exp(-(frequency / 8) ** 2)).real
    cover = np.clip(blotches / blotches.std() * 1.2, 0, 1)[..., None] * amount
    return 1 + (GRIME_COLOR - 1) * cover
