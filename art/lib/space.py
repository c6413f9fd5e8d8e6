"""Vectors, rotations and matrices."""

import numpy as np
from scipy.spatial.transform import Rotation


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def triple(value):
    """A number or three numbers, as a vector."""
    return np.broadcast_to(np.asarray(value, float), 3).copy()


def quaternion(angles):
    """(x, y, z) degrees, applied z first, then x, then y. Also takes an array of such triples."""
    return Rotation.from_euler("zxy", np.asarray(angles, float)[..., [2, 0, 1]], degrees=True).as_quat()


def compose(position=(0, 0, 0), rotation=(0, 0, 0, 1), scale=1):
    matrix = np.eye(4)
    matrix[:3, :3] = Rotation.from_quat(rotation).as_matrix() * triple(scale)
    matrix[:3, 3] = position
    return matrix


def placement(at=(0, 0, 0), turn=(0, 0, 0), scale=1):
    return compose(at, quaternion(turn), scale)


def look_at(eye, target, up=(0, 1, 0)):
    """The view matrix of an eye that looks down its own -z."""
    back = unit(np.subtract(eye, target))
    right = unit(np.cross(up, back))
    matrix = np.eye(4)
    matrix[:3, :3] = [right, np.cross(back, right), back]
    matrix[:3, 3] = -matrix[:3, :3] @ np.asarray(eye, float)
    return matrix
