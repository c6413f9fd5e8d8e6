"""Shots, blasts and marks for staged scenes. Each gives figures, or none while its `age` is outside 0 to 1."""

from functools import lru_cache

import numpy as np

from lib.mesh import HAZE, join, linear, mix
from lib.render import Figure
from lib.shapes import blob, disc, extrude, grid, lathe, sphere, torus, tube
from lib.space import unit


def _directions(count, seed, lift=0.0):
    return unit(np.random.default_rng(seed).normal(size=(count, 3)) + (0, lift, 0))


@lru_cache(maxsize=None)
def _ball():
    return sphere(1, 24, 12)


def _aura(colour, radius):
    return join(_ball().scale(radius * size).paint(colour, HAZE, 0.045) for size in np.linspace(0.5, 1, 6))


def sparks(at, colour, age, size=1.0, seed=1):
    if not 0 <= age < 1:
        return []
    reach = np.random.default_rng(seed).uniform(0.6, 1.3, 16) * size * (0.35 + age ** 0.5)
    rays = (tube(np.outer((age * 0.85, 0.45 + age * 0.48, 1), way * far), [0, 0.04 * size * (1 - age), 0], 4)
            for way, far in zip(_directions(16, seed), reach))
    core = 0.3 * size * max(1 - age * 1.6, 0.01)
    return [Figure(join(join(rays).glow(mix(colour, "#FFFFFF", 0.25)), _ball().scale(core).glow("#FFFFFF"),
                        _aura(colour, core * 2.2)), at)]


def shockwave(at, colour, age, size=2.0):
    if not 0 <= age < 1:
        return []
    radius = size * (0.2 + 0.8 * age ** 0.5)
    wave = disc(radius, 48, hole=radius * 0.6).paint(colour, HAZE)
    wave.colours[:, 3] = (1 - age) * (np.linalg.norm(wave.positions, axis=1) > radius * 0.8)
    return [Figure(wave, np.add(at, (0, 0.06, 0)))]


def explosion(at, age, size=1.0, seed=2):
    if not 0 <= age < 1:
        return []
    random, swell = np.random.default_rng(seed), 1 - (1 - age) ** 4

    def puff(way, far, radius):
        return _ball().scale(radius * size * swell * (1 - age ** 3)
                             + 0.01).at(*way * far * size * swell).at(y=age * size * 0.6)

    fire = join(puff(way, random.uniform(0.3, 0.75), random.uniform(0.3, 0.5))
                for way in _directions(16, seed, 0.4)).glow("#FFFFFF")
    heat = np.clip(0.62 + 0.42 * fire.normals[:, 1] - age * 0.45, 0, 1)
    ramp = np.array([linear(colour) for colour in ("#A81E14", "#FF5A1A", "#FFB531", "#FFF6C8")])
    fire.colours = np.stack([np.interp(heat, (0, 0.35, 0.7, 1), channel) for channel in ramp.T], 1)
    smoke = join(puff(way, random.uniform(0.6, 0.95), random.uniform(0.22, 0.4))
                 for way in _directions(22, seed + 1, 0.9)).at(z=-0.6 * size * swell).glow("#8E8590")
    smoke.colours[:, :3] *= 0.62 + 0.38 * smoke.normals[:, 1:2]
    return [Figure(fire + smoke, at), *sparks(at, "#FFB531", age, size * 1.1, seed)]


def bolt(start, end, colour, age, size=0.12, length=1.4):
    """A shot on its way."""
    if not 0 <= age < 1:
        return []
    start, end = np.asarray(start, float), np.asarray(end, float)
    way, head = unit(end - start), start + (end - start) * age
    path = head - np.outer((min(length, np.linalg.norm(head - start) + size * 3), size * 1.5, size * 0.4, 0), way)
    radii = np.array([0, 1, 0.7, 0]) * size
    return [Figure(tube(path, radii * 0.6, 10).glow("#FFFFFF")
                   + tube(path + way * size * 0.5, radii * 1.3, 10).paint(colour, HAZE, 0.55))]


def beam(start, end, colour, width=0.2):
    path = np.linspace(start, end, 12)
    radii = width * np.array([0.3, *[1] * 11])
    shells = (tube(path, radii * size, 14).paint(colour, HAZE, 0.22) for size in (0.7, 1, 1.35))
    return [Figure(join(tube(path, radii * 0.42, 14).glow("#FFFFFF"), shells))]


def slash(at, turn, colour, age, radius=1.3):
    """A crescent ahead of a robot that is turned by `turn`."""
    if not 0 <= age < 1:
        return []
    arc = lathe([(radius, 0), (radius * 0.6, 0)], 24, arc=150).paint(colour, HAZE)
    outer = np.linalg.norm(arc.positions, axis=1) > radius * 0.8
    arc.colours[:, 3] = outer * (1 - age ** 2) * np.clip(arc.positions[:, 2] / radius * 1.8 - 0.45, 0, 1)
    return [Figure(arc.turn(z=30).mirrored().scale(1 + age * 0.4), at, turn)]


def shield(at, colour="#35D0FF", radius=1.4):
    hoops = join(torus(radius * np.cos(a), 0.012, 40, 4).at(y=radius * np.sin(a)) for a in (-0.5, 0, 0.5, 1))
    return [Figure(sphere(radius, 32, 16).paint(colour, HAZE, 0.07) + hoops.paint(colour, HAZE, 0.4),
                   np.add(at, (0, 1.15, 0)))]


def dust(start, end, seed=3):
    """Puffs that grow from a runner at `end` back to `start`."""
    shares = np.linspace(0.1, 0.9, 8)
    centres = start + np.outer(shares, np.subtract(end, start)) + _directions(8, seed) * 0.2 + (0, 0.15, 0)
    puffs = (_ball().scale(0.06 + 0.2 * np.sin(share * np.pi) ** 2).at(*at) for share, at in zip(shares, centres))
    return [Figure(join(puffs).paint("#D8D4D0"))]


def arrival(at, colour, age):
    """The column of light that a robot drops down."""
    if not 0 <= age < 1:
        return []
    column = lathe([(1 - age * 0.8, 0), (1 - age * 0.8, 4.5)], 24).paint(colour, HAZE)
    column.colours[:, 3] = 0.3 * (1 - age) * (column.positions[:, 1] < 1)
    return [Figure(column + blob(1.6, colour, 0.7 * (1 - age), 32).at(y=0.04), at)]


def marked(at, colour, arrow=None):
    """A lit tile, with a chevron that points along the yaw `arrow`."""
    frame = join(grid(1.9, 0.1).at(z=0.9).ring(4).glow(mix(colour, "#FFFFFF", 0.25)),
                 grid(1.8, 1.8).paint(colour, HAZE, 0.8))
    if arrow is not None:
        chevron = [(0, 0.5), (0.55, -0.05), (0.35, -0.28), (0, 0.08), (-0.35, -0.28), (-0.55, -0.05)]
        frame += extrude(chevron, 0.04).turn(x=90, y=arrow).glow("#FFFFFF")
    return [Figure(frame, np.add(at, (0, 0.05, 0)))]
