"""Rorev: a squat, tracked heavy with one large cannon."""

import numpy as np

from lib.mesh import join
from lib.model import Node
from lib.shapes import box, cylinder, disc, lathe, polygon, sphere, tube

from .face import face
from .parts import cap, forward, lamp, nozzle, outward, profile, rounded, stripe, vents, visor
from .pose import BODY, EYES, HEAD, SPINE, move, scale, turn
from .rig import Rig, Socket, Stances, flanks, pair

LOOK = ("heavy",)


def _track(c):
    """Centred on its middle wheel."""
    link = box(0.42, 0.05, 0.1).without((0, -1, 0)).at(y=0.235)
    links = join(link.turn(x=angle).at(z=0.5 * np.sign(angle)) for angle in (-165, -125, -85, -45, 45, 85, 125, 165))
    wheel = outward(cap(0.17, c.metal, 10) + cap(0.075, c.accent, 6).at(y=0.04))
    hazard = polygon([(-0.06, -0.07), (0, -0.07), (0.06, 0.07), (0, 0.07)]).turn(x=-90).row(3, (0.115, 0, 0))
    return join(profile(rounded(1.46, 0.46, 0.225), 0.38).paint(c.dark), links.paint(c.dark).fade(c.metal, -1.2, 1.2),
                wheel.row(3, (0, 0, 0.47)).at(x=0.18),
                profile([(-0.72, 0.17), (0.7, 0.17), (0.48, 0.37), (-0.6, 0.37)], 0.48, 0.04).paint(c.main),
                hazard.at(0, 0.373, 0.33).paint(c.dark),
                lamp(0.06, c, 8).turn(x=55).at(0, 0.28, 0.6))


def _chassis(c):
    return join(profile([(-0.62, 0.18), (0.45, 0.18), (0.68, 0.38), (0.5, 0.62), (-0.62, 0.62)], 0.9,
                        0.05).paint(c.light),
                vents(2, 0.5, 0.09, c.dark).turn(x=-37).at(0, 0.5, 0.595),
                cylinder(0.44, 0.14, sides=12).at(y=0.66).paint(c.dark))


def _turret(c):
    stack = tube([(0, 0.15, 0.12), (0, 0.22, 0), (0, 0.62, -0.04)], 0.075).paint(c.dark) + nozzle(0.115, 0.24,
                                                                                                  c).at(0, 0.58, -0.04)
    return join(box(1.12, 0.56, 0.96, 0.15, top=(0.88, 0.85)).at(y=0.27).paint(c.main),
                forward(cylinder(0.33, 0.18, 0.05, 20)).at(0, 0.22, 0.45).paint(c.dark),
                cylinder(0.16, 0.24, sides=8).at(0, 0.62, 0.02).paint(c.dark),
                stack.at(0.3, 0, -0.55).mirrored(),
                vents(3, 0.32, 0.09, c.dark).turn(x=-7, y=180).at(0, 0.27, -0.45))


def _cannon(c):
    return forward(join(lathe([(0.25, -0.2), (0.25, 0.14), (0.2, 0.18), (0.2, 0.5)], 20).paint(c.light),
                        lathe([(0.208, 0.28), (0.208, 0.35)], 20).glow(c.glow),
                        lathe([(0.2, 0.46), (0.29, 0.51), (0.29, 0.69), (0.25, 0.73), (0.19, 0.73)],
                              20).paint(c.accent),
                        lathe([(0.19, 0.73), (0.17, 0.57), (0, 0.57)], 20).paint("#10131C"),
                        disc(0.1, 14).at(y=0.575).glow(c.glow)))


def _head(c, hatch):
    return join(box(0.76, 0.44, 0.62, 0.12, top=(0.88, 0.85)).at(y=0.18).paint(c.light),
                visor(0.54, 0.27, 0.08, c.dark).at(0, 0.19, 0.32),
                box(0.78, 0.11, 0.3, 0.035).turn(x=6).at(0, 0.39, 0.2).paint(c.main),
                outward(cap(0.11, c.metal)).at(0.36, 0.17).mirrored(),
                join(cylinder(0.19, 0.08, 0.025, 10).paint(c.main),
                     sphere(0.09, 8, 3, start=0).scale(1, 1.4, 1).at(y=0.04).paint(c.glow)).at(0, 0.43, -0.08)
                if hatch else None)


def _arm(c):
    return join(box(0.32, 0.3, 0.44, 0.09, top=(0.8, 0.8)).turn(z=-18).at(0.1, 0.04).paint(c.accent),
                tube([(0.1, 0, 0), (0.18, -0.14, 0.08), (0.18, -0.14, 0.3)], 0.075).paint(c.dark),
                box(0.26, 0.25, 0.26, 0.06).at(0.18, -0.14, 0.38).paint(c.light),
                forward(stripe(0.016, 0.15)).row(2, (0.07, 0, 0)).at(0.18, -0.14, 0.512).paint(c.dark))


