"""Triangle meshes with vertex colours, and texture coordinates where a material needs them. Every operation returns a
new mesh."""

from dataclasses import dataclass, field, replace

import numpy as np

from .space import placement, unit


@dataclass(frozen=True)
class Material:
    """Each material that a node uses costs the game one draw call."""

    name: str
    unlit: bool = False
    blend: bool = False
    double_sided: bool = False


SOLID = Material("Solid")
GLOW = Material("Glow", unlit=True)
GLASS = Material("Glass", blend=True)
HAZE = Material("Haze", unlit=True, blend=True, double_sided=True)


def linear(colour, alpha=1.0):
    """"#RRGGBB" in sRGB, or linear RGB or RGBA numbers, as linear RGBA."""
    if isinstance(colour, str):
        srgb = np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
        colour = np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)
    return np.array([*colour[:3], colour[3] if len(colour) > 3 else alpha], float)


def mix(first, second, amount):
    return linear(first) * (1 - amount) + linear(second) * amount


@dataclass
class Mesh:
    """`a + b` and `join(...)` put meshes together. Faces wind counter-clockwise; `materials` has one per face.

    `uvs` are texture coordinates, one (u, v) per vertex with v = 0 at the top of the picture, or None for a mesh that
    is only coloured.
    """

    positions: np.ndarray = field(default_factory=lambda: np.zeros((0, 3)))
    normals: np.ndarray = field(default_factory=lambda: np.zeros((0, 3)))
    colours: np.ndarray = field(default_factory=lambda: np.zeros((0, 4)))
    faces: np.ndarray = field(default_factory=lambda: np.zeros((0, 3), int))
    materials: np.ndarray = field(default_factory=lambda: np.zeros(0, object))
    uvs: np.ndarray | None = None

    @staticmethod
    def white(positions, normals, faces):
        return Mesh(np.asarray(positions, float), np.asarray(normals, float), np.ones((len(positions), 4)),
                    np.asarray(faces, int).reshape(-1, 3), np.full(len(faces), SOLID, object))

    def mapped(self, uvs):
        """The same mesh with texture coordinates."""
        return replace(self, uvs=np.asarray(uvs, float).reshape(len(self.positions), 2))

    def __add__(self, other):
        return join(self, other)

    def transformed(self, matrix):
        basis = matrix[:3, :3]
        return replace(self, positions=self.positions @ basis.T + matrix[:3, 3],
                       normals=unit(self.normals @ np.linalg.inv(basis)),
                       faces=self.faces[:, ::-1] if np.linalg.det(basis) < 0 else self.faces)

    def at(self, x=0, y=0, z=0):
        return replace(self, positions=self.positions + (x, y, z))

    def turn(self, x=0, y=0, z=0):
        """Turns about the origin: z first, then x, then y. `turn(x=90)` points +y forward."""
        return self.transformed(placement(turn=(x, y, z)))

    def scale(self, *factors):
        """One factor, or three."""
        return self.transformed(placement(scale=factors))

    def flipped(self):
        """The mirror image across x = 0."""
        return self.scale(-1, 1, 1)

    def mirrored(self):
        """This mesh and its mirror image."""
        return self + self.flipped()

    def ring(self, count, start=0):
        """Copies spread evenly around the y axis."""
        return join(self.turn(y=start + 360 * i / count) for i in range(count))

    def row(self, count, step):
        """Copies `step` apart, centred where this mesh is."""
        return join(self.at(*np.multiply(step, i - (count - 1) / 2)) for i in range(count))

    def paint(self, colour, material=SOLID, alpha=1.0):
        return replace(self, colours=np.tile(linear(colour, alpha), (len(self.positions), 1)),
                       materials=np.full(len(self.faces), material, object))

    def glow(self, colour):
        return self.paint(colour, GLOW)

    def fade(self, colour, start, end, axis=1):
        """Blends the present colours into `colour` between two coordinates along an axis."""
        amount = np.clip((self.positions[:, axis] - start) / (end - start), 0, 1)[:, None]
        return replace(self, colours=self.colours * (1 - amount) + linear(colour) * amount)

    def keep(self, chosen):
        """Only the faces that a boolean mask selects."""
        used, faces = np.unique(self.faces[chosen], return_inverse=True)
        return Mesh(self.positions[used], self.normals[used], self.colours[used], faces.reshape(-1, 3),
                    self.materials[chosen], None if self.uvs is None else self.uvs[used])

    def without(self, direction):
        """Drops the faces that look along `direction`, such as undersides that are never seen."""
        return self.keep(self.face_normals() @ unit(direction) < 0.5)

    def face_normals(self):
        a, b, c = self.positions[self.faces.T]
        return unit(np.cross(b - a, c - a))

    def by_material(self):
        return {material: self.keep(self.materials == material) for material in dict.fromkeys(self.materials)}


def join(*meshes):
    """One mesh from meshes and from any iterables of them; None is skipped.

    Where some parts have texture coordinates, those of the others are (0, 0).
    """
    parts = [part if isinstance(part, Mesh) else join(*part) for part in meshes if part is not None]
    if not parts:
        return Mesh()
    offsets = np.cumsum([0] + [len(part.positions) for part in parts])
    return Mesh(np.concatenate([part.positions for part in parts]),
                np.concatenate([part.normals for part in parts]),
                np.concatenate([part.colours for part in parts]),
                np.concatenate([part.faces + offset for part, offset in zip(parts, offsets)]),
                np.concatenate([part.materials for part in parts]),
                None if all(part.uvs is None for part in parts) else np.concatenate(
                    [np.zeros((len(part.positions), 2)) if part.uvs is None else part.uvs for part in parts]))
