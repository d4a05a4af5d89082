"""Pictures of the trees, shrubs and rocks for the icons that the creative build panel shows of each natural object:
the first sprite of its kind, painted as the island paints it, set whole on the icon's square."""

import json
from pathlib import Path

import numpy as np
from PIL import Image

from .pictures import TEXELS_PER_UNIT, Picture

CONTENT = Path(__file__).resolve().parents[2]
ICON_TEXELS = 48 * TEXELS_PER_UNIT
#: Of the picture's side, left clear round the sprite, as round a structure's picture.
MARGIN = 0.08


def _painters():
    """The species and variant that paints each sprite, by the sprite's name."""
    from world.painting import catalogue

    return {name: (species, variant) for kind in catalogue.COLLECTIONS.values() for species in kind
            for variant, name in enumerate(species.sprite_names())}


def _fitted(image):
    """The sprite without its clear margin, scaled to fit the icon's square and centred there."""
    shown = np.asarray(image)[..., 3] > 0
    rows, columns = np.flatnonzero(shown.any(axis=1)), np.flatnonzero(shown.any(axis=0))
    image = image.crop((columns[0], rows[0], columns[-1] + 1, rows[-1] + 1))
    room = ICON_TEXELS * (1 - 2 * MARGIN)
    scale = room / max(image.size)
    size = tuple(max(1, round(side * scale)) for side in image.size)
    # Scaled with its colours weighted by their cover, so that the clear texels round it add no dark fringe.
    scaled = image.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")
    square = Image.new("RGBA", (ICON_TEXELS, ICON_TEXELS))
    square.paste(scaled, ((ICON_TEXELS - size[0]) // 2, (ICON_TEXELS - size[1]) // 2))
    return np.asarray(square)


def load(skip):
    """A picture for each natural object's icon whose first sprite the island paints, but those that a drawn sprite
    already gives."""
    from world.painting.canvas import Canvas

    painters = _painters()
    naturals = json.loads((CONTENT / "tables" / "entity_types" / "natural.json").read_text())
    wanted = {}
    for row in naturals.values():
        first = (row.get("sprite_names") or [""])[0]
        if first in painters and row.get("icon") and row["icon"] not in skip:
            wanted.setdefault(row["icon"], first)
    pictures = []
    for icon, sprite in sorted(wanted.items()):
        species, variant = painters[sprite]
        canvas = Canvas(sprite)
        species.paint(canvas, variant)
        picture, _, _ = canvas.render()
        pictures.append(Picture([icon], _fitted(picture)))
    return pictures
