"""Pictures of the structures drawn from their own models, for the icons that the build panel shows of each structure
and the strip of a house's doors, windows and decorations shows of each: the model turned as the island's camera sees
it, flat-shaded in its own colours under a light from the upper left."""

import json
import math
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from .pictures import TEXELS_PER_UNIT, Picture

CONTENT = Path(__file__).resolve().parents[2]
ICON_TEXELS = 48 * TEXELS_PER_UNIT
#: Drawn this many times larger, then scaled down, for smooth edges.
SUPERSAMPLE = 4
#: Of the picture's side, left clear round the model.
MARGIN = 0.08
YAW, PITCH = math.radians(45), math.radians(32)
LIGHT = np.array([-0.5, 1.0, -0.35]) / np.linalg.norm([-0.5, 1.0, -0.35])
#: The share of a face's colour that it keeps in its own shadow.
AMBIENT = 0.58
#: Icons of a structure or an item alone: a structure that shows another screen's icon keeps that one.
OWN_ICONS = ("icon_structure_", "icon_item_")


def _camera():
    """The direction that the camera looks in, and the screen's right and up, in the game's left-handed frame."""
    look = np.array([math.sin(YAW) * math.cos(PITCH), -math.sin(PITCH), math.cos(YAW) * math.cos(PITCH)])
    right = np.array([math.cos(YAW), 0.0, -math.sin(YAW)])
    up = np.cross(look, right)
    return look, right, -up if up[1] < 0 else up


def render(shape):
    """RGBA bytes of the model, or None when nothing of it faces the camera."""
    look, right, up = _camera()
    faces = []
    for face in shape:
        points = np.array(face.points, dtype=float)
        normal = face.flat_normal()
        if not np.all(np.isfinite(normal)) or np.dot(normal, look) >= 0:
            continue
        light = AMBIENT + (1 - AMBIENT) * max(0.0, float(np.dot(normal, LIGHT)))
        colour = tuple(int(round(255 * min(1.0, channel * light))) for channel in face.paint.color)
        faces.append((float(np.mean(points @ look)), np.stack([points @ right, points @ up], axis=1), colour))
    if not faces:
        return None
    corners = np.concatenate([outline for _, outline, _ in faces])
    low, high = corners.min(axis=0), corners.max(axis=0)
    side = ICON_TEXELS * SUPERSAMPLE
    scale = side * (1 - 2 * MARGIN) / max(float(np.max(high - low)), 1e-6)
    centre = (low + high) / 2
    image = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    # The farthest first, so that the nearer cover them.
    for _, outline, colour in sorted(faces, key=lambda face: -face[0]):
        screen = (outline - centre) * scale
        draw.polygon([(side / 2 + x, side / 2 - y) for x, y in screen], fill=colour + (255,))
    return np.asarray(image.resize((ICON_TEXELS, ICON_TEXELS), Image.LANCZOS))


def _table(path):
    return json.loads((CONTENT / "tables" / path).read_text())


def icon_models():
    """The icon's name and the model's asset path below "Models/", for each structure and hung item that has one."""
    models = _table("building/artifact_models.json")
    prototypes = _table("item/prototype_data.json")
    wanted = {}
    for blueprint in _table("building/blueprints.json").values():
        # A house whose model is only its floor and posts is pictured whole, walls and roof on.
        model = models.get(blueprint.get("preview", "")) or models.get(blueprint.get("default_look", ""))
        if blueprint.get("icon", "").startswith(OWN_ICONS) and model:
            wanted.setdefault(blueprint["icon"], f"{model['path']}/{model['file_names'][0]}")
    for model in models.values():
        rows = prototypes.get(model.get("prototype_id", ""))
        if rows and rows[0].get("icon", "").startswith(OWN_ICONS):
            wanted.setdefault(rows[0]["icon"], f"{model['path']}/{model['file_names'][0]}")
    return wanted


def load(skip):
    """A picture for each icon whose structure has a model, but those that a drawn sprite already gives."""
    from structures import bake_structures

    shapes = bake_structures.models()
    # A modular building, a road or a defence has no single model: its picture is put together from its pieces.
    assembled = bake_structures.icon_pictures()
    pictures = []
    for name, path in sorted(({name: None for name in assembled} | icon_models()).items()):
        shape = assembled.get(name) or shapes.get(path)
        pixels = render(shape) if shape and name not in skip else None
        if pixels is not None:
            pictures.append(Picture([name], pixels))
    return pictures
