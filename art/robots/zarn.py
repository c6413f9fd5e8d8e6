"""Zarn: an upright duellist with broad shoulders and an energy lance."""

from lib.mesh import join
from lib.model import Node
from lib.shapes import box, cylinder, extrude, faceted, hull, lathe, tube

from .face import face
from .parts import axle, cap, forward, lamp, nozzle, outward, profile, stripe, vents, visor
from .pose import BODY, EYES, HEAD, SPINE, move, scale, turn
from .rig import Rig, Socket, Stances, flanks, pair

LOOK = ("bold",)


def _leg(c):
    return join(tube([(0, 0.04, 0), (0, -0.3, 0.02)], 0.11).paint(c.dark),
                box(0.36, 0.42, 0.38, 0.06, top=(0.75, 0.75)).at(y=-0.44).paint(c.light),
                hull([(-0.1, -0.2, 0.1), (0.1, -0.2, 0.1), (0, -0.1, 0.24), (-0.11, -0.32, 0.22), (0.11, -0.32, 0.22),
                      (0, -0.48, 0.17)]).paint(c.accent),
                profile([(-0.23, -0.79), (0.4, -0.79), (0.38, -0.68), (0.14, -0.57), (-0.21, -0.57)], 0.4, 0.05)
                .turn(z=-8).at(x=0.1).paint(c.main),
                outward(cap(0.08, c.metal)).at(0.17, -0.5))


def _torso(c):
    return join(cylinder(0.21, 0.24, sides=8).at(y=0.04).paint(c.dark),
                box(0.56, 0.5, 0.44, 0.07, top=(1.55, 1.3)).at(y=0.36).paint(c.main),
                extrude([(-0.33, 0.56), (0.33, 0.56), (0.3, 0.36), (0, 0.1), (-0.3, 0.36)], 0.14, 0.035).turn(x=7)
                .at(z=0.21).paint(c.light),
                forward(lamp(0.085, c)).at(0, 0.36, 0.33),
                cylinder(0.2, 0.1, sides=8).at(y=0.63).paint(c.dark),
                box(0.5, 0.42, 0.24, 0.05).at(0, 0.38, -0.33).paint(c.light),
                vents(3, 0.26, 0.07, c.dark).turn(y=180).at(0, 0.44, -0.455),
                nozzle(0.11, 0.24, c).turn(x=-140).at(0.16, 0.26, -0.36).mirrored())


def _plume(c):
    feather = profile([(0.07, 0), (0.09, 0.2), (-0.1, 0.4), (-0.12, 0.16), (-0.07, 0)], 0.13, 0.03)
    return join(feather.scale(1 - 0.1 * i, 1, 1).turn(x=-24 * i).at(0, 0.48 - 0.012 * i * i, 0.14 - 0.13 * i)
                for i in range(4)).paint(c.accent)


def _head(c, crest):
    return join(box(0.72, 0.54, 0.62, 0.13, top=(0.92, 0.92)).at(y=0.26).paint(c.light),
                visor(0.52, 0.29, 0.09, c.dark).at(0, 0.23, 0.325),
                hull([(0, 0.38, 0.43), (0, 0.55, 0.31), (0, 0.38, 0), (0, 0.55, 0), (0.3, 0.4, 0.36), (0.27, 0.5, 0.27),
                      (0.4, 0.36, 0.02), (0.37, 0.46, -0.02)]).paint(c.main).mirrored(),
                hull([(0, 0.06, 0.41), (0, -0.06, 0.32), (0, 0.06, 0), (0, -0.06, 0), (0.3, 0.08, 0.32),
                      (0.37, 0.13, 0.05),
                      (0.26, -0.02, 0.2)]).paint(c.metal).mirrored(),
                outward(cylinder(0.15, 0.1, 0.03, 14).paint(c.main)
                        + cap(0.07, c.accent).at(y=0.04)).at(0.37, 0.24).mirrored(),
                _plume(c) if crest else None)


def _upper_arm(c):
    pauldron = join(box(0.44, 0.32, 0.54, 0.09, top=(0.8, 0.75)).at(y=0.04).paint(c.main),
                    box(0.48, 0.1, 0.58, 0.03).at(y=-0.12).paint(c.light),
                    stripe(0.07, 0.22).at(y=0.203).paint(c.light),
                    forward(stripe(0.26, 0.035)).at(0, -0.12, 0.293).glow(c.glow))
    return pauldron.turn(z=-16).at(0.12, 0.06) + tube([(0.08, 0, 0), (0.12, -0.4, 0)], 0.09).paint(c.dark)


def _gauntlet(c):
    return join(axle(0.115, 0.24, c.metal), box(0.25, 0.25, 0.34, 0.05).at(z=0.2).paint(c.light))


def _fist_and_buckler(c):
    buckler = join(faceted(lathe([(0, -0.03), (0.29, -0.03), (0.29, 0.02), (0.23, 0.06)], 6)).paint(c.accent),
                   faceted(lathe([(0.23, 0.06), (0, 0.12)], 6)).paint(c.main))
    return box(0.24, 0.24, 0.22, 0.06).at(z=0.46).paint(c.dark) + outward(buckler).at(0.15, 0, 0.22)


def _lance(c):
    return forward(join(lathe([(0, 0), (0.22, 0), (0.23, 0.05)], 14).paint(c.accent),
                        lathe([(0.23, 0.05), (0.13, 0.17), (0.1, 0.28), (0, 0.28)], 14).paint(c.main),
                        lathe([(0.06, 0.26), (0.125, 0.42), (0, 1.12)], 6).glow(c.glow).fade("#FFFFFF", 0.4, 1.1)))


