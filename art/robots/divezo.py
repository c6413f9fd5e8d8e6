"""Divezo: a low, four-legged stalker with two blade arms and a gun in its tail."""

from lib.mesh import join
from lib.model import Node
from lib.shapes import box, cylinder, disc, hull, lathe, sphere, tube

from .face import face
from .parts import axle, cap, forward, outward, profile, stripe, visor
from .pose import BODY, EYES, HEAD, SPINE, move, scale, turn
from .rig import Rig, Socket, Stances, flanks, pair

LOOK = ("sly",)


def _abdomen(c):
    plate = profile([(0.2, -0.14), (0.2, 0.12), (-0.16, 0.22), (-0.2, -0.1)], 0.62, 0.07).paint(c.main)
    plate += stripe(0.08, 0.2).turn(x=15.5).at(0, 0.174, 0.02).glow(c.glow)
    return join(box(0.5, 0.26, 0.95, 0.07).at(0, -0.2, -0.05).paint(c.dark),
                box(0.14, 0.26, 0.14, 0.035, top=(3, 1.3)).turn(x=12).at(0, -0.22, 0.42).paint(c.main),
                plate.at(0, -0.1, -0.08), plate.scale(0.82).at(0, -0.11, -0.4))


def _leg(c):
    """Reaches out along +x from the hip."""
    shin = hull([(0.27, 0.24, -0.1), (0.27, 0.24, 0.1), (0.43, 0.33, 0), (0.53, 0.05, -0.12), (0.53, 0.05, 0.12),
                 (0.37, -0.02, -0.1), (0.37, -0.02, 0.1), (0.56, -0.3, -0.05), (0.56, -0.3, 0.05), (0.48, -0.3, 0)],
                0.025)
    return join(sphere(0.115, 8, 4).paint(c.metal), tube([(0, 0, 0), (0.34, 0.16, 0)], 0.065).paint(c.dark),
                shin.paint(c.main), forward(cylinder(0.06, 0.25, sides=6)).at(0.38, 0.14).paint(c.accent),
                tube([(0.51, -0.24, 0), (0.53, -0.36, 0), (0.52, -0.56, 0)], [0.06, 0.06, 0], 5).paint(c.light))


def _tail(c):
    path = [(0, 0, 0.05), (0, 0.14, -0.2), (0, 0.42, -0.3), (0, 0.7, -0.24), (0, 0.88, -0.06)]
    gun = join(lathe([(0, -0.16), (0.12, -0.11), (0.16, 0.02), (0.13, 0.16), (0.08, 0.22)], 12, 60).paint(c.main),
               lathe([(0.08, 0.2), (0.09, 0.36), (0.055, 0.37)], 8).paint(c.accent),
               disc(0.058, 8).at(y=0.365).glow(c.glow))
    return join(tube(path, 0.07).paint(c.dark),
                (box(0.24, 0.19, 0.2, 0.05, top=(1.15, 1.15)).turn(x=tilt).at(*point).paint(c.light)
                 for point, tilt in zip(path[1:4], (-40, -4, 30))),
                forward(gun).at(0, 0.93, 0.02))


def _thorax(c):
    return join(box(0.36, 0.42, 0.34, 0.07, top=(1.55, 1.15), lean=(0, 0.06)).at(y=0.14).paint(c.light),
                hull([(-0.09, 0.2, 0.2), (0.09, 0.2, 0.2), (0, 0.02, 0.18), (0, 0.16, 0.28)]).glow(c.glow),
                axle(0.07, 0.74, c.dark).at(0, 0.24, 0.02))


def _head(c, fins):
    skull = [(x * side, y, z) for side in (-1, 1)
             for x, y, z in ((0.38, 0.4, 0.27), (0.4, 0.16, 0.27), (0.17, -0.06, 0.27), (0.24, 0.46, -0.05),
                             (0.2, 0.34, -0.3), (0.16, 0.02, -0.2))]
    fang = tube([(0.15, 0.04, 0.24), (0.15, -0.08, 0.33), (0.06, -0.17, 0.36)], [0.055, 0.045, 0], 5).paint(c.dark)
    fin = hull([(0.26, 0.36, 0.18), (0.36, 0.24, 0.12), (0.22, 0.3, -0.14), (0.5, 0.66, -0.3)]).paint(c.accent)
    return join(hull(skull, 0.05).paint(c.main), visor(0.56, 0.26, 0.1, c.dark).at(0, 0.21, 0.305),
                fang.fade("#FFFFFF", 0.04, -0.08).mirrored(),
                hull([(-0.17, 0.42, 0.3), (0.17, 0.42, 0.3), (0, 0.3, 0.35), (0, 0.5, 0.16),
                      (0, 0.46, -0.12)]).paint(c.light),
                fin.mirrored() if fins else None)


def _blade(c):
    """A scythe that curves ahead and down from the elbow."""
    back = [(0, 0.1), (0.26, 0.24), (0.52, 0.18), (0.72, -0.06), (0.78, -0.44)]
    edge = [(0.6, -0.15), (0.44, -0.02), (0.26, 0.01), (0.04, -0.08)]
    light = [(0.78, -0.44), (0.55, -0.21), (0.41, -0.09), (0.25, -0.06), (0.04, -0.08)]
    return join(profile(back + edge, 0.07).paint(c.light), profile(light + edge[2::-1], 0.04).glow(c.glow),
                profile([(-0.16, 0.02), (0, 0.19), (0.3, 0.29), (0.3, 0.1), (0.02, -0.12)], 0.16, 0.035).paint(c.main),
                outward(cap(0.07, c.accent)).at(0.07, 0.04, 0.02))


