"""Staged scenes. The intro plays those that are functions of time; the title and loading pictures are single moments.

The floor is at y = 0 and the board's centre at the origin.
"""

from dataclasses import dataclass

import numpy as np
from palette import AMBER, BLUE, RED

from lib.render import Camera, Figure
from robots import zarn
from robots.assembly import assemble, colours
from robots.pose import HEAD, turn

from . import effects
from .stages import TILE, prop
from .studio import posed, stances

_HOMES = {"Zarn": ("TwinCity", 45), "Rirorar": ("Rome", 125), "Rorev": ("Ruhrgebiet", 35), "Divezo": ("Tokyo", -10)}
_BRANDISH = turn(zarn.LANCE_ARM, -30, -40, -22) + turn(zarn.LANCE, 0, -12) + turn(zarn.ARM, -10, 10, 14)
_SPAWN_LANDS, _ATTACK_HITS = 0.27, 0.405  # seconds into the clips
_HAPPY, _ALARMED, _BEATEN = ("happy", "happy", "grin"), ("wide", "wide", "gasp"), ("cross", "cross", "frown")


@dataclass
class Shot:
    stage: str
    figures: list
    camera: Camera
    heading: float = 0  # how far the arena is turned, to choose the view behind the actors


def tile(x, z, height=0.0):
    return np.array([x * TILE, height, z * TILE])


