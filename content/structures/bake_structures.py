"""Bakes the models of the placed structures: a mesh for each, and beside it the template that the tables' model
names find ("Models/Prop/module/wall/wall_wood" and its variants)."""

import json
import math
from pathlib import Path

import numpy as np

from modelling.gltf import Document
from modelling.shapes import mirrored, moved, seen_from_above
from modelling.skeleton import Bone, Clip, Pose, Skeleton
from structures import pieces as p

INPUTS = ["content/modelling/*.py"]

#: The longest side a building's roof spans.
LONGEST_ROOF = 8

TEMPLATE = """<!-- Baked: a structure's model. -->
<Node extends="world/landmarks/{{base}}">
  <MeshRenderer mesh="{mesh}"/>{collider}{children}
</Node>
"""
#: What the pointer's ray meets to choose a structure; the player walks through it. Walls, fences, gates, sites and the
#: house pieces have theirs from the structure's own parts.
PICKED = """
  <BoxCollider is-trigger="true" center="{cx:g} {cy:g} {cz:g}" size="{sx:g} {sy:g} {sz:g}"/>"""
UNPICKED = ("Prop/module/", "Prop/fence/", "Prop/gate/", "Prop/system/")


#: What stands in the way of whoever walks into it: the player, pets and animals. Floors, fields, rugs, sites, stairs
#: and bridges have none, so that one walks onto them; a door's opening and a gate's open way stay free. A walk to a
#: structure ends where it touches one of these ("Interactable").
SOLID = """
  <Node name="Solid_{index}" tag="Interactable" position="{cx:g} {cy:g} {cz:g}"><BoxCollider size="{sx:g} {sy:g} {sz:g}"/></Node>"""
#: Whole bounds block: furniture, facilities that stand in the open, the tent, the shed and decorations that stand up.
SOLID_BOUNDS = ("Prop/furniture/", "Prop/facility/radio_station", "Prop/facility/communication_station",
                "Prop/facility/cargo_", "Prop/facility/campfire", "Prop/facility/workbench", "Prop/facility/storage_box",
                "Prop/facility/dye_02", "Prop/facility/tech_workbench", "Prop/facility/camp_storage",
                "Prop/facility/well", "Prop/minigame/punching_machine", "Prop/farming/sprinkler",
                "Prop/farming/domestic_cage", "Prop/farming/grow_cage", "Prop/decoration/message_board",
                "Prop/decoration/signpost", "Prop/decoration/mannequin_", "Prop/decoration/torch_stand",
                "Prop/decoration/thurible", "Prop/decoration/clan_thurible", "Prop/decoration/deco_flower_vase",
                "Prop/decoration/camp_pinboard", "Prop/module/pillar/", "Prop/fence/", "Prop/housing/tent",
                "Prop/facility/warehouse")
#: The boxes, (low corner, high corner) in the model's frame, that block in structures whose bounds would close their
#: ways in. The bath hut's deck is walked on and its front and left stand open, between its posts, its screens behind
#: and on the right, its bench, its tub and its bucket; the harbour's pier stands too high to step onto, and its boat
#: is moored beside it; the raft is boarded from the shore, past its steering oar.
FIXED_SOLIDS = {
    "Prop/facility/bathhouse": [
        *(((x - 8, 0, z - 8), (x + 8, h, z + 8)) for x in (-170, 170) for z, h in ((170, 232), (-20, 188))),
        ((-173, 0, 168), (173, 168, 176)), ((168, 0, -21), (176, 168, 167)),
        ((-140, 0, 80), (20, 48, 140)), ((-6, 0, -176), (146, 72, -24)), ((-134, 0, -144), (-86, 46, -96))],
    "Prop/facility/harbour": [((-100, 0, -208), (100, 262, 208)), ((136, 0, -40), (224, 50, 150))],
    "Prop/facility/tutorial_raft": [((-172, 0, -190), (172, 334, 190)), ((115, 0, -290), (162, 55, -180))],
}
#: Thinner than this, a capsule's sweep could slip between two frames' positions.
THINNEST_SOLID = 12


def bounds_of(shape):
    points = np.array([point for face in shape for point in face.points])
    return points.min(axis=0), points.max(axis=0)


def wall_boxes(thickness, opening):
    """What blocks of a wall across a tile's edge: the storey's full height, so that nobody slips under a lintel; a
    door's opening stays free."""
    low, high = -thickness / 2, thickness / 2
    if opening != p.DOOR_OPENING:
        return [(np.array([low, 0, -100]), np.array([high, 200, 100]))]
    half = opening[2]
    return [(np.array([low, 0, z0]), np.array([high, 200, z1])) for z0, z1 in ((-100, -half), (half, 100))]


