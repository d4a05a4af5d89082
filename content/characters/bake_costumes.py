"""Bakes every part that a human wears or holds, and the costume table that lists the parts."""

import json
from pathlib import Path

from human import gear, hair, outfits
from human.build import BUILDS, HEAD, MAN
from human.face import EYES_UNCHOSEN, head, unchosen_lips
from human.tailor import Tailor
from modelling.gltf import Document
from modelling.shapes import ROUND_SMALL_SHADOW_DETAIL, SMALL_SHADOW_DETAIL, Dye, coarser, rgb
from modelling.snapshot import Snapshot, View

INPUTS = ["content/modelling/*.py"]

THUMBNAIL_SIZE = 128
THUMBNAIL_SKIN = rgb("f0c6a0")
THUMBNAIL_DYES = {"skin": THUMBNAIL_SKIN, "hair": rgb("8a5a34"), "eye": EYES_UNCHOSEN, "lip": unchosen_lips(THUMBNAIL_SKIN)}
#: What the picture of a thumbnail's hair alone adds to the thumbnail's name.
HAIR_LAYER = "_hair"
HAIR_VIEW = View(centre=(0, 161, -3), span=66, yaw=38, pitch=6)
BEARD_VIEW = View(centre=(0, 158, 0), span=54, yaw=22)
# A hat's file name ends in the number of the hair that goes with it.
BAREHEADED, UNDER_HAT = "01", "02"
SWING = 'TipMass="900" YawStiffness="110" YawDamping="9" PitchStiffness="110" PitchDamping="9" AngleLimit="50"'


def bake(out: Path):
    table = {}
    for build in BUILDS:
        gender = "Male" if build.male else "Female"
        table[f"{gender}Bodies"] = list(_bake_bodies(out, build))
        table[f"{gender}Hairs"] = list(_bake_hair(out, build, f"Texture/{gender}HairPreview"))
        table[f"{gender}Heads"] = list(_bake_hats(out, build))
    table["MaleBeards"] = list(_bake_beards(out, "Texture/BeardPreview"))
    (out / "player_costume_table.json").write_text(json.dumps(table, indent=1))
    for name, tool in gear.TOOLS.items():
        document = Document(tool.skeleton()).add_mesh("Tool", tool.mesh(), {"cloth": "characters/materials/cloth"},
                                                    shared_corners=True, **coarser(tool.mesh))
        document.save(out / "Models/Equipment/Melee" / f"{name}.glb")


def _save_part(path, build, make, skeleton=None, materials=None, shadow_share=SMALL_SHADOW_DETAIL):
    """`make` makes the part's mesh; made again with less detail, its coarser meshes, their small shadow with
    `shadow_share` of the sides."""
    materials = materials or {name: f"characters/materials/{name}" for name in ("cloth", "hair")}
    materials.setdefault("skin", f"characters/materials/{build.letter}_skin")
    # A body doubles as the model that the other parts are put on, where its mesh must have this name.
    coarsened = coarser(make, shadow_share=shadow_share)
    Document(skeleton or build.skeleton).add_mesh("Body", make(), materials, shared_corners=True,
                                                  **coarsened).save(path.with_suffix(".glb"))


def _entry(path, preview=None):
    folder, _, name = path.rpartition("/")
    entry = {"BaseName": name.lower(), "AssetBundlePathBase": path, "FileDirectory": folder}
    if not preview:
        return entry
    return {**entry, "PreviewTexture": preview, "PreviewHairTexture": f"{preview}{HAIR_LAYER}"}


def _dyed_hair(paint):
    """The faces that the hair's colour tints: the hair and the brows."""
    return paint.dye != Dye.NONE and (paint.material == "hair" or paint.role == "brow")