def build(c, look, bare_head):
    body = Node(BODY, (_chassis(c) + _track(c).at(0.64, 0.26).mirrored()).at(y=-0.9), (0, 0.9, -0.05))
    spine = body.add(SPINE, _turret(c), (0, -0.18, -0.04))
    spine.add("Dummy_Canon", _cannon(c), (0, 0.22, 0.52), (-3, 0, 0)).add("WinMuzzleLaunchPoint", at=(0, 0, 0.75))
    head = spine.add(HEAD, _head(c, hatch=not bare_head), (0, 0.57, 0.04))
    head.add(EYES, face(0.078, 0.14, c.eyes, *look), (0, 0.19, 0.326))
    arms = pair(spine, "Bone_{}_Arm", _arm(c), (0.54, 0.36, 0))
    return Rig(body, Socket(head, (0, 0.4, -0.01), 0.76), Socket(spine, (0, 0.45, -0.55), 0.85),
               flanks(arms, (0.146, 0.18, 0), 0.34, 18), muzzle=(0, 1, 1.3), height=1.9)


ARM, RIGHT_ARM, CANNON = "Bone_L_Arm", "Bone_R_Arm", "Dummy_Canon"


def _rear(degrees):
    """Tips the hull back, or forward when negative, keeping the lower end of the tracks on the ground."""
    return turn(BODY, -degrees) + move(BODY, y=abs(degrees) * 0.008)


STANCES = Stances(
    crouch=move(SPINE, y=-0.1) + scale(SPINE, 1.06, 0.92, 1.06) + move(HEAD, y=-0.08) + turn(CANNON, 5)
    + turn(ARM, z=10).mirrored(),
    spread=move(HEAD, y=0.05) + turn(ARM, -10, 50, 35).mirrored(),
    cheer=_rear(7) + move(SPINE, y=0.05) + move(HEAD, y=0.06) + turn(CANNON, -10)
    + (turn(ARM, -100, 35) + move(ARM, 0.05, 0.1)).mirrored(),
    slump=move(SPINE, y=-0.05) + turn(SPINE, 9) + turn(HEAD, 14) + move(HEAD, y=-0.04) + turn(CANNON, 20)
    + turn(ARM, 18, 12).mirrored(),
    flinch=_rear(13) + turn(SPINE, -9) + turn(HEAD, -10) + move(HEAD, y=0.1) + turn(ARM, -40, 30).mirrored(),
    guard=move(HEAD, y=-0.2) + move(CANNON, z=-0.18) + turn(SPINE, 5)
    + (turn(ARM, -40, -30) + move(ARM, z=0.2)).mirrored(),
    wreck=turn(BODY, 0, 14, 6) + move(SPINE, 0.12, -0.04) + turn(SPINE, 10, -40, -16) + turn(CANNON, 24)
    + turn(HEAD, 12, 30, 28) + turn(ARM, 25, 40).mirrored(),
    run=_rear(6) + turn(SPINE, 7) + turn(ARM, 12).mirrored(),
    stride=turn(BODY, z=2) + turn(SPINE, z=-3) + turn(HEAD, z=4) + turn(ARM, -22) + turn(RIGHT_ARM, 22),
    windup=_rear(-4) + move(CANNON, z=-0.16) + scale(CANNON, 1.25, 1.25, 0.85) + move(HEAD, y=-0.08)
    + turn(ARM, 20, 25).mirrored(),
    strike=move(CANNON, z=0.1) + scale(CANNON, 0.92, 0.92, 1.2) + move(HEAD, y=-0.05),
    recoil=_rear(14) + move(BODY, z=-0.32) + move(CANNON, z=-0.24) + move(HEAD, y=0.16) + turn(ARM, -45, 25).mirrored(),
    beam=scale(CANNON, 1.2, 1.2, 1) + move(HEAD, y=-0.08) + turn(ARM, 15, 45).mirrored(),
    lob_back=_rear(6) + turn(SPINE, -12) + turn(CANNON, -28) + scale(CANNON, 1.25, 1.25, 0.8)
    + turn(ARM, 25).mirrored(),
    lob=_rear(12) + turn(SPINE, -12) + turn(CANNON, -24) + scale(CANNON, 0.95, 0.95, 1.2)
    + turn(ARM, -60, 20).mirrored(),
    wave=turn(ARM, -100, 35) + move(ARM, 0.05, 0.12),
    bounce=0.025)