#: The wall pieces of each side of a house of a fixed shape, as `pieces.cottage_cover` and `pieces.gatehouse_cover`
#: put them: (along, opening). The gatehouse's open ends have none.
HOUSE_SIDES = {
    "cottage": {"front": ((-100, None), (100, p.DOOR_OPENING)), "back": ((-100, p.WINDOW_OPENING), (100, None)),
                "left": ((-100, None), (100, p.WINDOW_OPENING)), "right": ((-100, p.WINDOW_OPENING), (100, None))},
    "gatehouse": {side: ((-100, p.WINDOW_OPENING), (100, p.WINDOW_OPENING)) for side in ("front", "back")},
}


def house_wall_boxes(house, side, thickness):
    degrees, place = p._SIDES[side]
    boxes = []
    for along, opening in HOUSE_SIDES[house][side]:
        for low, high in wall_boxes(thickness, opening):
            corners = np.array([[x, y, z] for x in (low[0], high[0]) for y in (low[1], high[1]) for z in (low[2], high[2])])
            turned = corners @ p._yaw(degrees).T + np.array(place(along), dtype=float)
            boxes.append((turned.min(axis=0), turned.max(axis=0)))
    return boxes


def solid_boxes(path, shape):
    """(low, high) corners of what blocks in a model, in its own frame."""
    if path.startswith("Prop/module/wall/"):
        low, high = bounds_of(shape)
        return wall_boxes(high[0] - low[0], p.DOOR_OPENING if path.endswith("_door") else None)
    house, _, side = path.removeprefix("Prop/housing/").rpartition("_")
    if path.startswith("Prop/housing/") and side in HOUSE_SIDES.get(house, {}):
        return house_wall_boxes(house, side, 24)
    if path.startswith("Prop/gate/gate_") and "_leaf_" not in path:
        # The posts only: the lintel is overhead, and the leaves carry their own.
        post_low, post_high = bounds_of(p.fence_post(path.rsplit("_", 1)[1]))
        return [(post_low + (0, 0, z), post_high + (0, 0, z)) for z in (-88, 88)]
    if path in FIXED_SOLIDS:
        return [(np.array(low, dtype=float), np.array(high, dtype=float)) for low, high in FIXED_SOLIDS[path]]
    if path.startswith("Prop/gate/") or path.startswith(SOLID_BOUNDS):
        return [bounds_of(shape)]
    return []


def solids_of(path, shape):
    text = ""
    for index, (low, high) in enumerate(solid_boxes(path, shape)):
        centre, size = (low + high) / 2, np.maximum(high - low, THINNEST_SOLID)
        text += SOLID.format(index=index, cx=round(centre[0], 1), cy=round(centre[1], 1), cz=round(centre[2], 1),
                             sx=round(size[0], 1), sy=round(size[1], 1), sz=round(size[2], 1))
    return text


#: Structures of the system that players use all the same.
PICKED_SYSTEM = ("Prop/system/warp_accelerator",)


def collider_of(path, shape):
    if path.startswith(UNPICKED) and path not in PICKED_SYSTEM:
        return ""
    low, high = bounds_of(shape)
    centre, size = (low + high) / 2, np.maximum(high - low, 10)
    return PICKED.format(cx=round(centre[0], 1), cy=round(centre[1], 1), cz=round(centre[2], 1),
                         sx=round(size[0], 1), sy=round(size[1], 1), sz=round(size[2], 1))

#: A gate's leaves turn on their hinges; "open_gate" and "close_gate" swing them and hold.
GATE_CLIPS = "structures/Prop/gate/gate_clips"
GATE_LEAVES = """
  <AnimationPlayer clips="{clips}" wrap="Hold"/>""" + "".join(
    f"""
  <Node name="leaf_{side}" extends="world/landmarks/prop" position="0 0 {hinge:g}">
    <MeshRenderer mesh="structures/Prop/gate/gate_{{look}}_leaf_{side}"/>
  </Node>""" for side, hinge in p.GATE_HINGES.items())
#: A plank door turns on its hinge, at the end away from its handle, away from whoever comes near it on either side
#: and wobbles shut behind the last of them. What comes near is told by a box about the doorway that nothing else asks
#: about: a click on the ground before a door walks there, and it hides nothing from the camera.
DOOR_LEAF = """<!-- Baked: a door that swings open for whoever comes through it. -->
<Node layer="Prop">
  <Node name="Leaf" position="0 0 {hinge:g}">
    <Node name="Panel" extends="world/landmarks/prop" position="0 0 {back:g}"><MeshRenderer mesh="{mesh}"/></Node>
  </Node>
  <Node name="Opener" layer="Triggers" position="0 100 0" rotation="0 180 0">
    <BoxCollider is-trigger="true" size="{reach:g} 200 {width:g}"/>
    <DoorOpener door-target="../Leaf"/>
  </Node>
</Node>
"""
#: The doors that swing, with the end of the door that their hinge is at along the wall; how far before and behind
#: the door a player's body opens it.
SWINGING_DOORS = {"Prop/module/addon/door_plank": -43}
DOOR_REACH = 90


def swinging_door(path, mesh):
    hinge = SWINGING_DOORS[path]
    # The opener is turned round: the leaf runs from its hinge along +z, and would otherwise swing towards whoever
    # comes to it.
    return DOOR_LEAF.format(hinge=hinge, back=-hinge, mesh=mesh, reach=2 * DOOR_REACH, width=2 * abs(hinge) + 4)


