"""A round plaza at night, inside a ring road and a wall of neon signs."""

import numpy as np

from board import HALF, PITCH, TOP, block, frame, post
from lib.clip import Clip
from lib.mesh import HAZE, SOLID, join, linear, mix
from lib.model import Model, Node
from lib.shapes import blob, box, cylinder, disc, grid, lathe, sphere, tube

from .common import CORNER, facade, lump, mottled, panel, patchwork, spreading

GROUND = 1.85
KERB, ROAD = 15.2, 18.4
PINK, CYAN, AMBER, LIME, VIOLET = NEON = ["#FF5AC8", "#46E0FF", "#FFB531", "#8CFF6A", "#A878FF"]
INK, VERMILION = "#12132A", "#E0442E"

# The strokes of some katakana, in a square from -1 to 1.
STROKES = {
    "ロ": [[(-0.7, 0.7), (0.7, 0.7), (0.7, -0.7), (-0.7, -0.7), (-0.7, 0.7)]],
    "ボ": [[(-0.8, 0.4), (0.7, 0.4)], [(0, 0.9), (0, -0.9)], [(-0.45, 0), (-0.8, -0.6)], [(0.45, 0), (0.8, -0.6)],
          [(0.5, 1), (0.6, 0.7)], [(0.85, 1), (0.95, 0.7)]],
    "ラ": [[(-0.55, 0.8), (0.55, 0.8)], [(-0.75, 0.25), (0.75, 0.25), (0.45, -0.45), (-0.35, -0.85)]],
    "メ": [[(0.6, 0.85), (0.15, -0.2), (-0.75, -0.85)], [(-0.45, 0.35), (0.7, -0.55)]],
    "ン": [[(-0.75, 0.7), (-0.25, 0.35)], [(-0.75, -0.8), (0.25, -0.4), (0.8, 0.5)]],
    "ネ": [[(0, 0.95), (0, 0.55)], [(-0.65, 0.55), (0.6, 0.55), (-0.8, -0.45)], [(0, 0.1), (0, -0.9)],
          [(0.35, -0.1), (0.8, -0.45)]],
    "オ": [[(-0.8, 0.4), (0.8, 0.4)], [(0.3, 0.9), (0.3, -0.85), (0, -0.8)], [(0.3, 0.4), (-0.75, -0.55)]],
    "カ": [[(-0.75, 0.4), (0.7, 0.4), (0.55, -0.8), (0.2, -0.8)], [(-0.05, 0.9), (-0.2, -0.1), (-0.7, -0.85)]],
    "ケ": [[(-0.35, 0.9), (-0.8, 0)], [(-0.5, 0.45), (0.85, 0.45)], [(0.3, 0.45), (0.15, -0.35), (-0.35, -0.85)]],
    "ス": [[(-0.65, 0.7), (0.55, 0.7), (0.1, -0.15), (-0.8, -0.8)], [(0.1, -0.15), (0.8, -0.8)]],
    "シ": [[(-0.65, 0.8), (-0.2, 0.55)], [(-0.8, 0.25), (-0.35, 0)], [(-0.7, -0.8), (0.3, -0.4), (0.8, 0.5)]],
    "ー": [[(-0.8, 0), (0.8, 0)]],
}
# Robot, ramen, neon, karaoke, sushi.
WORDS = ["ロボ", "ラーメン", "ネオン", "カラオケ", "スシ"]


def _stroke(points, width):
    def segment(a, b):
        step = np.subtract(b, a)
        return panel(np.hypot(*step) + width * 0.8, width).turn(z=np.degrees(np.arctan2(step[1], step[0]))).at(
            *np.add(a, b) / 2)
    return join(segment(a, b) for a, b in zip(points, points[1:]))


