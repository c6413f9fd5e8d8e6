"""Keyframed clips of rigid nodes."""

from dataclasses import dataclass

import numpy as np

from .space import quaternion, triple

# How a key is reached: the share of the way covered at evenly spaced moments since the key before.
LINEAR = (1,)
SMOOTH = (0.156, 0.5, 0.844, 1)
SNAP = (0.7, 0.96, 1)
ACCELERATE = (0.11, 0.44, 1)

_SHORTEST_STEP = 0.08  # seconds; easing finer than this only makes files larger


@dataclass
class Track:
    """One channel of one node, as glTF stores it."""

    node: str
    path: str
    times: np.ndarray
    values: np.ndarray

    def sample(self, time):
        return np.array([np.interp(time, self.times, column) for column in self.values.T])


class Clip:
    """Keys are offsets from the rest pose at fractions of the clip. A channel holds its first and last key."""

    def __init__(self, name, seconds):
        self.name, self.seconds = name, seconds
        self._keys = {}

    def key(self, fraction, node, move=None, turn=None, scale=None, ease=SMOOTH):
        for path, value in (("translation", move), ("rotation", turn), ("scale", scale)):
            if value is not None:
                self._keys.setdefault((node, path), {})[fraction] = triple(value), ease
        return self

    def spin(self, node, turn):
        """Turns a node at an even speed through the whole clip."""
        return self.key(0, node, turn=0).key(1, node, turn=turn, ease=LINEAR)

    def tracks(self, nodes):
        """The keys as linear tracks over the rest pose of `nodes`, a dictionary by name."""
        tracks = []
        for (name, path), keys in self._keys.items():
            fractions, values = _flatten(keys, self.seconds, largest_step=60 if path == "rotation" else np.inf)
            node = nodes[name]
            if path == "translation":
                values = node.position + values
            elif path == "scale":
                values = node.scale * values
            else:
                values = _continuous(quaternion(node.turn + values))
            tracks.append(Track(name, path, fractions * self.seconds, values))
        return tracks


def _flatten(keys, seconds, largest_step):
    """Samples eased keys into points from fraction 0 to 1 that straight lines can join."""
    ordered = sorted(keys.items())
    fractions, values = [0], [ordered[0][1][0]]
    for fraction, (value, ease) in ordered + [(1, (ordered[-1][1][0], LINEAR))]:
        start, origin = fractions[-1], values[-1]
        if fraction <= start:
            continue
        distance = np.abs(value - origin).max()
        eased = min(len(ease), int((fraction - start) * seconds / _SHORTEST_STEP) + 1) if distance else 1
        steps = eased * int(distance / eased / largest_step + 1)
        for moment in np.arange(1, steps + 1) / steps:
            fractions.append(fraction - (fraction - start) * (1 - moment))
            values.append(origin + (value - origin) * np.interp(moment * len(ease), range(len(ease) + 1), (0, *ease)))
    return np.array(fractions), np.array(values)


def _continuous(rotations):
    """Gives neighbouring quaternions the same sign, so that blending takes the short way."""
    for before, rotation in zip(rotations, rotations[1:]):
        if before @ rotation < 0:
            rotation *= -1
    return rotations