#: Seconds of a swing, and how far the leaves open.
SWING_SECONDS, SWING_DEGREES, SWING_STEPS = 0.6, 100.0, 13


def models():
    """Every asset path below "Models/", with its shape."""
    made = {}
    for look in ("wood", "stone", "clay"):
        made[f"Prop/module/wall/wall_{look}"] = p.wall(look)
        made[f"Prop/module/wall/wall_{look}_door"] = p.wall(look, p.DOOR_OPENING)
        made[f"Prop/module/wall/wall_{look}_window"] = p.wall(look, p.WINDOW_OPENING)
    for look in ("plank", "stone"):
        made[f"Prop/module/tile/tile_{look}_1f"] = p.tile(look)
    for look in ("wood", "stone"):
        for variant in "abcde":
            made[f"Prop/module/pillar/pillar_{look}_1f_{variant}"] = p.pillar(look, variant)
    for look in ("leaf", "plank"):
        for short in range(1, LONGEST_ROOF + 1):
            made[f"Prop/module/roof/roof_{look}_{short}t_a"] = p.roof(look, short, "a")
            made[f"Prop/module/roof/roof_{look}_{short}t_b"] = p.roof(look, short, "b")
    made["Prop/module/addon/door_plank"] = p.door("plank")
    made["Prop/module/addon/door_curtain"] = p.door("curtain")
    made["Prop/module/addon/window_lattice"] = p.window("lattice")
    made["Prop/module/addon/window_shutter"] = p.window("shutter")
    made["Prop/module/addon/wall_deco_wreath"] = p.wall_deco("wreath")
    made["Prop/module/addon/wall_deco_torch"] = p.wall_deco("torch")
    made["Prop/module/shadow/shadow_01_inner"] = p.inner_shadow()
    made["Prop/module/roof/module_indoor_mask"] = p.indoor_mask()
    for look in ("wood", "stone"):
        made[f"Prop/fence/fence_{look}"] = p.fence_post(look)
        made[f"Prop/fence/fence_{look}_wall_a"] = p.fence_wall(look, "a")
        made[f"Prop/fence/fence_{look}_wall_b"] = p.fence_wall(look, "b")
        made[f"Prop/gate/gate_{look}"] = p.gate(look)
        for side in p.GATE_HINGES:
            made[f"Prop/gate/gate_{look}_leaf_{side}"] = p.gate_leaf(look, side)
    made["Prop/system/site/site_01_1x1"] = p.site_tile()
    made["Prop/system/estate/estate_fence"] = p.estate_fence()
    made["Prop/system/estate/estate_line"] = p.estate_line()
    made["Prop/system/scaffolding/scaffolding_01_1x1"] = p.scaffolding_tile()
    made["Prop/system/scaffolding/scaffolding_01_1x1_module"] = p.scaffolding_tile(storeys=2)
    made["Prop/module/site/site"] = p.module_site_tile()
    made["Prop/farming/field_small"] = p.field(1)
    made["Prop/farming/field_large"] = p.field(2)
    made["Prop/farming/sprinkler"] = p.sprinkler()
    made["Prop/farming/trap_basket"] = p.trap_basket()
    made["Prop/farming/trap_basket_lid"] = p.trap_basket_lid()
    made["Prop/farming/trap_pit"] = p.trap_pit()
    made["Prop/farming/trap_pit_cover"] = p.trap_pit_cover()
    made["Prop/farming/trap_damage"] = p.trap_damage()
    for side in p.JAW_SIDES:
        made[f"Prop/farming/trap_damage_jaw_{side}"] = p.trap_damage_jaw(side)
    made["Prop/farming/trap_string"] = p.trap_string()
    made["Prop/farming/trap_string_sprung"] = p.trap_string_sprung()
    made["Prop/decoration/message_board"] = p.message_board()
    made["Prop/decoration/signpost"] = p.signpost()
    made["Prop/decoration/estate_marker"] = p.estate_marker()
    made["Prop/minigame/punching_machine"] = p.punching_machine()
    made["Prop/facility/radio_station"] = p.radio_station()
    made["Prop/facility/communication_station"] = p.communication_station()
    made["Prop/minigame/dance_floor"] = p.dance_floor()
    made["Prop/system/warp_accelerator"] = p.warp_accelerator()
    made["Prop/facility/cargo_warphole"] = p.cargo_warphole()
    made["Prop/facility/cargo_receiver"] = p.cargo_receiver()
    made["Prop/facility/dock"] = p.dock()
    made["Prop/decoration/mannequin_male"] = p.mannequin_stand()
    made["Prop/decoration/mannequin_female"] = p.mannequin_stand()
    made["Prop/decoration/torch_stand"] = p.torch_stand(False)
    made["Prop/decoration/torch_stand_burning"] = p.torch_stand(True)
    made["Prop/decoration/thurible"] = p.thurible(False)
    made["Prop/decoration/clan_thurible_incense"] = p.thurible(True)
    made["Prop/decoration/deco_tablecloth"] = p.tablecloth()
    made["Prop/decoration/deco_flower_vase"] = p.flower_vase()
    made["Prop/decoration/deco_blanket"] = p.blanket()
    made["Prop/housing/tent"] = p.tent()
    made["Prop/housing/stairs_wood"] = p.stairs()
    made["Prop/boundary/bridge_wood"] = p.bridge()
    made["Prop/facility/campfire"] = p.campfire(False)
    made["Prop/facility/campfire_burning"] = p.campfire(True)
    made["Prop/facility/workbench"] = p.workbench()
    made["Prop/facility/storage_box"] = p.storage_box()
    made["Prop/facility/dye_02"] = p.dye_workbench()
    made["Prop/facility/tech_workbench"] = p.tech_workbench()
    made["Prop/facility/warehouse"] = p.warehouse()
    made["Prop/facility/harbour"] = p.harbour()
    made["Prop/facility/tutorial_raft"] = p.tutorial_raft()
    made["Prop/decoration/camp_pinboard"] = p.camp_pinboard()
    made["Prop/farming/domestic_cage"] = p.domestic_cage()
    made["Prop/farming/grow_cage"] = p.grow_cage()
    made["Prop/facility/camp_storage"] = p.camp_storage()
    made["Prop/facility/well"] = p.well()
    made["Prop/facility/bathhouse"] = p.bathhouse()
    made["Prop/furniture/bed_wood"] = p.bed()
    made["Prop/furniture/table_wood"] = p.table()
    made["Prop/furniture/chair_wood"] = p.chair()
    made["Prop/furniture/music_box"] = p.music_box()
    made["Prop/housing/cottage"] = p.cottage()
    made["Prop/housing/cottage_preview"] = p.cottage_preview()
    for side in ("front", "back", "left", "right"):
        made[f"Prop/housing/cottage_{side}"] = p.cottage_cover(side)
    made["Prop/housing/gatehouse"] = p.gatehouse()
    made["Prop/housing/gatehouse_preview"] = p.gatehouse_preview()
    for side in ("front", "back"):
        made[f"Prop/housing/gatehouse_{side}"] = p.gatehouse_cover(side)
    made["Prop/housing/lantern_hook"] = p.lantern_hook()
    made["Prop/facility/warp_crater"] = p.warp_crater()
    return made