def _sign(word, colour, size, upright=False):
    """Centred, and readable from +z and from -z."""
    letters = []
    for i, letter in enumerate(word):
        glyph = join(_stroke(points, 0.24) for points in STROKES[letter]).scale(size * 0.38)
        along = (i - (len(word) - 1) / 2) * size
        letters.append(glyph.turn(z=90 * (letter == "ー")).at(y=-along) if upright else glyph.at(x=along))
    width, height = np.array([len(word) + 0.4, 1.3])[::-1 if upright else 1] * size
    x, y = width / 2 - 0.08, height / 2 - 0.08
    border = _stroke([(-x, -y), (x, -y), (x, y), (-x, y), (-x, -y)], 0.08).glow(colour)
    face = (join(letters).glow(mix(colour, "#FFFFFF", 0.35)) + border).at(z=0.13)
    edge = box(width, 0.04, 0.1).at(y=height / 2 + 0.02).glow(colour)
    return box(width, height, 0.22).glow(linear(colour)[:3] * 0.05) + face.ring(2) + edge


def _billboard(word, colour):
    """Leans back, so that it can be read from the seats and from above, over a pool of its own light."""
    board = _sign(word, colour, 1.15).turn(x=-48).at(y=1.35)
    return join(board, post(0.07, 1.2, 4).at(x=len(word) * 0.42).mirrored().paint("#3A3E60"),
                blob(2.9, colour, 0.2, 12).scale(1.2, 1, 0.7).at(0, 0.04, 0.4))


def _drum():
    """A turning neon drum on a pole, which the scene spins; its foot stands on y = 0."""
    faces = join(_sign(word, colour, 0.42).at(z=0.5).turn(y=90 * i)
                 for i, (word, colour) in enumerate(zip(["ロボ", "スシ", "ロボ", "スシ"], [PINK, CYAN, AMBER, LIME])))
    cap = block(1.1, 0.08, 1.1).glow(VIOLET)
    return join(post(0.08, 3.1, 6).paint("#3A3E60"), faces.at(y=3.5), cap.at(y=3.85), cap.at(y=3.1),
                blob(1.6, VIOLET, 0.2, 10).at(y=0.04))


def _advert():
    """A floating advert of light, centred on its origin and readable from +z, which the scene turns to the player."""
    glass = panel(3.4, 1.9).paint(CYAN, HAZE, 0.16)
    lines = panel(3.2, 0.03).row(6, (0, 0.3, 0)).at(y=-0.75).paint(CYAN, HAZE, 0.35)
    emitter = disc(0.35, 12).paint("#3A3E60").at(y=-1.35) + blob(0.9, CYAN, 0.3, 12).at(y=-1.3)
    return join(glass, lines.at(z=0.02), _sign("ロボ", CYAN, 1.0).scale(1, 1, 0.3).at(z=0.05), emitter)


def _cherry_tree(rng):
    crown = join(lump(rng.uniform(0.6, 0.85), rng).at(0.6, 1.75 + rng.uniform(0, 0.4), 0).turn(y=72 * i)
                 for i in range(5))
    crown = (crown + lump(0.8, rng).at(y=2.4)).paint("#B0508E").fade("#FFC4E4", 1.4, 2.8)
    return join(post(0.75, 0.25, 8).paint("#4A4E74"),
                tube([(0, 0, 0), (0.1, 0.9, 0), (0, 1.8, 0)], 0.14, 5).paint("#3A2430"), crown)


def _vending_machines():
    def machine(colour):
        return join(block(0.8, 1.35, 0.6, 0.04).paint(colour), panel(0.62, 0.62).at(0, 0.9, 0.31).glow("#DFF6FF"),
                    panel(0.1, 0.18).row(4, (0.14, 0, 0)).row(2, (0, 0.28, 0)).at(0, 0.9, 0.32).glow(colour))
    return (machine("#E0442E").at(x=-0.43) + machine("#2E7AE0").at(x=0.43)
            + blob(1.3, "#BFE8FF", 0.22, 10).at(0, 0.04, 0.7))


