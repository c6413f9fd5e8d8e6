"""Named nodes and whole models."""

from .mesh import Mesh, join
from .space import compose, quaternion, triple


class Node:
    """A named part. Its mesh is in its own space; `at` is its pivot in the parent's."""

    def __init__(self, name, mesh=None, at=0, turn=0, scale=1, children=()):
        self.name, self.mesh = name, mesh or Mesh()
        self.position, self.turn, self.scale = triple(at), triple(turn), triple(scale)
        self.children = list(children)

    def add(self, *arguments, **options):
        """Makes a child, with the arguments of Node, and returns it."""
        self.children.append(Node(*arguments, **options))
        return self.children[-1]

    def walk(self, pose=None, parent=None):
        """Yields this node and all below it, each with its matrix in model space."""
        channels = (pose or {}).get(self.name, {})
        matrix = compose(channels.get("translation", self.position),
                         channels["rotation"] if "rotation" in channels else quaternion(self.turn),
                         channels.get("scale", self.scale))
        if parent is not None:
            matrix = parent @ matrix
        yield self, matrix
        for child in self.children:
            yield from child.walk(pose, matrix)


class Model:
    """A root node and its clips. `clips` maps each name to its tracks."""

    def __init__(self, root, clips=()):
        self.root = root
        self.nodes = {node.name: node for node, _ in root.walk()}
        self.clips = {clip.name: clip.tracks(self.nodes) for clip in clips}

    def seconds(self, clip):
        return max(track.times[-1] for track in self.clips[clip])

    def pose(self, clip, fraction):
        """The channels of the animated nodes at a moment of a clip, by node name."""
        pose, time = {}, fraction * self.seconds(clip)
        for track in self.clips[clip]:
            pose.setdefault(track.node, {})[track.path] = track.sample(time)
        return pose

    def merged(self, pose=None):
        """The whole model as one mesh."""
        return join(node.mesh.transformed(matrix) for node, matrix in self.root.walk(pose))

    def triangles(self):
        return sum(len(node.mesh.faces) for node, _ in self.root.walk())