def icon_pictures():
    """The shape that pictures each blueprint with no single model of its own, by its icon: a modular building put
    together from the looks it starts with, a road laid on the ground, a defence of several meshes whole, a door that
    is part of the wall."""
    from structures import bake_defence as defence

    blueprints = json.loads((Path(__file__).resolve().parents[1] / "tables/building/blueprints.json").read_text())
    pictures = {}
    for blueprint in blueprints.values():
        slots = {slot["slot_id"]: slot.get("default_look_tag") for slot in blueprint.get("slots", [])}
        if "tile" in slots and "pillar" in slots and "roof" in slots and blueprint.get("icon"):
            pictures[blueprint["icon"]] = p.modular_picture(slots, walls="wall" in slots)
    for look in p.ROAD_SHADES:
        pictures[f"icon_structure_road_{look}"] = p.road_picture(look)
    catapult = defence.base() + moved(defence.body(), (0, 30, 0))
    catapult += moved(defence.arm(), np.add(defence.AXLE, (0, 30, 0)), defence._tilt(defence.REST_DEGREES))
    pictures["icon_structure_catapult"] = catapult + moved(defence.crate() + defence.stones(5), (100, 30, 100))
    pictures["icon_structure_defence_tower"] = defence.tower()
    # The doors that the wall makes itself: its own door, and the gap left by no wall at all between two posts.
    pictures["icon_item_door_01_none"] = p.wall("wood", p.DOOR_OPENING)
    posts = [face for z in (-100, 100) for face in moved(p.pillar("wood", "a"), (0, 0, z))]
    pictures["icon_item_doorway_01"] = moved(p.tile("plank"), (30, 0, 0), np.eye(3) * (0.3, 1, 1)) + posts
    return pictures


def _turn(degrees):
    angle = math.radians(degrees)
    return np.array([[math.cos(angle), 0, math.sin(angle)], [0, 1, 0], [-math.sin(angle), 0, math.cos(angle)]])


def gate_clips():
    """The leaves open outwards together, the left one way round and the right the other, easing in and out."""
    skeleton = Skeleton([Bone(f"leaf_{side}", None, np.array([0.0, 0.0, hinge])) for side, hinge in p.GATE_HINGES.items()])
    document = Document(skeleton)
    for name, start, end in (("open_gate", 0.0, 1.0), ("close_gate", 1.0, 0.0)):
        poses = []
        for step in range(SWING_STEPS):
            eased = 0.5 - 0.5 * math.cos(math.pi * step / (SWING_STEPS - 1))
            opened = SWING_DEGREES * (start + (end - start) * eased)
            poses.append(Pose(rotations={"leaf_left": _turn(-opened), "leaf_right": _turn(opened)}))
        document.add_clip(Clip(name, SWING_SECONDS, False, poses), moving_bones=set())
    return document


