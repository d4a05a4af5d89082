"""Bakes the random box's cut-scene: the two boxes (a single one and the large one of ten) with their tape, flaps and
the light inside, the stage they land on, and the camera rig whose points the scene follows.

Each box and the rig have the clips "begin" (the box drops onto the stage), "looping" (the tape peels off from one end
to the other, as far as the player has dragged) and "end" (the flaps burst open and the light rises). The tape runs
along the lid from the front to the back, which the camera, standing at the front left, sees going to the right and
up.
"""

import math
from pathlib import Path

import numpy as np

from modelling.gltf import Document
from modelling.maths import about_x, about_y, about_z, ease_through, vec
from modelling.shapes import Face, Mesh, Paint, blob, box, loft, rgb, ring, tube
from modelling.skeleton import Bone, Clip, Pose, Skeleton, rigid

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Cutscene"
MATERIALS = {"box": f"{FOLDER}/materials/box", "glow": f"{FOLDER}/materials/glow"}
TAPE_SEGMENTS = 8
FPS = 30


class Style:
    def __init__(self, size, body, trim, tape, emblem):
        self.size = size
        self.body, self.trim, self.tape, self.emblem = (Paint("box", rgb(code)) for code in (body, trim, tape, emblem))


SINGLE = Style((120, 84, 120), "2f6f73", "24545a", "e8a33c", "f3e6c8")
LARGE = Style((150, 100, 150), "7b3a4e", "b98a3a", "e8a33c", "f2cf7a")
GLOW = Paint("glow", rgb("7a4a1c"))
GLOW_CORE = Paint("glow", rgb("c8904a"))
# Small enough to stay inside the closed box.
HIDDEN = 0.02


def skeleton(style):
    width, height, depth = style.size
    bones = [Bone("Root", None, vec(0, 0, 0)), Bone("Body", "Root", vec(0, 0, 0)),
             Bone("FlapRight", "Body", vec(width / 2, height, 0)), Bone("FlapLeft", "Body", vec(-width / 2, height, 0)),
             Bone("FlapFront", "Body", vec(0, height, depth / 2)), Bone("FlapBack", "Body", vec(0, height, -depth / 2)),
             Bone("Light", "Body", vec(0, height * 0.3, 0))]
    step = depth / TAPE_SEGMENTS
    for index in range(TAPE_SEGMENTS):
        # Each piece hinges on its end nearer the front, where the peeling starts.
        bones.append(Bone(f"Tape{index}", "Body", vec(0, height + 3, depth / 2 - index * step)))
    bones += [Bone("TapeBeginning", "Body", vec(0, height + 4, depth / 2)),
              Bone("TapeEnd", "Body", vec(0, height + 4, -depth / 2))]
    return Skeleton(bones)


def mesh(style):
    """The box, its two big flaps meeting along the middle from front to back under the tape, and the small flaps
    under them at the front and the back."""
    width, height, depth = style.size
    body = box((0, height / 2, 0), (width, height, depth), style.body)
    # Darker bands round the bottom and the rim, and a pale star on every side.
    body += box((0, 5, 0), (width + 2, 10, depth + 2), style.trim)
    body += box((0, height - 4, 0), (width + 2, 8, depth + 2), style.trim)
    for turn in (0, 90, -90, 180):
        body += [_moved(face, about_y(turn), vec(0, height * 0.5, 0), depth / 2 + 1.2)
                 for face in _star(height * 0.22, style.emblem)]
    result = Mesh().add(body, rigid("Body"))
    flap = 3
    result.add(box((width / 4, height + flap / 2, 0), (width / 2 - 1, flap, depth), style.body), rigid("FlapRight"))
    result.add(box((-width / 4, height + flap / 2, 0), (width / 2 - 1, flap, depth), style.body), rigid("FlapLeft"))
    result.add(box((0, height - 1, depth / 2 - depth / 8), (width - 8, 2, depth / 4), style.trim), rigid("FlapFront"))
    result.add(box((0, height - 1, -depth / 2 + depth / 8), (width - 8, 2, depth / 4), style.trim), rigid("FlapBack"))
    step = depth / TAPE_SEGMENTS
    for index in range(TAPE_SEGMENTS):
        z = depth / 2 - (index + 0.5) * step
        result.add(box((0, height + flap + 0.8, z), (width * 0.22, 1.6, step + 0.5), style.tape), rigid(f"Tape{index}"))
    # The tape runs a little way down the front and the back.
    result.add(box((0, height - 10, depth / 2 + 1), (width * 0.22, 22, 1.6), style.tape), rigid("Tape0"))
    result.add(box((0, height - 10, -depth / 2 - 1), (width * 0.22, 22, 1.6), style.tape),
               rigid(f"Tape{TAPE_SEGMENTS - 1}"))
    return result