def _save_thumbnail(out, name, shape, view):
    """The picture, and over it its dyed hair alone in white, which the creator tints with the colour chosen."""
    def color_of(paint):
        dyed_as = "hair" if _dyed_hair(paint) else paint.role if paint.role in THUMBNAIL_DYES else paint.material
        dye = (1, 1, 1) if paint.dye == Dye.NONE else THUMBNAIL_DYES[dyed_as]
        return [own * tint for own, tint in zip(paint.color, dye)]

    path = out / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    snapshot = Snapshot(shape, view, THUMBNAIL_SIZE)
    snapshot.colors(color_of).save(path)
    snapshot.colors(lambda paint: paint.color, shown=_dyed_hair).save(out / f"{name}{HAIR_LAYER}.png")
    return name


def _bake_bodies(out, build):
    letter = build.letter
    outfits_by_file = {f"Body/{letter}_body_nothing.FBX": (outfits.castaway_outfit(), False),
                       f"Inner/{letter}_inner_basic.FBX": (outfits.underwear(build), False)}
    for job, outfit in outfits.job_outfits(build).items():
        outfits_by_file[f"Body/{letter}_body_{job}.fbx"] = (outfit, False)
        outfits_by_file[f"Body/{letter}_body_{job}_torn.fbx"] = (outfit, True)
    for file, (outfit, torn) in outfits_by_file.items():
        _save_part(out / build.folder / file, build, lambda: Tailor(build, outfit, torn).mesh)
        yield _entry(f"{build.folder}/{file}")
    # A mannequin's bare figure: the underwear's shape, all of it in the mannequin's canvas, which shows no face.
    canvas = f"characters/materials/{letter}_skin_mannequin"
    _save_part(out / build.folder / f"Body/{letter}_body_mannequin.FBX", build,
               lambda: Tailor(build, outfits.underwear(build)).mesh,
               materials={name: canvas for name in ("cloth", "hair", "skin")})


def _bake_hair(out, build, previews):
    for name, style in hair.styles(build).items():
        base = f"{build.folder}/Hair/{build.letter}_hair_{name}"
        skeleton = build.skeleton.extended(tail.rest_bone() for tail in style.tails)
        for number in (BAREHEADED, UNDER_HAT):
            part = f"{base}_{number}"
            model = f"{part}_model" if style.tails else part
            _save_part(out / model, build, lambda: style.mesh(under_hat=number == UNDER_HAT), skeleton)
            if style.tails:
                (out / f"{part}.xml").write_text(_swinging_hair_template(model, style, skeleton))
        yield _entry(base, _save_thumbnail(out, f"{previews}/{name}", head(build) + style.mesh().shape(), HAIR_VIEW))


def _swinging_hair_template(model, style, skeleton):
    path, bone = "", HEAD
    while bone:
        path, bone = f"{bone}/{path}", skeleton.bones[bone].parent
    bones = "".join(f'      <Item Bone="{path}{tail.bone}" Length="{tail.length}" {SWING}/>\n' for tail in style.tails)
    return (f'<Node name="Hair" model="{model}">\n  <JiggleBonesController>\n    <_jiggleBonesData>\n{bones}'
            '    </_jiggleBonesData>\n  </JiggleBonesController>\n</Node>\n')


def _bake_hats(out, build):
    for name in gear.HATS:
        path = f"{build.folder}/Head/{build.letter}_head_{name}_{UNDER_HAT}.prefab"
        _save_part(out / path, build, lambda: gear.hat_mesh(name), shadow_share=ROUND_SMALL_SHADOW_DETAIL)
        yield _entry(path)


def _bake_beards(out, previews):
    shaven = head(MAN) + hair.MALE_STYLES["crop"].mesh().shape()
    yield _entry("none", _save_thumbnail(out, f"{previews}/none", shaven, BEARD_VIEW))
    for name in hair.BEARDS:
        path, mesh = f"{MAN.folder}/Beard/m_beard_{name}.fbx", hair.beard_mesh(name)
        _save_part(out / path, MAN, lambda: hair.beard_mesh(name))
        yield _entry(path, _save_thumbnail(out, f"{previews}/{name}", shaven + mesh.shape(), BEARD_VIEW))
