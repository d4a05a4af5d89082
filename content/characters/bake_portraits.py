"""Bakes the portraits' faces and backgrounds, and the table of the portrait builder.

A face is two pictures: the lit, untinted bust, and a mask that says where the player's colours go. Its red is skin
and its blue is hair; green is neutral at the mask ratio, the eyes below that and the lips above.
"""

import json
from dataclasses import replace
from pathlib import Path

import numpy as np
from PIL import Image

from human import hair
from human.build import MAN, WOMAN
from human.face import default_features
from human.paints import DYE_1, DYE_2, SKIN
from human.tailor import Outfit, Tailor
from modelling.shapes import Dye, oval, rgb
from modelling.snapshot import Snapshot, View

INPUTS = ["content/modelling/*.py"]

FOLDER = "Texture/Portrait"
SIZE = 192
VIEW = View(centre=(0, 158.5, 0), span=60, yaw=16, pitch=2)
MASK_RATIO = 0.5
MOODS = {"normal": 0, "sad": -1, "smile": 1}
ROLE_MASKS = {"eye": (0, 0, 0), "lip": (0, 1, 0), "brow": (0, MASK_RATIO, 1)}
ROLE_SHADES = {"eye": 1.0, "lip": 0.8, "brow": 0.66}
DYED_MASKS = {"skin": (1, MASK_RATIO, 0), "hair": (0, MASK_RATIO, 1)}
UNTINTED = (0, MASK_RATIO, 0)

# Hair, beard, shirt colour and how the features differ from the default. New faces go at the end: a character keeps
# its portrait by number.
FACES = {
    MAN: (("crop", None, "e8dcc0", {}),
          ("side", "moustache", "6f8aa6", {"eye_height": 2.7}),
          ("spiky", None, "c8604a", {"brow_slant": 1.0}),
          ("curly", None, "7a9a62", {"freckles": True, "eye_height": 3.3}),
          ("mop", "goatee", "8a7a9a", {"eye_height": 2.5, "brow_weight": 1.2}),
          ("topknot", "full", "9c8062", {"brow_weight": 2.1, "brow_slant": 0.5}),
          ("crop", "goatee", "5a8a8a", {"brow_slant": -0.6, "eye_height": 3.4}),
          ("side", None, "d8a04a", {"freckles": True, "mouth_width": 4.3}),
          ("spiky", "moustache", "8aa07a", {"brow_weight": 2.0, "eye_height": 2.6}),
          ("curly", "full", "b86a7a", {"brow_slant": 0.8, "mouth_width": 3.5}),
          ("mop", None, "c87a4a", {"freckles": True, "brow_slant": -0.4, "eye_height": 3.4}),
          ("topknot", None, "6f8aa6", {"brow_weight": 1.4, "mouth_width": 4.2, "eye_height": 2.8}),
          ("side", "full", "7a6a9a", {"brow_weight": 1.8, "eye_height": 3.1}),
          ("crop", "moustache", "a65a5a", {"brow_slant": 1.2, "mouth_width": 3.6}),
          ("curly", None, "d8c090", {"brow_weight": 1.1, "eye_height": 2.8, "mouth_width": 4.4}),
          ("spiky", "goatee", "5a6a7a", {"freckles": True, "brow_slant": -0.8}),
          # Every hair with every beard, so that the portrait can show whatever the figure wears.
          ("crop", "full", "8a6a4a", {"brow_weight": 1.6, "eye_height": 3.0}),
          ("side", "goatee", "6a8a6a", {"brow_slant": 0.6, "mouth_width": 4.0}),
          ("spiky", "full", "9a5a6a", {"brow_weight": 1.9, "eye_height": 2.9}),
          ("curly", "moustache", "5a7a9a", {"brow_slant": -0.5, "eye_height": 3.2}),
          ("curly", "goatee", "c8985a", {"freckles": True, "mouth_width": 3.8}),
          ("mop", "moustache", "7a8a5a", {"brow_weight": 1.3, "eye_height": 3.3}),
          ("mop", "full", "9a6a8a", {"brow_slant": 0.4, "eye_height": 2.7}),
          ("topknot", "moustache", "5a8a7a", {"brow_weight": 1.7, "mouth_width": 3.6}),
          ("topknot", "goatee", "a67a5a", {"freckles": True, "brow_slant": -0.7, "eye_height": 3.1})),
    WOMAN: (("bob", None, "e8dcc0", {}),
            ("ponytail", None, "6f8aa6", {"brow_slant": 0.7, "eye_height": 3.2}),
            ("bun", None, "c8604a", {"eye_height": 2.9, "mouth_width": 3.0}),
            ("long", None, "7a9a62", {"eye_height": 3.3}),
            ("pigtails", None, "e0b050", {"freckles": True, "eye_height": 3.8}),
            ("pixie", None, "8a7a9a", {"brow_weight": 1.3, "mouth_width": 3.7}),
            ("bob", None, "b86a7a", {"freckles": True, "brow_slant": -0.6, "mouth_width": 3.6}),
            ("ponytail", None, "d8a04a", {"eye_height": 2.8, "brow_weight": 1.4}),
            ("bun", None, "5a8a8a", {"brow_slant": 1.1, "eye_height": 3.7}),
            ("long", None, "c87a4a", {"freckles": True, "mouth_width": 2.9, "brow_weight": 0.8}),
            ("pigtails", None, "6f8aa6", {"brow_slant": -0.5, "eye_height": 3.0, "mouth_width": 3.8}),
            ("pixie", None, "9aa05a", {"freckles": True, "eye_height": 3.9}),
            ("bob", None, "7a6a9a", {"brow_weight": 1.5, "eye_height": 3.1}),
            ("long", None, "a65a5a", {"brow_slant": 0.9, "mouth_width": 3.5, "eye_height": 3.6}),
            ("ponytail", None, "8aa07a", {"freckles": True, "brow_slant": -0.3, "mouth_width": 3.0}),
            ("bun", None, "d8c090", {"brow_weight": 1.2, "eye_height": 2.7, "mouth_width": 3.7})),
}