def build(c, look, bare_head):
    hips = join(box(0.46, 0.24, 0.36, 0.05).at(y=-0.15).paint(c.dark),
                box(0.16, 0.24, 0.1, 0.03, top=(1.6, 1)).at(0, -0.17, 0.19).paint(c.main))
    body = Node(BODY, hips, (0, 1, 0))
    pair(body, "Bone_{}_Leg", _leg(c), (0.19, -0.21, 0), (0, 8, 8))
    spine = body.add("Bip001_Pelvis").add(SPINE, _torso(c), (0, -0.06, 0))
    chest = spine.add("Bip001_Spine1").add("Bip001_Spine2")
    head = chest.add(HEAD, _head(c, crest=not bare_head), (0, 0.65, 0.02))
    head.add(EYES, face(0.082, 0.13, c.eyes, *look), (0, 0.23, 0.331))
    arms = pair(chest, "Bone_{}_UpperArm", _upper_arm(c), (0.47, 0.46, 0))
    left, right = pair(arms, "Bone_{}_Forearm", _gauntlet(c), (0.12, -0.42, 0))
    left.mesh += _fist_and_buckler(c)
    left.turn[0], right.turn[0] = 15, -32
    right.mesh += _lance(c).at(z=0.3)
    right.add("Bone_R_hand", at=(0, 0, 0.3)).add("Dummy_R_Hand").add("LaunchPoint", at=(0, 0, 1.05))
    return Rig(body, Socket(head, (0, 0.52, 0), 0.72), Socket(spine, (0, 0.42, -0.45), 0.8),
               flanks(arms, (0.175, 0.25, 0), 0.42, 16), muzzle=(-0.3, 1, 1.9), height=2.4)


LEG, ARM, FOREARM = "Bone_L_Leg", "Bone_L_UpperArm", "Bone_L_Forearm"
RIGHT_LEG, LANCE_ARM, LANCE = "Bone_R_Leg", "Bone_R_UpperArm", "Bone_R_Forearm"

_LUNGE = (move(BODY, 0, -0.14, 0.3) + turn(LEG, 38) + turn(RIGHT_LEG, -30) + turn(SPINE, 10, 38) + turn(HEAD, -8, -34)
          + turn(LANCE_ARM, -62, -34) + turn(LANCE, 88) + turn(ARM, 35, 0, 20))

STANCES = Stances(
    crouch=move(BODY, y=-0.16) + turn(SPINE, 14) + turn(HEAD, -8) + (turn(LEG, z=12) + move(LEG, y=0.1)).mirrored(),
    spread=turn(SPINE, -8) + (turn(ARM, 0, 35, 50) + turn(FOREARM, 25) + turn(LEG, z=8)).mirrored(),
    cheer=turn(SPINE, -8, 0, -5) + turn(HEAD, -10) + turn(LANCE_ARM, -105, -25, -20) + turn(LANCE, 56)
    + turn(ARM, -30, 40, 25) + turn(FOREARM, -70),
    slump=move(BODY, y=-0.06) + turn(SPINE, 22) + turn(HEAD, 20) + turn(LANCE, 12)
    + (turn(ARM, -14, 0, -4) + turn(FOREARM, 38) + move(ARM, y=-0.07) + move(LEG, y=0.06)).mirrored(),
    flinch=turn(BODY, -10) + turn(SPINE, -18) + turn(HEAD, -14) + turn(ARM, -25, 20, 22).mirrored() + turn(LEG, -22),
    guard=turn(SPINE, 8, -22) + turn(HEAD, 8, 18) + turn(ARM, -55, -35) + turn(FOREARM, 10, -45) + turn(LANCE, -22),
    wreck=move(BODY, 0, -0.66, -0.2) + turn(SPINE, 18, 0, 12) + turn(HEAD, 22, 20, 24) + turn(LANCE, 26)
    + (turn(LEG, -80, 20) + turn(ARM, -10, 30, 20)).mirrored(),
    run=turn(BODY, 10) + turn(SPINE, 10) + turn(HEAD, -16) + turn(LANCE, 10),
    stride=turn(LEG, -42) + turn(RIGHT_LEG, 42) + turn(SPINE, y=12) + turn(HEAD, y=-12) + turn(ARM, 22)
    + turn(LANCE_ARM, -22),
    windup=move(BODY, 0, -0.08, -0.2) + turn(SPINE, -4, -42) + turn(HEAD, 4, 40) + turn(LANCE_ARM, 35, 30, -20)
    + turn(LANCE, -4) + turn(ARM, -50) + turn(LEG, -22) + turn(RIGHT_LEG, 14),
    strike=_LUNGE + scale(LANCE, 1, 1, 1.1),
    recoil=_LUNGE * 1.1,
    beam=_LUNGE + move(BODY, z=-0.55),
    lob_back=turn(SPINE, -14, 35) + turn(HEAD, 0, -30) + turn(ARM, -150, 20, 15),
    lob=turn(SPINE, 16, -30) + turn(HEAD, -12, 26) + turn(ARM, -85, 15) + turn(FOREARM, 45) + turn(RIGHT_LEG, 22),
    wave=turn(ARM, -20, 40, 22) + turn(FOREARM, -75),
    bounce=0.13)