def ease(t, start, end):
    share = np.clip((t - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def actor(robot, at, yaw, clip="Idle", seconds=0.0, skin="Origin", look=None):
    """A robot some seconds into a clip. Before the clip starts it holds the first pose, and afterwards the last."""
    model = assemble(robot, skin, look)
    fraction = seconds / model.seconds(clip)
    fraction = fraction % 1 if clip in ("Idle", "Movement", "Win", "Lose") else np.clip(fraction, 0, 1)
    return Figure(model, at, (0, yaw, 0), pose=model.pose(clip, fraction))


def _shake(t, moment, strength=0.03):
    fading = strength * np.exp(-9 * (t - moment)) if t >= moment else 0
    return np.array([np.sin(t * 90), np.cos(t * 70)]) * fading


def entrance(robot, t):
    """The robot drops into its home arena, leaving the right of the picture for its name."""
    glow, at, lands = colours(robot).glow, tile(0, 0), 0.17
    figures = [actor(robot, at, 24, "Spawn", t - lands + _SPAWN_LANDS), *effects.arrival(at, glow, t / 0.5),
               *effects.shockwave(at, glow, (t - lands) / 0.5, 3)]
    stage, heading = _HOMES[robot]
    return Shot(stage, figures, Camera.orbit((0, 1.15, 0), 6.4 - t * 0.8, -6 + t * 9, 6, fov=32, roll=-3,
                                             shift=(-0.44, 0) + _shake(t, lands)), heading)


def plan(t):
    """Rorev aims along a row; Rirorar, who has seen it coming, rolls out of the way and round to the coin."""
    path = [tile(1, 1 - step) for step in (0, 1, 2)]
    moved, fires = ease(t, 1.5, 2.2), 2.1
    scout_at = path[0] + (path[-1] - path[0]) * moved
    scout = (actor("Rirorar", scout_at, -90 - 90 * ease(t, 1.2, 1.5), "Movement" if t > 1.4 else "Idle", t)
             if t < 2.2 else
             actor("Rirorar", scout_at, -180 + 170 * ease(t, 2.2, 2.5), "Win", t - 2.2, look=_HAPPY))
    heavy = actor("Rorev", tile(-2, 1), 90, "Attack", t - fires + _ATTACK_HITS, look=_ALARMED if t > 2.6 else None)
    figures = [scout, heavy, actor("Zarn", tile(-1, -2), 30, seconds=t),
               actor("Divezo", tile(3, -1), -60, seconds=t + 0.7)]
    if t < 2.7:
        figures += [mark for i in range(3) if t > 0.15 + i * 0.12
                    for mark in effects.marked(tile(i - 1, 1), RED, 90 if i < 2 else None)]
        figures += [mark for i in (1, 2) if t > 0.68 + i * 0.12 for mark in effects.marked(path[i], BLUE, 180)]
    if t < 2.1:
        figures.append(prop("Coin", path[-1] + (0, 1, 0), t * 200))
    muzzle = heavy.locate("Muzzle")
    figures += [*effects.sparks(path[-1] + (0, 1.4, 0), AMBER, (t - 2.1) / 0.5, 1.6),
                *effects.sparks(muzzle, AMBER, (t - fires) / 0.25),
                *effects.bolt(muzzle, tile(1, 1, 0.7), AMBER, (t - fires) / 0.25, 0.25, 2.5),
                *effects.explosion(tile(1, 1, 0.5), (t - fires - 0.25) / 0.8, 1.2)]
    near = ease(t, -0.6, 2.4)
    camera = Camera.orbit(tile(0.1, -0.1, 0.6), 27 - 12 * near, -24 + 10 * t, 48 - 26 * near, fov=34,
                          shift=_shake(t, fires + 0.25))
    return Shot("Rome", figures, camera, 90)


def parry(t):
    """Divezo's blades meet Zarn's shield."""
    hits = 0.3
    stalker = actor("Divezo", tile(-0.7, -0.1), 64, "Attack", t - hits + _ATTACK_HITS)
    figures = [stalker, actor("Zarn", tile(0.62, 0), -62, "Shield", (t - hits) * 0.7 + 0.1),
               *effects.slash(tile(-0.6, -0.1, 1.1), (0, 80, 0), colours("Divezo").glow, (t - hits + 0.05) / 0.35, 1.5),
               *effects.sparks((0.25, 1.2, 0.4), AMBER, (t - hits) / 0.4, 0.85)]
    if t > hits - 0.1:
        figures += effects.shield(tile(0.68, 0))
    return Shot("Ruhrgebiet", figures, Camera.orbit((0, 1.1, 0), 7.6 - t, -8 + t * 10, 6, fov=32, roll=5,
                                                    shift=_shake(t, hits)), 45)


def volley(t, skin="Origin"):
    """Rirorar's blasters bowl Divezo over."""
    fires, hits, glow = 0.14, 0.32, colours("Rirorar", skin).glow
    scout = actor("Rirorar", (2, 0, 0.8), -102, "Attack", t - fires + _ATTACK_HITS, skin)
    target = actor("Divezo", (-2.4, 0, -0.9), 50, "Dead", t - hits, skin, _BEATEN if t > hits else _ALARMED)
    figures = [scout, target, *effects.sparks((-1.9, 1, -0.6), glow, (t - hits) / 0.45, 1.5)]
    for side, delay in ((-0.35, 0), (0.35, 0.07)):
        muzzle = scout.locate("Muzzle", (side, 0, -0.2))
        figures += [*effects.bolt(muzzle, (-2, 1, -0.7 + side), glow, (t - fires - delay) / 0.2),
                    *effects.sparks(muzzle, glow, (t - fires - delay) / 0.25, 0.5)]
    return Shot("Tokyo", figures, Camera.orbit((0, 1.25, 0), 7.8, -14 - t * 9, 8, fov=32, roll=-5,
                                               shift=_shake(t, hits)))


def finish(t):
    """Zarn charges his lance and runs a beam through Rorev."""
    fires, bursts, glow = 0.6, 0.95, colours("Zarn").glow
    thrust = np.interp(t, (0, fires, fires + 0.15), (0.1, _ATTACK_HITS, 0.55))
    duellist = actor("Zarn", (-2.9, 0, 0), 84, "Attack", thrust)
    heavy = (actor("Rorev", (2.4 + ease(t, fires, bursts) * 0.5, 0, 0), -62, "Knockback", t - fires, look=_ALARMED)
             if t < bursts else
             actor("Rorev", (2.9, 0, 0), -62, "Dead", t - bursts, look=_BEATEN))
    tip, mark = duellist.locate("LaunchPoint"), np.array([2, 0.9, 0.3])
    figures = [duellist, heavy, *effects.sparks(tip, glow, 1 - t / fires, 0.9),
               *effects.shockwave((-2.6, 0, 0), glow, (t - fires) / 0.5, 3),
               *effects.explosion((2.9, 1, -0.5), (t - bursts) / 0.9, 2.0)]
    if t >= fires:
        figures += [*effects.beam(tip, mark, glow, 0.24 + 0.03 * np.sin(t * 60)),
                    *effects.sparks(tip, glow, t * 4 % 0.5, 0.8),
                    *effects.sparks(mark, glow, t * 3 % 0.6, 1.4, seed=int(t * 5))]
    wide = ease(t, 0.4, 0.75)
    camera = Camera.orbit((-2.7 + 2.9 * wide, 1.3, 0.2), 6.2 - t * 0.6 + 4 * wide, 30 - 28 * wide, 7, fov=32, roll=3,
                          shift=_shake(t, fires) + _shake(t, bursts, 0.05))
    return Shot("TwinCity", figures, camera, 45)


def _cast(skin="Origin", look=None, breath=0.0):
    """All four side by side, facing the camera."""
    def member(robot, at, yaw, pose):
        s = stances(robot)
        return posed(robot, skin, pose(s) + s.crouch * 0.12 * breath, look, shadow=True, at=at, turn=(0, yaw, 0))

    return [member("Rorev", (-3.55, 0, -0.3), 34, lambda s: s.wave * 0.9 + turn(HEAD, 0, -14)),
            member("Zarn", (-0.7, 0, 1.1), 12, lambda s: s.crouch * 0.4 + _BRANDISH + turn(HEAD, 0, -10)),
            member("Rirorar", (1.45, 0, 0.2), -14, lambda s: s.wave + s.stride * -1.2 + turn(HEAD, 0, 6, -6)),
            member("Divezo", (3.55, 0, 0.2), -26, lambda s: s.spread * 0.55 + s.crouch * 0.3 + turn(HEAD, 0, 12))]


def line_up(t):
    """The title picture, with the upper third free for the logo."""
    return Shot("TwinCity", _cast(breath=np.sin(t * 3.5)),
                Camera.orbit((0, 1.2, 0), 11 + 0.9 * np.exp(-t * 1.2), 0, 5, fov=32, shift=(0, -0.24)), 45)


def holiday():
    return Shot("Tokyo", _cast("Christmas", _HAPPY), Camera.orbit((0, 1.2, 0), 10, 0, 5, fov=32), 90)


def chase():
    """Rirorar makes off with the coin."""
    figures = [actor("Rirorar", (1.5, 0, 1), 58, "Movement", 0.1, look=_HAPPY), prop("Coin", (3, 1.6, 1.6), 50, 0.75),
               actor("Divezo", (-1.3, 0.25, -0.6), 52, "Attack", 0.27), actor("Zarn", (-4.9, 0, -2), 55, "Movement", 0),
               *effects.dust((-0.8, 0, -0.2), (1.3, 0, 0.9))]
    return Shot("Rome", figures, Camera.orbit((0.2, 1.1, 0.3), 8.4, 10, 7, fov=32, roll=-4), 25)


def barrage():
    """Rorev's shell lands behind two who are running for it."""
    heavy = actor("Rorev", (-2.3, 0, 0.2), 72, "Attack", 0.43, "Military")
    figures = [heavy, *effects.sparks(heavy.locate("WinMuzzleLaunchPoint", (0, 0, 0.1)), AMBER, 0.2, 0.8),
               actor("Rirorar", (0.8, 0.3, -1.6), -10, "Knockback", 0.06, "Military", _ALARMED),
               actor("Zarn", (3.6, 0, -1), 15, "Movement", 0, "Military", _ALARMED),
               *effects.explosion((2.6, 0.9, -5.6), 0.3, 2.4)]
    return Shot("Rome", figures, Camera.orbit((0.4, 1.3, 0), 9.2, -4, 6, fov=32, roll=3), 150)


def triumph():
    """Old Rorev has outlasted them all."""
    figures = [actor("Rorev", (0, 0, 0.6), 16, "Win", 1.05, "Old", _HAPPY), prop("Coin", (0, 2.85, 0.3), 80, 0.65),
               *(actor(robot, at, yaw, "Dead", 0.9, "Old", _BEATEN) for robot, at, yaw in
                 (("Zarn", (-2.7, 0, 0), 25), ("Divezo", (2.8, 0, 0.2), -25)))]
    return Shot("TwinCity", figures, Camera.orbit((0, 1.45, 0), 8.6, -4, 4, fov=32), 45)


def coven():
    return Shot("Ruhrgebiet", _cast("Demon"), Camera.orbit((0, 1.3, 0), 10.4, -8, 2, fov=32, roll=-3), 37)


def loading_pictures():
    return [finish(0.8), plan(2.47), volley(0.27, "Neon"), parry(0.37), chase(), barrage(),
            holiday(), triumph(), coven()]
