"""A sandstone island in a sunlit basin, with ballistas on two of its quays and the town behind them."""

import numpy as np

from board import GOLD, PITCH, TOP, block, flat, post
from lib.clip import Clip
from lib.mesh import HAZE, SOLID, join, mix
from lib.model import Model, Node
from lib.shapes import box, cylinder, disc, extrude, hull, lathe, sphere, tube

from .common import CORNER, lump, mottled, panel, patchwork, quarter_turns, shadowed, spreading, stand, sway

WATER, QUAY = 1.25, 2.3
# The quays run along +x and +z from here outward; the water is open on the other two sides.
SHORE = 11.6
MARBLE, TERRACOTTA, CRIMSON, WOOD = "#F4EEDF", "#C8623A", "#B8322A", "#7A4E2C"


def _island():
    """The masonry under the tiles, as two crossed blocks."""
    wide, narrow = 7 * PITCH, 5 * PITCH
    def cross(margin, height):
        return block(wide + margin, height, narrow + margin) + block(narrow + margin, height - 0.002, wide + margin)
    return join(cross(-0.12, TOP - 0.15 - WATER).paint("#6E583C").fade("#C9B083", 0.7, 0.2),
                cross(0.3, 0.24).paint("#D8C398").fade("#4E8A78", 0.2, -0.05)).at(y=WATER)


def _foam():
    side, notch = 3.5 * PITCH, 2.5 * PITCH
    def edge(margin):
        return np.array([(-notch, side), (notch, side), (notch, notch), (side, notch)]) + np.array(
            [(-1, 1), (1, 1), (1, 1), (1, 1)]) * margin
    return flat(np.concatenate([edge(0.36), edge(0)[::-1]])).ring(4).paint("#E8FFFA", HAZE, 0.55)


def _water(rng):
    def colour(x, z):
        depth = np.clip((max(abs(x), abs(z)) - 7.5) / 9, 0, 1)
        return mottled(mix("#2FB4C0", "#146C9E", depth), rng, 0.07)
    def is_covered(x, z):
        return max(x, z) > SHORE + 2.5 or np.hypot(x, z) < 5.5
    return patchwork(spreading(1.7, 27), colour, rng, 0.5, is_covered).at(y=WATER)


def _ripples(rng):
    crest = flat([(-0.45, 0), (0, 0.13), (0.45, 0), (0, 0.06)]).paint("#DFFBFF", HAZE, 0.6)
    spots = rng.uniform(-30, SHORE - 0.8, (150, 2))
    return join(crest.scale(rng.uniform(0.7, 1.4)).turn(y=35).at(x, 0, z) for x,
                z in spots if max(abs(x), abs(z)) > 8.6)


def _column(height, broken=False):
    shaft = join(block(0.85, 0.2, 0.85), post(0.38, 0.16, 10).at(y=0.2), post(0.31, height, 10, top=0.26))
    capital = post(0.27, 0.22, 10, top=0.4).at(y=height - 0.2) + block(0.85, 0.16, 0.85).at(y=height)
    return join(shaft, None if broken else capital).paint(MARBLE).fade("#C4B290", 0.9, -0.2)


def _corner_pillar():
    plinth = join(block(1.8, 0.35, 1.8, 0.06).paint("#D8C398"), block(1.35, 0.9, 1.35, 0.06).paint("#E6D7B4"))
    brazier = lathe([(0.12, 0), (0.45, 0.3), (0.4, 0.3), (0, 0.2)], 8).paint("#B0802E")
    return plinth + _column(1.0).at(y=0.9) + brazier.at(y=2.06)


def _flame():
    tongue = lathe([(0, 0), (0.2, 0.16), (0.12, 0.42), (0, 0.75)], 5).glow("#FFE27A").fade("#FF5A1E", 0.1, 0.6)
    return tongue + tongue.scale(0.7).turn(z=20).at(x=-0.14).ring(3)


def _roof(width, depth, rise):
    """A tiled roof with its ridge along z."""
    slopes = extrude([(-width / 2, 0), (width / 2, 0), (0, rise)], depth).paint(TERRACOTTA)
    rib = tube([(-width / 2, 0.02, 0), (0, rise + 0.02, 0), (width / 2, 0.02, 0)], 0.06, 3).paint("#A84C2C")
    return slopes + rib.row(int(depth / 0.55) + 1, (0, 0, depth / int(depth / 0.55)))


