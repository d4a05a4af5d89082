"""Writes skinned meshes and clips as binary glTF."""

import json
import struct
from pathlib import Path

import numpy as np

from .maths import quaternion

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963
INFLUENCES = 4
# Textures only add grime, so they are simply projected from the front and a little from the side.
UNITS_PER_TEXTURE = 96.0


class Document:
    """One file: a skeleton, and the meshes and clips added to it."""

    def __init__(self, skeleton):
        self._skeleton = skeleton
        self._joints = {name: index for index, name in enumerate(skeleton.bones)}
        self._buffer = bytearray()
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        for name, bone in skeleton.bones.items():
            rotation, position = skeleton.local(name)
            index = self._append("nodes", {"name": name, "translation": position.round(4).tolist(),
                                           "rotation": quaternion(rotation).round(7).tolist()})
            if bone.parent:
                self._json["nodes"][self._joints[bone.parent]].setdefault("children", []).append(index)
            else:
                self._json["scenes"][0]["nodes"].append(index)

    def add_mesh(self, name, mesh, materials, shared_corners=False, shadow=None, lower=None, small=None, tiny=None,
                 small_shadow=None):
        """`materials` maps the paints' material names to material files, in the order of the sub-meshes.

        With `shared_corners`, flat faces share their corners with their neighbours and each face's colour rides on one
        corner of its own, its triangles' last: for shaders that take a face's light from that corner (FLAT_CORNERS in
        the figures' shaders), which then shade about a third of the vertices.

        `shadow` is a coarser mesh on the same skeleton (made under `shapes.for_shadow`) that the mesh's shadow draws
        instead of it, and `lower` one (made under `shapes.lower_detail`) that is drawn where the mesh is small on the
        screen, with the same materials. The mesh's extras name them, and no node shows them. `small` (made under
        `shapes.small_detail`) is the lower detail's own, for where it is smaller still, `tiny` (made under
        `shapes.tiny_detail`) the small detail's, for where it stands as at the usual distance or smaller, and `small_shadow` (made
        under `shapes.for_small_shadow`) the shadow's; their extras name them. A tiny detail without a small one
        follows a small one that is the lower one again, which shares the lower one's data in the file."""
        indices = {material: self._append("materials", {"name": material, "extras": {"material": path}})
                   for material, path in materials.items() if any(face.paint.material == material
                                                                  for face in mesh.shape())}
        primitives, extras = self._primitives(mesh, indices, shared_corners), {}
        if lower:
            lower_entry = {"name": f"{name} lower", "primitives": self._coarser_primitives(name, lower, primitives,
                                                                                       indices, shared_corners)}
            if small or tiny:
                small_primitives = (self._coarser_primitives(name, small, primitives, indices, shared_corners)
                                    if small else lower_entry["primitives"])
                small_entry = {"name": f"{name} small", "primitives": small_primitives}
                if tiny:
                    tiny_entry = {"name": f"{name} tiny",
                                  "primitives": self._coarser_primitives(name, tiny, primitives, indices,
                                                                         shared_corners)}
                    small_entry["extras"] = {"lower_detail": self._append("meshes", tiny_entry)}
                lower_entry["extras"] = {"lower_detail": self._append("meshes", small_entry)}
            extras["lower_detail"] = self._append("meshes", lower_entry)
        if shadow:
            extras["shadow"] = self._append("meshes", {"name": f"{name} shadow",
                                                       "primitives": [self._shadow_primitive(shadow, materials)],
                                                       **self._small_shadow(name, small_shadow, materials)})
        entry = {"name": name, "primitives": primitives, **({"extras": extras} if extras else {})}
        node = {"name": name, "mesh": self._append("meshes", entry), "skin": self._skin()}
        self._json["scenes"][0]["nodes"].append(self._append("nodes", node))
        return self

    def _coarser_primitives(self, name, mesh, primitives, material_indices, shared_corners):
        """A coarser detail's primitives, which wear the same materials as the mesh's own."""
        coarser = self._primitives(mesh, material_indices, shared_corners)
        if len(coarser) != len(primitives):
            raise ValueError(f"{name}'s lower detail wears other materials")
        return coarser

    def _small_shadow(self, name, mesh, materials):
        """The extras of a shadow that names its lower detail, or none."""
        if not mesh:
            return {}
        small = self._append("meshes", {"name": f"{name} small shadow",
                                        "primitives": [self._shadow_primitive(mesh, materials)]})
        return {"extras": {"lower_detail": small}}

    def _primitives(self, mesh, material_indices, shared_corners):
        """One for each material of those that its faces wear, in their order."""
        primitives = []
        for material, index in material_indices.items():
            faces = [(face, weigh) for face, weigh in mesh.faces if face.paint.material == material]
            if faces:
                primitive = self._shared_primitive(faces) if shared_corners else self._primitive(faces)
                primitives.append({**primitive, "material": index})
        return primitives

    def add_still_mesh(self, name, shape, laid_highest_first=False):
        """A shape that no bone moves. Its material is left to whoever draws it. A shape `laid_highest_first` (under
        `shapes.seen_from_above`) is drawn blended from its last face to its first, back to front."""
        primitive = self._primitive([(face, lambda point: {}) for face in shape], skinned=False)
        extras = {"extras": {"laid_highest_first": True}} if laid_highest_first else {}
        mesh = self._append("meshes", {"name": name, "primitives": [primitive], **extras})
        self._json["scenes"][0]["nodes"].append(self._append("nodes", {"name": name, "mesh": mesh}))
        return self

    def add_clip(self, clip, moving_bones):
        """Keys every bone's rotation, so that no pose leaks from one clip into the next, and some bones' position."""
        times = np.linspace(0, clip.length, len(clip.poses))
        inputs = {True: self._accessor(times[[0, -1]], bounds=True), False: self._accessor(times, bounds=True)}
        animation = {"name": clip.name, "samplers": [], "channels": [], "extras": {"loop": clip.loops}}

        def add_channel(bone, path, values):
            still = bool(np.allclose(values, values[0], atol=1e-5))
            output = self._accessor(values[:2] if still else values)
            animation["channels"].append({"sampler": len(animation["samplers"]),
                                          "target": {"node": self._joints[bone], "path": path}})
            animation["samplers"].append({"input": inputs[still], "output": output})

        for bone in self._joints:
            rotations, positions = zip(*(self._skeleton.local(bone, pose) for pose in clip.poses))
            add_channel(bone, "rotation", _shortest_way([quaternion(rotation) for rotation in rotations]))
            if bone in moving_bones:
                add_channel(bone, "translation", np.array(positions))
        self._append("animations", animation)
        return self

    def save(self, path: Path):
        self._json["buffers"] = [{"byteLength": len(self._buffer)}]
        text = json.dumps(self._json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._buffer), b"BIN\0") + self._buffer
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, section, entry):
        self._json.setdefault(section, []).append(entry)
        return len(self._json[section]) - 1

    def _accessor(self, values, dtype="float32", target=None, bounds=False, normalized=False):
        array = np.asarray(values).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": array.nbytes}
        if target:
            view["target"] = target
        self._buffer += array.tobytes() + bytes(-array.nbytes % 4)
        accessor = {"bufferView": self._append("bufferViews", view), "componentType": COMPONENT_TYPES[dtype],
                    "count": len(array), "type": ELEMENT_TYPES[array.shape[1]]}
        if bounds:
            accessor.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
        if normalized:
            accessor["normalized"] = True
        return self._append("accessors", accessor)

    def _skin(self):
        matrices = []
        for bone in self._skeleton.bones.values():
            inverse = np.eye(4)
            inverse[:3, :3], inverse[:3, 3] = bone.rotation.T, -bone.rotation.T @ bone.position
            matrices.append(inverse.T)
        return self._append("skins", {"joints": list(self._joints.values()),
                                      "inverseBindMatrices": self._accessor(matrices)})

    def _primitive(self, faces, skinned=True):
        vertices, indices = {}, []
        for face, weigh in faces:
            normals = face.vertex_normals()
            if not normals[0].any():
                continue
            color = (*(round(min(channel, 1) * 255) for channel in face.paint.color), int(face.paint.dye))
            corners = [
                vertices.setdefault((tuple(point.round(3)), tuple(normal.round(4)), color,
                                     *self._influences(weigh(point))), len(vertices))
                for point, normal in zip(face.points, normals)
            ]
            indices += [corners[corner] for triangle in face.triangles() for corner in triangle]
        return self._written(list(vertices), indices, skinned)

    def _shared_primitive(self, faces):
        """Flat faces share corners of the same place and skin; the corner that carries a face's normal and colour is
        the second of each of its triangles here, since the reader turns them over, and the last in drawing. A face
        keeps its own triangulation, so only corners that all its triangles touch can carry it. Shaded faces (with
        normals of their own) keep their corners apart, unmarked, and the shader blends their light as before."""
        vertices, indices = [], []
        by_place, carried, shaded = {}, {}, {}
        for face, weigh in faces:
            normals = face.vertex_normals()
            if not normals[0].any():
                continue
            color = (*(round(min(channel, 1) * 255) for channel in face.paint.color), int(face.paint.dye))
            places = [(tuple(point.round(3)), *self._influences(weigh(point))) for point in face.points]
            if face.normals:
                corners = []
                for place, normal in zip(places, normals):
                    key = (place, tuple(normal.round(4)), color)
                    if key not in shaded:
                        shaded[key] = len(vertices)
                        vertices.append((place[0], key[1], color, place[1], place[2], (0.0, 0.0)))
                    corners.append(shaded[key])
                indices += [corners[corner] for triangle in face.triangles() for corner in triangle]
                continue
            look = (tuple(normals[0].round(4)), color)
            own = self._carrier(places, look, by_place, carried, vertices)
            corners = []
            for corner, place in enumerate(places):
                index = by_place.get(place)
                if corner == own and carried.get(index) != look:
                    index = None
                if index is None:
                    index = len(vertices)
                    vertices.append((place[0], look[0], color, place[1], place[2], (1.0, 0.0)))
                    by_place.setdefault(place, index)
                    if corner == own:
                        carried[index] = look
                corners.append(index)
            for triangle in face.triangles():
                at = triangle.index(own)
                indices += [corners[triangle[(at + step) % 3]] for step in (2, 0, 1)]
        return self._written(vertices, indices, True, flat_marks=True)

    def _shadow_primitive(self, mesh, materials):
        """The shape of the faces that wear one of the materials."""
        return self._shape_primitive([(face, weigh) for face, weigh in mesh.faces if face.paint.material in materials])

    def _shape_primitive(self, faces):
        """Where the faces lie and what moves them, and nothing of their look: corners of the same place and skin are
        one vertex."""
        vertices, indices = {}, []
        for face, weigh in faces:
            if not face.flat_normal().any():
                continue
            corners = [vertices.setdefault((tuple(point.round(3)), *self._influences(weigh(point))), len(vertices))
                       for point in face.points]
            indices += [corners[corner] for triangle in face.triangles() for corner in triangle]
        positions, joints, weights = map(np.array, zip(*vertices))
        attributes = {
            "POSITION": self._accessor(positions, target=VERTEX_BUFFER, bounds=True),
            "JOINTS_0": self._accessor(joints, "uint8", VERTEX_BUFFER),
            "WEIGHTS_0": self._accessor(weights, target=VERTEX_BUFFER),
        }
        return {"attributes": attributes, "indices": self._accessor(indices, "uint16", INDEX_BUFFER)}

    @staticmethod
    def _carrier(places, look, by_place, carried, vertices):
        """The corner to carry a face's look: one whose shared vertex is free or already has that look, else the
        first. A free vertex takes the look."""
        candidates = range(3) if len(places) == 3 else (0, 2) if len(places) == 4 else (0,)
        for corner in candidates:
            index = by_place.get(places[corner])
            if index is None:
                return corner
            if carried.get(index, look) == look:
                if index not in carried:
                    carried[index] = look
                    place, _, _, joints, weights, mark = vertices[index]
                    vertices[index] = (place, look[0], look[1], joints, weights, mark)
                return corner
        return candidates[0]

    def _written(self, vertices, indices, skinned, flat_marks=False):
        positions, normals, colors, joints, weights, *marks = map(np.array, zip(*vertices))
        uvs = np.column_stack((positions[:, 0] + 0.6 * positions[:, 2], positions[:, 1])) / UNITS_PER_TEXTURE
        attributes = {
            "POSITION": self._accessor(positions, target=VERTEX_BUFFER, bounds=True),
            "NORMAL": self._accessor(normals, target=VERTEX_BUFFER),
            "TEXCOORD_0": self._accessor(uvs, target=VERTEX_BUFFER),
            "COLOR_0": self._accessor(colors, "uint8", VERTEX_BUFFER, normalized=True),
        }
        if flat_marks:
            attributes["TEXCOORD_1"] = self._accessor(marks[0], target=VERTEX_BUFFER)
        if skinned:
            attributes["JOINTS_0"] = self._accessor(joints, "uint8", VERTEX_BUFFER)
            attributes["WEIGHTS_0"] = self._accessor(weights, target=VERTEX_BUFFER)
        return {"attributes": attributes, "indices": self._accessor(indices, "uint16", INDEX_BUFFER)}

    def _influences(self, weights):
        used = sorted(((weight, self._joints[bone]) for bone, weight in weights.items() if weight > 0), reverse=True)
        used += [(0.0, 0)] * (INFLUENCES - len(used))
        return tuple(joint for _, joint in used), tuple(weight for weight, _ in used)


def _shortest_way(quaternions):
    for index in range(1, len(quaternions)):
        if np.dot(quaternions[index - 1], quaternions[index]) < 0:
            quaternions[index] = -quaternions[index]
    return np.array(quaternions)
