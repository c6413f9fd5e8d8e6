"""What every robot's design provides."""

from dataclasses import dataclass

from lib.mesh import Mesh
from lib.model import Node
from lib.space import placement

from .pose import Pose


@dataclass
class Socket:
    """A place where a skin can add a part, which is modelled about one unit wide and standing on the origin."""

    node: Node
    at: tuple
    size: float
    turn: tuple = (0, 0, 0)

    def attach(self, mesh: Mesh, mirror=False):
        mesh = mesh.flipped() if mirror else mesh
        self.node.mesh += mesh.transformed(placement(self.at, self.turn, self.size))


@dataclass
class Rig:
    body: Node
    crown: Socket  # the top of the head
    back: Socket
    flanks: tuple  # the left and the right shoulder or fender, both facing up
    muzzle: tuple  # where the weapon's tip is at the moment of a hit
    height: float


@dataclass
class Stances:
    crouch: Pose
    spread: Pose  # limbs flung wide
    cheer: Pose
    slump: Pose
    flinch: Pose
    guard: Pose
    wreck: Pose
    run: Pose
    stride: Pose  # added to `run`, as it is and flipped in turn
    windup: Pose
    strike: Pose
    recoil: Pose
    beam: Pose
    lob_back: Pose
    lob: Pose
    wave: Pose  # the left arm raised in greeting
    bounce: float = 0.1
    wheels: tuple = ()


def pair(parent, name, mesh, at, turn=(0, 0, 0)):
    """Adds a left limb and its mirror image. `name` has {} for the side; `parent` is a node, or one for each side."""
    left, right = parent if isinstance(parent, tuple) else (parent, parent)
    return (left.add(name.format("L"), mesh, at, turn),
            right.add(name.format("R"), mesh.flipped(), (-at[0], at[1], at[2]), (turn[0], -turn[1], -turn[2])))


def flanks(nodes, at, size, tilt=0):
    """Sockets on a pair of limbs, or on both sides of one node."""
    left, right = nodes if isinstance(nodes, tuple) else (nodes, nodes)
    return Socket(left, at, size, (0, 0, -tilt)), Socket(right, (-at[0], at[1], at[2]), size, (0, 0, tilt))
