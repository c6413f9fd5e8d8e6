"""A steelworks: the board stands on legs in a pool of molten metal, ringed by a walkway and the factory floor."""

import numpy as np
from PIL import Image
from scipy.spatial import Voronoi

from board import HAZARD, SOOT, block, post, stripes
from lib.clip import Clip
from lib.mesh import HAZE, SOLID, Material, Mesh, join, linear, mix
from lib.model import Model, Node
from lib.shapes import blob, box, cylinder, disc, extrude, grid, lathe, sphere, torus, tube
from lib.space import unit

from .common import CORNER, lump, mottled, panel, patchwork, quarter_turns, spreading, stand, sway

MELT, FLOOR = 0.2, 2.0
POOL = 11.0
STEEL, IRON, RUST, TEAL, COPPER = "#8A929E", "#454A55", "#9A5232", "#3F7A7C", "#B9713C"
WHITE_HOT, HOT, EMBER = "#FFD45A", "#FF7A1E", "#B02A0E"
# The melt spills over a runner's end this high above the floor, and falls to this height, a little under the pool's
# surface, which sways.
POUR_LIP, POUR_FOOT = 0.25, MELT - 0.1
# Over each side of the pool a tap leans out of the pipe run: how far along the side, how far out from the middle, and
# how high above the floor its nozzle lets the melt out.
TAP_ALONG, TAP_OUT, TAP_HEIGHT = 6.6, 10.75, 1.45
# The game stretches the pour's picture along the fall, and lets it run down.
POUR = Material("Pour", unlit=True, double_sided=True)


def _melt(rng):
    """Plates of cooling crust, with bright seams between them."""
    lines = np.arange(-POOL - 4, POOL + 4, 1.5)
    seeds = np.array([(x, z) for x in lines for z in lines]) + rng.uniform(-0.6, 0.6, (len(lines) ** 2, 2))
    cells, plates = Voronoi(seeds), []
    for seed, region in zip(seeds, cells.point_region):
        if np.abs(seed).max() > POOL + 1.2:
            continue
        rim = cells.vertices[cells.regions[region]]
        centre, count = rim.mean(0), len(rim)
        rim = rim[np.argsort(-np.arctan2(*(rim - centre).T[::-1]))]
        points = np.insert(np.concatenate([rim, centre + (rim - centre) * 0.74]), 1, MELT, 1)
        faces = [(count, count + i, count + i + 1) for i in range(1, count - 1)]
        for a, b in zip(range(count), np.roll(range(count), -1)):
            faces += [(a, b, count + b), (a, count + b, count + a)]
        plate = Mesh.white(points, [(0, 1, 0)] * len(points), faces).glow(mix(EMBER, HOT, rng.random() ** 2 * 0.7))
        plate.colours[:count] = mix(HOT, WHITE_HOT, 0.45)
        plates.append(plate)
    return join(plates)


def _rim():
    """One side of the pool, along +z."""
    lining = (panel(2 * POOL, FLOOR - MELT).turn(y=180).at(0, (FLOOR + MELT) / 2, POOL).glow(HOT)
              .fade("#2A1614", MELT, FLOOR))
    ribs = block(0.3, FLOOR - MELT, 0.25).row(11, (2.1, 0, 0)).at(0, MELT, POOL - 0.1).paint("#3A2420")
    kerb = stripes(2 * POOL + 0.5, 0.5, 44).at(0.25, FLOOR + 0.02, POOL + 0.25)
    glow = grid(2 * POOL + 2, 2.5).at(0, FLOOR + 0.03, POOL + 1.75).paint(HOT, HAZE, 0.2).fade(
        linear(HOT, 0), POOL + 0.5, POOL + 3, axis=2)
    rail = join(post(0.045, 0.7, 4).row(12, (2.1, 0, 0)),
                cylinder(0.045, 2 * POOL + 1.4, sides=4).turn(z=90).row(2, (0, 0.33, 0)).at(y=0.53))
    return join(lining, ribs, kerb, glow, rail.at(0, FLOOR, POOL + 0.7).paint("#D9A526"))


def _pipe_run():
    def pipe(z, radius, colour):
        path = [(-9.5, -0.2, z), (-9.5, 0.35, z), (-9.1, 0.7, z), (9.1, 0.7, z), (9.5, 0.35, z), (9.5, -0.2, z)]
        flanges = cylinder(radius + 0.08, 0.16, sides=8).turn(z=90).row(6, (3.3, 0, 0)).at(0, 0.7, z)
        return tube(path, radius, 8).paint(colour) + flanges.paint(IRON)
    valve = join(post(0.06, 0.45, 4).paint(STEEL),
                 (torus(0.28, 0.05, 8, 3) + box(0.56, 0.05, 0.05).ring(3)).at(y=0.45).paint("#D6392B"))
    return join(pipe(0, 0.3, TEAL), pipe(0.75, 0.22, COPPER),
                block(0.3, 0.5, 1.5).row(5, (3.3, 0, 0)).at(z=0.35).paint(SOOT), valve.at(y=0.9).row(2, (7.6, 0, 0)))


