"""The board's measures, the marks that mean the same on every map, and the pieces that all maps share."""

import numpy as np

from lib.clip import ACCELERATE, LINEAR, Clip
from lib.mesh import GLOW, HAZE, join
from lib.model import Model, Node
from lib.shapes import box, cylinder, grid, lathe, polygon, sphere, torus, tube

PITCH = 2.2
TOP = 2.2
TILE = 2.1
# From the centre of the board to its edge.
HALF = 4.5 * PITCH
WALL_LENGTH = 2.2
WALL_HEIGHT = 1.1

GOLD, SPARK, HAZARD, SOOT = "#FFC53D", "#8FEFFF", "#F2B824", "#1B1C22"
DOWN = (0, -1, 0)


def flat(outline, y=0.0):
    """An (x, z) outline that lies flat and faces up."""
    return polygon([(x, -z) for x, z in outline]).turn(x=-90).at(y=y)


def block(width, height, depth, bevel=0.0, **options):
    """A box that stands on y = 0, without its underside."""
    return box(width, height, depth, bevel, **options).without(DOWN).at(y=height / 2)


def post(radius, height, sides=8, **options):
    """A cylinder that stands on y = 0, without its underside."""
    return cylinder(radius, height, sides=sides, **options).without(DOWN).at(y=height / 2)


def frame(outer, inner):
    """A flat square ring, by the half-widths of its two edges."""
    return flat([(-outer, outer), (outer, outer), (inner, inner), (-inner, inner)]).ring(4)


def star(radius, points=5):
    angles = np.arange(2 * points) * np.pi / points
    reach = np.where(np.arange(2 * points) % 2, radius * 0.46, radius)
    return np.stack([np.sin(angles) * reach, np.cos(angles) * reach], 1)


def stripes(length, width, count, colours=(HAZARD, SOOT)):
    """A flat band of slanted warning stripes along x."""
    step = length / count
    def stripe(i):
        left, right = (np.clip(np.array([i, i + 1]) * step + shift, 0, length) - length / 2 for shift in (0, -step))
        corners = [(left[0], width / 2), (left[1], width / 2), (right[1], -width / 2), (right[0], -width / 2)]
        return flat(list(dict.fromkeys(corners))).paint(colours[i % 2])
    return join(stripe(i) for i in range(count + 1))


def soft_shadow(width, depth, spread=0.45, alpha=0.5, colour="#000000"):
    """A rectangle that fades out over `spread` beyond its edges."""
    sheet = grid(3, 3, 3, 3).paint(colour, HAZE, alpha)
    outer = np.abs(sheet.positions) > 1
    sheet.positions = np.sign(sheet.positions) * ((width / 2, 0, depth / 2) + outer * spread)
    sheet.colours[outer.any(1), 3] = 0
    return sheet


def slab(colour, side, thickness=0.3, bevel=0.06):
    """A tile's body, whose sides darken towards `side`."""
    return (block(TILE, thickness, TILE, bevel).at(y=TOP - thickness).paint(colour)
            .fade(side, TOP, TOP - thickness * 0.6))


def inlay(mesh, layer=1):
    """Lays a flat mesh on a tile's top."""
    return mesh.at(y=TOP + 0.004 * layer)


def start_mark(colour):
    """Two chevrons that point into the board, between corner brackets."""
    chevron = flat([(0, 0.26), (0.52, -0.14), (0.52, -0.38), (0, 0.02), (-0.52, -0.38), (-0.52, -0.14)])
    bracket = flat([(0.9, 0.9), (0.9, 0.5), (0.82, 0.5), (0.82, 0.82), (0.5, 0.82), (0.5, 0.9)])
    return inlay(join(chevron.row(2, (0, 0, 0.44)).at(z=0.06), bracket.ring(4)).paint(colour), 3)


def coin_mark(colour):
    """A hollow star in a broken ring, so that nobody takes it for the coin itself.

    The game turns coin tiles half round from the player's view, so the star points backward.
    """
    outer, inner = star(0.52), star(0.34)
    outline = join(flat([outer[i - 1], outer[i], inner[i], inner[i - 1]]) for i in range(len(outer))).turn(y=180)
    return inlay(join(lathe([(0.84, 0), (0.74, 0)], 3, arc=42).ring(6), outline).paint(colour), 3)


def tile(*meshes):
    return Node("Slab", join(*meshes))


def wall(mesh):
    return Node("Barrier", mesh + soft_shadow(WALL_LENGTH - 0.2, 0.3).at(y=0.016))