#: The traps that move: for each model, its trap component, the effects of a catch and of a break, the sound of a catch,
#: and its moving parts (bone and mesh names, with where each turns), all of them animated by the clips of the model.
#: A basket trap props its lid up while armed, drops it over a catch and rattles, or drops it still when broken. A pit
#: trap's cover of sticks and leaves lies over its hole while armed, and gives way into it under a catch. A jaw trap
#: lays its jaws open once built, snaps them shut on a catch, and lets them fall shut slowly when broken.
ANIMATED_TRAPS = {
    "Prop/farming/trap_basket": ("TrapBasket", "FX_Dust_Medium_01", "FX_Dust_Large_01", "sfx_trap_basket_shut",
                                 {"lid": ("trap_basket_lid", p.BASKET_HINGE)}),
    "Prop/farming/trap_pit": ("TrapPit", "FX_Dust_Large_01", "FX_Dust_Medium_01", "sfx_trap_pit_fall",
                              {"cover": ("trap_pit_cover", p.PIT_COVER)}),
    "Prop/farming/trap_damage": ("TrapDamage", "FX_Dust_Medium_01", "FX_Dust_Medium_01", "sfx_trap_damage_snap",
                                 {f"jaw_{side}": (f"trap_damage_jaw_{side}", p.JAW_HINGE) for side in p.JAW_SIDES}),
}
ANIMATED_TRAP = """
  <AnimationPlayer clips="structures/{path}_clips" wrap="Hold"/>
  <AnimatingModel/>
  <{kind} particle-on-construct="Particle/FX_Dust_01.prefab" particle-on-trapped="Particle/{caught}.prefab"
          particle-on-break="Particle/{broken}.prefab" sound-on-trapped="{sound}" sound-on-break="sfx_trap_basket_break"/>"""
TRAP_PART = """
  <Node name="{bone}" extends="world/landmarks/prop" position="{x:g} {y:g} {z:g}">
    <MeshRenderer mesh="structures/Prop/farming/{mesh}"/>
  </Node>"""
#: A snare is swapped for its sprung model on its first catch; that one plays the effects of a later break.
STILL_TRAPS = {
    "Prop/farming/trap_string": """
  <TrapString particle-on-construct="Particle/FX_Dust_01.prefab" particle-on-trapped="Particle/FX_Dust_Medium_01.prefab"
              particle-on-break="Particle/FX_Dust_Medium_01.prefab" sound-on-trapped="sfx_trap_string_snap"
              sound-on-break="sfx_trap_basket_break" break-model-prefab="Models/Prop/farming/trap_string_sprung"/>""",
    "Prop/farming/trap_string_sprung": """
  <TrapBroken particle-on-break="Particle/FX_Dust_Medium_01.prefab" sound-on-break="sfx_trap_basket_break"/>""",
}
TRAP_STEPS = 9
PROPPED_DEGREES, RATTLE_DEGREES = 55.0, 4.0
PIT_DEPTH, PIT_SAG_DEGREES = 18.0, 14.0
JAW_OPEN_DEGREES = 88.0


def animated_trap(path):
    kind, caught, broken, sound, parts = ANIMATED_TRAPS[path]
    children = ANIMATED_TRAP.format(path=path, kind=kind, caught=caught, broken=broken, sound=sound)
    for bone, (mesh, (x, y, z)) in parts.items():
        children += TRAP_PART.format(bone=bone, mesh=mesh, x=x, y=y, z=z)
    return children


def _tilt(degrees):
    angle = math.radians(degrees)
    return np.array([[1, 0, 0], [0, math.cos(angle), -math.sin(angle)], [0, math.sin(angle), math.cos(angle)]])


def _roll(degrees):
    angle = math.radians(degrees)
    return np.array([[math.cos(angle), -math.sin(angle), 0], [math.sin(angle), math.cos(angle), 0], [0, 0, 1]])


