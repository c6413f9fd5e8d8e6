"""Skins: a palette for each robot, and the parts that a skin adds."""

from dataclasses import dataclass, replace

import numpy as np

from lib.mesh import join, linear
from lib.shapes import box, cylinder, extrude, lathe, sphere, torus, tube

from .parts import cap, forward


@dataclass(frozen=True)
class Colours:
    main: str
    light: str
    accent: str
    glow: str
    eyes: str
    dark: str = "#343B52"
    metal: str = "#8792A8"


# Each row holds Zarn, Rirorar, Rorev and Divezo.
_ORIGIN = (Colours("#E8432E", "#EEF0F2", "#FFC233", "#3FE0FF", "#3FE0FF"),
           Colours("#27C99A", "#F6F1DC", "#FF7A3D", "#FFE94A", "#8CFFE0"),
           Colours("#FFB020", "#C5CEDA", "#4A6280", "#FF6A2B", "#FFD84A"),
           Colours("#8A55EE", "#DCD8F0", "#FF5FA8", "#A6FF3C", "#A6FF3C"))

PALETTES = {
    "Origin": _ORIGIN,
    "Demon": [Colours(main, "#857898", "#F2DDB4", glow, glow, "#261D2C", "#7A6670") for main, glow in
              (("#D81E36", "#FF8A1E"), ("#D42A62", "#FFC21E"), ("#D1361A", "#FFB01E"), ("#C82060", "#FF5A2A"))],
    "Military": [Colours(main, light, accent, "#FFB03A", "#C8FF6A", "#33382F", "#7C8272") for main, light, accent in
                 (("#7E9C44", "#DDD4A6", "#E0A030"), ("#CBA660", "#EADDB4", "#6E7F42"),
                  ("#6F9658", "#CBD2AC", "#C9954A"), ("#7C9FB2", "#E2EAEA", "#E08A30"))],
    "Neon": [Colours("#4F48C4", "#A9A6F5", accent, glow, glow, "#211D48", "#625FA4") for accent, glow in
             (("#FF3DCB", "#2BFFF0"), ("#2BE8FF", "#FF5AE0"), ("#FF4D8A", "#F4FF3A"), ("#B45CFF", "#3CFF9A"))],
    "Old": [Colours(main, "#D8CBA8", "#C2953F", "#FFC566", "#FFD98A", "#4A3C34", "#8C7C68")
            for main in ("#B5705A", "#74A598", "#BFA05A", "#8C82A0")],
    "OriginBlue": [replace(colours, main="#2B7BF5") for colours in _ORIGIN[:2]]
    + [replace(_ORIGIN[2], main="#2B7BF5", accent="#FFC233"), replace(_ORIGIN[3], main="#2B7BF5")],
    "OriginRed": [replace(colours, main="#D41F3A", accent=accent)
                  for colours, accent in zip(_ORIGIN, ("#C9D2E0", "#FFC233", "#4A6280", "#FFC233"))],
    "Christmas": [Colours(main, "#FAFAF6", accent, "#FFE27A", "#9BF0FF", "#2C4438", "#D9B14A") for main, accent in
                  (("#1F9E55", "#F5C542"), ("#E02A35", "#1F9E55"), ("#1F9E55", "#E02A35"), ("#E02A35", "#F5C542"))],
}


def star(radius, inner=0.42, points=5):
    angles = np.arange(points * 2) * np.pi / points
    return np.stack([np.sin(angles), np.cos(angles)], 1) * radius * np.tile((1, inner), points)[:, None]


def _on_flanks(rig, mesh):
    for socket, mirror in zip(rig.flanks, (False, True)):
        socket.attach(mesh, mirror)


def _blotch(rig, base, colour, frequency, amount):
    """Stains the paint of colour `base` in irregular patches."""
    for node, matrix in rig.body.walk():
        x, y, z = (node.mesh.transformed(matrix).positions * frequency).T
        noise = np.sin(x + 2 * np.sin(y * 1.3)) + np.sin(y * 1.1 + 2 * np.sin(z)) + np.sin(z * 0.9
                                                                                           + 2 * np.sin(x * 1.2))
        stain = np.clip(noise * 1.2, 0, 1) * amount * np.isclose(node.mesh.colours, linear(base)).all(1)
        node.mesh = replace(node.mesh, colours=node.mesh.colours
                            + (linear(colour) - node.mesh.colours) * stain[:, None])


def _demon(rig, c):
    horn = tube([(0.26, -0.12, 0.05), (0.52, 0.04, 0.05), (0.64, 0.3, 0.08), (0.52, 0.62, 0.16)], [0.17, 0.15, 0.1, 0])
    rig.crown.attach(horn.paint(c.dark).fade(c.accent, -0.15, 0.15).mirrored())
    web = [(0.1, 0), (0.45, 0.6), (1.2, 0.85), (1.02, 0.5), (1.15, 0.12), (0.82, 0.2), (0.72, -0.18), (0.45, 0.02)]
    wing = join(extrude(web, 0.03).paint(c.main).fade(c.glow, 0.7, -0.9),
                tube([(*point, 0) for point in web[:3]], [0.06, 0.06, 0.01], 4).paint(c.dark))
    rig.back.attach(wing.turn(x=-18, y=20).mirrored())
    _on_flanks(rig, cylinder(0.22, 0.6, sides=5, top=0).at(y=0.25).paint(c.accent))


