"""Writes the skinned, animated model as binary glTF."""
import io
import json
import struct

import numpy as np
from PIL import Image

from rig import HIDDEN_SCALE, JOINTS, PARENT, REST

HALF_TURN = np.array([-1, 1, -1])  # She is authored facing +Z; the game wants her to face glTF's -Z.
COMPONENT_TYPES = {"float32": 5126, "uint16": 5123, "uint8": 5121}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


class Model:
    """Joints are the first nodes, so a joint's index is also its node's."""

    def __init__(self):
        self._data = bytearray()
        self._json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                      "samplers": [{"magFilter": 9729, "minFilter": 9987, "wrapS": 33071, "wrapT": 33071}]}
        unbind = np.tile(np.eye(4), (len(JOINTS), 1, 1))
        for i, name in enumerate(JOINTS):
            node = {"name": name, "translation": ((REST[name] - REST.get(PARENT[name], 0)) * HALF_TURN).tolist()}
            if children := [JOINTS.index(child) for child in JOINTS if PARENT[child] == name]:
                node["children"] = children
            if name == "Spoon":
                node["scale"] = [HIDDEN_SCALE] * 3
            self._add("nodes", node)
            unbind[i, 3, :3] = -REST[name] * HALF_TURN
        self._add("skins", {"joints": list(range(len(JOINTS))), "skeleton": 0,
                            "inverseBindMatrices": self._accessor(unbind.reshape(-1, 16))})

    def add_material(self, name, texture, two_sided, lossless=False):
        """A two-sided surface is drawn from behind as well, which costs a software renderer each hidden triangle."""
        file = io.BytesIO()
        image = Image.fromarray(np.round(np.clip(texture, 0, 1) * 255).astype(np.uint8))
        image.save(file, "PNG" if lossless else "JPEG", quality=92, subsampling=0)
        source = self._add("images", {"bufferView": self._view(file.getvalue()),
                                      "mimeType": "image/png" if lossless else "image/jpeg"})
        colour = {"index": self._add("textures", {"source": source, "sampler": 0})}
        return self._add("materials", {"name": name, "doubleSided": two_sided,
                                       "pbrMetallicRoughness": {"baseColorTexture": colour, "metallicFactor": 0}})

    def add_mesh(self, name, mesh, material):
        joints = np.argsort(-mesh.weights, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(mesh.weights, joints, 1)
        primitive = {
            "material": material,
            "indices": self._accessor(mesh.triangles.reshape(-1, 1), "uint16"),
            "attributes": {
                "POSITION": self._accessor(mesh.positions * HALF_TURN, bounds=True),
                "NORMAL": self._accessor(mesh.normals * HALF_TURN),
                "TEXCOORD_0": self._accessor(mesh.uvs),
                "JOINTS_0": self._accessor(joints * (weights > 0), "uint8"),
                "WEIGHTS_0": self._accessor(weights / weights.sum(1, keepdims=True)),
            },
        }
        entry = {"name": name, "primitives": [primitive]}
        if mesh.morphs:
            primitive["targets"] = [{"POSITION": self._accessor(offsets * HALF_TURN, bounds=True)}
                                    for offsets in mesh.morphs.values()]
            entry.update(weights=[0] * len(mesh.morphs), extras={"targetNames": list(mesh.morphs)})
        node = self._add("nodes", {"name": name, "mesh": self._add("meshes", entry), "skin": 0})
        self._json["scenes"][0]["nodes"].append(node)

    def add_shadow(self, name, positions, colours, triangles):
        """A mesh that moves with her root, unskinned, drawn unlit and blended over what is under it."""
        material = self._add("materials", {"name": name, "alphaMode": "BLEND", "doubleSided": True,
                                           "extras": {"unlit": True}, "pbrMetallicRoughness": {"metallicFactor": 0}})
        primitive = {
            "material": material,
            "indices": self._accessor(triangles.reshape(-1, 1), "uint16"),
            "attributes": {"POSITION": self._accessor(positions * HALF_TURN, bounds=True),
                           "COLOR_0": self._accessor(colours)},
        }
        node = self._add("nodes", {"name": name, "mesh": self._add("meshes", {"name": name, "primitives": [primitive]})})
        self._json["scenes"][0]["nodes"].append(node)

    def add_animation(self, name, times, tracks):
        """`tracks` maps (joint, "rotation", "translation" or "scale") to one value for each time."""
        clock = self._accessor(times[:, None], bounds=True)
        samplers, channels = [], []
        for (joint, path), values in tracks.items():
            if path != "scale":
                values = values * np.append(HALF_TURN, 1)[:values.shape[1]]
            channels.append({"sampler": len(samplers), "target": {"node": JOINTS.index(joint), "path": path}})
            samplers.append({"input": clock, "output": self._accessor(values), "interpolation": "LINEAR"})
        self._add("animations", {"name": name, "samplers": samplers, "channels": channels})

    def save(self, path):
        text = json.dumps({**self._json, "buffers": [{"byteLength": len(self._data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._data), b"BIN") + self._data
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _add(self, kind, entry):
        self._json.setdefault(kind, []).append(entry)
        return len(self._json[kind]) - 1

    def _view(self, data):
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)})
        self._data += data + bytes(-len(data) % 4)
        return view

    def _accessor(self, values, component="float32", bounds=False):
        values = values.astype(component)
        entry = {"bufferView": self._view(values.tobytes()), "count": len(values),
                 "componentType": COMPONENT_TYPES[component], "type": ELEMENT_TYPES[values.shape[1]]}
        if bounds:
            entry.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        return self._add("accessors", entry)
