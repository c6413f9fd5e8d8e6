"""Basic shapes: white, centred on the origin, and with y as their axis, unless they say otherwise."""

from dataclasses import replace
from functools import lru_cache

import numpy as np
from scipy.spatial import ConvexHull

from .mesh import HAZE, Mesh, join
from .space import unit


def _hull_polygons(points):
    """The faces of a convex hull, as (normal, corners in counter-clockwise order)."""
    solid = ConvexHull(points)
    planes = {}
    for triangle, equation in zip(solid.simplices, solid.equations):
        planes.setdefault(tuple(np.round(equation, 4) + 0), set()).update(triangle)
    for plane, indices in sorted(planes.items()):
        normal, corners = unit(plane[:3]), points[sorted(indices)]
        spokes = corners - corners.mean(0)
        yield normal, corners[np.argsort(np.arctan2(spokes @ np.cross(normal, spokes[0]), spokes @ spokes[0]))]


def _inset(corners, normal, distance):
    """A convex polygon shrunk by `distance`, or by as much as its size allows."""
    inward = np.cross(normal, unit(np.roll(corners, -1, 0) - corners))
    before = np.roll(inward, 1, 0)
    room = ((corners.mean(0) - corners) * inward).sum(1).min()
    return corners + (inward + before) / (1 + (inward * before).sum(1))[:, None] * min(distance, room * 0.7)


def hull(points, bevel=0.0):
    """The convex solid around some points. A bevel is shaded round, while the faces stay flat."""
    polygons = list(_hull_polygons(np.asarray(points, float)))
    if not bevel:
        return join(Mesh.white(corners, [normal] * len(corners), [(0, i, i + 1) for i in range(1, len(corners) - 1)])
                    for normal, corners in polygons)
    positions = np.concatenate([_inset(corners, normal, bevel) for normal, corners in polygons])
    normals = np.concatenate([[normal] * len(corners) for normal, corners in polygons])
    solid = ConvexHull(positions)
    mesh = Mesh.white(positions, normals, solid.simplices)
    inside_out = (mesh.face_normals() * solid.equations[:, :3]).sum(1) < 0
    return replace(mesh, faces=np.where(inside_out[:, None], mesh.faces[:, ::-1], mesh.faces))


@lru_cache(maxsize=None)
def box(width, height, depth, bevel=0.0, top=(1, 1), lean=(0, 0)):
    """12 triangles, or 44 with a bevel. `top` scales the upper face in x and z, and `lean` shifts it."""
    corners = [(x * width / 2, z * depth / 2) for x in (-1, 1) for z in (-1, 1)]
    return hull([(x, -height / 2, z) for x, z in corners]
                + [(x * top[0] + lean[0], height / 2, z * top[1] + lean[1]) for x, z in corners], bevel)


def lathe(profile, sides=12, crease=40, arc=360):
    """Revolves (radius, y) points, listed bottom to top along the outside. Bends over `crease` degrees stay sharp."""
    profile = np.asarray(profile, float)
    angles = np.radians(np.linspace(-arc / 2, arc / 2, sides + 1))
    columns = sides if arc == 360 else sides + 1

    def around(radius, y):
        return np.stack([radius * np.sin(angles), np.full(sides + 1, y), radius * np.cos(angles)], 1)[:columns]

    edges = unit(np.diff(profile, axis=0))[:, ::-1] * (1, -1)

    def normal(edge, neighbour):
        smooth = 0 <= neighbour < len(edges) and edges[edge] @ edges[neighbour] > np.cos(np.radians(crease))
        return unit(edges[edge] + edges[neighbour]) if smooth else edges[edge]

    bands = []
    for i, (low, high) in enumerate(zip(profile, profile[1:])):
        faces = []
        for a in range(sides):
            b = (a + 1) % columns
            faces += [(a, b, columns + b)] * int(low[0] > 1e-6) + [(a, columns + b, columns + a)] * int(high[0] > 1e-6)
        bands.append(Mesh.white(np.concatenate([around(*low), around(*high)]),
                                np.concatenate([around(*normal(i, i - 1)), around(*normal(i, i + 1))]), faces))
    return join(bands)


def faceted(mesh):
    """The same mesh with every triangle shaded flat."""
    corners = mesh.faces.ravel()
    return Mesh(mesh.positions[corners], np.repeat(mesh.face_normals(), 3, 0), mesh.colours[corners],
                np.arange(len(corners)).reshape(-1, 3), mesh.materials, None if mesh.uvs is None else mesh.uvs[corners])


def cylinder(radius, height, bevel=0.0, sides=12, top=None):
    """`top` is the radius of the upper end, where it differs; 0 makes a cone."""
    top, y = radius if top is None else top, height / 2
    low = [(radius - bevel, -y), (radius, bevel - y)] if bevel else [(radius, -y)]
    high = [] if not top else [(top, y - bevel), (top - bevel, y)] if bevel else [(top, y)]
    return lathe([(0, -y), *low, *high, (0, y)], sides)