def _military(rig, c):
    helmet = lathe([(0, -0.14), (0.66, -0.16), (0.66, -0.11), (0.58, -0.05), (0.53, 0.14), (0.34, 0.33), (0, 0.39)], 12,
                   50)
    band = lathe([(0.595, -0.05), (0.575, 0.03)], 12).paint(c.dark)
    ridge = tube([(0, 0.3, 0.35), (0, 0.365, 0), (0, 0.31, -0.34), (0, 0.13, -0.51)], 0.055, 5).scale(2, 1,
                                                                                                      1).paint(c.light)
    rig.crown.attach(join(helmet.paint(c.main), band, ridge,
                          extrude(star(0.17), 0.06).turn(x=-28).at(0, 0.16,
                                                                   0.51).paint("#FFFFFF")).turn(x=-7).at(y=0.07))
    rig.back.attach(join(box(0.62, 0.5, 0.3, 0.06).paint(c.accent),
                         box(0.07, 0.52, 0.32).row(2, (0.3, 0, 0)).paint(c.dark),
                         tube([(-0.42, 0.36, 0), (0.42, 0.36, 0)], 0.13, 8).paint(c.light)).at(z=-0.1))
    _on_flanks(rig, box(0.8, 0.16, 0.4, top=(0.85, 0.8)).row(2, (0, 0, 0.46)).at(y=0.05).paint(c.dark))
    _blotch(rig, c.main, "#42522E", 7, 0.6)


def _neon(rig, c):
    for node, _ in rig.body.walk():
        trim = np.isclose(node.mesh.colours, linear(c.accent)).all(1)[node.mesh.faces].all(1)
        lit = node.mesh.keep(trim).glow(c.accent)
        lit.colours[:, :3] *= 0.68 + 0.32 * lit.normals @ np.array([[0], [0.8], [0.6]])  # or it would lose its shape
        node.mesh = node.mesh.keep(~trim) + lit
    spike = extrude([(-0.13, -0.15), (0.13, -0.15), (0.1, 0.42)], 0.1).turn(y=90).at(y=0.42)
    rig.crown.attach(join(spike.turn(x=angle)
                          for angle in (32, 8, -16, -40, -64)).at(y=-0.4).glow(c.glow).fade(c.accent, 0, 0.5))
    rig.back.attach(forward(torus(0.72, 0.045, 24, 3)).at(0, 0.42, -0.1).glow(c.glow).fade(c.accent, 0, 1.1))
    _on_flanks(rig, box(0.14, 0.12, 0.85).row(2, (0.4, 0, 0)).glow(c.glow))


def _old(rig, c):
    loop = forward(torus(0.19, 0.065, 10, 4)).at(0.24, 0)
    key = loop.mirrored().turn(x=-90).at(z=-0.5).turn(z=55) + tube([(0, 0, 0.1), (0, 0, -0.56)], 0.07)
    rig.back.attach(key.turn(x=25).paint(c.accent))
    leaf = sphere(0.17, 6, 3).scale(1, 0.25, 0.6).at(x=0.15)
    sprout = join(tube([(0, -0.05, 0), (0.03, 0.15, 0), (0, 0.3, 0)], 0.025, 4), leaf.turn(z=25).at(y=0.29).mirrored())
    plaster = box(0.42, 0.03, 0.13)
    rig.crown.attach(join(sprout.at(-0.12, 0, -0.05).paint("#6CC644"),
                          sphere(0.24, 8, 2, start=0).scale(1, 0.45, 1).at(-0.12, -0.01, -0.05).paint("#56803A"),
                          (plaster.turn(y=40) + plaster.turn(y=-40)).at(0.2, 0.02, 0.12).paint("#F0DDB8")))
    rig.flanks[0].attach(join(box(0.75, 0.08, 0.75).paint(c.metal),
                              cap(0.08, c.dark, 5).at(0.25, 0.04, 0.25).ring(4)).turn(y=14))
    _blotch(rig, c.main, "#7A3A16", 9, 0.9)
    _blotch(rig, c.light, "#96521F", 8, 0.8)


def _christmas(rig, c):
    hat = tube([(0, 0, 0), (0.02, 0.25, -0.02), (0.16, 0.48, -0.06), (0.4, 0.52, -0.08), (0.55, 0.36, -0.08)],
               [0.43, 0.32, 0.19, 0.1, 0.04], 10)
    rig.crown.attach(join(hat.paint("#E02A35"), torus(0.43, 0.11, 12, 5).paint(c.light),
                          sphere(0.13, 8, 4).at(0.58, 0.28, -0.08).paint(c.light)))
    bow = forward(torus(0.1, 0.04, 6, 4)).scale(1.3, 0.8, 1.6).at(x=0.12).turn(z=25).at(y=0.3).mirrored()
    gift = join(box(0.6, 0.55, 0.5, 0.03).paint("#3C8CF0"),
                join(box(0.12, 0.57, 0.52), box(0.62, 0.57, 0.12), bow).paint("#F5C542"))
    rig.back.attach(gift.turn(z=10).at(0, 0.12, -0.16))
    _on_flanks(rig, sphere(0.5, 8, 2, start=0).scale(0.9, 0.4, 1.1).at(y=-0.04).paint(c.light))


# The skins that add parts. Each of them puts something on the head, in place of the robot's own crest.
EXTRAS = {"Demon": _demon, "Military": _military, "Neon": _neon, "Old": _old, "Christmas": _christmas}