def _corner_pillar():
    base = block(1.8, 2.2, 1.8, 0.12, top=(0.85, 0.85)).paint(HOT).fade(IRON, 0, 1.2)
    cap = block(1.6, 0.16, 1.6).at(y=2.2).paint(SOOT) + stripes(1.3, 0.26, 6).at(0.13, 2.37, 0.66).ring(4)
    return join(base, cap, post(0.34, 0.3, 8).at(y=2.3).paint(STEEL),
                sphere(0.26, 8, 3, start=0).at(y=2.6).glow("#FF4A2A"))


def _furnace():
    """Its mouth faces +z, and a runner leads the melt out of it."""
    body = lathe([(2.6, 0), (2.6, 0.5), (2.2, 0.7), (2.5, 2.6), (1.6, 5.5), (1.0, 6), (1.0, 9), (0.8, 9)], 12)
    bands = join(torus(radius, 0.12, 12, 4).at(y=y) for radius, y in ((2.52, 2.6), (2.05, 4.1), (1.62, 5.5)))
    mouth = (block(1.9, 1.9, 1, 0.1).at(z=2.2).paint(IRON)
             + panel(1.3, 1.2).at(0, 0.85, 2.72).glow(WHITE_HOT).fade(HOT, 0.4, 1.5))
    downpipe = tube([(1.2, 5.4, 0), (2.9, 4.8, 0), (3.3, 3.8, 0), (3.3, 0, 0)], 0.36, 8).paint(STEEL).mirrored()
    return join(body.paint(RUST).fade("#3A2A28", 2, 9), bands.paint(SOOT), mouth, downpipe)


def _splash():
    """Where a pour lands in the pool, around the origin."""
    drops = [(0.11, 20, 0.5), (0.16, 75, 0.44), (0.09, 130, 0.55), (0.14, 185, 0.38), (0.1, 240, 0.5),
             (0.15, 300, 0.42)]
    return join(join(sphere(size, 8, 3, start=0).scale(1.4, 0.5, 1).at(z=out).turn(y=angle)
                     for size, angle, out in drops).glow(mix(HOT, WHITE_HOT, 0.7)),
                blob(1.0, WHITE_HOT, 0.45, 12).at(y=-0.02))


def _runner(length):
    """A channel of melt from the origin along +z. Its fall into the pool is the separate runner pour, and the splash
    where that lands is here."""
    return join(block(0.2, 0.35, length).at(0.5, 0, length / 2).mirrored().paint(SOOT),
                grid(0.8, length).at(0, 0.22, length / 2).glow(WHITE_HOT).fade(HOT, 0, length * 1.6, axis=2),
                _splash().at(0, MELT + 0.08 - FLOOR, length + 0.55),
                blob(2.4, HOT, 0.3, 10).at(0, 0.05, length / 2 - 0.6))


def _tap():
    """A branch of the pipe run, on the floor along +z from the middle, that leans over the pool with its nozzle at
    x = 0. Its pour is separate, and the splash where that lands is here."""
    riser = [(0, 0.9, 12.7), (0, 1.55, 12.7), (0, 1.8, 12.55), (0, 1.88, 12.2)]
    bend = [(0, 1.88, 11.3), (0, 1.8, 10.95), (0, 1.62, TAP_OUT), (0, TAP_HEIGHT + 0.1, TAP_OUT)]
    pipe = tube(riser + bend, 0.17, 8).paint(STEEL).fade(mix(EMBER, IRON, 0.35), 11.6, 10.9, axis=2)
    nozzle = cylinder(0.2, 0.16, sides=8, top=0.25).at(0, TAP_HEIGHT + 0.08, TAP_OUT).paint(SOOT)
    mouth = disc(0.19, 8).turn(x=180).at(0, TAP_HEIGHT - 0.005, TAP_OUT).glow(WHITE_HOT)
    collar = cylinder(0.24, 0.14, sides=8).at(0, 1.35, 12.7).paint(IRON)
    wheel = (torus(0.22, 0.04, 8, 3) + box(0.44, 0.04, 0.04).ring(3)).turn(z=90).at(0.2, 1.35, 12.7).paint("#D6392B")
    return join(pipe, nozzle, mouth, collar, wheel, _splash().at(0, MELT + 0.08 - FLOOR, TAP_OUT - 0.05))


