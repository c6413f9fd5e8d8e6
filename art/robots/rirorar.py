"""Rirorar: a slim scout on one wheel, with twin blasters and an antenna."""

from lib.mesh import join
from lib.model import Node
from lib.shapes import box, cylinder, disc, lathe, sphere, torus, tube

from .face import face
from .parts import axle, cap, forward, lamp, nozzle, outward, profile, visor
from .pose import BODY, EYES, HEAD, SPINE, move, scale, turn
from .rig import Rig, Socket, Stances, flanks, pair

LOOK = ("round", "round", "smile")


def _wheel(c):
    tyre = lathe([(0.26, -0.13), (0.36, -0.15), (0.42, -0.07), (0.42, 0.07), (0.36, 0.15), (0.26, 0.13)], 16,
                 60).paint(c.dark)
    hub = join(lathe([(0.27, 0.13), (0.22, 0.15), (0, 0.11)], 16).paint(c.light),
               lathe([(0.315, 0.145), (0.28, 0.138)], 16).glow(c.glow))
    treads = box(0.07, 0.2, 0.05).without((0, 0, -1)).at(z=0.415).ring(10).paint(c.metal)
    return outward(join(tyre, hub, hub.scale(1, -1, 1), treads))


def _fork(c):
    mudguard = lathe([(0.44, -0.19), (0.52, -0.12), (0.52, 0.12), (0.44, 0.19), (0.44, -0.19)], 7, 60, arc=125)
    return join(outward(mudguard).turn(x=-100).at(y=-0.56).paint(c.main),
                join(profile([(-0.08, -0.62), (0.08, -0.62), (0.14, -0.12), (-0.14, -0.12)], 0.08, 0.025).paint(c.main),
                     outward(cap(0.11, c.accent)).at(0.03, -0.56)).at(x=0.21).mirrored(),
                cylinder(0.11, 0.2, sides=8).paint(c.dark))


def _torso(c):
    return join(lathe([(0, 0), (0.14, 0), (0.25, 0.12), (0.3, 0.3), (0.26, 0.42), (0, 0.47)], 16, 60).paint(c.main),
                forward(lamp(0.07, c)).at(0, 0.24, 0.285),
                torus(0.19, 0.075, 10, 5).at(y=0.46).paint(c.accent),
                profile([(-0.2, 0.5), (-0.2, 0.42), (-0.62, 0.4), (-0.55, 0.5), (-0.72, 0.62)], 0.05)
                .turn(y=-24).paint(c.accent).mirrored(),
                axle(0.07, 0.76, c.dark).at(y=0.32),
                nozzle(0.12, 0.22, c).turn(x=-105).at(0, 0.24, -0.22))


def _head(c):
    ear = join(outward(cylinder(0.16, 0.12, 0.035, 10).paint(c.light) + cap(0.08, c.accent).at(y=0.05)),
               profile([(0.05, 0.08), (-0.1, -0.06), (-0.36, 0.16), (-0.42, 0.34)], 0.05,
                       0.015).turn(y=-18).paint(c.accent))
    return join(sphere(0.4, 20, 10).scale(1.08, 0.85, 0.95).at(y=0.29).paint(c.main),
                visor(0.56, 0.36, 0.16, c.light, depth=0.24, steps=5).at(0, 0.27, 0.385),
                outward(lathe([(0.32, -0.07), (0.37, -0.055), (0.37, 0.055), (0.32, 0.07)], 12, 40, arc=170))
                .turn(x=-125).scale(1, 0.97, 1.08).at(y=0.29).paint(c.light),
                ear.at(0.41, 0.28).mirrored())


def _antenna(c):
    return join(cylinder(0.06, 0.1, sides=6, top=0.035).paint(c.dark),
                tube([(0, 0, 0), (0.02, 0.2, -0.02), (0.07, 0.36, -0.07)], 0.02, 4).paint(c.metal),
                sphere(0.075, 10, 6).at(0.08, 0.4, -0.08).paint(c.accent))


def _blaster(c):
    barrel = join(lathe([(0, -0.16), (0.1, -0.14), (0.145, -0.04), (0.145, 0.2), (0.1, 0.27)], 10, 50).paint(c.light),
                  lathe([(0.145, 0.06), (0.158, 0.07), (0.158, 0.15), (0.145, 0.16)], 10).paint(c.main),
                  lathe([(0.065, 0.25), (0.065, 0.5)], 8).paint(c.dark),
                  lathe([(0.06, 0.46), (0.1, 0.48), (0.1, 0.58), (0.06, 0.59)], 8).paint(c.accent),
                  disc(0.062, 8).at(y=0.585).glow(c.glow), lathe([(0.078, 0.33), (0.078, 0.39)], 8).glow(c.glow))
    return forward(barrel) + profile([(-0.12, 0.1), (0.18, 0.1), (-0.16, 0.25)], 0.04).paint(c.main)


