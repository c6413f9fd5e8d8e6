"""The camera drone that hovers in the hangar bay beside the stage, its lens on the player."""

from lib import occlusion
from lib.clip import LINEAR, Clip
from lib.mesh import HAZE, join
from lib.model import Model, Node
from lib.shapes import box, cylinder, lathe, sphere, torus, tube

from bay import AMBER, CYAN, DARK, RED, STEEL

SHELL, TRIM = "#E4EAF4", "#A9B8D6"
# The four rotors, at the corners of the hull, seen from above.
ROTORS = [(x, z) for z in (0.3, -0.3) for x in (0.44, -0.44)]
ROTOR_HEIGHT = 0.1
SECONDS = 16
# The drift, as offsets from where the scene puts it, at fractions of the loop: across, up and back. It comes nearer
# the camera by four times its width, rising as it comes so that it keeps its place on the screen (the camera looks
# down at 12 degrees), and the nearer it is, the further it turns to keep its lens on the camera.
FLIGHT = [(0, (0, 0, 0)), (0.22, (-0.06, 0.58, -2.6)), (0.5, (0.05, 0.95, -5)), (0.78, (0.07, 0.35, -2)), (1, (0, 0, 0))]


def _facing(mesh):
    """Turns what was made along y to look along z, the drone's front."""
    return mesh.turn(x=90)


def _lens():
    """A round camera on the nose: a barrel, a hood, and the glass with its iris."""
    barrel = lathe([(0.2, -0.02), (0.22, 0.02), (0.22, 0.1), (0.19, 0.14), (0.19, 0.17)], 24).paint(DARK)
    hood = lathe([(0.19, 0.15), (0.21, 0.2), (0.2, 0.22), (0.155, 0.19)], 24).paint(STEEL)
    glass = lathe([(0.155, 0.15), (0.12, 0.175), (0, 0.185)], 24).glow(CYAN)
    iris = torus(0.085, 0.012, 20, 4).at(y=0.18).glow("#C6F3FF")
    pupil = cylinder(0.045, 0.01, sides=16).at(y=0.187).paint("#0A1830")
    return _facing(join(barrel, hood, glass, iris, pupil)).scale(0.68).at(0, -0.01, 0.21)


def _arm(x, z):
    strut = tube([(0.2 if x > 0 else -0.2, 0, 0.12 if z > 0 else -0.12), (x, ROTOR_HEIGHT - 0.03, z)], 0.04, 6)
    duct = torus(0.2, 0.045, 20, 5).at(x, ROTOR_HEIGHT, z)
    return join(strut.paint(TRIM), duct.paint("#6F84B4"), cylinder(0.05, 0.06, sides=8).at(x, ROTOR_HEIGHT, z).paint(DARK))


def _rotor():
    """Two blades and the blur of their turning, centred on the hub."""
    blades = box(0.34, 0.012, 0.05, 0.004).paint("#C8D2E4") + box(0.34, 0.012, 0.05, 0.004).turn(y=90).paint("#C8D2E4")
    blur = cylinder(0.18, 0.004, sides=20).paint("#DDE8FA", HAZE, 0.3)
    return join(blades.at(y=0.035), blur.at(y=0.03))


def _hull():
    shell = box(0.56, 0.32, 0.46, 0.1, top=(0.84, 0.84)).paint(SHELL)
    belly = box(0.46, 0.08, 0.38, 0.03).at(y=-0.18).paint(TRIM)
    band = box(0.58, 0.05, 0.48, 0.02).at(y=0.05).paint(STEEL)
    stripes = box(0.02, 0.05, 0.3).at(0.291, 0.05, 0).glow(AMBER).mirrored()
    tally = sphere(0.035, 10, 5).at(0.15, 0.15, 0.16).glow(RED)
    mast = tube([(-0.12, 0.14, -0.12), (-0.15, 0.36, -0.16)], 0.012, 4).paint(DARK)
    tip = sphere(0.028, 8, 4).at(-0.15, 0.37, -0.16).glow(AMBER)
    skids = box(0.04, 0.09, 0.3, 0.01).at(0.14, -0.24, 0).paint(DARK).mirrored()
    return join(shell, belly, band, stripes, _lens(), tally, mast, tip, skids, (_arm(x, z) for x, z in ROTORS))


def _flight():
    loop = Clip("Loop", SECONDS)
    for fraction, offset in FLIGHT:
        loop.key(fraction, "Drone", move=offset)
    # It rocks a little as it drifts, and its rotors turn at an even pace.
    for i in range(9):
        loop.key(i / 8, "Hull", turn=(4 * (i % 2) - 2, 0, 3 * ((i + 1) % 3) - 3))
    for i in range(len(ROTORS)):
        loop.key(0, f"Rotor{i}", turn=0).key(1, f"Rotor{i}", turn=(0, 360 * 40 * (1 if i % 3 else -1), 0), ease=LINEAR)
    return loop


def drone():
    """Its origin is the middle of the hull, and it looks along +z. The scene keeps turning it to the camera."""
    hull = Node("Hull", _hull())
    for i, (x, z) in enumerate(ROTORS):
        hull.add(f"Rotor{i}", _rotor(), at=(x, ROTOR_HEIGHT, z))
    root = Node("", children=[Node("Drone", children=[hull])])
    occlusion.bake(root, reach=0.15, strength=0.4)
    return Model(root, [_flight()])
