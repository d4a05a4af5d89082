"""Bakes the interface atlas from every SVG under sprites/, every icon listed under icons/, the pictures of the
structures that their models give and those of the natural objects that the island paints.

A sprite is named after its file and sized in interface units; `data-border` on its <svg> element ("l b r t", or one
number for all four sides) makes it sliceable. Sprites with the same `data-atlas-group` land on one page, for a widget
that draws them all from one texture. An icon list has lines of `name glyph [RRGGBB]`. The pictures under masks/ get an
atlas of their own: their red, green and blue stand for an item's three colours. Those under charts/ get one
too, so that a sea chart drawn by code takes all its pieces from one texture.

Outside the charts, the other pictures lose most of their clear margin, which the widgets draw as if it were there; a
sprite drawn tiled keeps it, since it spaces the copies, and says so with `data-repeats="true"`.
"""

import json
from pathlib import Path

import numpy as np
from atlas_tools import icons, models, naturals, packing, pictures, svgs
from pictures import block_compression

INPUTS = [
    "content/pictures/*.py",
    "content/ui/sprites/**/*.svg",
    "content/ui/masks/*.svg",
    "content/ui/charts/*.svg",
    "content/ui/icons/*.txt",
    "content/modelling/*.py",
    "content/structures/*.py",
    "content/tables/building/blueprints.json",
    "content/tables/building/artifact_models.json",
    "content/tables/item/prototype_data.json",
    "content/tables/entity_types/natural.json",
    "content/world/painting/*.py",
]
HERE = Path(__file__).resolve().parent
MASK_SHADER = "Tarvish/Tessel/RGBMax"
# The shapes that the plates and speech bubbles over a crowd draw. Those are drawn again in every frame in which their
# speakers move, where a texel read from a block costs the rasteriser several plain ones (a bubble's pixel cost about
# four times a ground pixel of three plain pictures): copies of them, named "whole_" and the shape's name, go on a page
# of plain pixels.
WHOLE_SHAPES = {"round_8", "circle", "pointer_up", "line"}


def describe(page, texture):
    sprites = [
        {"name": name, "x": x, "y": y, "width": picture.width, "height": picture.height, "border": picture.border,
         "padding": picture.padding}
        for picture, x, y in page.placed
        for name in picture.names
    ]
    sprites.sort(key=lambda sprite: sprite["name"])
    return {"pixel_size": 1 / pictures.TEXELS_PER_UNIT, "texture": texture, "sprites": sprites}


def trimmed_pages(contents, width):
    """Pages of the pictures without their clear margins, each picture on the page that it would have whole.

    A widget draws all it can in one call, and which of its pictures share a texture decides where the interface's
    layers part; that stays as it was when only margins go."""
    whole = packing.pack(contents, width)
    return [page for kept in whole for page in packing.pack([pictures.trimmed(p) for p, _, _ in kept.placed], width)]


def write_atlases(out, name, contents, trim=False, compressed=False, page_width=packing.PAGE_WIDTH, **settings):
    """Returns the paths of their descriptions. Compressed pages are written as DXT5 with their mip levels, which the
    driver samples as they are, in a quarter of the memory."""
    (out / "ui" / "atlases").mkdir(parents=True, exist_ok=True)
    paths = []
    pages = trimmed_pages(contents, page_width) if trim else packing.pack(contents, page_width)
    for number, page in enumerate(pages):
        stem = f"ui/atlases/{name}{number or ''}"
        texture = f"{stem}.ktx" if compressed else f"{stem}.png"
        if compressed:
            block_compression.save(out / texture, np.asarray(page.render()), block_compression.DXT5, mip_levels=True)
        else:
            page.render().save(out / texture, compress_level=3)
        (out / f"{stem}.json").write_text(json.dumps(describe(page, texture) | settings))
        paths.append(f"{stem}.json")
    return paths


def bake(out: Path):
    drawn = svgs.load(HERE / "sprites")
    masks = svgs.load(HERE / "masks")
    charts = svgs.load(HERE / "charts")
    # A drawn sprite takes over from an icon of the same name, so that icons can be replaced one by one; a structure's
    # picture drawn from its model takes over from its glyph.
    sprites = {name for picture in drawn + masks + charts for name in picture.names}
    structures = models.load(skip=sprites) + naturals.load(skip=sprites)
    glyphs = icons.load(HERE / "icons", skip=sprites | {name for picture in structures for name in picture.names})

    # The skin's pages go to the driver block-compressed. Reading a block costs the rasteriser more than a plain texel,
    # but the interface is drawn into a layer that is kept between its changes. The masks' three dyes stay whole.
    atlases = write_atlases(out, "skin", drawn + structures + glyphs, trim=True, compressed=True)
    whole = [pictures.Picture([f"whole_{name}" for name in picture.names if name in WHOLE_SHAPES], picture.pixels,
                              picture.border, "", picture.padding, picture.repeats)
             for picture in drawn if WHOLE_SHAPES & set(picture.names)]
    atlases += write_atlases(out, "whole", whole, trim=True, page_width=256)
    # The charts are drawn by code that reads each piece whole.
    atlases += write_atlases(out, "charts", charts)
    atlases += write_atlases(out, "masks", masks, trim=True, shader=MASK_SHADER)
    (out / "sprite_manager.json").write_text(json.dumps({"default_atlases": atlases, "asset_atlases": []}))