def build(c, look, bare_head):
    body = Node(BODY, _fork(c), (0, 1, 0))
    body.add("Wheel", _wheel(c), (0, -0.56, 0))
    spine = body.add(SPINE, _torso(c), (0, 0.03, 0))
    head = spine.add(HEAD, _head(c), (0, 0.5, 0.02))
    head.add(EYES, face(0.08, 0.135, c.eyes, *look), (0, 0.27, 0.391))
    head.add("Antenna", _antenna(c), (0.22, 0.42, -0.26) if bare_head else (0.2, 0.57, -0.06),
             (-35, 0, -25) if bare_head else (0, 0, -8))
    upper_arm = sphere(0.135, 12, 6).paint(c.light) + tube([(0, 0, 0), (0.2, -0.26, 0.02)], 0.05).paint(c.dark)
    arms = pair(spine, "Bone_{}_UpperArm", upper_arm, (0.4, 0.32, 0))
    blasters = pair(arms, "Bone_{}_ForeArm", _blaster(c), (0.21, -0.28, 0.04), (-4, 4, 0))
    for blaster in blasters:
        blaster.add("WinMuzzleLaunchPoint", at=(0, 0, 0.6))
    return Rig(body, Socket(head, (0, 0.55, 0), 0.74), Socket(spine, (0, 0.3, -0.3), 0.7),
               flanks(arms, (0.04, 0.11, 0), 0.3, 22), muzzle=(0, 1.2, 1.05), height=2.45)


ARM, GUN, RIGHT_ARM, ANTENNA = "Bone_L_UpperArm", "Bone_L_ForeArm", "Bone_R_UpperArm", "Antenna"

_AIM = (turn(ARM, -55, -28) + turn(GUN, 52, 12, -18)).mirrored()

STANCES = Stances(
    crouch=move(SPINE, y=-0.12) + move(BODY, y=-0.07) + move("Wheel", y=0.07) + turn(SPINE, 16) + turn(HEAD, -10)
    + turn(ANTENNA, 22) + turn(ARM, z=10).mirrored(),
    spread=turn(SPINE, -8) + turn(ANTENNA, z=-20) + (turn(ARM, 0, 25, 50) + turn(GUN, 0, 40)).mirrored(),
    cheer=turn(SPINE, -8) + turn(HEAD, -10) + turn(ANTENNA, -15)
    + (turn(ARM, -60, 35, 35) + turn(GUN, -25, 0)).mirrored(),
    slump=move(SPINE, y=-0.08) + turn(SPINE, 22) + turn(HEAD, 20) + turn(ANTENNA, 65, 0, -20)
    + (turn(ARM, -10, 0, -18) + turn(GUN, 55)).mirrored(),
    flinch=turn(BODY, -16) + move(BODY, z=-0.1) + turn(SPINE, -14) + turn(HEAD, -12) + turn(ANTENNA, 45)
    + turn(ARM, -30, 25, 25).mirrored(),
    guard=turn(SPINE, 10) + turn(HEAD, 12) + (turn(ARM, -50, -30) + turn(GUN, -10, -40)).mirrored(),
    wreck=move(BODY, 0.15, -0.58, -0.1) + turn(BODY, -20, 25, -74) + turn(SPINE, 14) + turn(HEAD, 10, 25, 12)
    + turn(ANTENNA, 60) + turn(ARM, -60, 0, 70) + turn(RIGHT_ARM, 10, 0, 20),
    run=turn(BODY, 18) + move(BODY, 0, -0.03, 0.15) + turn(SPINE, 10) + turn(HEAD, -24) + turn(ANTENNA, -45)
    + (turn(ARM, 35, 0, 14) + turn(GUN, -55)).mirrored(),
    stride=turn(BODY, z=5) + turn(HEAD, z=-5) + turn(ANTENNA, z=16),
    windup=turn(BODY, -8) + turn(HEAD, 10) + turn(ANTENNA, 20) + (turn(ARM, -20, 15, 20) + turn(GUN, -62)).mirrored(),
    strike=_AIM + turn(BODY, 6) + move(BODY, z=0.12) + turn(HEAD, -4) + turn(ANTENNA, -25),
    recoil=_AIM + turn(BODY, -14) + move(BODY, z=-0.3) + turn(HEAD, 12) + turn(ANTENNA, 45) + turn("Wheel", -40)
    + (turn(GUN, -14) + scale(GUN, 1.15, 1.15, 0.85)).mirrored(),
    beam=_AIM + turn(ANTENNA, -45),
    lob_back=turn(BODY, -10) + turn(SPINE, -8, 35) + turn(HEAD, 0, -30) + turn(ARM, -140, 20, 20) + turn(ANTENNA, 25),
    lob=turn(BODY, 10) + turn(SPINE, 10, -28) + turn(HEAD, -14, 24) + turn(ARM, -80, 10) + turn(GUN, 30)
    + turn(ANTENNA, -35),
    wave=turn(ARM, -45, 45, 40) + turn(GUN, -45),
    bounce=0.03, wheels=("Wheel",))
