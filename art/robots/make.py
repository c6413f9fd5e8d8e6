"""Writes content/models/robots/<Robot>_<Skin>.glb."""

from lib import CONTENT, glb
from robots.assembly import DESIGNS, SKINS, assemble

for robot in DESIGNS:
    for skin in SKINS:
        glb.write(CONTENT / "models" / "robots" / f"{robot}_{skin}.glb", assemble(robot, skin))
