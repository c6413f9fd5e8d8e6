"""The particle pictures. Those with a direction point up, but the beam, which runs from left to right."""

import numpy as np
from PIL import Image, ImageOps

from fields import (ANGLE, RADIUS, X, Y, around, circle, cut, emblem, glowing, hoop, picture, polygon, ramp, solid,
                    stroke, union)


def puff():
    lobes = [(0.52, 0.05, 0.33), (0.42, -0.48, 0.05), (0.44, 0.46, -0.02), (0.44, -0.22, -0.42), (0.38, 0.3, -0.46),
             (0.5, -0.02, -0.05)]
    shade = np.full_like(X, 0.7)
    for radius, x, y in lobes:
        lit = 0.7 + 0.3 * ramp(circle(radius, x - 0.08, y + 0.13), 0.06, -0.1)
        shade += (lit - shade) * solid(circle(radius, x, y))
    return picture(ramp(union(*(circle(*lobe) for lobe in lobes)), 0.03, -0.06), shade)


def burst():
    reaches = [0.93, 0.62, 0.85, 0.7, 0.95, 0.58, 0.8, 0.66, 0.88, 0.6]
    corners = [corner for i, reach in enumerate(reaches) for corner in ((i / 10, reach), ((i + 0.5) / 10, 0.33))]
    return picture(glowing(polygon(around(1, corners)), 0.12, 0.35))


def flare():
    rays = polygon(around(4, [(0, 0.96), (0.3, 0.24), (0.5, 0.18), (0.7, 0.24)]))
    return picture(np.maximum(solid(rays), 0.7 * ramp(RADIUS, 0.7, 0) ** 2))


def ring():
    return picture(solid(circle(0.93)) * np.maximum(solid(-circle(0.86)), 0.55 * ramp(RADIUS, 0.5, 0.95) ** 2), size=256)


def pad():
    dashes = np.maximum(hoop(0.72, 0.13), (np.cos(ANGLE * 6) - 0.45) * 0.12)
    marks = union(hoop(0.9, 0.05), dashes, hoop(0.5, 0.025))
    return picture(np.maximum(glowing(marks, 0.06, 0.4), 0.22 * solid(circle(0.9))), size=256)


def reticle():
    ticks = [stroke([(0.5 * x, 0.5 * y), (0.92 * x, 0.92 * y)], 0.06) for x, y in around(4, [(0, 1)])]
    return picture(glowing(union(hoop(0.74, 0.05), hoop(0.28, 0.04), *ticks), 0.06, 0.4), size=256)


def chevrons():
    points = around(8, [(-0.3, 0.7), (0, 0.88), (0.3, 0.7)])
    return picture(glowing(union(*(stroke(points[i:i + 3], 0.085) for i in range(0, 24, 3))), 0.07), size=256)


def streak():
    half_width = 0.9 * np.sqrt(np.clip((0.95 - Y) / 0.5, 0, 1)) * np.clip((Y + 0.95) / 1.5, 0, 1)
    return picture(ramp(np.abs(X) - half_width, 0, -0.25), size=64)


def flame():
    outline = [(0, 0.95), (0.26, 0.1), (0.62, 0.38), (0.5, -0.25), (0.88, -0.2), (0.35, -0.8), (0, -0.94)]
    return picture(glowing(polygon(outline + [(-x, y) for x, y in outline[-2:0:-1]]), 0.12, 0.35))


def bolt():
    trunk = [(0, -0.92), (0.3, -0.55), (-0.28, -0.3), (0.34, 0.08), (-0.22, 0.36), (0.2, 0.62), (0, 0.92)]
    shape = union(stroke(trunk, [0.04, 0.13, 0.17, 0.17, 0.14, 0.1, 0.02]),
                  stroke([trunk[2], (-0.55, 0.02), (-0.45, 0.2), (-0.72, 0.45)], [0.1, 0.08, 0.05, 0.01]))
    return picture(glowing(shape, 0.26, 0.55))


def slash():
    return picture(glowing(cut(circle(0.88), circle(0.92, 0, -0.36)), 0.08, 0.4) * ramp(ANGLE, -1.9, -0.3), size=256)


def claws():
    marks = [stroke([(x - 0.3 * reach, -reach), (x, 0), (x + 0.36 * reach, reach)], [0, 0.19, 0])
             for x, reach in ((-0.42, 0.68), (0, 0.9), (0.42, 0.68))]
    return picture(glowing(union(*marks), 0.13))


def beam():
    """The one coloured picture: a white-hot core in red."""
    waves = solid(union(*(np.abs(Y - height * np.sin(np.pi * X * cycles + shift)) - 0.06
                          for height, cycles, shift in ((0.75, 1, 0), (0.5, 2, 2)))))
    heat = np.maximum(ramp(np.abs(Y), 0.5, 0.12), 0.6 * waves)
    alpha = np.maximum(ramp(np.abs(Y), 0.95, 0.35), waves)
    grey, cover = picture(alpha, heat, fade_rim=False).split()
    return Image.merge("RGBA", (*ImageOps.colorize(grey, "#FF3A2E", "#FFFFFF", "#FFA04A").split(), cover))


def anchor():
    arms = np.maximum(hoop(0.62, 0.17, 0, -0.12), Y + 0.25)
    flukes = [polygon([(side * 0.66, 0.05), (side * 0.86, -0.38), (side * 0.36, -0.3)]) for side in (-1, 1)]
    return emblem(union(arms, *flukes, hoop(0.16, 0.12, 0, 0.65), stroke([(0, 0.46), (0, -0.76)], 0.18),
                        stroke([(-0.34, 0.28), (0.34, 0.28)], 0.14)))


def pictures():
    return {
        "Glow": picture(ramp(RADIUS, 1, 0) ** 1.6, size=64),
        "Flare": flare(),
        "Burst": burst(),
        "Puff": puff(),
        "Ring": ring(),
        "Pad": pad(),
        "Reticle": reticle(),
        "Chevrons": chevrons(),
        "Streak": streak(),
        "Flame": flame(),
        "Bolt": bolt(),
        "Slash": slash(),
        "Claws": claws(),
        "Beam": beam(),
        "Drop": picture(solid(circle(0.8)), 0.85 + 0.15 * solid(circle(0.3, -0.25, 0.25)), 32),
        "Bit": picture(glowing(polygon(around(4, [(0.5, 0.85)])), 0.35), size=32),
        "Anchor": anchor(),
        "Cross": emblem(union(stroke([(-0.62, 0), (0.62, 0)], 0.5), stroke([(0, -0.62), (0, 0.62)], 0.5))),
        "Star": emblem(polygon(around(5, [(0, 0.8), (0.5, 0.38)])) - 0.06),
        "Gear": emblem(cut(polygon(around(8, [(0, 0.64), (0.12, 0.87), (0.43, 0.87), (0.55, 0.64)])), circle(0.3))),
        "Saw": emblem(cut(polygon(around(12, [(0, 0.62), (0.05, 0.88)])), union(circle(0.14), hoop(0.4, 0.03)))),
        "Padlock": emblem(union(cut(polygon([(-0.7, 0), (0.35, 0), (0.35, -0.76), (-0.7, -0.76)]) - 0.06,
                                    union(circle(0.14, -0.17, -0.28), stroke([(-0.17, -0.3), (-0.17, -0.56)], 0.12))),
                                np.maximum(hoop(0.3, 0.16, 0.46, 0.45), 0.35 - Y), stroke([(0.16, 0), (0.16, 0.4)], 0.16))),
    }