def _house(rng):
    width, depth, height = rng.uniform(3, 4), rng.uniform(3.4, 4.6), rng.uniform(1.8, 3)
    openings = join(panel(0.45, 0.7).row(3, (0.95, 0, 0)).at(0, height - 0.8, out / 2 + 0.02).turn(y=yaw)
                    for yaw, out in ((0, depth), (90, width), (180, depth), (270, width))).paint("#5A4030")
    walls = block(width, height, depth).paint(rng.choice(["#F0DDB4", "#E8C490", "#F4E8D0"])).fade("#B89C70", 1, -0.5)
    return walls + openings + _roof(width + 0.5, depth + 0.4, 0.9).at(y=height)


def _temple():
    steps = join(block(7.4 - i * 0.6, 0.22 * (i + 1), 7.4 - i * 0.6).paint("#E6DCC4") for i in range(3))
    columns = _column(2.8).row(4, (1.6, 0, 0)).at(0.0, 0.66, 2.4).ring(4)
    pediment = extrude([(-2.9, 0), (2.9, 0), (0, 1.0)], 6.3).paint(MARBLE).at(y=3.92)
    return join(steps, columns, block(3.4, 3, 3.4).at(y=0.66).paint("#B89C70"),
                block(6, 0.4, 6).at(y=3.6).paint(MARBLE),
                pediment, _roof(6.6, 6.1, 1.15).at(y=3.98), disc(0.3, 10).turn(x=90).at(0, 4.35, 3.17).paint(GOLD))


def _cypress(rng):
    crown = lathe([(0, 0.3), (0.5, 0.8), (0.46, 1.8), (0, 3.4)], 6).paint("#2C5A2E").fade("#6A9A3E", 0.5, 3.4)
    return (post(0.1, 0.5, 4).paint(WOOD) + crown).scale(rng.uniform(0.8, 1.15))


def _stone_pine(rng):
    crown = join(lump(1.1, rng).scale(1, 0.45, 1).at(x, 2.5 + rng.uniform(0, 0.3), z)
                 for x, z in ((0.6, 0), (-0.5, 0.5), (-0.3, -0.6))).paint("#3C6E30").fade("#86B048", 2.3, 3.2)
    return tube([(0, 0, 0), (0.15, 1.3, 0), (0, 2.5, 0)], (0.18, 0.13, 0.1), 5).paint(WOOD) + crown


def _banner():
    return join(post(0.05, 2.7, 4).paint(WOOD), box(0.95, 0.07, 0.07).at(y=2.5).paint(GOLD),
                extrude([(-0.4, 2.46), (0.4, 2.46), (0.4, 1.2), (0, 1.45), (-0.4, 1.2)], 0.13).paint(CRIMSON),
                cylinder(0.18, 0.15, sides=8).turn(x=90).at(y=2).paint(GOLD), sphere(0.12, 6, 3).at(y=2.78).paint(GOLD))


def _amphorae():
    jar = lathe([(0, 0), (0.12, 0), (0.26, 0.4), (0.1, 0.66), (0.15, 0.76), (0, 0.72)], 7).paint(TERRACOTTA)
    return jar.at(x=0.32).ring(3)


