"""Bakes what shooters throw: an arrow, a sling's stone, a grenade, a catapult's boulder and a turret's bolt, each a
mesh and a template under "Models/Projectile/". An arrow flies towards -z with its shaft running back along +z; its
point lies a hundred units ahead of the model's origin, so that, once the "arrow" child is set back by that much in a
body that it strikes, the point sits in the body and the shaft sticks out of it."""

from pathlib import Path

from modelling.gltf import Document
from modelling.shapes import Paint, blob, mirrored, moved, rgb, tube
from modelling.skeleton import Skeleton

INPUTS = ["content/modelling/*.py"]

FOLDER = "Models/Projectile"
MESHES = "projectiles"


def paint(code):
    return Paint("prop", rgb(code))


#: How far ahead of the model's origin an arrow's point lies.
POINT_AHEAD = 100


def arrow(length, thickness, shaft="b98a52", head="4a4a4e", feathers="f3e6c8"):
    """A point, a shaft and three fletchings, lying along +z from the point."""
    faces = tube([(0, 0, 0, 0.3), (0, 0, length * 0.08, thickness * 2.6), (0, 0, length * 0.14, thickness * 1.1)],
                 paint(head), sides=4)
    faces += tube([(0, 0, length * 0.12, thickness), (0, 0, length, thickness)], paint(shaft), sides=5)
    for angle_x, angle_y in ((0, 1), (0.87, -0.5), (-0.87, -0.5)):
        reach = thickness * 5
        faces += tube([(angle_x * thickness, angle_y * thickness, length * 0.76, 0.9),
                       (angle_x * reach, angle_y * reach, length * 0.96, 0.9)], paint(feathers), sides=3)
    return moved(faces, (0, 0, -POINT_AHEAD))


def stone(radius, code="8d877c"):
    return blob((0, 0, 0), (radius, radius * 0.85, radius * 0.95), paint(code), sides=7, bands=3)


def grenade():
    faces = blob((0, 0, 0), (14, 14, 14), paint("5d6b3f"), sides=8, bands=4)
    faces += tube([(0, 12, 0, 4), (0, 19, 0, 4)], paint("4a4a4e"), sides=6)
    return faces


#: The trail behind a flying arrow or stone: a thin stream of pale puffs that fade at once.
TRAIL = """
  <Node name="{name}" position="0 0 {at:g}">
    <ParticleSystem material="Particle/materials/puff" loop="true" rate="{rate:g}" life="0.25 0.35" speed="0 4"
                    size="{size:g} {size2:g}" size-over-life="0 1, 1 0.2" start-color="#f3ead2" color-over-life="0 0.7, 1 0"/>
  </Node>"""

PROP = """
    <Node extends="world/landmarks/prop"><MeshRenderer mesh="{mesh}"/></Node>"""


def arrow_template(mesh, length):
    return ("<!-- Baked: a flying arrow. -->\n<Node>\n  <Node name=\"arrow\">" + PROP.format(mesh=mesh) +
            "\n  </Node>" + TRAIL.format(name="ArrowTrail", at=length - POINT_AHEAD, rate=60, size=8, size2=12) + "\n</Node>\n")


def ball_template(mesh, size):
    return ("<!-- Baked: a thrown ball. -->\n<Node>\n  <Node name=\"ball\">" + PROP.format(mesh=mesh) + "\n  </Node>" +
            TRAIL.format(name="ArrowTrail", at=0, rate=40, size=size, size2=size * 1.5) + "\n</Node>\n")


def models():
    """Each projectile: its shape and its template."""
    return {
        "arrow_01": (arrow(120, 3.2), lambda mesh: arrow_template(mesh, 110)),
        "turret_bolt_01": (arrow(150, 4, shaft="7e5a34", head="3a3a3e", feathers="c8553d"),
                           lambda mesh: arrow_template(mesh, 150)),
        "stone_01": (stone(9), lambda mesh: ball_template(mesh, 10)),
        "grenade_01": (grenade(), lambda mesh: ball_template(mesh, 12)),
        "catapult_stone_01": (stone(26, "7f776a"), lambda mesh: ball_template(mesh, 30)),
    }


def bake(out: Path):
    for name, (shape, template) in models().items():
        mesh = f"{MESHES}/{name}"
        Document(Skeleton([])).add_still_mesh(name, mirrored(shape)).save(out / f"{mesh}.glb")
        path = out / FOLDER / f"{name}.xml"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(template(mesh))
