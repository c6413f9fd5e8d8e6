"""Ambient occlusion, baked into vertex colours by marching rays through a voxel copy of the model."""

from dataclasses import replace

import numpy as np

from .mesh import SOLID, join

_RAYS = 40
_STEPS = 10


def _directions():
    """Evenly spread over the sphere."""
    index = np.arange(_RAYS) + 0.5
    y, angle = 1 - 2 * index / _RAYS, index * np.pi * (3 - np.sqrt(5))
    return np.stack([np.sqrt(1 - y * y) * np.cos(angle), y, np.sqrt(1 - y * y) * np.sin(angle)], 1)


class _Voxels:
    def __init__(self, mesh, size):
        self.origin = mesh.positions.min(0)
        extent = mesh.positions.max(0) - self.origin
        self.size = max(size, (extent.prod() / 6e7) ** (1 / 3))
        self.filled = np.zeros((extent / self.size).astype(int) + 3, bool)
        triangles = mesh.positions[mesh.faces]
        longest = np.linalg.norm(triangles - np.roll(triangles, 1, 1), axis=2).max(1)
        divisions = np.ceil(longest / self.size * 1.3).astype(int) + 1
        for count in np.unique(divisions):
            i, j = np.triu_indices(count + 1)
            weights = np.stack([i, j - i, count - j], 1) / count
            self.filled[self._cells(weights @ triangles[divisions == count])] = True

    def _cells(self, points):
        cells = np.clip(np.floor((points - self.origin) / self.size).astype(int) + 1, 0,
                        np.array(self.filled.shape) - 1)
        return cells[..., 0], cells[..., 1], cells[..., 2]

    def hit(self, points):
        return self.filled[self._cells(points)]


def bake(root, reach=0.5, strength=0.6, floor=None, occluders=None):
    """Darkens the lit vertices under `root`, as they stand at rest, by what lies within `reach` of them.

    `floor` is the height of a ground plane, and `occluders` a mesh that shades without being part of the model.
    """
    placed = [(node, node.mesh.transformed(matrix)) for node, matrix in root.walk() if len(node.mesh.faces)]
    whole = join((mesh for _, mesh in placed), occluders)
    voxels = _Voxels(whole.keep(whole.materials == SOLID), reach / _STEPS)
    for node, mesh in placed:
        starts = mesh.positions + mesh.normals * voxels.size * 1.8
        blocked, total = np.zeros(len(starts)), np.zeros(len(starts))
        for direction in _directions():
            weight = np.maximum(mesh.normals @ direction, 0)
            facing = weight > 0
            points = starts[facing, None] + np.linspace(0, reach, _STEPS + 1)[:, None] * direction
            hits = voxels.hit(points)
            if floor is not None:
                hits |= points[..., 1] < floor
            blocked[facing] += weight[facing] * (hits * np.linspace(1, 0.4, _STEPS + 1)).max(1)
            total += weight
        light = 1 - strength * blocked / total
        light[mesh.faces[[material.unlit for material in mesh.materials]]] = 1
        colours = node.mesh.colours.copy()
        colours[:, :3] *= light[:, None]
        node.mesh = replace(node.mesh, colours=colours)
