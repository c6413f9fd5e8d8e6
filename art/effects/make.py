#!/usr/bin/python3
"""Makes the pictures and small models that the particle effects are drawn with. An effect tints them."""

import pictures
import solids
from lib import CONTENT, glb
from lib.model import Node

if __name__ == "__main__":
    folder = CONTENT / "pictures" / "effects"
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.pictures().items():
        picture.save(folder / f"{name}.png", optimize=True)
    for name, mesh in solids.meshes().items():
        glb.write(CONTENT / "models" / "effects" / f"{name}.glb", Node(name, mesh))