def _bank(rng, mirrored):
    """The quay along +z, from the open water to the corner at +x; or its mirror image, along +x."""
    def swap(mesh):
        return mesh.flipped().turn(y=90) if mirrored else mesh

    def put(prop, x, z, yaw=0):
        return shadowed(swap(prop.turn(y=yaw).at(x, QUAY, z)), QUAY)

    parts = [swap(block(160 + SHORE, QUAY - WATER + 0.08, 0.6).at((SHORE - 160) / 2, WATER, SHORE + 0.3)
                  .paint("#E6D7B4").fade("#6E7A58", QUAY - 0.1, WATER))]
    spots = np.arange(-24.2, 12, PITCH)
    parts += [put(_column(2.4), x, 16) for x in spots]
    parts.append(put(block(spots[-1] - spots[0] + 1, 0.36, 0.8).at(y=2.56).paint(MARBLE), spots.mean(), 16))
    parts += [put(_banner(), x, 12.6, 180) for x in (-14, -9.4, 9.4)]
    parts += [put(_amphorae(), x, 14.4) for x in (-17, -11, 10.6)]
    parts += [put(_cypress(rng), x, 18.2) for x in np.arange(-40, 14, 3.3)]
    for z in (22, 28, 35, 43):
        for x in np.arange(-44, z - 3, 5.8):
            prop = _house(rng) if rng.random() < 0.7 else _stone_pine(rng)
            parts.append(put(prop, x + rng.uniform(-0.5, 0.5), z + rng.uniform(-0.6, 0.6), rng.choice([0, 90])))
    return join(parts)


def _land(rng):
    def colour(x, z):
        inland = max(x, z)
        return mottled("#D9C49A" if inland < 17 else "#8FA650" if inland < 20 else "#B4A868", rng)
    lines = SHORE + np.concatenate([-np.array([170, 110, 75, 55, 45]), np.arange(-22, 10) * 1.7, [20, 30, 45, 70, 150]])
    return patchwork(lines, colour, rng, hole=lambda x, z: max(x, z) < SHORE, material=SOLID).at(y=QUAY)


def _islet(rng, radius):
    sand = lump(radius, rng, 9, 4).scale(1, 0.9 / radius, 1).paint("#E2CE9C").fade("#7FA648", 0.45, 0.8)
    rocks = join(lump(0.5, rng).at(x=radius * 0.9).turn(y=yaw).paint("#A89C88") for yaw in rng.uniform(0, 360, 4))
    ruin = join(_column(height, height < 2).at(radius * 0.42, 0.55, 0).turn(y=yaw)
                for height, yaw in ((2.2, 0), (1.0, 70), (1.5, 140)))
    shallows = disc(radius * 1.3, 12).at(y=0.02).paint("#7FE6DC", HAZE, 0.4)
    return join(sand, rocks, ruin, _stone_pine(rng).scale(0.85).at(-radius * 0.15, 0.6, radius * 0.4), shallows)


def _galley():
    def deck(y, width, length):
        return [(x * width, y, z * length) for x, z in ((0, 1), (0.8, 0.55), (1, 0), (0.8, -0.6), (0, -1))] + [
            (-0.8 * width, y, 0.55 * length), (-width, y, 0), (-0.8 * width, y, -0.6 * length)]
    body = hull(deck(-0.1, 0.55, 2.2) + deck(0.55, 0.85, 2.8)).paint(WOOD) + hull(
        deck(0.5, 0.7, 2.5) + deck(0.57, 0.7, 2.5)).paint("#C89A5E")
    ends = tube([(0, 0.3, 2.5), (0, 0.9, 2.95), (0, 1.35, 2.7)], (0.16, 0.12, 0.06), 5).paint(GOLD).ring(2)
    oars = tube([(0.7, 0.5, 0), (1.7, -0.05, -0.3)], 0.035, 3).row(6, (0, 0, 0.5)).paint("#E0C490").mirrored()
    shields = cylinder(0.17, 0.06, sides=6).turn(z=90).row(6, (0, 0, 0.5)).at(0.82, 0.62, 0.2).paint(CRIMSON).mirrored()
    sail = join(tube([(0, 1.15, 0.15), (0, 1.9, 0.6), (0, 2.7, 0.15)], 0.05, 4).scale(4.4, 1, 1).at(x=0.4 * i - 0.8)
                .paint(CRIMSON if i % 2 else MARBLE) for i in range(5))
    mast = post(0.07, 3, 5).paint(WOOD) + box(2.3, 0.08, 0.08).at(0, 2.72, 0.12).paint(WOOD)
    return join(body, ends, oars, shields, sail, mast)


