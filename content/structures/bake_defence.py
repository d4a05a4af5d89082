"""Bakes the island's defences: the catapult, whose body turns on its base and whose arm throws, with its magazine of
stones, and the watch tower that looses bolts from its top. Each is a few meshes, a template under
"Models/Prop/facility/defence/" and, for the catapult, its clips."""

import math
from pathlib import Path

import numpy as np

from modelling.gltf import Document
from modelling.shapes import blob, box, mirrored, seen_from_above, tube
from modelling.skeleton import Bone, Clip, Pose, Skeleton
from structures import pieces as p

INPUTS = ["content/modelling/*.py", "content/structures/pieces.py"]

FOLDER = "Prop/facility/defence"
CATAPULT = f"{FOLDER}/turret_catapult_01"
MAGAZINE = f"{FOLDER}/turret_catapult_01_magazine_set"
TOWER = f"{FOLDER}/defence_tower_01"
CLIPS = f"structures/{CATAPULT}_clips"
#: Where the arm's axle sits on the body, and the arm's resting tilt back from upright.
AXLE = (0.0, 96.0, 10.0)
REST_DEGREES, COCKED_DEGREES, THROWN_DEGREES = 62.0, 80.0, -12.0
ROPE, IRON = p.paint("d9c9a0"), p.paint("4a4a4e")


def base():
    """A low wooden platform on four stone feet."""
    shape = box((0, 16, 0), (300, 16, 300), p.DARK_WOOD)
    for x in (-120, 120):
        for z in (-120, 120):
            shape += box((x, 6, z), (44, 12, 44), p.STONE)
    return shape + box((0, 30, 0), (120, 12, 120), p.WOOD)


def body():
    """The frame that turns: two side beams, two uprights holding the axle, and a counterweight box."""
    shape = []
    for x in (-40, 40):
        shape += box((x, 46, 0), (14, 14, 200), p.WOOD)
        shape += box((x, 80, AXLE[2]), (14, 80, 14), p.DARK_WOOD)
    shape += box((0, 46, -70), (94, 10, 14), p.WOOD) + box((0, 46, 80), (94, 10, 14), p.WOOD)
    shape += tube([(-48, AXLE[1], AXLE[2], 5), (48, AXLE[1], AXLE[2], 5)], IRON, sides=6)
    return shape


def arm():
    """The throwing arm, drawn upright from its axle at the origin: a beam, a cup of rope at its top."""
    shape = box((0, 70, 0), (14, 160, 14), p.PALE_WOOD)
    shape += box((0, -14, 0), (40, 28, 40), p.DARK_STONE)
    shape += blob((0, 156, 0), (26, 12, 26), ROPE, sides=8, bands=2)
    return shape


def crate():
    return box((0, 22, 0), (90, 44, 70), p.DARK_WOOD) + box((0, 46, 0), (96, 6, 76), p.WOOD)


def stones(count):
    """Boulders heaped on the crate: the first few lie on it, the rest on top of them."""
    spots = [(-24, 0), (18, -14), (20, 16), (-4, 22), (-20, -20), (0, 0), (-10, 6), (12, 2)]
    shape = []
    for index in range(count):
        x, z = spots[index]
        shape += blob((x, 64 + 22 * (index >= 5), z), (18, 15, 17), p.DARK_STONE.shaded(0.9 + 0.04 * (index % 3)),
                      sides=6, bands=2)
    return shape


def tower():
    """A watch tower of four posts, braced, with a railed platform and a crossbow on a pivot."""
    shape = []
    for x in (-60, 60):
        for z in (-60, 60):
            shape += box((x, 150, z), (16, 300, 16), p.DARK_WOOD)
    for height in (90, 200):
        shape += box((0, height, -60), (136, 10, 10), p.WOOD) + box((0, height, 60), (136, 10, 10), p.WOOD)
        shape += box((-60, height, 0), (10, 10, 136), p.WOOD) + box((60, height, 0), (10, 10, 136), p.WOOD)
    shape += box((0, 306, 0), (170, 12, 170), p.WOOD)
    for x, z, sx, sz in ((0, -82, 170, 6), (0, 82, 170, 6), (-82, 0, 6, 170), (82, 0, 6, 170)):
        shape += box((x, 332, z), (sx, 40, sz), p.PALE_WOOD)
    shape += box((0, 330, 0), (20, 36, 20), IRON)
    shape += box((0, 350, 10), (12, 12, 80), p.WOOD) + box((0, 352, -24), (90, 6, 8), p.DARK_WOOD)
    return shape


def beam():
    """The search light's beam: one unit long along +x, widening away from the lamp, for the light to stretch."""
    return tube([(0, 0, 0, 5), (1, 0, 0, 36)], p.paint("fff0c0"), sides=8)


def _tilt(degrees):
    angle = math.radians(degrees)
    return np.array([[1, 0, 0], [0, math.cos(angle), -math.sin(angle)], [0, math.sin(angle), math.cos(angle)]])