def collapsing(node):
    """A tile that shudders, and drops from the middle of its clip on."""
    fall = Clip("TileFall", 2.0).key(0, "Slab", move=0, turn=0, scale=1)
    for i in range(1, 9):
        fall.key(i * 0.06, "Slab", move=(0, -0.015 * i, 0), turn=(0.9 * (-1) ** i, 0, 0.7 * (-1) ** (i // 2)),
                 ease=LINEAR)
    fall.key(0.85, "Slab", move=(0, -3.6, 0), turn=(12, 8, -7), scale=1, ease=ACCELERATE)
    return Model(Node("", children=[node]), [fall.key(1, "Slab", move=(0, -4.5, 0), scale=0)])


def highlight():
    """White, for the game to tint."""
    fill = grid(1.8, 1.8).paint("#FFFFFF", HAZE, 0.42)
    corner = flat([(0.92, 0.92), (0.92, 0.6), (0.6, 0.92)])
    edge = join(frame(1.02, 0.91), corner.ring(4)).paint("#FFFFFF", HAZE)
    return Node("", children=[Node("Fill", fill.at(y=TOP + 0.022)), Node("Frame", edge.at(y=TOP + 0.026))])


def arc(start, end, rng, joints=7, stray=0.13, radius=0.028):
    """A jagged spark between two points."""
    path = np.linspace(start, end, joints)
    path[1:-1] += rng.uniform(-stray, stray, (joints - 2, 3))
    return tube(path, radius, 3)


def crackling(root, sparks):
    """Gives `root` the meshes as children, and a clip that shows them one at a time."""
    loop = Clip("Loop", 0.09 * len(sparks))
    for i, spark in enumerate(sparks):
        root.add(f"Spark{i}", spark.paint("#D8FBFF", GLOW))
        for moment in range(len(sparks)):
            for fraction in (moment, moment + 0.99):
                loop.key(fraction / len(sparks), f"Spark{i}", scale=float(moment == i), ease=LINEAR)
    return Model(root, [loop])


def electric_trap():
    """A low fence of sparks between two insulators, across the edge of a tile."""
    rng = np.random.default_rng(3)
    pylon = join(block(0.34, 0.14, 0.4, 0.04).paint("#2A7AB8"), post(0.06, 0.7, 6).paint(SOOT),
                 (cylinder(0.14, 0.07, sides=8).at(y=y).paint("#D9DEE8") for y in (0.26, 0.42, 0.58)),
                 sphere(0.13, 8, 4).at(y=0.76).glow(SPARK))
    ground = (stripes(1.5, 0.3, 8, (SPARK, "#10304A")).at(y=0.002)
              + soft_shadow(1.5, 0.1, 0.5, 0.4, "#35D0FF").at(y=0.01))
    sparks = [join(arc((-0.88, y, 0), (0.88, y, 0), rng, 9) for y in (0.34, 0.74)) for _ in range(3)]
    return crackling(Node("", children=[Node("Pylons", pylon.at(x=0.88).mirrored() + ground)]), sparks)


BOLT = [(0.2, 0.68), (-0.42, -0.1), (-0.04, -0.1), (-0.2, -0.68), (0.42, 0.14), (0.04, 0.14)]
TERMINAL = 0.78


def bolt_mark():
    # Seen from behind, a model's x runs to the left.
    return flat([(-x, z) for x, z in BOLT])


def voltage_terminals():
    terminal = join(post(0.13, 0.07).paint("#B9713C"), torus(0.09, 0.035, 8, 4).at(y=0.09).paint("#E0A068"))
    return terminal.at(TERMINAL, TOP, TERMINAL).ring(4)


def live_voltage():
    """What a voltage plate shows while it is switched on."""
    rng = np.random.default_rng(5)
    glow = join(inlay(soft_shadow(1.5, 1.5, 0.35, 0.6, "#1FB4FF"), 4), inlay(bolt_mark().paint("#FFFFFF", HAZE), 5))
    corners = [(x * TERMINAL, TOP + 0.18, z * TERMINAL) for x, z in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
    sparks = [join(arc(corners[i - 1], corners[i], rng, radius=0.035) for i in range(4)) for _ in range(3)]
    return crackling(Node("", children=[Node("Charge", glow)]), sparks)


def models():
    return {"Highlight": highlight(), "ElectricTrap": electric_trap(), "LiveVoltage": live_voltage()}