def light(style):
    """The light inside: a glowing core and rays that rise when the flaps fly open."""
    width, height, _ = style.size
    faces = blob((0, 0, 0), (width * 0.22, width * 0.22, width * 0.22), GLOW_CORE, sides=8, bands=4)
    for index in range(6):
        angle = index * 60 + 15
        tilt = 12 + 7 * (index % 3)
        ray = tube([(0, 0, 0, width * 0.04), (0, height * 2.4, 0, width * 0.12)], GLOW, sides=4, flatten=0.3)
        faces += [_turned(face, about_y(angle) @ about_z(tilt)) for face in ray]
    return Mesh().add([_turned(face, np.eye(3), vec(0, height * 0.3, 0)) for face in faces], rigid("Light"))


def _star(radius, paint):
    points = [vec(math.sin(math.radians(36 * index)) * radius * (1 if index % 2 == 0 else 0.45),
                  math.cos(math.radians(36 * index)) * radius * (1 if index % 2 == 0 else 0.45), 0)
              for index in range(10)]
    centre = vec(0, 0, 0)
    return [Face((centre, points[(index + 1) % 10], points[index]), paint) for index in range(10)]


def _moved(face, rotation, offset, forward):
    points = tuple(rotation @ (point + vec(0, 0, forward)) + offset for point in face.points)
    return Face(points, face.paint)


def _turned(face, rotation, offset=(0, 0, 0)):
    return Face(tuple(rotation @ point + offset for point in face.points), face.paint)


def _scaled(pose, **scales):
    """Only the clips key these: the bones so named grow or shrink evenly."""
    pose.scales = scales
    return pose


def _curve(keys, time):
    times, values = zip(*keys)
    return ease_through(times, values, time)


def _sampled(name, length, pose_at):
    count = max(2, int(length * FPS) + 1)
    return Clip(name, length, False, [pose_at(length * step / (count - 1)) for step in range(count)])


def add_scales(document, clip, bones):
    """Keys the scales of some bones in the clip that was added last."""
    animation = document._json["animations"][-1]
    times = document._accessor(np.linspace(0, clip.length, len(clip.poses)), bounds=True)
    for bone in bones:
        values = np.array([[pose.scales.get(bone, 1.0)] * 3 for pose in clip.poses])
        animation["channels"].append({"sampler": len(animation["samplers"]),
                                      "target": {"node": document._joints[bone], "path": "scale"}})
        animation["samplers"].append({"input": times, "output": document._accessor(values)})


def box_clips(style):
    width, height, depth = style.size
    lift = height * 0.12

    def begin(time):
        drop = _curve([(0, 520), (0.45, 0), (0.6, 26), (0.75, 0), (0.86, 8), (0.95, 0), (1.4, 0)], time)
        spin = _curve([(0, -70), (0.45, 0), (1.4, 0)], time)
        tip = _curve([(0, 12), (0.45, -4), (0.6, 3), (0.75, 0), (1.4, 0)], time)
        return _scaled(Pose(rotations={"Body": about_y(spin) @ about_x(tip)}, offsets={"Body": vec(0, drop, 0)}),
                       Light=HIDDEN)

    def looping(time):
        # Normalized by the drag: the pieces tear off in turn, each lifting from its front end and then gone.
        pose = _scaled(Pose(rotations={}, offsets={}), Light=HIDDEN)
        for index in range(TAPE_SEGMENTS):
            share = min(1.0, max(0.0, time * TAPE_SEGMENTS - index))
            pose.rotations[f"Tape{index}"] = about_x(110 * share)
            pose.offsets[f"Tape{index}"] = vec(0, 10 * share, 0)
            pose.scales[f"Tape{index}"] = _curve([(0, 1), (0.5, 1), (1, HIDDEN)], share)
        bulge = _curve([(0, 0), (0.7, 4), (1, 10)], time)
        pose.rotations["FlapRight"] = about_z(-bulge)
        pose.rotations["FlapLeft"] = about_z(bulge)
        tremble = 1.2 * math.sin(time * 60) * time
        pose.rotations["Body"] = about_z(tremble)
        return pose

    def end(time):
        light = _curve([(0, HIDDEN), (0.15, HIDDEN), (0.6, 1), (1.6, 1.05)], time)
        pose = _scaled(Pose(rotations={}, offsets={}), Light=light,
                       **{f"Tape{index}": HIDDEN for index in range(TAPE_SEGMENTS)})
        open_front = _curve([(0, 10), (0.12, -6), (0.3, 135), (0.45, 118), (0.6, 125), (1.6, 125)], time)
        open_side = _curve([(0, 0), (0.18, 0), (0.4, 112), (0.55, 100), (1.6, 104)], time)
        pose.rotations["FlapRight"] = about_z(-open_front)
        pose.rotations["FlapLeft"] = about_z(open_front)
        pose.rotations["FlapFront"] = about_x(open_side)
        pose.rotations["FlapBack"] = about_x(-open_side)
        hop = _curve([(0, 0), (0.1, -lift * 0.5), (0.25, lift * 1.6), (0.45, 0), (0.55, lift * 0.3), (0.65, 0),
                      (1.6, 0)], time)
        pose.offsets["Body"] = vec(0, hop, 0)
        pose.offsets["Light"] = vec(0, _curve([(0, 0), (0.6, height * 0.4), (1.6, height * 0.5)], time), 0)
        pose.rotations["Light"] = about_y(time * 50)
        return pose

    return [_sampled("begin", 1.4, begin), Clip("looping", 1.0, False, [looping(step / 60) for step in range(61)]),
            _sampled("end", 1.6, end)]