def _repeat(values, period):
    """The distance to the nearest multiple of the period."""
    return np.abs((values + period / 2) % period - period / 2)


# Where a background is light, over x and y from -1 to 1.
PATTERNS = {
    "glow": lambda x, y: np.clip(1.25 - np.hypot(x, y), 0, 1),
    "rays": lambda x, y: _repeat(np.arctan2(y, x), np.pi / 6) < np.pi / 24,
    "stripes": lambda x, y: _repeat(x + y, 0.45) < 0.11,
    "dots": lambda x, y: np.hypot(_repeat(x + y, 0.5), _repeat(x - y, 0.5)) > 0.14,
    "waves": lambda x, y: _repeat(y + 0.06 * np.sin(x * 12), 0.36) < 0.1,
    "rings": lambda x, y: _repeat(np.hypot(x, y), 0.36) < 0.1,
    "checks": lambda x, y: (_repeat(x, 0.6) < 0.15) * 0.5 + (_repeat(y, 0.6) < 0.15) * 0.5,
    "peaks": lambda x, y: _repeat(y + _repeat(x, 0.5), 0.5) < 0.14,
}


def bake(out: Path):
    (out / FOLDER).mkdir(parents=True, exist_ok=True)

    def save(image, name):
        image.save(out / FOLDER / f"{name}.png")
        return f"{FOLDER}/{name}"

    def groups(build):
        # The hair and beard that a face wears are named as the models are, so the creator can match them.
        return [{"Textures": [_face(save, build, index, face, mood) for mood in MOODS], "Hair": face[0],
                 "Beard": face[1] or ""} for index, face in enumerate(FACES[build])]

    disc = _draw(lambda x, y: np.hypot(x, y) < 0.985)
    builder = {
        "_maleTextureGroup": groups(MAN),
        "_femaleTextureGroup": groups(WOMAN),
        "_bgTextures": [save(_draw(lambda x, y: 0.78 + 0.22 * light(x, y)).convert("RGB"), f"background_{name}")
                        for name, light in PATTERNS.items()],
        "_portraitMaterial": "characters/materials/portrait",
        "_defaultMask": save(Image.merge("RGBA", [Image.new("L", disc.size, 255)] * 3 + [disc]), "round_mask"),
    }
    (out / FOLDER / "folder.texture").write_text('<Texture mipmaps="true"/>\n')
    (out / "portrait_builder.json").write_text(json.dumps(builder, indent=1))


def _draw(brightness):
    steps = np.linspace(-1, 1, SIZE * 3)
    values = brightness(*np.meshgrid(steps, steps))
    return Image.fromarray((values * 255.0).astype(np.uint8)).resize((SIZE, SIZE), Image.BOX)


def _face(save, build, index, face, mood):
    style, beard, shirt, changes = face
    features = replace(default_features(build), mood=MOODS[mood], **changes)
    outfit = Outfit(DYE_1, DYE_2, trim=lambda tailor: tailor.print(oval(0, 138, 6.5, 7), SKIN.shaded(0.92)))
    shape = Tailor(build, outfit, features=features).mesh.shape() + hair.styles(build)[style].mesh().shape()
    if beard:
        shape += hair.beard_mesh(beard).shape()

    def color_of(paint):
        if paint.role:
            return (ROLE_SHADES[paint.role],) * 3
        return np.multiply(paint.color, rgb(shirt)) if paint.material == "cloth" else paint.color

    def mask_of(paint):
        if paint.role:
            return ROLE_MASKS[paint.role]
        return UNTINTED if paint.dye == Dye.NONE else DYED_MASKS.get(paint.material, UNTINTED)

    snapshot, name = Snapshot(shape, VIEW, SIZE), f"{build.letter}{index:02}_{style}_{mood}"
    return {"Ramped": save(snapshot.colors(color_of), name),
            "Mask": save(snapshot.mask(mask_of, UNTINTED), f"{name}_mask"), "GMaskRatio": MASK_RATIO}