def sphere(radius, sides=12, rings=6, start=-90, end=90):
    """`start` and `end` are latitudes: start=0 makes a dome."""
    angles = np.radians(np.linspace(start, end, rings + 1))
    mesh = lathe(np.stack([np.cos(angles), np.sin(angles)], 1) * radius, sides)
    return replace(mesh, normals=unit(mesh.positions))


def torus(radius, thickness, sides=16, rings=6, arc=360):
    """`thickness` is the radius of the tube; an arc is centred on +z."""
    angles = np.linspace(-np.pi, np.pi, rings + 1)
    return lathe(np.stack([radius + thickness * np.cos(angles), thickness * np.sin(angles)], 1), sides, 100, arc)


def disc(radius, sides=12, hole=0.0):
    """A flat disc or ring that faces up."""
    return lathe([(radius, 0), (hole, 0)], sides)


def grid(width, depth, columns=1, rows=1):
    """A flat sheet that faces up. Its inner vertices can take baked shadows."""
    points = [(x, 0, z) for z in np.linspace(-depth / 2, depth / 2, rows + 1)
              for x in np.linspace(-width / 2, width / 2, columns + 1)]
    cells = [row * (columns + 1) + column for row in range(rows) for column in range(columns)]
    faces = [face for a in cells for face in ((a, a + columns + 1, a + 1), (a + 1, a + columns + 1, a + columns + 2))]
    return Mesh.white(points, [(0, 1, 0)] * len(points), faces)


def tube(path, radius, sides=6):
    """A closed pipe along some points. `radius` is one number or one per point, so it also makes horns."""
    path = np.asarray(path, float)
    radii = np.broadcast_to(radius, len(path))
    steps = unit(np.diff(path, axis=0))
    tangents = unit(np.concatenate([steps[:1], steps]) + np.concatenate([steps, steps[-1:]]))
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)[:, None]
    across = np.eye(3)[np.abs(tangents[0]).argmin()]
    normals = []
    for tangent in tangents:
        across = unit(across - tangent * (across @ tangent))
        normals.append(across * np.cos(angles) + np.cross(tangent, across) * np.sin(angles))
    rings = path[:, None] + np.array(normals) * radii[:, None, None]
    pairs = [(ring * sides + i, ring * sides + (i + 1) % sides) for ring in range(len(path) - 1) for i in range(sides)]
    wall = Mesh.white(rings.reshape(-1, 3), np.concatenate(normals),
                      [face for a, b in pairs for face in ((a, b, b + sides), (a, b + sides, a + sides))])
    fan = [(0, i, i + 1) for i in range(1, sides - 1)]
    return join(wall, radii[0] and Mesh.white(rings[0][::-1], [-tangents[0]] * sides, fan) or None,
                radii[-1] and Mesh.white(rings[-1], [tangents[-1]] * sides, fan) or None)


def _counter_clockwise(outline):
    outline = np.asarray(outline, float)
    return outline if np.cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]


def polygon(outline):
    """A flat (x, y) outline, convex or not, that faces +z."""
    outline = _counter_clockwise(outline)
    left, faces = list(range(len(outline))), []

    def is_ear(corners):
        triangle = outline[corners]
        edges = np.roll(triangle, -1, 0) - triangle
        return np.cross(edges[0], edges[1]) > -1e-12 and not any(
            (np.cross(edges, outline[other] - triangle) > -1e-12).all() for other in left if other not in corners)

    while len(left) > 2:
        ear = next(filter(is_ear, ([left[i - 2], left[i - 1], left[i]] for i in range(len(left)))))
        faces.append(ear)
        left.remove(ear[1])
    return Mesh.white(np.pad(outline, ((0, 0), (0, 1))), [(0, 0, 1)] * len(outline), faces)


def extrude(outline, depth, bevel=0.0):
    """An (x, y) outline given a depth along z. Only a convex outline can be bevelled."""
    outline = _counter_clockwise(outline)
    if bevel:
        return hull([(x, y, z) for x, y in outline for z in (-depth / 2, depth / 2)], bevel)
    front, z = polygon(outline).at(z=depth / 2), depth / 2
    return join(front, front.scale(1, 1, -1),
                (Mesh.white([(*a, -z), (*b, -z), (*b, z), (*a, z)], [unit((b[1] - a[1], a[0] - b[0], 0))] * 4,
                            [(0, 1, 2), (0, 2, 3)]) for a, b in zip(outline, np.roll(outline, -1, 0))))


def blob(radius, colour="#000000", alpha=0.5, sides=16):
    """A disc that fades out towards its rim: a soft shadow, or a pool of light."""
    mesh = lathe([(radius, 0), (radius * 0.8, 0), (radius * 0.5, 0), (0, 0)], sides).paint(colour, HAZE)
    reach = np.linalg.norm(mesh.positions, axis=1) / radius
    mesh.colours[:, 3] = alpha * np.interp(reach, (0, 0.5, 0.8, 1), (1, 0.85, 0.3, 0))
    return mesh