def _trap_poses():
    """Each clip's poses, by clip name: its length, whether it loops, and the poses at even steps."""
    steps = range(TRAP_STEPS)
    eased = [0.5 - 0.5 * math.cos(math.pi * step / (TRAP_STEPS - 1)) for step in steps]
    rattle = [RATTLE_DEGREES * math.sin(2 * math.pi * step / (TRAP_STEPS - 1)) ** 2 for step in steps]
    # Falling, a pit's cover speeds up as it goes, and sags to one side as the sticks break; jaws snap faster still.
    falls = [(step / (TRAP_STEPS - 1)) ** 2 for step in steps]
    snapped = [1 - (step / (TRAP_STEPS - 1)) ** 3 for step in steps]

    def lid(angles):
        return [Pose(rotations={"lid": _tilt(angle)}) for angle in angles]

    def jaws(openings):
        # How far each jaw lies open, from 1 (flat on the plate) to 0 (standing shut): the left one falls towards -x,
        # the right one towards +x.
        return [Pose(rotations={f"jaw_{side}": _roll(-lean * JAW_OPEN_DEGREES * opening)
                                for side, lean in p.JAW_SIDES.items()}) for opening in openings]

    fallen = [Pose(rotations={"cover": _tilt(PIT_SAG_DEGREES * f)}, offsets={"cover": np.array([0.0, -PIT_DEPTH * f, 0.0])})
              for f in falls]
    return {
        "Prop/farming/trap_basket": {
            "Basket_Open": (0.5, False, lid([PROPPED_DEGREES * e for e in eased])),
            "Basket_Close": (0.25, False, lid([PROPPED_DEGREES * (1 - e) for e in eased])),
            "Basket_Close_Looping": (0.6, True, lid(rattle)),
        },
        "Prop/farming/trap_pit": {
            "Pit_Before": (0.4, False, [Pose(rotations={"cover": _tilt(0)}) for _ in steps]),
            "Pit_After": (0.35, False, fallen),
        },
        "Prop/farming/trap_damage": {
            "Damage_Open": (0.6, False, jaws(eased)),
            "Damage_Action": (0.12, False, jaws(snapped)),
            "Damage_Close": (0.5, False, jaws([1 - e for e in eased])),
        },
    }


def trap_clips(out):
    #: Only the pit's cover moves as well as turns.
    moving = {"cover"}
    for path, clips in _trap_poses().items():
        parts = ANIMATED_TRAPS[path][4]
        document = Document(Skeleton([Bone(bone, None, np.array(hinge)) for bone, (_, hinge) in parts.items()]))
        for name, (seconds, loop, poses) in clips.items():
            document.add_clip(Clip(name, seconds, loop, poses), moving_bones=moving & set(parts))
        document.save(out / f"structures/{path}_clips.glb")


#: Where a board shows what is written and drawn on it: (centre, width, height) of the text and of the picture, just
#: in front of the face that looks towards -z.
BOARD_SURFACES = {
    "Prop/decoration/message_board": (((0, 120, -7.5), 300, 96), ((0, 120, -7.7), 192, 96)),
    "Prop/decoration/signpost": (((0, 130, -14.5), 84, 34), ((0, 130, -14.7), 34, 34)),
}
#: Where an estate marker shows its tribe's emblem, on the banner's pale field; where its effects start; and, above
#: its top, where its gauge and ring hang, clear of the banner.
EMBLEM_SURFACES = {"Prop/decoration/estate_marker": ((0, 176, -20.5), 84, 84)}
EMBLEM_CHILDREN = """
  <Node name="drawing_board" position="{x:g} {y:g} {z:g}" scale="{width:g} {height:g} 1"/>
  <Node name="effect" position="0 276 0"/>
  <Node name="interaction_point" position="0 290 0"/>"""
BOARD_SURFACE = """
  <Node name="{name}" position="{x:g} {y:g} {z:g}" scale="{width:g} {height:g} 1"/>"""


#: Where the player stands, sits or lies to use a structure, facing along the point's forward (+z at yaw 0): name,
#: position and yaw. A name that ends in a number picks the motion of that kind of place.
ATTACHMENTS = {
    "Prop/facility/well": [("Attachment_Player_Wash", (0, 0, -112), 0)],
    "Prop/facility/bathhouse": [("Attachment_Player_Wash", (-30, 0, -100), 90), ("Attachment_Player_Rest", (-60, 0, 110), 180)],
    "Prop/farming/sprinkler": [("Attachment_Player", (0, 0, -90), 0)],
    "Prop/furniture/bed_wood": [("Attachment_Player_Rest", (0, 0, 10), 180)],
    "Prop/furniture/chair_wood": [("Attachment_Player_Rest", (0, 0, -6), 180)],
    "Prop/housing/tent": [("Attachment_Player_Rest_1", (-40, 0, 0), 90), ("Attachment_Player_Rest_2", (40, 0, 0), 270)],
    "Prop/facility/campfire": [("Attachment_Player_Rest_1", (0, 0, -120), 0), ("Attachment_Player_Rest_2", (0, 0, 120), 180),
                               ("Attachment_Player", (-120, 0, 0), 90)],
    "Prop/facility/campfire_burning": [("Attachment_Player_Rest_1", (0, 0, -120), 0),
                                       ("Attachment_Player_Rest_2", (0, 0, 120), 180), ("Attachment_Player", (-120, 0, 0), 90)],
}
ATTACHMENT = """
  <Node name="{name}" position="{x:g} {y:g} {z:g}" rotation="0 {yaw:g} 0"/>"""
#: Whoever rests there is held on its place, as the host or a visitor shows them: one sitter or sleeper a place.
SEATS = """
  <PlayerAttachedProp max-player-count="{count}"/>"""