def _lantern():
    """Fills a corner square."""
    roof = lathe([(0.5, 0), (1.0, 0.04), (0.45, 0.24), (0, 0.6)], 4, crease=5).turn(y=45).paint("#2F6A70")
    return join(block(PITCH - 0.14, 0.5, PITCH - 0.14, 0.08).paint("#2A2D4E"), frame(0.92, 0.84).at(y=0.51).glow(AMBER),
                block(0.9, 0.35, 0.9, 0.05).at(y=0.5).paint("#6A6E94"),
                block(0.66, 0.6, 0.66).at(y=0.85).glow("#FFDFA0"),
                block(0.12, 0.62, 0.12).at(0.34, 0.85, 0.34).ring(4).paint(VERMILION), roof.at(y=1.45),
                sphere(0.1, 6, 3).at(y=2.08).paint(AMBER))


def _plaza(rng):
    stage = join(block(2 * HALF + 0.8, TOP - 0.14 - GROUND, 2 * HALF + 0.8).paint("#191A36"),
                 frame(HALF + 0.3, HALF + 0.18).at(y=TOP - 0.13 - GROUND).glow(CYAN))
    paving = join(lathe([(radius + 1.26, -0.01), (radius, 0)], 1, arc=7.5).turn(y=7.5 * i + radius * 3.125)
                  .paint(mottled("#3A3C62", rng, 0.16)) for radius in np.arange(9.2, KERB - 0.5, 1.2)
                  for i in range(48))
    road = join(disc(ROAD, 48, hole=KERB - 0.1).at(y=-0.02).paint("#1C1D34"),
                disc(KERB + 0.2, 48, hole=KERB - 0.05).at(y=0.01)
                .paint("#7A7EA6"), disc(ROAD + 0.2, 48, hole=ROAD - 0.05).at(y=0.01).paint("#7A7EA6"),
                grid(1.0, 0.1).at(z=(KERB + ROAD) / 2).ring(44).paint("#B8A860"),
                grid(2.4, 0.26).row(6, (0, 0, 0.5)).at(0, 0.01, (KERB + ROAD) / 2 + 0.08).ring(4).paint("#C8CCE6"))
    parts = [stage, paving, road, _lantern().at(CORNER, 0, CORNER).ring(4)]
    for i, yaw in enumerate(range(0, 360, 90)):
        side = join(_billboard(WORDS[i], NEON[i]).turn(y=180).at(0, 0, 13),
                    _vending_machines().turn(y=180).at(4.4, 0, 13.2),
                    _cherry_tree(rng).at(-5.2, 0, 12.9), _cherry_tree(rng).scale(0.8).at(7.4, 0, 12),
                    blob(2, PINK, 0.14, 10).at(-5.2, 0.04, 12.9))
        parts.append(side.turn(y=yaw))
    return join(parts).at(y=GROUND)


def _shop(rng, width, height):
    """Its front is at z = 0 and faces +z."""
    depth, colour, accent = 5.5, rng.choice(NEON), rng.choice(NEON)
    shell = block(width, height, depth).paint(mottled("#454674", rng, 0.25)).fade(linear(colour)[:3] * 0.5, 4, -3)
    roof = join(grid(width - 0.5, depth - 0.5).at(y=height + 0.02).paint("#23244A"),
                block(1.3, 0.6, 1).at(rng.uniform(-1, 1), height, -1).paint("#6A6E94"))
    windows = facade(width - 0.4, height - 2.2, rng, (1, 1.2), ["#FFD9A0", "#A0E4FF"], "#15163A", 0.55).at(y=2.1)
    front = join(panel(width - 0.9, 1.3).at(0, 0.75, 0.03).glow(mix(colour, "#FFE9C8", 0.55))
                 .fade(linear(colour) * 0.5, 1.4, 0),
                 panel(0.12, 1.3).row(4, (width / 4.6, 0, 0)).at(0, 0.75, 0.05).glow(INK),
                 box(width - 0.4, 0.1, 0.9).turn(x=18).at(0, 1.7, 0.4).paint(colour),
                 box(width, 0.1, 0.1).at(y=height).glow(accent), blob(3.2, colour, 0.24, 10).at(0, 0.05, 0.8))
    blade = _sign(rng.choice(WORDS), accent, 0.8, upright=True).turn(y=90).at(width / 2 - 0.3, height - 1.2, 0.6)
    hoarding = _sign(rng.choice(WORDS), colour, 1.0).turn(x=-30).at(0, height + 0.75, -0.9)
    return join((shell + roof).at(z=-depth / 2), windows, front, blade, hoarding)


