"""The clips. Their timing is the same for every robot; each robot supplies its own stances.

The game's animation controller relies on the lengths and hit moments here, which docs/art.md lists.
"""

from lib.clip import ACCELERATE, LINEAR, SNAP

from .pose import BODY, EYES, HEAD, SHADOW, SPINE, Pose, move, scale, timeline, turn

REST = Pose()
SQUINT = scale(EYES, 1.05, 0.45)
BLINK = scale(EYES, 1.05, 0.12)
STARE = scale(EYES, 1.1, 1.3)


def hop(height):
    return move(BODY, y=height) + scale(SHADOW, 1 / (1 + height * 0.5), 1, 1 / (1 + height * 0.5))


def slide(x=0, z=0):
    return move(BODY, x, 0, z) + move(SHADOW, x, 0, z)


def _getting_about(s):
    yield timeline("Spawn", 0.9, (0, hop(2.2) + s.cheer + scale(BODY, 0.3, 1.3, 0.3)),
                   (0.3, s.cheer * 0.6, ACCELERATE),
                   (0.42, s.crouch * 1.3 + BLINK + scale(BODY, 1.15, 0.9, 1.15), SNAP),
                   (0.7, s.spread * 0.4 + hop(0.08) + STARE), (1, REST))

    breath = s.crouch * 0.16 + s.spread * 0.06
    yield (timeline("Idle", 2, (0, REST), (0.25, breath + turn(HEAD, y=7)), (0.5, turn(HEAD, y=4)),
                    (0.75, breath + turn(HEAD, y=-6)), (1, REST))
           .key(0.58, EYES, scale=1).key(0.62, EYES, scale=(1, 0.1, 1)).key(0.67, EYES, scale=1))

    run = timeline("Movement", 0.5, (0, s.run + s.stride), (0.25, s.run + hop(s.bounce)),
                   (0.5, s.run + s.stride.flipped()), (0.75, s.run + hop(s.bounce)), (1, s.run + s.stride))
    for wheel in s.wheels:
        run.spin(wheel, (720, 0, 0))
    yield run

    yield timeline("Stop", 0.35, (0, s.run), (0.35, s.flinch * 0.5 + s.crouch * 0.4, SNAP), (0.7, s.run * 0.2),
                   (1, REST))

    aside = s.guard * 0.6 + SQUINT + turn(BODY, y=-25, z=-22)
    yield timeline("Dodge", 0.6, (0, REST), (0.22, aside + slide(x=0.85) + hop(0.25), SNAP),
                   (0.55, aside * 0.6 + slide(x=0.9) + s.crouch * 0.4), (0.8, slide(x=0.3) + hop(0.2)), (1, REST))

    yield timeline("Teleport", 0.8, (0, REST), (0.22, s.crouch + s.guard + BLINK),
                   (0.48, hop(0.9) + scale(BODY, 0.05, 1.6, 0.05) + turn(BODY, y=270), ACCELERATE),
                   (0.54, hop(0.9) + scale(BODY, 0.05, 1.6, 0.05) + turn(BODY, y=450), LINEAR),
                   (0.78, s.crouch * 0.8 + s.spread * 0.6 + turn(BODY, y=720), SNAP), (1, turn(BODY, y=720)))


def _being_hit(s):
    yield timeline("Knockback", 0.4, (0, REST), (0.3, s.flinch * 1.2 + hop(0.25) + STARE, SNAP),
                   (1, s.flinch * 0.8 + STARE))

    yield timeline("CollideWithRobot", 0.35, (0, s.run), (0.25, s.guard + s.run + slide(z=0.2) + BLINK, SNAP),
                   (0.6, s.flinch * 0.5 + slide(z=-0.12) + SQUINT), (1, REST))

    yield timeline("Damaged", 0.55, (0, REST), (0.15, s.flinch * 1.2 + slide(z=-0.35) + hop(0.12) + BLINK, SNAP),
                   (0.42, s.flinch * 0.6 + slide(z=-0.3) + turn(SPINE, z=10) + BLINK),
                   (0.7, s.slump * 0.4 + turn(SPINE, z=-6) + SQUINT), (1, REST))

    braced = s.guard + s.crouch * 0.6 + SQUINT
    yield timeline("Shield", 0.55, (0, REST), (0.15, braced + slide(z=-0.22), SNAP), (0.6, braced + slide(z=-0.14)),
                   (1, REST))

    jolts = [(0.05 * i, s.spread * 0.8 + turn(SPINE, z=9 * (-1) ** i) + turn(HEAD, z=-14 * (-1) ** i) + hop(0.12)
              + STARE)
             for i in range(1, 7)]
    yield timeline("Inactivity", 1.3, (0, REST), *jolts, (0.45, s.slump * 1.1 + BLINK, ACCELERATE),
                   (0.82, s.slump + BLINK), (1, REST))

    yield timeline("Fall", 0.7, (0, REST), *((i / 5,
                                              s.cheer + s.stride * (-1) ** i + STARE + scale(SHADOW, 0.01, 1, 0.01)
                                             + turn(BODY, -9 * i, 25 * i)) for i in range(1, 6)))

    yield timeline("Dead", 1.2, (0, REST),
                   (0.25, s.spread + hop(0.8) + turn(BODY, -25, 15) + move(HEAD, y=0.5) + STARE, SNAP),
                   (0.52, s.wreck + BLINK, ACCELERATE), (0.66, s.wreck * 0.92 + hop(0.14) + BLINK, SNAP),
                   (0.8, s.wreck + BLINK, ACCELERATE), (1, s.wreck + scale(EYES, 0.8, 0.1)))


