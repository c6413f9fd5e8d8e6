"""Helpers for dressing a scene."""

import numpy as np
from scipy.spatial import ConvexHull

from board import HALF, PITCH, flat
from lib.mesh import GLOW, HAZE, Mesh, join, linear
from lib.shapes import faceted, grid, sphere

# The centre of a corner square, on which no robot ever stands.
CORNER = HALF - PITCH / 2
# How far a shadow moves in x and z for each unit of height. The scenes' key lights agree with it.
SHADOW_SLANT = np.array([-0.4, 0.57])


def shadowed(mesh, ground, alpha=0.3):
    """A mesh that is already in its place, with its shadow on the level `ground`."""
    heights = np.maximum(mesh.positions[:, 1:2] - ground, 0)
    spots = np.unique((mesh.positions[:, ::2] + heights * SHADOW_SLANT).round(2), axis=0)
    outline = spots[ConvexHull(spots).vertices]
    return mesh + flat(outline, ground + 0.02).paint("#0A0814", HAZE, alpha)


def stand(mesh, x, ground, z, yaw=0, alpha=0.3):
    """Puts a prop on the ground, with its shadow."""
    return shadowed(mesh.turn(y=yaw).at(x, ground, z), ground, alpha)


def quarter_turns(x, z):
    """A spot and its three images around the board, each with the yaw that takes it there."""
    return [(x, z, 0), (z, -x, 90), (-x, -z, 180), (-z, x, 270)]


def panel(width, height):
    """An upright rectangle that faces +z."""
    return grid(width, height).turn(x=90)


def facade(width, height, rng, cell, lit, dark, share):
    """Windows from y = 0 up, facing +z. `share` of them are lit, in one of the colours `lit`."""
    columns, rows = max(int(width / cell[0]), 1), max(int(height / cell[1]), 1)
    pane, panes = panel(cell[0] * 0.62, cell[1] * 0.52), []
    for row in range(rows):
        for column in range(columns):
            colour = linear(rng.choice(lit))[:3] * rng.uniform(0.45, 1) if rng.random() < share else dark
            if colour is not None:
                panes.append(pane.at((column - (columns - 1) / 2) * cell[0], (row + 0.5) * cell[1], 0.02).glow(colour))
    return join(panes)


def patchwork(lines, colour_at, rng, jitter=0.0, hole=None, material=GLOW):
    """A level sheet of evenly coloured triangles between grid `lines`, which are the same in x and z.

    `colour_at(x, z)` colours each triangle, and `hole(x, z)` leaves some out. Without jitter, the two triangles of a
    cell are coloured alike, as paving.
    """
    count = len(lines) - 1
    sheet = grid(1, 1, count, count)
    sheet.positions[:, 0], sheet.positions[:, 2] = np.tile(lines, count + 1), np.repeat(lines, count + 1)
    sheet.positions[:, ::2] += rng.uniform(-jitter, jitter, (len(sheet.positions), 2))
    sheet = faceted(sheet.paint("#FFFFFF", material))
    centres = sheet.positions.reshape(-1, 3 if jitter else 6, 3).mean(1)[:, ::2]
    corners = len(sheet.positions) // len(centres)
    sheet.colours = np.repeat([linear(colour_at(x, z)) for x, z in centres], corners, 0)
    return sheet.keep(np.repeat([not (hole and hole(x, z)) for x, z in centres], corners // 3))


def spreading(step, reach):
    """Grid lines `step` apart out to `reach`, and ever wider from there to the horizon."""
    near = np.arange(0, reach + step / 2, step)
    half = np.concatenate([near, near[-1] + np.array([4, 9, 16, 26, 40, 60, 90, 130])])
    return np.concatenate([-half[:0:-1], half])


def mottled(colour, rng, amount=0.08):
    return linear(colour)[:3] * rng.uniform(1 - amount, 1 + amount)


def lump(radius, rng, sides=6, rings=3):
    """An uneven faceted ball: a rock, a bush or a crown of leaves."""
    ball = sphere(radius, sides, rings)
    _, same = np.unique(ball.positions.round(4), axis=0, return_inverse=True)
    stretch = rng.uniform(0.82, 1.15, same.max() + 1)[same, None]
    return faceted(Mesh.white(ball.positions * stretch, ball.normals, ball.faces)).turn(y=rng.uniform(0, 360))


def sway(clip, node, times, **extreme):
    """Moves a node to `extreme` and back, `times` times in the clip."""
    rest = {channel: 1 if channel == "scale" else 0 for channel in extreme}
    for i in range(2 * times + 1):
        clip.key(i / (2 * times), node, **(extreme if i % 2 else rest))