def _tower(rng):
    width, height = rng.uniform(6, 8), rng.uniform(6, 12)
    lights = join(facade(width, height - 1, rng, (1.7, 1.8), ["#FFD9A0", "#A0E4FF", PINK], None, 0.45)
                  .at(0, 0.6, width / 2)
                  .turn(y=yaw) for yaw in range(0, 360, 90))
    trim = frame(width / 2, width / 2 - 0.15).at(y=height + 0.02).glow(linear(rng.choice(NEON))[:3] * 0.6)
    return block(width, height, width).paint(mottled("#34365E", rng, 0.25)) + lights + trim


def _streets(rng):
    shops = [_shop(rng, 5.3, rng.uniform(3.8, 6)).turn(y=180).at(z=ROAD + 1.5).turn(y=15 * i)
             for i in range(24) if i % 6]
    towers = [_tower(rng).at(z=radius).turn(y=360 * (i + 0.5) / count) for radius,
              count in ((32, 20), (44, 24), (58, 28))
              for i in range(count)]
    ground = patchwork(spreading(4, 28), lambda x, z: mottled("#2C2D50", rng), rng,
                       hole=lambda x, z: np.hypot(x, z) < KERB, material=SOLID)
    return join(shops, towers, _gate().at(z=ROAD + 2.2).ring(4), ground.at(y=-0.04)).at(y=GROUND)


def _gate():
    lintel = tube([(-2.6, 3.6, 0), (-1.4, 3.35, 0), (1.4, 3.35, 0), (2.6, 3.6, 0)], 0.24, 4).paint(INK)
    lamps = sphere(0.24, 6, 4).scale(1, 1.25, 1).row(3, (0.9, 0, 0)).at(y=2.2).glow("#FFB070")
    return join(join(post(0.2, 3.2, 8).at(x=1.6).mirrored(), box(4.2, 0.26, 0.24).row(2, (0, 0.5, 0)).at(y=2.85))
                .paint(VERMILION), lintel, lamps, blob(3, AMBER, 0.25, 10).at(y=0.05))


def _car(colour):
    beam = grid(1.3, 2.6).at(0, 0.06, 2.3).paint("#FFF2C8", HAZE, 0.35).fade(linear("#FFF2C8", 0), 1, 3.6, axis=2)
    return join(box(1.0, 0.4, 2.1, 0.12).at(y=0.36).paint(colour),
                block(0.88, 0.36, 1.2, top=(0.85, 0.7)).at(0, 0.54, -0.1)
                .paint(INK), block(0.76, 0.04, 0.84).at(0, 0.9, -0.1).paint(colour),
                cylinder(0.2, 1.06, sides=8).turn(z=90).row(2, (0, 0, 1.3)).at(y=0.2).paint("#0A0A14"),
                box(0.24, 0.12, 0.1).at(0.3, 0.44, 1.02).mirrored().glow("#FFF6D8"),
                box(0.8, 0.1, 0.1).at(0, 0.46, -1.02).glow("#FF3040"), beam)


def models():
    rng = np.random.default_rng(2)
    root = Node("", children=[Node("Plaza", _plaza(rng)), Node("Streets", _streets(rng))])
    loop = Clip("Loop", 48)
    for name, radius, heading, cars in (("Inner", KERB + 0.9, 1, {20: AMBER, 150: "#E8ECF8", 250: "#3AB08A"}),
                                        ("Outer", ROAD - 0.8, -1, {70: VERMILION, 190: AMBER, 320: "#4A7AE8"})):
        traffic = join(_car(colour).turn(y=90 * heading).at(z=radius).turn(y=yaw) for yaw, colour in cars.items())
        root.add(f"{name}Lane", traffic, at=(0, GROUND, 0))
        loop.spin(f"{name}Lane", (0, 360 * heading, 0))
    return {"Scenery": Model(root, [loop]), "Drum": Node("Body", _drum()),
            "Advert": Node("Body", _advert())}
