"""What lives in TwinCity's shafts. Each part has an idle clip, "None", and one for when it stirs, "Act"."""

import numpy as np

from board import TOP
from lib.clip import ACCELERATE, SNAP, Clip
from lib.mesh import join
from lib.model import Model, Node
from lib.shapes import cylinder, disc, lathe, sphere, tube

HIDE, BELLY, TOOTH, VENOM = "#7A3FA6", "#3A1C58", "#F4EBD0", "#B6FF5A"
NECK = 1.5


def _segments(length, count, radius):
    """A ringed body from y = 0 up."""
    ring = lathe([(radius * 0.8, 0), (radius, length / count * 0.6), (radius * 0.8, length / count)], 8)
    return join(ring.paint(BELLY).fade(HIDE, 0, length / count * 0.6).at(y=i * length / count) for i in range(count))


def worm():
    """Lurks with its four-petalled maw open, and strikes along z. The game pulls its prey in after 1.8 seconds."""
    trunk = Node("Trunk", _segments(4, 6, 0.5).at(y=-4), at=(0, TOP - 2.65, 0))
    neck = trunk.add("Neck", _segments(NECK, 3, 0.48) + sphere(0.47, 8, 4).paint(HIDE))
    tooth = cylinder(0.085, 0.36, sides=4, top=0).turn(x=-38).at(0, 0.46, 0.42).paint(TOOTH)
    maw = join(lathe([(0.38, -0.15), (0.6, 0.15), (0.62, 0.36), (0.5, 0.4)], 10).paint(HIDE),
               lathe([(0.5, 0.4), (0.26, 0.16)], 10).paint("#C2305A"), disc(0.27, 10).at(y=0.17).glow(VENOM),
               tooth.ring(9), tube([(0, 0.1, 0.55), (0, 0.4, 0.78), (0, 0.78, 0.66)], (0.15, 0.11, 0), 5)
               .paint(HIDE).fade(TOOTH, 0.3, 0.7).ring(4, 45))
    neck.add("Maw", maw, at=(0, NECK, 0))

    idle = Clip("None", 3.2)
    for i in range(3):
        idle.key(i / 2, "Trunk", move=(0, 0.16 * (i % 2), 0)).key(i / 2, "Maw", turn=(0, 25 * (i % 2), 0),
                                                                   scale=1 - 0.1 * (i % 2))
    act = Clip("Act", 2.6)
    strike = [(0, 0, 0, 1, SNAP), (0.45, 3.7, -12, 1.15, SNAP), (1.0, 4.0, -32, 1.5, SNAP),
              (1.25, 3.9, 98, 1.45, ACCELERATE), (1.4, 3.8, 104, 1, SNAP), (1.8, 3.9, 96, 1, SNAP),
              (2.1, 2.4, 15, 1, SNAP), (2.6, 0, 0, 1, ACCELERATE)]
    for seconds, rise, bend, gape, ease in strike:
        moment = seconds / act.seconds
        act.key(moment, "Trunk", move=(0, rise, 0), ease=ease).key(moment, "Neck", turn=(bend, 0, 0), ease=ease)
        act.key(moment, "Maw", scale=gape, ease=ease)
    return Model(Node("", children=[trunk]), [idle, act])


def scope():
    """An eye on a stalk, which rises from a corner of the shaft and looks all round."""
    eye = join(tube([(0, -3, 0), (0, -0.3, 0), (0, 0, 0)], 0.09, 5).paint(HIDE), sphere(0.27, 8, 5).paint(HIDE),
               sphere(0.21, 8, 4).at(0, 0.04, 0.12).paint("#FFF27A"),
               sphere(0.1, 6, 3).at(0, 0.07, 0.27).paint("#14081E"))
    stalk = Node("Stalk", eye, at=(0.62, TOP - 0.45, -0.62))
    idle = Clip("None", 5).key(0, "Stalk", turn=(0, -70, 0)).key(0.5, "Stalk", turn=(0, 40, 0))
    act = Clip("Act", 1.5).key(0, "Stalk", move=0, scale=1, turn=(0, -70, 0))
    act.key(0.2, "Stalk", move=(-0.3, 2.1, 0.3), scale=1.7, ease=SNAP)
    act.key(0.85, "Stalk", move=(-0.3, 2.1, 0.3), scale=1.7, turn=(0, 290, 0)).key(1, "Stalk", move=0, scale=1)
    return Model(Node("", children=[stalk]), [idle.key(1, "Stalk", turn=(0, -70, 0)), act])


def feelers():
    """Tentacles that cling to the shaft's walls."""
    path = np.array([(0, -1.8, 0.6), (0.15, -1, 0.86), (-0.1, -0.45, 0.78), (0.1, -0.05, 0.84), (0.22, 0.16, 0.7)])
    mesh = tube(path, (0.16, 0.14, 0.11, 0.07, 0), 5).paint(BELLY).fade("#C46BE0", -1.2, 0.1).ring(3, 20)
    idle = Clip("None", 4).key(0, "Arms", turn=0).key(0.5, "Arms", turn=(0, 14, 0)).key(1, "Arms", turn=0)
    act = Clip("Act", 2).key(0, "Arms", move=0, turn=0)
    for i in range(1, 7):
        act.key(i / 8, "Arms", move=(0, 0.6 + 0.25 * (i % 2), 0), turn=(0, 28 * (-1) ** i, 0))
    return Model(Node("", children=[Node("Arms", mesh, at=(0, TOP, 0))]), [idle, act.key(1, "Arms", move=0, turn=0)])
