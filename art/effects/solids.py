"""The particle models, each one unit across."""

import numpy as np

from lib.mesh import HAZE, join, linear
from lib.shapes import hull, lathe, sphere, torus

WHITE = "#FFFFFF"


def column():
    """A shaft of light that stands on its origin and fades toward the top."""
    wall = lathe([(0.5, 0), (0.5, 0.3), (0.5, 1)], 20).paint(WHITE, HAZE)
    return wall.fade(linear(WHITE, 0), 0, 1)


def dome():
    return sphere(0.5, 24, 6, start=0).paint(WHITE, HAZE).fade(linear(WHITE, 0.1), 0, 0.35)


def bubble():
    """A faint ball in a cage of bright hoops."""
    hoops = [torus(0.5 * np.cos(latitude), 0.011, 24, 3).at(y=0.5 * np.sin(latitude)) for latitude in (-0.5, 0.15, 0.8)]
    meridians = torus(0.5, 0.008, 24, 3).turn(x=90)
    cage = join(hoops, (meridians.turn(y=60 * i) for i in range(3)))
    return sphere(0.495, 24, 10).paint(WHITE, HAZE, 0.16) + cage.paint(WHITE, HAZE, 0.55)


def shard():
    return hull([(-0.5, -0.2, -0.3), (0.45, -0.25, -0.35), (0.3, -0.2, 0.45), (-0.35, -0.1, 0.3), (-0.1, 0.35, -0.1),
                 (0.25, 0.2, 0.15)])


def meshes():
    return {"Column": column(), "Dome": dome(), "Bubble": bubble(), "Shard": shard()}