def camera_rig():
    """Points only: where the camera stands and looks, and where the box stands."""
    bones = [Bone("Rig", None, vec(0, 0, 0)), Bone("CameraOrigin", "Rig", vec(260, 250, 360)),
             Bone("CameraTarget", "Rig", vec(0, 60, 0)), Bone("BoxLocation", "Rig", vec(0, 0, 0))]
    rig = Skeleton(bones)

    def begin(time):
        back = _curve([(0, 1.0), (1.4, 0.0)], time)
        return Pose(offsets={"CameraOrigin": vec(160 * back, 220 * back, 220 * back),
                             "CameraTarget": vec(0, -30 * back, 0)})

    def looping(time):
        closer = _curve([(0, 0), (4, 1)], time)
        return Pose(offsets={"CameraOrigin": vec(-40 * closer, -50 * closer, -60 * closer),
                             "CameraTarget": vec(0, 0, 0)})

    def end(time):
        up = _curve([(0, 0), (0.3, 0.2), (1.6, 1)], time)
        return Pose(offsets={"CameraOrigin": vec(-40 + 30 * up, -50 + 120 * up, -60 + 120 * up),
                             "CameraTarget": vec(0, 110 * up, 0)})

    clips = [_sampled("begin", 1.4, begin), _sampled("looping", 4.0, looping), _sampled("end", 1.6, end)]
    return rig, clips


def stage():
    """A low round dais on a dark floor, before a curved backdrop of warm dusk, so that the box never stands in a
    void."""
    floor, rim, top, inlay = (Paint("box", rgb(code)) for code in ("3b2a20", "5a4030", "8a6a4a", "b98a52"))
    back, band = Paint("box", rgb("4a3024")), Paint("box", rgb("6b4430"))
    faces = loft([ring(vec(0, y, 0), 900, 900, 24) for y in (-60, -24)], floor, cap_end=True)
    faces += loft([ring(vec(0, y, 0), 210, 210, 16) for y in (-24, -4)], rim)
    faces += loft([ring(vec(0, -4, 0), 210, 210, 16), ring(vec(0, 0, 0), 196, 196, 16)], top, cap_end=True)
    faces += loft([ring(vec(0, 0.6, 0), radius, radius, 16) for radius in (150, 140)], inlay)
    for index in range(12):
        a0, a1 = (math.radians(-120 + (index + step) * 20) for step in (0, 1))
        for low, high, paint in ((-60, 260, back), (260, 300, band), (300, 900, back)):
            p = [vec(math.sin(a) * 880, y, -math.cos(a) * 880) for a, y in ((a0, low), (a1, low), (a1, high), (a0, high))]
            faces.append(Face((p[1], p[0], p[3], p[2]), paint))
    return faces


def bake(out: Path):
    for name, style in (("random_box_x1", SINGLE), ("random_box_x10", LARGE)):
        document = Document(skeleton(style))
        document.add_mesh("Box", mesh(style), {"box": MATERIALS["box"]})
        document.add_mesh("Rays", light(style), {"glow": MATERIALS["glow"]})
        moving = {"Body", "Light", *(f"Tape{index}" for index in range(TAPE_SEGMENTS))}
        for clip in box_clips(style):
            document.add_clip(clip, moving_bones=moving)
            add_scales(document, clip, ["Light", *(f"Tape{index}" for index in range(TAPE_SEGMENTS))])
        document.save(out / FOLDER / f"{name}.glb")
    rig, clips = camera_rig()
    document = Document(rig)
    for clip in clips:
        document.add_clip(clip, moving_bones={"CameraOrigin", "CameraTarget", "BoxLocation"})
    document.save(out / FOLDER / "random_box_camera.glb")
    Document(Skeleton([])).add_still_mesh("stage", stage()).save(out / FOLDER / "random_box_stage.glb")
