"""Binary glTF: writes models, and reads back what it wrote."""

import json
import struct
import warnings
from pathlib import Path

import numpy as np
from scipy.spatial.transform import Rotation

from .clip import Track
from .mesh import Material, Mesh, join
from .model import Model, Node
from .space import quaternion

_COMPONENTS = {5121: np.uint8, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}
_TYPES = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
_UNLIT = "KHR_materials_unlit"


def _numbers(values):
    return [round(float(value), 6) + 0 for value in values]


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.data = bytearray()
        self.indices = {}
        self._known = {}

    def append(self, table, entry, share=True):
        """The index of an entry in one of the document's tables; equal entries are stored once."""
        rows, key = self.document.setdefault(table, []), (table, json.dumps(entry))
        if not share or key not in self._known:
            self._known[key] = len(rows)
            rows.append(entry)
        return self._known[key]

    def accessor(self, values, dtype, bounds=False, vertex=False, **extra):
        values = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        raw = values.tobytes()
        if raw not in self._known:
            self._known[raw] = len(self.data)
            self.data += raw + bytes(-len(raw) % 4)
        entry = {"bufferView": 0, "byteOffset": self._known[raw], "count": len(values),
                 "componentType": next(code for code, known in _COMPONENTS.items() if known == dtype),
                 "type": next(name for name, width in _TYPES.items() if width == values.shape[1]), **extra}
        if vertex:
            view = {"buffer": 0, "byteOffset": entry.pop("byteOffset"), "byteLength": len(raw)}
            entry["bufferView"] = self.append("bufferViews", view)
        if bounds:
            entry.update(min=_numbers(values.min(0)), max=_numbers(values.max(0)))
        return self.append("accessors", entry)

    def material(self, material):
        entry = {"name": material.name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        if material.blend:
            entry["alphaMode"] = "BLEND"
        if material.double_sided:
            entry["doubleSided"] = True
        if material.unlit:
            entry["extensions"] = {_UNLIT: {}}
            self.document["extensionsUsed"] = [_UNLIT]
        return self.append("materials", entry)

    def primitive(self, material, mesh):
        """Corners that agree in every attribute become one vertex. TEXCOORD_0 is written for a mesh that has uvs."""
        parts = [mesh.positions.round(4), mesh.normals.round(3), mesh.colours.round(4)]
        if mesh.uvs is not None:
            parts.append(mesh.uvs.round(5))
        rows, welded = np.unique(np.hstack(parts) + 0, axis=0, return_inverse=True)
        colours = np.rint(np.clip(rows[:, 6:10], 0, 1) * 65535)
        index_type = np.uint16 if len(rows) < 65535 else np.uint32
        attributes = {"POSITION": self.accessor(rows[:, :3], np.float32, bounds=True, vertex=True),
                      "NORMAL": self.accessor(rows[:, 3:6], np.float32, vertex=True),
                      "COLOR_0": self.accessor(colours, np.uint16, vertex=True, normalized=True)}
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self.accessor(rows[:, 10:], np.float32, vertex=True)
        return {"attributes": attributes,
                "indices": self.accessor(welded.ravel()[mesh.faces].ravel(), index_type, vertex=True),
                "material": self.material(material)}

    def node(self, node):
        entry = {"name": node.name}
        index = self.indices[node.name] = self.append("nodes", entry, share=False)
        if node.position.any():
            entry["translation"] = _numbers(node.position)
        if node.turn.any():
            entry["rotation"] = _numbers(quaternion(node.turn))
        if (node.scale != 1).any():
            entry["scale"] = _numbers(node.scale)
        if len(node.mesh.faces):
            primitives = [self.primitive(*part) for part in node.mesh.by_material().items()]
            entry["mesh"] = self.append("meshes", {"primitives": primitives})
        if node.children:
            entry["children"] = [self.node(child) for child in node.children]
        return index

    def animation(self, name, tracks):
        self.append("animations", {
            "name": name,
            "samplers": [{"input": self.accessor(track.times, np.float32, bounds=True),
                          "output": self.accessor(track.values, np.float32)} for track in tracks],
            "channels": [{"sampler": i, "target": {"node": self.indices[track.node], "path": track.path}}
                         for i, track in enumerate(tracks)]})


def write(path, model):
    """Saves a Model, or a bare Node. A root without a name is left out, and its children become the top level."""
    model = model if isinstance(model, Model) else Model(model)
    writer = _Writer()
    # View 0 spans the whole buffer and serves every track, which keeps files with many clips small.
    whole = {"buffer": 0}
    writer.append("bufferViews", whole)
    tops = [model.root] if model.root.name else model.root.children
    writer.document["scenes"] = [{"nodes": [writer.node(node) for node in tops]}]
    for name, tracks in model.clips.items():
        writer.animation(name, tracks)
    whole["byteLength"] = len(writer.data)
    writer.append("buffers", {"byteLength": len(writer.data)})
    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.data),
                                                                          b"BIN") + writer.data
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def read(path):
    raw = Path(path).read_bytes()
    length, = struct.unpack_from("<I", raw, 12)
    document, data = json.loads(raw[20:20 + length]), raw[28 + length:]

    def values(index):
        entry = document["accessors"][index]
        offset = document["bufferViews"][entry["bufferView"]].get("byteOffset", 0) + entry.get("byteOffset", 0)
        dtype, width = _COMPONENTS[entry["componentType"]], _TYPES[entry["type"]]
        array = np.frombuffer(data, dtype, entry["count"] * width, offset).reshape(-1, width)
        return array / np.iinfo(dtype).max if entry.get("normalized") else array

    def primitive(entry):
        look = document["materials"][entry["material"]]
        material = Material(look["name"], _UNLIT in look.get("extensions", {}), look.get("alphaMode") == "BLEND",
                            look.get("doubleSided", False))
        faces, attributes = values(entry["indices"]).reshape(-1, 3).astype(int), entry["attributes"]
        uvs = values(attributes["TEXCOORD_0"]) if "TEXCOORD_0" in attributes else None
        return Mesh(*(values(attributes[name]) for name in ("POSITION", "NORMAL", "COLOR_0")), faces,
                    np.full(len(faces), material, object), uvs)

    def node(index):
        entry = document["nodes"][index]
        mesh = join(map(primitive, document["meshes"][entry["mesh"]]["primitives"])) if "mesh" in entry else None
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # In gimbal lock any of the equivalent angles will do.
            z, x, y = Rotation.from_quat(entry.get("rotation", (0, 0, 0, 1))).as_euler("zxy", degrees=True)
        return Node(entry["name"], mesh, entry.get("translation", 0), (x, y, z), entry.get("scale", 1),
                    map(node, entry.get("children", ())))

    def track(channel, samplers):
        sampler, target = samplers[channel["sampler"]], channel["target"]
        return Track(document["nodes"][target["node"]]["name"], target["path"], values(sampler["input"]).ravel(),
                     values(sampler["output"]))

    tops = [node(index) for index in document["scenes"][0]["nodes"]]
    model = Model(tops[0] if len(tops) == 1 else Node("", children=tops))
    for clip in document.get("animations", ()):
        model.clips[clip["name"]] = [track(channel, clip["samplers"]) for channel in clip["channels"]]
    return model
