"""Puts a robot together from its design and a skin."""

from functools import lru_cache

from lib import occlusion
from lib.model import Model, Node
from lib.shapes import blob

from . import divezo, rirorar, rorev, zarn
from .clips import clips
from .pose import SHADOW
from .skins import EXTRAS, PALETTES

DESIGNS = {"Zarn": zarn, "Rirorar": rirorar, "Rorev": rorev, "Divezo": divezo}
SKINS = tuple(PALETTES)


def colours(robot, skin="Origin"):
    return PALETTES[skin][list(DESIGNS).index(robot)]


@lru_cache(maxsize=None)
def assemble(robot, skin="Origin", look=None):
    """`look` replaces the robot's own face: (left eye, right eye, mouth), as named in face.py."""
    design, palette = DESIGNS[robot], colours(robot, skin)
    rig = design.build(palette, look or design.LOOK, bare_head=skin in EXTRAS)
    if skin in EXTRAS:
        EXTRAS[skin](rig, palette)
    root = Node("", children=[rig.body])
    occlusion.bake(root, reach=0.32, strength=0.55, floor=0)
    root.add(SHADOW, blob(0.8 if design is rirorar else 1.05, alpha=0.55), (0, 0.02, 0))
    root.add("StatusBar_Root", at=(0, rig.height + 0.35, 0))
    root.add("Muzzle", at=rig.muzzle)
    return Model(root, clips(design.STANCES))