def catapult_clips():
    """The arm's seven clips, by the angle it leans back from upright over each."""
    document = Document(Skeleton([Bone("Arm", None, np.array(AXLE))]))

    def eased(a, b, steps=9):
        return [a + (b - a) * (0.5 - 0.5 * math.cos(math.pi * step / (steps - 1))) for step in range(steps)]

    clips = {
        "Turret_Catapult_Stand_Before": (1.0, True, [REST_DEGREES] * 3),
        "Turret_Catapult_Unmount_Stand": (0.5, False, eased(REST_DEGREES, REST_DEGREES + 6)),
        "Turret_Catapult_Stand_Unmount": (0.5, False, eased(REST_DEGREES + 6, REST_DEGREES)),
        "Turret_Catapult_Stand": (2.0, True, [REST_DEGREES + 6 + 2 * math.sin(math.tau * s / 8) for s in range(9)]),
        "Turret_Catapult_Turn": (0.6, True, [REST_DEGREES + 6 + 4 * math.sin(math.tau * s / 8) for s in range(9)]),
        "Turret_Catapult_Reload": (0.8, False, eased(REST_DEGREES + 6, COCKED_DEGREES)),
        # Quick forward, a jolt at the stop, and back to rest: the stone leaves at about a third of the way.
        "Turret_Catapult_Attack": (1.2, False, [COCKED_DEGREES, 40, THROWN_DEGREES, THROWN_DEGREES + 6, THROWN_DEGREES,
                                                10, 30, 50, REST_DEGREES + 6]),
    }
    for name, (seconds, loop, angles) in clips.items():
        document.add_clip(Clip(name, seconds, loop, [Pose(rotations={"Arm": _tilt(-a)}) for a in angles]),
                          moving_bones=set())
    return document


#: What a wooden defence does of its own, on top of the dust and crash that every structure shows: a hit knocks dust
#: and a splintering crack out of its timbers; once it has crashed, its beams come down on the ground a moment later.
DAMAGED_EFFECT = """<DamagedEffect>
    <damaged-effects>
      <Particles><Item value="Particle/FX_Dust_01.prefab"/></Particles>
      <Audios><Item value="sfx_trap_basket_break"/></Audios>
    </damaged-effects>
    <destroyed-effects>
      <Particles><Item value="Particle/FX_Prop_Tree_Fallground_01.prefab" delay="0.6"/></Particles>
      <Audios><Item value="Prop_tree_fallground_01" delay="0.6"/></Audios>
    </destroyed-effects>
  </DamagedEffect>"""
MESHED = """<Node name="{name}" extends="world/landmarks/prop"{place}><MeshRenderer mesh="{mesh}"/></Node>"""


def mesh_node(name, mesh, position=None):
    place = f' position="{position[0]:g} {position[1]:g} {position[2]:g}"' if position else ""
    return MESHED.format(name=name, mesh=f"structures/{mesh}", place=place)


def catapult_template():
    return f"""<!-- Baked: the catapult. Its body turns on the base; the arm under it throws. -->
<Node extends="world/landmarks/prop">
  <MeshRenderer mesh="structures/{CATAPULT}_base"/>
  <BoxCollider is-trigger="true" center="0 90 0" size="300 180 300"/>
  <AnimationPlayer clips="{CLIPS}" wrap="Hold"/>
  <AnimatingModel/>
  <VehicleCatapult body-transform="Body" attachment-projectile="Body/Arm/Cup" attachment-magazine="Magazine"
                   camera-height="300" yaw-bias="0"/>
  {DAMAGED_EFFECT}
  <Node name="Body" position="0 30 0">
    {mesh_node("Frame", CATAPULT + "_body")}
    <Node name="Arm" position="{AXLE[0]:g} {AXLE[1]:g} {AXLE[2]:g}">
      {mesh_node("Beam", CATAPULT + "_arm")}
      <Node name="Cup" position="0 156 0"/>
    </Node>
    <Node name="Attachment_Mount_01" position="0 0 -110"/>
  </Node>
  <Node name="Magazine" position="100 30 100"/>
</Node>
"""


def magazine_template():
    return f"""<!-- Baked: the catapult's stones, few or many. -->
<Node extends="world/landmarks/prop">
  <MeshRenderer mesh="structures/{MAGAZINE}"/>
  <CatapultMagazine model-many="Many" model-full="Full"/>
  {mesh_node("Many", MAGAZINE + "_many")}
  {mesh_node("Full", MAGAZINE + "_full")}
</Node>
"""


def tower_template():
    return f"""<!-- Baked: a watch tower whose crossbow shoots at the island's foes, and whose lamp lights up the one it fights. -->
<Node extends="world/landmarks/prop">
  <MeshRenderer mesh="structures/{TOWER}"/>
  <BoxCollider is-trigger="true" center="0 180 0" size="180 360 180"/>
  {DAMAGED_EFFECT}
  <Node name="Lamp" position="0 372 0">
    <SearchLight fix-bone-rotation="0 -90 0" search-light-max-distance="1400"/>
    <Node name="Beam" active="false">
      <MeshRenderer mesh="structures/{TOWER}_beam" material="shader: Tarvish/Unlit/Transparent; _Color: #ffffff59"/>
    </Node>
  </Node>
</Node>
"""


def bake(out: Path):
    meshes = {
        f"{CATAPULT}_base": base(), f"{CATAPULT}_body": body(), f"{CATAPULT}_arm": arm(),
        MAGAZINE: crate(), f"{MAGAZINE}_many": stones(3), f"{MAGAZINE}_full": stones(8), TOWER: tower(),
        f"{TOWER}_beam": beam(),
    }
    for path, shape in meshes.items():
        # The arm tilts as it throws, which turns its foot to the camera.
        from_above = path != f"{CATAPULT}_arm"
        shape = seen_from_above(shape) if from_above else shape
        Document(Skeleton([])).add_still_mesh(Path(path).name, mirrored(shape), from_above).save(
            out / f"structures/{path}.glb")
    catapult_clips().save(out / f"{CLIPS}.glb")
    for path, text in ((CATAPULT, catapult_template()), (MAGAZINE, magazine_template()), (TOWER, tower_template())):
        template = out / f"Models/{path}.xml"
        template.parent.mkdir(parents=True, exist_ok=True)
        template.write_text(text)
