"""A rooftop at dusk, between two towers and high above the streets."""

import numpy as np

from board import HALF, HAZARD, PITCH, TOP, block, frame, post
from lib.clip import Clip
from lib.mesh import HAZE, join
from lib.model import Model, Node
from lib.shapes import blob, box, cylinder, disc, grid, lathe, sphere, torus, tube

from .common import CORNER, facade, mottled, patchwork, quarter_turns, spreading, stand

DECK, ROOF, STREET = TOP - 0.12, 12.6, -30
BLOCK = 11.0
WARM = ["#FFCF7A", "#FFB35C", "#FFE6B0", "#9FD8FF"]
METAL, DARK = "#9AA0B8", "#2A2C44"
# Each tower's x and z.
TOWERS = [(19, 17), (-19, -17)]


def _roof(rng):
    border = join(frame(ROOF, HALF + 0.25).paint("#4B4A68"), frame(HALF + 0.25, HALF - 0.06).paint("#23243A"),
                  frame(HALF + 0.42, HALF + 0.34).at(y=0.01).paint("#C9A23A")).at(y=DECK)
    seams = grid(2 * HALF, 0.24).row(8, (0, 0, PITCH)).at(y=DECK - 0.1).paint("#16172A")
    parapet = join(block(2 * ROOF + 0.5, 0.5, 0.5, 0.06).paint("#8C87A6").fade("#4B4A68", 0.4, 0),
                   box(0.5, 0.08, 0.14).row(9, (2.7, 0, 0)).at(0, 0.3, -0.22).glow("#FFD08A"),
                   blob(0.9, "#FFB860", 0.22, 8).row(9, (2.7, 0, 0)).at(0, 0.03, -0.6)).at(0, DECK, ROOF).ring(4)
    side = grid(2 * ROOF, DECK - STREET, 1, 4).turn(x=90).at(y=(DECK + STREET) / 2).paint("#3C3C60")
    return join(border, seams, seams.turn(y=90), parapet, side.at(z=ROOF).ring(4),
                (facade(2 * ROOF, 16, rng, (1.8, 2), WARM, None, 0.5).at(0, DECK - 17, ROOF).turn(y=yaw)
                 for yaw in range(0, 360, 90)))


def _air_conditioner():
    return join(block(1.9, 0.8, 1.2, 0.06).paint(METAL).fade("#565A78", 0.6, 0),
                join(disc(0.38, 10).paint(DARK), torus(0.38, 0.04, 10, 3).paint("#C8CDE0"),
                     grid(0.7, 0.07).at(y=0.01).ring(3).paint("#6A7090")).at(0.45, 0.81, 0).mirrored(),
                box(1.4, 0.05, 1.22).row(3, (0, 0.14, 0)).at(y=0.4).paint(DARK))


def _water_tank():
    return join(post(0.05, 0.6, 4).at(0.45, 0, 0.45).ring(4).paint(DARK),
                post(0.72, 1.1, 10).at(y=0.5).paint("#A8674A"), post(0.8, 0.4, 10, top=0).at(y=1.6).paint("#6E4438"),
                (torus(0.73, 0.03, 10, 3).at(y=y).paint(DARK) for y in (0.75, 1.3)))


def _solar_panel():
    cells = grid(0.5, 0.46).row(4, (0.56, 0, 0)).row(2, (0, 0, 0.52)).at(y=0.04).paint("#34549E")
    return (box(2.36, 0.07, 1.16).paint("#B8BED4") + cells).turn(x=-16).at(y=0.4) + block(1.8, 0.36, 0.2).paint(DARK)


def _dish():
    bowl = lathe([(0, -0.06), (0.4, 0.02), (0.66, 0.22), (0.4, 0.08), (0, 0)], 10).paint("#DDE1EE")
    return post(0.09, 0.8, 6).paint(DARK) + (bowl + post(0.03, 0.5, 4).paint(DARK)).turn(x=48).at(y=0.85)


def _roof_furniture():
    lane = (HALF + ROOF) / 2 + 0.1
    duct = join(tube([(-1.5, 0, 0), (-1.5, 0.35, 0), (1.5, 0.35, 0), (1.5, 0, 0)], 0.17).row(2, (0, 0, 0.5))
                .paint("#B0704E"),
                block(0.16, 0.56, 0.95).row(2, (1.6, 0, 0)).paint(DARK))
    rows = [(_air_conditioner(), -7.2), (duct, -3.2), (_solar_panel(), 3.2), (_solar_panel(), 5.8), (_dish(), 8.6)]
    return join((stand(prop, x, DECK, z, yaw) for prop, along in rows for x, z, yaw in quarter_turns(along, lane)),
                (stand(_water_tank(), x, DECK, z) for x, z, _ in quarter_turns(lane, lane)))


def _vent_housing():
    return join(block(PITCH - 0.16, 0.75, PITCH - 0.16, 0.12, top=(0.9, 0.9)).paint(METAL).fade("#4B4A68", 0.6, 0),
                disc(0.76, 14).at(y=0.76).paint("#14152A"), torus(0.78, 0.06, 14, 4).at(y=0.78).paint(HAZARD))