def attachments(path):
    points = ATTACHMENTS.get(path, [])
    rests = sum(name.startswith("Attachment_Player_Rest") for name, _, _ in points)
    seats = SEATS.format(count=rests) if rests else ""
    return seats + "".join(ATTACHMENT.format(name=name, x=x, y=y, z=z, yaw=yaw) for name, (x, y, z), yaw in points)


def board_surfaces(path):
    text, picture = BOARD_SURFACES[path]
    return "".join(BOARD_SURFACE.format(name=name, x=centre[0], y=centre[1], z=centre[2], width=width, height=height)
                   for name, (centre, width, height) in (("text_board", text), ("drawing_board", picture)))


#: The parts that a player may cover with a pattern: a house's floors, pillars, walls and roofs, tents and furniture.
PATTERNED = ("Prop/module/tile", "Prop/module/pillar", "Prop/module/wall", "Prop/module/roof", "Prop/housing/tent",
             "Prop/furniture/bed", "Prop/furniture/table", "Prop/furniture/chair")


#: The inside of a building, shaded and then lit by the colour its owner chose: the second material takes that colour.
INDOOR_MASK = """<!-- Baked: the shade of a building's inside. -->
<Node layer="Prop">
  <MeshRenderer mesh="{mesh}" material="shader: Tarvish/World/IndoorMask | shader: Tarvish/World/IndoorTint"/>
</Node>
"""


#: The shade of a house of a fixed shape, sized to its inside, and the lamp that it lights after dark: both go on and
#: off with the player inside, so they are models of their own beside the house ("{house}_indoor_mask", ...).
FIXED_INDOOR_MASK = """<!-- Baked: the shade of a house's inside. -->
<Node layer="Prop">
  <Node name="Mask" position="0 {y:g} 0" scale="{sx:g} {sy:g} {sz:g}">
    <MeshRenderer mesh="structures/Prop/module/roof/module_indoor_mask"
                  material="shader: Tarvish/World/IndoorMask | shader: Tarvish/World/IndoorTint"/>
  </Node>
</Node>
"""
FIXED_INDOOR_MASKS = {"Prop/housing/cottage_indoor_mask": (376, 230, 376), "Prop/housing/gatehouse_indoor_mask": (376, 430, 376)}
NIGHT_LIGHT = """<!-- Baked: the lamp by a house's door, lit after dark. -->
<Node layer="Prop">
  <Node name="Lamp" extends="world/landmarks/prop" position="{x:g} 0 {z:g}">
    <MeshRenderer mesh="structures/Prop/housing/lantern_hook"/>
  </Node>
  <Node name="Light" position="{x:g} 160 {lz:g}"><NightLight radius="420" light-scale="4.2"/></Node>
</Node>
"""
NIGHT_LIGHTS = {"Prop/housing/cottage_night_light": (160, -200), "Prop/housing/gatehouse_night_light": (0, -200)}


def fixed_house_templates(out: Path):
    for path, (sx, sy, sz) in FIXED_INDOOR_MASKS.items():
        target = out / f"Models/{path}.xml"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(FIXED_INDOOR_MASK.format(y=sy / 2, sx=sx, sy=sy, sz=sz))
    for path, (x, z) in NIGHT_LIGHTS.items():
        (out / f"Models/{path}.xml").write_text(NIGHT_LIGHT.format(x=x, z=z, lz=z - 40))


def template_of(path, mesh, shape):
    if path == "Prop/module/roof/module_indoor_mask":
        return INDOOR_MASK.format(mesh=mesh)
    if path in SWINGING_DOORS:
        return swinging_door(path, mesh)
    text = plain_template_of(path, mesh, shape)
    return text.replace("{base}", "patterned_prop" if path.startswith(PATTERNED) else "prop")


#: What one walks up a flight of stairs on: a slope over its treads, from the floor at its foot to the storey above at
#: its head, as (z, y) corners of its side, the breadth of its treads across. The walk passes through it and stands
#: on it ("Steppable").
RAMPS = {"Prop/housing/stairs_wood": ([(-200, 0), (175, 200), (200, 200), (200, 0)], 180)}
RAMP = """
  <Node name="Ramp" tag="Steppable"><HullCollider is-trigger="true" points="{points}"/></Node>"""


def ramp(path):
    side, breadth = RAMPS[path]
    points = [f"{x:g} {y:g} {z:g}" for x in (-breadth / 2, breadth / 2) for z, y in side]
    return RAMP.format(points="; ".join(points))


#: Zones of a model that do not count as inside, (middle x, depth along x) across its whole width: the gatehouse's
#: open ends, where one only passes under the beams. A zone meets the player's body, 35 out from their middle, so a zone
#: from the end to 25 inside keeps out whoever's middle stands within 60 of it: under the beam and between its posts,
#: not under the roof between the walls.
NOT_INSIDE_ZONES = {"Prop/housing/gatehouse": [(-187.5, 25), (187.5, 25)]}
NOT_INSIDE_ZONE = """
  <Node name="NotInside_{index}" position="{x:g} 100 0">
    <BoxCollider is-trigger="true" size="{depth:g} 200 400"/>
    <EnterableTrigger type="NotInside"/>
  </Node>"""


