"""Poses: offsets from a robot's rest pose that can be added together and scaled."""

import numpy as np

from lib.clip import Clip

BODY, SPINE, HEAD, EYES, SHADOW = "Bip001", "Bip001_Spine", "Head", "Eyes", "Shadow"


class Pose(dict):
    """Maps (node, "move" | "turn" | "scale") to an offset."""

    def __add__(self, other):
        return Pose({key: self.get(key, 0) + other.get(key, 0) for key in {**self, **other}})

    def __mul__(self, amount):
        return Pose({key: value * amount for key, value in self.items()})

    def flipped(self):
        """The same pose with left and right exchanged."""
        signs = {"move": (-1, 1, 1), "turn": (1, -1, -1), "scale": 1}
        return Pose({(_opposite(node), channel): value * signs[channel] for (node, channel), value in self.items()})

    def mirrored(self):
        return self + self.flipped()

    def on(self, model):
        """This pose in the form that a render Figure takes."""
        return {name: {track.path: track.values[0] for track in tracks if track.node == name}
                for tracks in [timeline("", 1, (0, self)).tracks(model.nodes)] for name in model.nodes}


def _opposite(node):
    return node.replace("_L_", "_R_") if "_L_" in node else node.replace("_R_", "_L_")


def move(node, x=0, y=0, z=0):
    return Pose({(node, "move"): np.array([x, y, z], float)})


def turn(node, x=0, y=0, z=0):
    """Positive x leans forward and points a weapon down, y turns to the robot's left, z lifts its left side."""
    return Pose({(node, "turn"): np.array([x, y, z], float)})


def scale(node, x=1, y=1, z=1):
    return Pose({(node, "scale"): np.array([x, y, z], float) - 1})


def timeline(name, seconds, *keys):
    """A clip through (fraction, pose) or (fraction, pose, ease) keys."""
    clip = Clip(name, seconds)
    for node, channel in dict.fromkeys(used for key in keys for used in key[1]):
        for fraction, pose, *ease in keys:
            value = pose.get((node, channel), 0) + (channel == "scale")
            clip.key(fraction, node, **{channel: value}, **dict(zip(["ease"], ease)))
    return clip
