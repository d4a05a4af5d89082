"""Bakes the interface atlas from every SVG under sprites/ and every icon listed under icons/.

A sprite is named after its file and sized in interface units; `data-border` on its <svg> element ("l b r t", or one
number for all four sides) makes it sliceable. An icon list has lines of `name glyph [RRGGBB]`.
"""

import json
from pathlib import Path

from atlas_tools import icons, packing, pictures, svgs

INPUTS = ["content/ui/sprites/**/*.svg", "content/ui/icons/*.txt"]
HERE = Path(__file__).resolve().parent


def describe(page, texture):
    sprites = [
        {"name": name, "x": x, "y": y, "width": picture.width, "height": picture.height, "border": picture.border}
        for picture, x, y in page.placed
        for name in picture.names
    ]
    sprites.sort(key=lambda sprite: sprite["name"])
    return {"pixel_size": 1 / pictures.TEXELS_PER_UNIT, "texture": texture, "sprites": sprites}


def bake(out: Path):
    drawn = svgs.load(HERE / "sprites")
    # A drawn sprite takes over from an icon of the same name, so that icons can be replaced one by one.
    glyphs = icons.load(HERE / "icons", skip={name for picture in drawn for name in picture.names})

    folder = out / "ui" / "atlases"
    folder.mkdir(parents=True, exist_ok=True)
    atlases = []
    for number, page in enumerate(packing.pack(drawn + glyphs)):
        stem = f"skin{number or ''}"
        page.render().save(folder / f"{stem}.png", compress_level=3)
        (folder / f"{stem}.json").write_text(json.dumps(describe(page, f"ui/atlases/{stem}.png")))
        atlases.append(f"ui/atlases/{stem}.json")
    (out / "sprite_manager.json").write_text(json.dumps({"default_atlases": atlases, "asset_atlases": []}))
