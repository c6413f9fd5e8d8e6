"""Pick-ups and projectiles. They look the same on every map."""

from board import GOLD, SOOT, block, star
from lib import occlusion
from lib.clip import Clip
from lib.mesh import HAZE, join
from lib.model import Model, Node
from lib.shapes import blob, box, cylinder, extrude, lathe, sphere, torus, tube

STEEL, PALE, RED = "#4A5368", "#EEF2F8", "#E5402F"


def _shaded(*nodes):
    root = Node("", children=nodes)
    occlusion.bake(root, reach=0.2, strength=0.45)
    return root


def coin():
    """Its faces look along x. It hovers 1 above the floor."""
    body = lathe([(0, -0.06), (0.5, -0.06), (0.54, -0.12), (0.64, -0.12), (0.68, -0.06), (0.68, 0.06), (0.64, 0.12),
                  (0.54, 0.12), (0.5, 0.06), (0, 0.06)], 20, crease=20).paint(GOLD)
    emblem = extrude(star(0.42), 0.24).glow("#FFF1B0")
    return _shaded(Node("Display", body.turn(z=90) + emblem.turn(y=90)),
                   Node("Halo", blob(0.95, GOLD, 0.5).at(y=-0.97)))


def repair_kit():
    """A case with a green cross, whose faces look along z. It hovers 1.2 above the floor."""
    def cross(size, depth):
        return join(box(size, size / 3, depth), box(size / 3, size, depth)).glow("#14B856")

    case = join(box(1.15, 0.9, 0.66, 0.1).paint("#FFFFFF"), cross(0.66, 0.7), cross(0.42, 1.19).turn(y=90),
                tube([(-0.24, 0.42, 0), (-0.2, 0.62, 0), (0.2, 0.62, 0), (0.24, 0.42, 0)], 0.06).paint("#14B856"))
    return Node("", children=[Node("Display", case), Node("Halo", blob(0.8, "#3CE684", 0.4).at(y=-1.17))])


def module_box():
    """A caged core, which the game colours by the type of its card. Its origin is 0.1 below the floor."""
    reach = 0.4
    corners = join(box(0.24, 0.24, 0.24, 0.05).at(reach, y, reach) for y in (-reach, reach)).ring(4).paint(PALE)
    bars = join((box(0.7, 0.11, 0.11).at(0, y, reach + 0.04) for y in (-reach - 0.04, reach + 0.04)),
                box(0.11, 0.7, 0.11).at(reach + 0.04, 0, reach + 0.04)).ring(4).paint(STEEL)
    gem = box(0.24, 0.24, 0.03).turn(z=45).at(z=0.43).paint(PALE)
    cage = Node("Cage", join(corners, bars, gem.ring(4), gem.turn(x=-90)), at=(0, 0.85, 0))
    cage.add("Core", box(0.84, 0.84, 0.84))
    loop = Clip("Loop", 6).spin("Cage", (0, 360, 0))
    for i in range(5):
        loop.key(i / 4, "Cage", move=(0, 0.12 * (i % 2), 0))
    return Model(Node("", children=[cage, Node("Shadow", blob(0.85).at(y=0.13))]), [loop])


def grenade():
    shell = join(sphere(0.3, 10, 6).scale(1, 1.15, 1).paint("#5C7A3A"),
                 (torus(radius, 0.025, 10, 4).at(y=y).paint(SOOT) for radius, y in ((0.27, -0.15), (0.27, 0.15))),
                 torus(0.3, 0.035, 10, 4).glow("#FF8A2A"), cylinder(0.11, 0.16, sides=8).at(y=0.38).paint(STEEL),
                 tube([(0, 0.47, 0), (0.22, 0.42, 0), (0.37, 0.1, 0)], 0.04, 4).paint(PALE))
    return _shaded(Node("Shell", shell))


def time_bomb():
    """Three charges under a clock face. Its origin is its underside, so that it lies on a tile."""
    charge = join(cylinder(0.19, 1.0, 0.03, 8).paint(RED), cylinder(0.2, 0.12, sides=8).row(2, (0, 0.6, 0)).paint(SOOT))
    clock = join(cylinder(0.33, 0.16, 0.03, 14).paint(STEEL),
                 cylinder(0.26, 0.02, sides=14).at(y=0.085).glow("#FFF3D6"),
                 block(0.045, 0.02, 0.22).at(0, 0.095, 0.09).paint(SOOT),
                 block(0.17, 0.02, 0.045).at(0.07, 0.095, 0).paint(RED),
                 sphere(0.08, 8, 4).at(0.3, 0.1, 0.3).glow("#FF4030"))
    return _shaded(Node("Shell", charge.turn(x=90).row(3, (0.37, 0, 0)).at(y=0.2) + clock.at(y=0.45)))


def _fins(outline, count, colour):
    return extrude(outline, 0.05).paint(colour).ring(count)


def missile():
    """Its nose points along z."""
    body = join(lathe([(0, -0.9), (0.26, -0.9), (0.36, -0.6), (0.36, 0.45)], 10).paint(PALE),
                lathe([(0.36, 0.45), (0.29, 0.8), (0.14, 1.1), (0, 1.25)], 10).paint(RED),
                cylinder(0.37, 0.14, sides=10).at(y=0.2).paint(SOOT),
                _fins([(0.3, -0.2), (0.75, -0.75), (0.75, -1.1), (0.3, -0.85)], 4, RED))
    flame = lathe([(0, -2.6), (0.3, -1.3), (0.22, -0.9)], 8).paint("#FFE9A0", HAZE).fade((1, 0.2, 0, 0), -1, -2.6)
    return _shaded(Node("Shell", (body + flame).turn(x=90)))


def bolt():
    """A ballista's bolt with its streak. Its head points along z."""
    body = join(cylinder(0.09, 2.6, sides=6).at(y=-0.7).paint("#8A5A32"),
                lathe([(0, 0.4), (0.3, 0.5), (0, 1.3)], 4, crease=10).paint("#DDE3EC"),
                _fins([(0.05, -1.2), (0.42, -1.7), (0.42, -2.1), (0.05, -1.9)], 3, RED))
    streak = lathe([(0, -6), (0.3, -1), (0, 0.8)], 6).paint("#FFF0C8", HAZE, 0.4).fade((1, 0.7, 0.3, 0), 0, -6)
    return _shaded(Node("Shell", (body + streak).turn(x=90)))


def models():
    return {"Coin": coin(), "RepairKit": repair_kit(), "ModuleBox": module_box(), "Grenade": grenade(),
            "TimeBomb": time_bomb(), "Missile": missile(), "Bolt": bolt()}