def _tower(rng):
    """A glass tower that stands on the street."""
    height, width = 17 - STREET, 9
    glass = (grid(width, height, 1, 6).turn(x=90).at(y=height / 2).paint("#2C3566")
             .fade("#B0648A", height - 30, height + 6))
    ribs = join(box(0.5, height, 0.5).at(width / 2, height / 2, 0),
                box(width, 0.3, 0.3).row(6, (0, 6, 0)).at(y=height - 15)).paint("#9892B8")
    strip = box(0.14, height, 0.1).at(0, height / 2, 0.05).glow("#5AD8FF")
    faces = join(join(glass, ribs, strip,
                      facade(width - 0.6, 36, rng, (1.05, 1.5), WARM, "#1B2046", 0.5).at(y=height - 36))
                 .at(z=width / 2).turn(y=yaw) for yaw in range(0, 360, 90))
    crown = join(block(width, 0.4, width).paint("#6A668C"), block(5, 2, 5, top=(0.6, 0.6)).paint("#9892B8"),
                 post(0.12, 7, 4).paint(METAL), sphere(0.3, 6, 3).at(y=7).glow("#FF4A4A")).at(y=height)
    return (faces + crown).at(y=STREET)


def _bridge():
    return join(block(3, 0.4, 1.6).at(y=-0.4).paint("#6A668C"), block(3, 0.4, 0.1).at(z=0.75).ring(2).paint("#9892B8"),
                grid(3, 0.1).at(y=0.01).glow("#5AD8FF"))


def _building(rng, top, is_near):
    width, depth, height = rng.uniform(6, 8.2), rng.uniform(6, 8.2), top - STREET
    colour = mottled(rng.choice(["#55507E", "#6A5278", "#465280", "#7A5C74"]), rng)
    parts = [block(width, height, depth).paint(colour).fade("#B8605A", height - 4, -14),
             grid(width - 0.7, depth - 0.7).at(y=height + 0.03).paint(colour * 0.55),
             block(2.2, 1.1, 1.8).at(rng.uniform(-1.5, 1.5), height, rng.uniform(-1.5, 1.5)).paint(colour * 1.5)]
    shown, cell = (min(height - 1, 12), (1.4, 1.9)) if is_near else (min(height - 1, 8), (3, 2.6))
    for yaw in range(0, 360, 90):
        across, out = (width, depth) if yaw % 180 == 0 else (depth, width)
        parts.append(facade(across, shown, rng, cell, WARM, None, 0.42).at(0, height - shown - 0.6, out / 2)
                     .turn(y=yaw))
    if is_near and rng.random() < 0.35:
        parts.append(join(disc(1.5, 12, hole=1.3), grid(0.2, 1.3).at(x=0.4).mirrored(), grid(0.8, 0.2))
                     .at(0, height + 1.25, 0).glow("#E8C06A") + post(1.9, 1.2, 8).at(y=height).paint("#33344E"))
    elif is_near:
        parts.append(join(_water_tank().at(2, height, -2), _air_conditioner().at(-1.8, height, 2.1)))
    return join(parts).at(y=STREET)


def _city(rng):
    ground = patchwork(spreading(BLOCK, 44), lambda x, z: mottled("#8A4A52", rng), rng)
    buildings = []
    for x in np.arange(-7, 8) * BLOCK:
        for z in np.arange(-7, 8) * BLOCK:
            reach = np.hypot(x, z)
            is_taken = max(abs(x), abs(z)) < ROOF + 4 or any(np.hypot(x - tx, z - tz) < 9 for tx, tz in TOWERS)
            if not is_taken and reach < 84:
                buildings.append(_building(rng, rng.uniform(-19, -5), reach < 42).at(x, 0, z))
    return join(buildings, ground.at(y=STREET))


def _air_taxi(colour):
    return join(box(0.9, 0.4, 1.9, 0.14, top=(0.8, 0.6)).paint(colour),
                box(0.6, 0.25, 0.8, 0.08).at(y=0.28).paint(DARK),
                box(0.7, 0.1, 0.06).at(z=0.95).glow("#FFF6D8"), box(0.7, 0.1, 0.06).at(z=-0.95).glow("#FF4A4A"),
                grid(0.6, 3).at(z=-2.5).paint("#FF5A4A", HAZE, 0.5).fade((1, 0.1, 0.1, 0), -1, -4, axis=2))


def models():
    rng = np.random.default_rng(11)
    towers = join(_tower(rng).at(x, 0, z) for x, z in TOWERS)
    bridges = _bridge().at(ROOF + 1.4, DECK, ROOF + 0.6).ring(2)
    root = Node("", children=[Node("Roof", join(_roof(rng), _roof_furniture(), bridges)), Node("Towers", towers),
                              Node("City", _city(rng))])
    loop = Clip("Loop", 12)
    blade = (box(0.62, 0.03, 0.26).turn(x=20).at(x=0.38).ring(5).paint("#C8CDE0")
             + cylinder(0.14, 0.12, sides=8).paint(DARK))
    for i, (x, z, _) in enumerate(quarter_turns(CORNER, CORNER)):
        root.add(f"Vent{i}", _vent_housing(), at=(x, DECK - 0.1, z)).add(f"Fan{i}", blade, at=(0, 0.82, 0))
        loop.spin(f"Fan{i}", (0, 1800, 0))
    return {"Scenery": Model(root, [loop]), "AirTaxi": Node("Body", _air_taxi("#F2B824").turn(y=90))}