def pour(drop, reach, widths, depth, start, rows=14, columns=8):
    """Melt that leaves a lip at the origin and falls `drop`, heading `reach` along +z as it does, to the pool.

    A ribbon, bowed outwards, whose v runs from 0 at the lip to 1 at the foot and u across it: the game shows only the
    picture's left column, stretched along v. It is `widths` wide at the lip and at the foot, and starts back at `start`,
    in what it flows out of.
    """
    along = np.linspace(0, 1, rows + 1)
    # A jet that leaves the lip level goes on evenly along z while it falls with the square of the time.
    spine = np.concatenate([[start], np.stack([np.zeros(rows + 1), -drop * along ** 2, reach * along], 1)])
    tangents = unit(np.gradient(spine, axis=0))
    outwards = np.stack([np.zeros(len(spine)), tangents[:, 2], -tangents[:, 1]], 1)
    half_width = np.interp(spine[:, 1], (-drop, 0), widths[::-1]) / 2
    across = np.linspace(-1, 1, columns + 1)
    bow = depth * (1 - across ** 2)
    positions = (spine[:, None] + outwards[:, None] * bow[None, :, None]
                 + half_width[:, None, None] * across[None, :, None] * (1, 0, 0)).reshape(-1, 3)
    normals = unit(outwards[:, None] + across[None, :, None] * (0.8, 0, 0)).reshape(-1, 3)
    travelled = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(spine, axis=0), axis=1))])
    v = (travelled - travelled[1]) / (travelled[-1] - travelled[1])
    uvs = np.stack(np.broadcast_arrays((across[None, :] + 1) / 2, v[:, None]), -1).reshape(-1, 2)
    # Hotter down the middle, as a round jet would look.
    edge = np.tile(across ** 2, len(spine))[:, None]
    colours = linear("#FFD878") * (1 - edge) + linear(HOT) * edge
    faces = grid(1, 1, columns, len(spine) - 1).faces
    return Mesh(positions, normals, colours, faces, np.full(len(faces), POUR, object)).mapped(uvs)


def runner_pour():
    """Over the end of a runner, heading along +z. The map's scenery hangs one at the end of each."""
    return pour(FLOOR + POUR_LIP - POUR_FOOT, 0.6, (0.74, 0.94), 0.12, (0, 0, -0.35))


def tap_pour():
    """Out of a tap's nozzle, straight down, bowed towards +z. The map's scenery hangs one under each."""
    return pour(FLOOR + TAP_HEIGHT - POUR_FOOT, 0, (0.36, 0.5), 0.09, (0, 0.25, 0))


def pour_picture(height=64, columns=8):
    """Bands of white-hot and cooler melt down a pour, in a column that repeats without a seam. The pour's own colours
    tint it, so without the picture it still reads as melt."""
    v = (np.arange(height) + 0.5) / height * 2 * np.pi
    heat = 0.3 * np.cos(2 * v) + 0.2 * np.cos(3 * v + 1.1) + 0.12 * np.cos(7 * v + 0.3)
    heat = ((heat - heat.min()) / np.ptp(heat)) ** 1.4
    cool, bright = np.array([0.9, 0.42, 0.24]), np.ones(3)
    column = cool + (bright - cool) * heat[:, None]
    return Image.fromarray(np.rint(np.repeat(column[:, None], columns, 1) * 255).astype(np.uint8), "RGB")


def _ladle():
    pot = lathe([(0, 0.4), (0.8, 0.4), (1.1, 1.9), (1.2, 2.0), (0.95, 2.0), (0.92, 1.8)], 10).paint(IRON)
    return join(pot, disc(0.93, 10).at(y=1.82).glow(HOT), disc(0.6, 8).at(y=1.84).glow(WHITE_HOT),
                block(0.3, 1.6, 0.9, top=(1, 0.4)).at(x=1.25).mirrored().paint(HAZARD),
                block(2.9, 0.35, 1.7).paint(SOOT))


def _coils():
    coil = lathe([(0.3, -0.5), (0.7, -0.5), (0.7, 0.5), (0.3, 0.5), (0.3, -0.5)], 10).turn(x=90).paint("#AEB6C4")
    return coil.row(2, (1.42, 0, 0)).at(y=0.7) + coil.at(y=1.9)


def _barrels():
    def barrel(colour):
        return post(0.38, 1, 8).paint(colour) + cylinder(0.4, 0.06, sides=8).row(2, (0, 0.4, 0)).at(y=0.5).paint(SOOT)
    return join(barrel(colour).at(x=0.5).turn(y=120 * i) for i, colour in enumerate(("#C8402E", TEAL, "#D9A526")))


