"""Each robot's own sounds: its weapon, its drive, the ring of its armour and its voice."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from foley import *


@dataclass(frozen=True)
class Robot:
    pitch: float  # of the voice
    timbre: Callable
    pace: float  # stretches what it says
    armour: float  # the frequency its plating rings at
    weapon: Callable
    gait: Callable

    def say(self, *syllables):
        return speak(self.timbre, self.pitch, [(sound, seconds * self.pace, *glide) for sound, seconds, *glide in syllables])


def lance():
    return mix(0.7 * whoosh([800, 4000], 0.14, 0.6), (0.05, zap([1500, 520, 380], 0.32)), (0.05, 0.5 * thump(140, 0.15)))


def blasters():
    return series([mix(zap([2600 * detune, 900, 420], 0.15), 0.3 * snap(4000, 0.03)) for detune in (1, 1.12)], 0.085)


def cannon():
    return mix(blast(0.55, 80), 0.5 * clang(150, 0.25), (0.36, 0.25 * servo([260, 170], 0.14)), (0.5, 0.25 * clang(520, 0.1)))


def blades():
    return series([mix(whoosh([1500, 6000], 0.13, 0.6), (0.07, 0.5 * clang(ring, 0.3))) for ring in (1750, 2050)], 0.11)


def strides():
    def stride(ring):
        return mix(0.4 * servo([240, 380], 0.14), (0.11, thump(120, 0.12)), (0.11, 0.4 * clang(ring, 0.1)))

    return series([stride(380), stride(340)], 0.24)


def wheel():
    return mix(servo([260, 720, 800, 480], 0.55), 0.35 * whoosh([900, 2200, 1200], 0.55))


def tracks():
    links = series([clang(chance().uniform(260, 340), 0.06) for _ in range(11)], 0.052)
    return swell(mix(lowpass(drive(saw([48, 70, 62], 0.65), 3), 700), 0.6 * links), 0.3)


def skitter():
    taps = [mix(clang(ring, 0.05), 0.5 * thump(210, 0.05)) for ring in (900, 1150, 820, 1060) * 2]
    return mix(series(taps, 0.062), 0.2 * servo([500, 620], 0.5))


def rasp(frequency, seconds):
    return saw(frequency, seconds) * sine(83, seconds) + 0.5 * noise(seconds)


def growl(frequency, seconds):
    return drive(saw(frequency, seconds) + square([f / 2 for f in frequency], seconds), 2)


ROBOTS = {
    "zarn": Robot(165, saw, 1.0, 400, lance, strides),
    "rirorar": Robot(400, partial(square, duty=0.3), 0.72, 680, blasters, wheel),
    "rorev": Robot(92, growl, 1.3, 210, cannon, tracks),
    "divezo": Robot(240, rasp, 0.9, 540, blades, skitter),
}

ACTIONS = {
    "attack": lambda r: r.weapon(),
    "double_attack": lambda r: mix(0.85 * r.weapon(), (0.26, r.weapon())),
    "movement": lambda r: r.gait(),
    "dodge": lambda r: mix(whoosh([r.armour * 2, r.armour * 7], 0.22), (0.08, 0.6 * r.say(("o", 0.07, 2, 5), ("i", 0.1, 7, 12)))),
    "hit": lambda r: mix(clang(r.armour, 0.3), 0.8 * thump(120, 0.16), (0.06, 0.6 * r.say(("u", 0.16, 8, -2)))),
    "guard": lambda r: mix(0.5 * servo([r.armour, r.armour * 1.6], 0.1), (0.07, clang(r.armour * 1.5, 0.5)),
                           (0.1, 0.4 * r.say(("u", 0.12, 0, 0)))),
    "stun": lambda r: mix(0.4 * arcing(0.5), r.say(*[("e", 0.05, 5, 4)] * 3, ("o", 0.5, 4, -1, 3, -3, 1, -6))),
    "death": lambda r: mix(0.7 * clang(r.armour * 0.8),
                           tremolo(r.say(("a", 0.2, 9, 10), ("o", 0.7, 7, 0, -14)), [30, 9], 0.6),
                           (0.4, 0.4 * debris(0.6, 7))),
    "select": lambda r: mix(0.4 * servo([r.armour * 0.6, r.armour], 0.12), (0.08, r.say(("e", 0.1, 0, 2), ("i", 0.18, 5, 7)))),
    "victory": lambda r: r.say(("a", 0.1, 0, 0), ("a", 0.1, 4, 4), ("e", 0.1, 7, 7), ("a", 0.45, 10, 12, 12, 13)),
    "lose": lambda r: r.say(("o", 0.22, 3, 2), ("o", 0.22, 1, 0), ("u", 0.6, -1, -2, -8)),
}


def perform(action, robot):
    return reverb(action(robot), 0.4, 0.15)


SOUNDS = {f"{name}_{verb}": partial(perform, action, robot) for name, robot in ROBOTS.items() for verb, action in ACTIONS.items()}
