"""Bakes the sprite collections, the sprite manager's list of them, and each sprite's model for the PC renderer."""

from pathlib import Path
from xml.etree import ElementTree

from world.painting import atlas, catalogue

INPUTS = ["content/world/painting/*.py"]

# Kind -> (material, whether it casts a shadow, whether it may glow), in the order of the sprite manager's groups.
STANDING = "shader: Tarvish/World/Sprite"
KINDS = {
    "Grass": (STANDING + "; keywords: GROUND_COVER", False, False),
    "Puddle": ("shader: Tarvish/World/Puddle; _WaveTex: world/surfaces/waves", False, False),
    "Shrub": (STANDING + "; keywords: COVERING; _ShrubCovering: 1", True, True),
    "Rock": (STANDING, True, True),
    "Pebble": (STANDING, True, True),
    "Tree": (STANDING + "; keywords: COVERING; _ShrubCovering: 0", True, True),
}


def _text(value):
    if isinstance(value, list):
        return "; ".join(" ".join(map(str, point)) if isinstance(point, (list, tuple)) else str(point) for point in value)
    return str(value).lower() if isinstance(value, bool) else str(value)


def _add(parent, tag, **fields):
    return ElementTree.SubElement(parent, tag, {name: _text(value) for name, value in fields.items()})


def _save(root, path):
    ElementTree.indent(root)
    path.parent.mkdir(parents=True, exist_ok=True)
    ElementTree.ElementTree(root).write(path, "utf-8")


def _bake_collection(out, folder, kind, all_species):
    """Gives the collection's asset path and its sprites' names."""
    stem = f"Sprite/{folder}/Data/Collection"
    texture, definitions = atlas.build(all_species, is_quad=kind == "Puddle")
    root = ElementTree.Element("Node")
    listed = _add(_add(root, "SpriteCollection", material=f"{KINDS[kind][0]}; _MainTex: {stem}_sheet"), "definitions")
    for definition in definitions:
        _add(listed, "Item", **definition)
    _save(root, out / f"{stem}.xml")
    texture.save(out / f"{stem}_sheet.png", compress_level=3)

    names = [name for species in all_species for name in species.sprite_names()]
    for name in names if kind != "Grass" else ():
        model = ElementTree.Element("Node", extends=f"Models/Prop/plain_{kind.lower()}")
        _save(model, out / f"Models/Prop/hq_nature/{folder}/hq_{name}.xml")
    return f"{stem}.prefab", names


def bake(out: Path):
    root = ElementTree.Element("Node")
    manager = _add(root, "SpriteManager")
    groups, paths = _add(manager, "k-sprite-group-array"), _add(manager, "name-to-path-list")
    for kind, (_, has_shadow, has_glow) in KINDS.items():
        collections = _add(_add(groups, "Item", HasShadow=has_shadow, HasAdditive=has_glow), "SpriteCollectionInfoList")
        for folder, all_species in catalogue.COLLECTIONS.items():
            if folder.startswith(kind):
                path, names = _bake_collection(out, folder, kind, all_species)
                _add(collections, "Item", SpriteCollectionPath=path)
                for name in names:
                    _add(paths, "Item", Name=name, Path=path)
    _save(root, out / "world/sprites/collections.xml")