def _girders():
    girder = extrude([(-0.25, 0), (0.25, 0), (0.25, 0.08), (0.05, 0.08), (0.05, 0.37), (0.25, 0.37), (0.25, 0.45),
                      (-0.25, 0.45), (-0.25, 0.37), (-0.05, 0.37), (-0.05, 0.08), (-0.25, 0.08)], 3.4).turn(y=90)
    return (girder.row(3, (0, 0, 0.6)) + girder.row(2, (0, 0, 0.6)).at(y=0.46)).paint(RUST)


def _conveyor():
    ingots = (block(0.9, 0.22, 0.45, top=(0.85, 0.7)).row(7, (1.5, 0, 0)).at(y=0.7).glow(WHITE_HOT)
              .fade(EMBER, -6, 5, axis=0))
    return join(block(11, 0.6, 1.3).paint(IRON), cylinder(0.11, 1.1, sides=5).turn(x=90).row(21, (0.5, 0, 0)).at(y=0.6)
                .paint(STEEL), ingots, block(1.4, 1.6, 1.8, 0.1).at(x=5.9).mirrored().paint(TEAL))


def _tank(rng):
    radius, height = rng.uniform(1.8, 2.6), rng.uniform(3, 6)
    shell = lathe([(radius, 0), (radius, height), (radius * 0.6, height + 0.6), (0, height + 0.8)], 10)
    return shell.paint(rng.choice([STEEL, RUST, TEAL])).fade(SOOT, height, -2) + post(radius + 0.05, 0.3, 10).at(
        y=height * 0.6).paint(HAZARD)


def _gear():
    return join(cylinder(1.0, 0.3, sides=12), box(0.36, 0.3, 0.4).at(z=1.1).ring(10)).paint(COPPER) + join(
        cylinder(0.28, 0.5, sides=6), disc(0.17, 6).at(0.62, 0.16, 0).ring(5)).paint(SOOT)


def _crate(size=0.9):
    """A steel crate on its middle, one of a stack that falls apart."""
    body = box(size, size, size, size * 0.06).paint(RUST)
    bands = join(box(size + 0.02, size * 0.12, size + 0.02).at(y=y) for y in (-size * 0.36, size * 0.36)).paint(IRON)
    label = panel(size * 0.5, size * 0.22).at(0, 0, size / 2 + 0.012).paint(HAZARD).ring(4)
    return join(body, bands, label)


def _factory(rng):
    parts = []
    for prop, along, out in ((_pipe_run(), 0, 12.7), (_conveyor(), -2, 15.8), (_ladle(), 7.6, 16),
                             (_barrels(), -10.4, 15),
                             (_coils(), 1, 19), (_girders(), -5, 19.2), (_barrels(), 5, 19.4), (_coils(), 10.5, 20)):
        parts += [stand(prop, x, FLOOR, z, yaw) for x, z, yaw in quarter_turns(along, out)]
    parts += [_tap().at(TAP_ALONG, FLOOR).turn(y=yaw) for yaw in (0, 90, 180, 270)]
    for x, z, yaw in quarter_turns(15.6, 15.6):
        parts += [stand(_furnace(), x, FLOOR, z, yaw + 225),
                  _runner(4.6).turn(y=yaw + 225).at(x * 0.89, FLOOR, z * 0.89)]
    for out in (25, 33, 43):
        for along in np.arange(-out + 4, out + 1, 7):
            for x, z, _ in quarter_turns(along, out):
                heap = lump(2.6, rng, 7, 4).scale(1, 0.6, 1).paint("#2C2A30")
                parts.append(stand(_tank(rng) if rng.random() < 0.65 else heap, x, FLOOR, z))
    return join(parts)


def models():
    rng = np.random.default_rng(8)
    floor = patchwork(spreading(2.2, 26.4), lambda x, z: mottled("#4C4A52", rng, 0.14), rng,
                      hole=lambda x, z: max(abs(x), abs(z)) < POOL, material=SOLID)
    pool = join(_rim().ring(4), _corner_pillar().at(CORNER, MELT, CORNER).ring(4))
    root = Node("", children=[Node("Pool", pool), Node("Factory", _factory(rng) + floor.at(y=FLOOR)),
                              Node("Melt", _melt(rng))])
    loop = Clip("Loop", 12)
    sway(loop, "Melt", 1, move=(0.25, 0.06, -0.2), turn=(0, 1, 0))
    for i, (x, z, _) in enumerate(quarter_turns(-12.9, 10.9)):
        root.add(f"Gear{i}", _gear(), at=(x * 1.04, FLOOR + 0.25, z))
        loop.spin(f"Gear{i}", (0, 360 * (-1) ** i, 0))
    return {"Scenery": Model(root, [loop]), "Crate": Node("Body", _crate()), "Pour": Node("Melt", runner_pour()),
            "TapPour": Node("Melt", tap_pour())}


def pictures():
    return {"Pour": pour_picture()}