def build(c, look, bare_head):
    body = Node(BODY, _abdomen(c), (0, 0.75, 0))
    pair(body, "Bone_{}_FrontLeg", _leg(c), (0.28, -0.19, 0.14), (0, -24, 0))
    pair(body, "Bone_{}_HindLeg", _leg(c), (0.26, -0.19, -0.34), (0, 36, 0))
    body.add("D_Gun", _tail(c), (0, -0.08, -0.56)).add("Win_LaunchPoint", at=(0, 0.93, 0.4))
    spine = body.add(SPINE, _thorax(c), (0, -0.06, 0.26))
    head = spine.add(HEAD, _head(c, fins=not bare_head), (0, 0.38, 0.1))
    head.add(EYES, face(0.078, 0.145, c.eyes, *look), (0, 0.21, 0.311))
    upper_arm = sphere(0.12, 10, 6).paint(c.accent) + tube([(0, 0, 0), (0.2, -0.04, 0.08)], 0.055).paint(c.dark)
    arms = pair(spine, "Bone_{}_Arm", upper_arm, (0.36, 0.24, 0.02))
    blades = pair(arms, "Bone_{}_Blade", _blade(c), (0.22, -0.04, 0.08), (-8, 6, -22))
    return Rig(body, Socket(head, (0, 0.43, 0.02), 0.68), Socket(body, (0, 0.2, -0.18), 0.8),
               flanks(blades, (0, 0.24, 0.16), 0.26), muzzle=(0, 1.1, 1.2), height=1.85)


ARM, BLADE, RIGHT_ARM, TAIL = "Bone_L_Arm", "Bone_L_Blade", "Bone_R_Arm", "D_Gun"
FRONT, HIND, RIGHT_FRONT, RIGHT_HIND = "Bone_L_FrontLeg", "Bone_L_HindLeg", "Bone_R_FrontLeg", "Bone_R_HindLeg"


def _sink(depth):
    """Lowers the body between its legs, leaving the feet on the ground."""
    return move(BODY, y=-depth) + (turn(FRONT, z=depth * 92) + turn(HIND, z=depth * 92)).mirrored()


_SLASH = (move(BODY, z=0.35) + turn(SPINE, 20) + turn(HEAD, -18) + turn(TAIL, 22) + _sink(0.06)
          + (turn(ARM, 0, -48) + turn(BLADE, -10, 0, -45) + turn(FRONT, y=20) + turn(HIND, y=20)).mirrored())

STANCES = Stances(
    crouch=_sink(0.2) + turn(SPINE, 12) + turn(HEAD, -10) + turn(TAIL, -14) + turn(BLADE, -14).mirrored(),
    spread=turn(SPINE, -8) + turn(TAIL, -15) + (turn(ARM, 0, 35, 25) + turn(BLADE, -15, 20)).mirrored(),
    cheer=turn(BODY, -12) + move(BODY, y=0.08) + turn(HEAD, 4) + turn(TAIL, -12)
    + (turn(ARM, 0, 20, 35) + turn(BLADE, -70, 35) + turn(FRONT, z=8)).mirrored(),
    slump=_sink(0.2) + turn(SPINE, 18) + turn(HEAD, 16) + turn(TAIL, -25, 0, 40)
    + (turn(ARM, 0, 20, -15) + turn(BLADE, -4)).mirrored(),
    flinch=turn(BODY, -14) + move(BODY, y=0.06) + turn(SPINE, -14) + turn(HEAD, -10) + turn(TAIL, -20)
    + turn(ARM, -25, 25, 15).mirrored(),
    guard=turn(HEAD, 12) + move(HEAD, 0, -0.05, -0.06) + (turn(ARM, 0, -45) + turn(BLADE, -45, -25)).mirrored(),
    wreck=_sink(0.42) + turn(BODY, 0, -15, 6) + turn(SPINE, 26, 0, 12) + turn(HEAD, 0, 15, 26) + turn(TAIL, -30, 0, 78)
    + (turn(ARM, -15, 45) + turn(BLADE, 0, 0, -50)).mirrored(),
    run=_sink(0.06) + turn(SPINE, 18) + turn(HEAD, -16) + turn(TAIL, -25)
    + (turn(ARM, -10, 25) + turn(BLADE, -20)).mirrored(),
    stride=turn(FRONT, 0, -28, 10) + turn(RIGHT_HIND, 0, 28, -10) + turn(RIGHT_FRONT, y=-28) + turn(HIND, y=28)
    + turn(TAIL, z=10),
    windup=turn(BODY, -12) + move(BODY, 0, 0.05, -0.2) + turn(SPINE, -10) + turn(HEAD, 20) + turn(TAIL, -28)
    + (turn(ARM, -10, 40, 35) + turn(BLADE, -60, 20)).mirrored(),
    strike=_SLASH + scale(BLADE, 1, 1.1, 1.2).mirrored(),
    recoil=_SLASH + turn(BLADE, 12, -22).mirrored(),
    beam=_sink(0.18) + turn(SPINE, 20) + turn(HEAD, -16) + turn(TAIL, 10) + move(TAIL, z=0.12)
    + turn(ARM, -15, 45).mirrored(),
    lob_back=turn(TAIL, -60) + turn(BODY, -6) + turn(HEAD, -8),
    lob=turn(TAIL, 24) + turn(BODY, 14) + turn(HEAD, -10) + turn(ARM, -20, 25).mirrored(),
    wave=turn(ARM, 0, 20, 35) + turn(BLADE, -70, 35),
    bounce=0.06)