def not_inside_zones(path):
    zones = NOT_INSIDE_ZONES.get(path, [])
    return "".join(NOT_INSIDE_ZONE.format(index=index, x=x, depth=depth) for index, (x, depth) in enumerate(zones))


#: A mannequin's figure stands on its foot, facing the camera; the structure's part dresses it.
MANNEQUINS = {"Prop/decoration/mannequin_male": True, "Prop/decoration/mannequin_female": False}
MANNEQUIN_FIGURE = """
  <Node name="Figure" extends="characters/figure_{gender}" model="Models/PC/{folder}/Body/{letter}_body_mannequin"
        position="0 14 0" rotation="0 180 0">
    <CostumableModel is-male="{male}"/>
    <PlaneShadows/>
  </Node>"""


def mannequin_figure(male):
    return MANNEQUIN_FIGURE.format(gender="male" if male else "female", folder="Male" if male else "Female",
                                   letter="m" if male else "f", male="true" if male else "false")


#: Light that moves over a structure's glowing middle without a clip: the motes that twinkle in a cargo warphole's
#: swirl, frame by frame of their sheet, and the streaks that stream up through a warp accelerator's ring. Each lies
#: just before its glow, on the side that the camera sees; behind it the glow hides it.
MOVING_LIGHTS = {
    "Prop/facility/cargo_warphole": """
  <Node name="Motes" position="0 140 -14" scale="104 132 1">
    <MeshRenderer mesh="quad" material="Particle/materials/warp_motes"/>
    <AnimationSpriteSheet uv-x="4" uv-y="2" fps="2"/>
  </Node>""",
    "Prop/system/warp_accelerator": """
  <Node name="Streaks" position="0 140 -16" scale="50 84 1">
    <MeshRenderer mesh="quad" material="Particle/materials/warp_streaks"/>
    <AnimationScrollTexture speed-y="-0.45"/>
  </Node>""",
}


def plain_template_of(path, mesh, shape):
    if path in MANNEQUINS:
        male = MANNEQUINS[path]
        bounds = p.mannequin_bounds(not male)
        return TEMPLATE.format(mesh=mesh, collider=collider_of(path, bounds) + solids_of(path, bounds),
                               children=mannequin_figure(male))
    collider = collider_of(path, shape) + solids_of(path, shape)
    if path in NOT_INSIDE_ZONES:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=not_inside_zones(path))
    if path in ATTACHMENTS:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=attachments(path))
    if path in EMBLEM_SURFACES:
        (x, y, z), width, height = EMBLEM_SURFACES[path]
        return TEMPLATE.format(mesh=mesh, collider=collider,
                               children=EMBLEM_CHILDREN.format(x=x, y=y, z=z, width=width, height=height))
    if path in BOARD_SURFACES:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=board_surfaces(path))
    if path in RAMPS:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=ramp(path))
    if path in ANIMATED_TRAPS:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=animated_trap(path))
    if path in STILL_TRAPS:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=STILL_TRAPS[path])
    if path in MOVING_LIGHTS:
        return TEMPLATE.format(mesh=mesh, collider=collider, children=MOVING_LIGHTS[path])
    if not path.startswith("Prop/gate/gate_") or "_leaf_" in path:
        return TEMPLATE.format(mesh=mesh, collider=collider, children="")
    look = path.rsplit("_", 1)[1]
    leaves = GATE_LEAVES.format(clips=GATE_CLIPS, look=look)
    for side in p.GATE_HINGES:
        # A closed leaf bars the way, and swings out of it with the leaf.
        mesh_line = f'<MeshRenderer mesh="structures/Prop/gate/gate_{look}_leaf_{side}"/>'
        leaves = leaves.replace(mesh_line, mesh_line + solids_of(f"Prop/gate/gate_{look}_leaf_{side}",
                                                                  p.gate_leaf(look, side)).replace("\n  ", "\n    "))
    return TEMPLATE.format(mesh=mesh, collider=collider, children=leaves)


#: The inside of a building is shaded by the inner faces of its box, so its floor is seen from above.
DRAWN_FROM_INSIDE = ("Prop/module/roof/module_indoor_mask",)


def bake(out: Path):
    gate_clips().save(out / f"{GATE_CLIPS}.glb")
    fixed_house_templates(out)
    trap_clips(out)
    for path, shape in models().items():
        from_above = path not in DRAWN_FROM_INSIDE
        shape = seen_from_above(shape) if from_above else shape
        mesh = f"structures/{path}"
        # The pieces are drawn in the game's frame, where x runs the other way than in a glTF file, and loading
        # turns it back: a gable at -x or a door's handle on the outer face stays where the code placed it.
        Document(Skeleton([])).add_still_mesh(Path(path).name, mirrored(shape), from_above).save(out / f"{mesh}.glb")
        template = out / f"Models/{path}.xml"
        template.parent.mkdir(parents=True, exist_ok=True)
        template.write_text(template_of(path, mesh, shape))