def _gull():
    """It flies along x, since the game turns a circling prop's front to the centre."""
    wing = hull([(0.05, 0, 0.16), (0.05, 0, -0.14), (0.45, 0.16, 0.14), (0.45, 0.19, -0.06), (0.95, 0.04, -0.14)])
    body = sphere(0.13, 6, 4).scale(1, 1, 3).paint("#FFFFFF")
    return (body + wing.paint("#FFFFFF").fade("#4A5060", 0.6, 1, axis=0).mirrored()).turn(y=90)


# The turn that brings each face of a die up: 1 is on top at rest, 6 below, 2 and 5 at +x and -x, 3 and 4 at +z and -z.
FACE_UP = {1: (0, 0, 0), 2: (0, 0, 90), 3: (-90, 0, 0), 4: (90, 0, 0), 5: (0, 0, -90), 6: (180, 0, 0)}
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (-1, 1), (1, -1), (1, 1)],
        5: [(-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)], 6: [(-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)]}


def _die(size=0.72):
    """A bone die on its middle. Each face's pips are cut in where FACE_UP's turn would bring them to the top."""
    pips = []
    for face, spots in PIPS.items():
        dots = join(disc(size * 0.085, 8).at(x * size * 0.25, size / 2 + 0.004, z * size * 0.25) for x, z in spots)
        x, y, z = FACE_UP[face]
        pips.append(dots.turn(z=-z).turn(x=-x))
    return join(box(size, size, size, size * 0.12).paint("#F1E6CC"), join(pips).paint("#6A2A1E"))


def _dice_clips():
    """A throw for each number: the die falls from above, tumbling, and settles with that number up."""
    clips = []
    for number, turn in FACE_UP.items():
        clip = Clip(f"Dice{number}", 1.1)
        clip.key(0, "Die", move=(0, 1.6, 0), turn=np.add(turn, (450, 270, 180)))
        clip.key(0.6, "Die", move=(0, 0, 0), turn=np.add(turn, (40, 20, 0)))
        clip.key(0.78, "Die", move=(0, 0.18, 0), turn=np.add(turn, (-12, 0, 8)))
        clip.key(1, "Die", move=(0, 0, 0), turn=turn)
        clips.append(clip)
    return clips


def models():
    rng = np.random.default_rng(4)
    town = join(_bank(rng, False), _bank(rng, True), stand(_temple(), 16.8, QUAY, 16.8, 225), _land(rng))
    islets = join(_islet(rng, radius).turn(y=rng.uniform(0, 360)).at(x, WATER, z)
                  for x, z, radius in ((-15, -14.5, 3), (-18.5, 6, 2.4), (6, -18.5, 2.4), (-29, -8, 4), (-8, -29, 4),
                                       (-36, -34, 6)))
    pillars = join(stand(_corner_pillar(), x, WATER, z, alpha=0.2) for x, z, _ in quarter_turns(CORNER, CORNER))
    root = Node("", children=[Node("Island", join(_island(), pillars, islets)), Node("Town", town),
                              Node("Water", _water(rng))])
    loop = Clip("Loop", 12)
    root.add("Foam", _foam(), at=(0, WATER + 0.03, 0))
    sway(loop, "Foam", 3, scale=(1.022, 1, 1.022))
    for i, drift in enumerate(((0.5, 0, 0.4), (-0.4, 0, -0.5))):
        root.add(f"Ripples{i}", _ripples(rng), at=(0, WATER + 0.02, 0))
        sway(loop, f"Ripples{i}", 2 + i, move=drift)
    for i, (x, z, _) in enumerate(quarter_turns(CORNER, CORNER)):
        root.add(f"Flame{i}", _flame(), at=(x, WATER + 2.28, z))
        sway(loop, f"Flame{i}", 19 + i, scale=(0.85, 1.25, 0.85), turn=(0, 50, 0))
    for i, (x, z, yaw) in enumerate(((-14.2, -2.5, 8), (-2.5, -14.2, 80))):
        root.add(f"Galley{i}", _galley(), at=(x, WATER, z), turn=(0, yaw, -2))
        sway(loop, f"Galley{i}", 3, turn=(0, 2, 4), move=(0, 0.07, 0))
    return {"Scenery": Model(root, [loop]), "Gull": Node("Body", _gull()),
            "Die": Model(Node("", children=[Node("Die", _die(), at=(0, 0.36, 0))]), _dice_clips())}
