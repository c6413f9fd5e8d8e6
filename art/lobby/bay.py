"""A hangar bay with a round gate, and the turntable on which a robot is shown."""

from lib.mesh import HAZE, join
from lib.model import Node
from lib.shapes import blob, box, cylinder, disc, lathe, torus, tube

DARK, WALL, STEEL, BRIGHT = "#182240", "#2A3A66", "#465C8E", "#8497BE"
CYAN, AMBER, RED = "#35D0FF", "#FFB531", "#D8484F"

BACK = -8  # the rear wall
GATE_HEIGHT = 3.3
PILLARS = (6.2, 11.2, 16.2)


def stage():
    """Its top is at height 0."""
    foot = lathe([(1.72, -0.3), (1.72, -0.22), (1.58, -0.14), (1.3, -0.14)], 48).paint(STEEL)
    band = lathe([(1.46, -0.14), (1.46, -0.08)], 48).glow(CYAN)
    table = lathe([(1.4, -0.08), (1.52, -0.08), (1.52, -0.03), (1.48, 0), (0, 0)], 48).paint(BRIGHT)
    inlay = disc(1.3, 48).at(y=0.002).paint(STEEL) + disc(1.16, 48, 1.1).at(y=0.004).glow(CYAN)
    clamps = (box(0.34, 0.17, 0.24, 0.03).paint(DARK) + box(0.2, 0.05, 0.02).at(z=0.125).glow(AMBER)).at(0, -0.21, 1.66)
    return Node("Stage", join(blob(2.5, alpha=0.85, sides=32).at(y=-0.3), foot, band, table, inlay, clamps.ring(10, 18)))


def _facing(mesh):
    """Stands up what was made lying down."""
    return mesh.turn(x=90)


def _floor():
    plates = (box(2.42, 0.4, 2.42, 0.05).at(x * 2.5, -0.2, z * 2.5 - 0.5).paint("#34446F" if (x + z) % 2 else "#2D3B63")
              for x in range(-8, 9) for z in range(-3, 5))
    runway = box(0.16, 0.04, 0.8).row(9, (0, 0, 1.5)).at(3.75, 0.01, -1).glow(CYAN).mirrored()
    stripes = box(0.45, 0.02, 0.9).turn(y=30).row(40, (1, 0, 0)).at(0, 0.01, BACK + 2.2).paint(AMBER)
    return join(plates, runway, stripes, blob(7, CYAN, 0.1, 32).at(0, 0.04, -2))


def _gate():
    frame = lathe([(4.9, 0), (4.9, 0.5), (4.65, 0.8), (4.15, 0.8), (3.95, 0.3)], 48).paint(STEEL)
    blade = box(1.7, 0.16, 3, 0.06).turn(z=7).turn(y=28).at(0, 0.15, 2.6).paint(WALL)
    lock = (box(0.9, 0.5, 1.1, 0.1).paint(BRIGHT) + box(0.4, 0.06, 0.16).at(y=0.26).glow(AMBER)).at(0, 0.8, 4.5)
    lights = torus(3.95, 0.09, 64).at(y=0.5).glow(CYAN) + torus(1.6, 0.04, 48).at(y=0.52).glow("#2490C0")
    hub = cylinder(1.5, 1, 0.1, 32).paint(DARK)
    haze = blob(6, CYAN, 0.16, 32).at(y=1.2)
    gate = join(disc(4.2, 32).at(y=0.02).paint(DARK), frame, blade.ring(12), hub, lock.ring(8, 22.5), lights, haze)
    return _facing(gate).at(0, GATE_HEIGHT, BACK)


def _pillar(x):
    shaft = box(1.1, 12, 1.2, 0.12).at(y=6).paint(STEEL)
    foot = box(1.6, 1.5, 2, 0.12, top=(0.75, 0.7)).at(y=0.75).paint(STEEL)
    lamp = box(0.14, 2.2, 0.1).row(2, (0, 3.4, 0)).at(0, 4.9, 0.62).glow(AMBER)
    return join(shaft, foot, lamp).at(x, 0, BACK + 0.6)


def _wall_bay(x):
    """Between two pillars: a shutter, a walkway, and the windows of a control room."""
    shutter = box(3.2, 0.36, 0.2, 0.06).row(8, (0, 0.42, 0)).at(y=1.7).paint(WALL)
    walkway = box(4, 0.25, 1.5, 0.05).at(0, 4, 0.7).paint(STEEL)
    rail = (box(4, 0.08, 0.08).row(2, (0, 0.4, 0)).at(y=0.7) + box(0.08, 0.9, 0.08).row(5, (0.9, 0, 0)).at(y=0.45))
    windows = box(0.95, 1.1, 0.1).row(3, (1.1, 0, 0)).at(y=5.9).glow("#2C7FB8").fade("#173E70", 5.3, 6.5)
    return join(shutter, walkway, rail.at(0, 4.1, 1.4).paint(AMBER), windows).at(x, 0, BACK + 0.1)


def _crate(size, colour):
    bands = box(size * 0.1, size * 1.03, size * 1.03, 0.02).row(2, (size * 0.62, 0, 0)).paint(DARK)
    return (box(size, size, size, 0.08).paint(colour) + bands).at(y=size / 2)


def _barrel(colour):
    hoops = torus(0.5, 0.04).row(2, (0, 0.5, 0)).paint(DARK)
    return (cylinder(0.5, 1.4, 0.06, 16).paint(colour) + hoops).at(y=0.7)


def _stores():
    return join(_crate(1.6, STEEL).turn(y=18).at(-6.2, 0, -3.6), _crate(1.1, AMBER).turn(y=-10).at(-6.1, 1.6, -3.6),
                _crate(1.2, RED).turn(y=40).at(-7.9, 0, -2.6), _barrel("#2AA5B8").at(-5.1, 0, -4.9),
                _barrel(RED).at(5.6, 0, -4.4), _barrel(AMBER).at(6.5, 0, -3.6), _crate(1.7, STEEL).turn(y=-20).at(8.3, 0, -4),
                _crate(1, "#2AA5B8").turn(y=12).at(8.2, 1.7, -4))


def _crane():
    """A service arm that hangs from the roof."""
    joints = [(6.6, 9, -3), (6.9, 6.2, -3), (5.3, 5.2, -3)]
    arm = join(tube(joints[i:i + 2], 0.2, 8).paint(AMBER) for i in range(2))
    hinges = join(_facing(cylinder(0.36, 0.6, 0.06, 16)).at(*joint).paint(BRIGHT) for joint in joints[1:])
    claw = tube([(0, 0, 0), (0.42, -0.5, 0), (0.14, -1.05, 0)], (0.13, 0.11, 0.04)).mirrored().turn(z=-30)
    return join(arm, hinges, claw.at(*joints[-1]).paint(BRIGHT))


def _spotlight():
    cone = lathe([(2.6, 0), (0.3, 9)], 32).paint("#BFE9FF", HAZE, 0).fade((0.5, 0.8, 1, 0.05), 0, 9)
    return cone.turn(z=22).at(0.8, 0, 0)


def bay():
    wall = box(44, 14, 0.4).at(0, 6, BACK - 0.2).paint(DARK)
    pipes = cylinder(0.22, 16).turn(z=90).row(2, (0, 0.55, 0)).at(13, 7.3, BACK + 0.3).paint(BRIGHT)
    side = join((_pillar(x) for x in PILLARS), (_wall_bay(x + 2.5) for x in PILLARS), pipes, _crane())
    return join(wall, _floor(), _gate(), side.mirrored(), _stores(), _spotlight().mirrored())
