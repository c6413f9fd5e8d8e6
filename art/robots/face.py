"""The faces that glow on the robots' visors. Outlines are of the left eye, in eye radii, with +x outwards."""

import numpy as np

from lib.mesh import join
from lib.shapes import polygon


def _arc(start, end, width=1.0, height=1.0, y=0.0, steps=8):
    return [(width * np.cos(a), y + height * np.sin(a)) for a in np.radians(np.linspace(start, end, steps + 1))]


def _oval(width, height, y=0.0):
    return _arc(0, 330, width, height, y, 11)


def _heart():
    a = np.linspace(0, 2 * np.pi, 20, endpoint=False)
    return np.stack([16 * np.sin(a) ** 3, 13 * np.cos(a) - 5 * np.cos(2 * a) - 2 * np.cos(3 * a) - np.cos(4 * a) + 2],
                    1) / 13


_EYES = {
    "bold": [(-0.9, 0.35), (0.95, 0.95), *_arc(0, -180, 0.95, 0.85, -0.05, 6)],
    "round": _oval(0.8, 1.08),
    "heavy": [(-1.05, 0.45), (1.05, 0.6), *_arc(0, -180, 1.05, 0.85, 0.05, 6)],
    "sly": [(-1.15, -0.45), (-0.9, 0.05), (1.35, 0.95), (1.1, -0.1), (0.3, -0.6)],
    "happy": _arc(0, 180, 1.05, 1.3, -0.5) + _arc(180, 0, 0.55, 0.7, -0.5),
    "wide": _oval(1.05, 1.2),
    "dot": _oval(0.45, 0.55),
    "sad": [(1.0, 0.0), (-0.85, 0.9), *_arc(180, 360, 0.95, 0.7, -0.15, 6)],
    "angry": [(-1.1, -0.7), (-1.1, -0.2), (1.2, 1.05), (1.05, -0.2), (0.5, -0.7)],
    "shut": [(-1, 0), (0.8, 1), (1.05, 0.55), (0.05, 0), (1.05, -0.55), (0.8, -1)],
    "heart": _heart(),
    "cross": [(x * c - y * s, x * s + y * c) for c, s in ((0.7, 0.7), (-0.7, 0.7), (-0.7, -0.7), (0.7, -0.7))
              for x, y in ((1.25, -0.26), (1.25, 0.26), (0.26, 0.26))],
}

_MOOD_COLOURS = {"heart": "#FF3D8A", "angry": "#FF3A1E"}

_MOUTHS = {
    "smile": _arc(180, 360, 0.8, 0.6, 0.3) + _arc(360, 180, 0.55, 0.3, 0.3),
    "grin": _arc(180, 360, 0.95, 0.85, 0.35),
    "gasp": _oval(0.42, 0.5),
    "frown": _arc(0, 180, 0.8, 0.6, -0.35) + _arc(180, 0, 0.55, 0.3, -0.35),
    "wail": _arc(0, 180, 0.85, 0.8, -0.45),
    "flat": [(-0.5, -0.2), (0.5, -0.05), (0.5, 0.2), (-0.5, 0.05)],
    "snarl": [(-1.1, -0.4), (1.1, -0.4), (0.85, 0.3), (0.45, -0.05), (0, 0.35), (-0.45, -0.05), (-0.85, 0.3)],
}


def face(radius, spacing, colour, left, right=None, mouth=None):
    """Eyes `spacing` either side of the centre, and maybe a mouth, facing +z."""
    lift = 0.45 * radius if mouth else 0

    def eye(shape):
        mesh = polygon(_EYES[shape]).glow(_MOOD_COLOURS.get(shape, colour)).fade("#FFFFFF", -0.4, 3.2)
        if shape == "wide":
            mesh += polygon(_oval(0.36, 0.42)).at(z=0.04).glow("#0A0F1C")
        return mesh.scale(radius).at(spacing, lift)

    return join(eye(left), eye(right or left).flipped(),
                mouth and polygon(_MOUTHS[mouth]).scale(radius * 0.9).at(y=-1.0 * radius, z=0.002).glow(colour))