def _attacking(s):
    windup, strike, recoil = s.windup + SQUINT, s.strike + SQUINT, s.recoil + SQUINT
    yield timeline("Attack", 0.9, (0, REST), (0.3, windup), (0.37, windup * 1.08), (0.45, strike, LINEAR),
                   (0.55, recoil, SNAP), (0.7, recoil * 0.85), (1, REST))

    yield timeline("DoubleAttack", 1.3, (0, REST), (0.24, windup), (0.3, strike, LINEAR), (0.38, recoil, SNAP),
                   (0.6, windup * 1.15 + hop(0.3)), (0.68, strike, LINEAR), (0.76, recoil * 1.1, SNAP), (1, REST))

    yield timeline("Throw", 0.8, (0, REST), (0.32, s.lob_back + s.crouch * 0.5), (0.45, s.lob + hop(0.15), LINEAR),
                   (0.62, s.lob * 1.1, SNAP), (1, REST))

    shudder = [(0.36 + 0.06 * i, s.beam + SQUINT + slide(0.025 * (-1) ** i, -0.16 - 0.02 * i)) for i in range(9)]
    yield timeline("Push", 1.4, (0, REST), (0.22, s.guard + s.crouch + BLINK), (0.3, s.beam + SQUINT, LINEAR), *shudder,
                   (1, REST))

    yield timeline("EMP", 1, (0, REST), (0.28, s.cheer + hop(0.1) + STARE), (0.41, s.cheer * 1.1 + hop(0.2) + STARE),
                   (0.5, s.beam + SQUINT, LINEAR), (0.7, s.beam + slide(z=-0.2) + SQUINT, SNAP), (1, REST))

    yield timeline("FireWave", 0.9, (0, REST), (0.14, s.crouch), (0.38, s.cheer + hop(0.9), SNAP),
                   (0.5, s.crouch * 1.3 + s.spread + SQUINT, ACCELERATE), (0.72, s.crouch + s.spread * 0.9 + SQUINT),
                   (1, REST))


def _showing_off(s):
    proud = s.cheer * 0.75
    yield timeline("Win", 1.6, (0, proud), (0.14, s.crouch + s.cheer * 0.3 + BLINK),
                   (0.35, s.cheer + hop(0.45) + STARE, SNAP),
                   (0.5, s.crouch * 0.7 + proud, ACCELERATE), (0.66, s.cheer + turn(SPINE, z=9) + turn(HEAD, z=8)),
                   (0.84, s.cheer + turn(SPINE, z=-9) + turn(HEAD, z=-8)), (1, proud))

    low = s.slump + SQUINT
    yield timeline("Lose", 2, (0, low), (0.2, low + turn(HEAD, y=18)), (0.4, low + turn(HEAD, y=-18)),
                   (0.7, s.slump * 0.65 + SQUINT), (0.88, s.slump * 1.08 + BLINK), (1, low))

    around = turn(BODY, y=360)
    yield timeline("lobby", 1.2, (0, REST), (0.14, s.crouch), (0.34, s.spread + hop(0.45) + around * 0.55, LINEAR),
                   (0.5, s.crouch + s.windup * 0.5 + around, LINEAR), (0.62, s.cheer + around + STARE, SNAP),
                   (0.82, s.cheer * 0.9 + around), (1, around))


def clips(stances):
    return [clip for group in (_getting_about, _being_hit, _attacking, _showing_off) for clip in group(stances)]
