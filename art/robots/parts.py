"""Small parts that several robots use."""

import numpy as np

from lib.shapes import box, cylinder, disc, extrude, grid, lathe, polygon

VISOR = "#0A0F1C"


def forward(mesh):
    """Lays an upright shape down, so that its axis points ahead."""
    return mesh.turn(x=90)


def outward(mesh):
    """Lays an upright shape down, so that its axis points to the robot's left."""
    return mesh.turn(z=-90)


def profile(outline, width, bevel=0.0):
    """A side view, as (z, y) points, given a width along x."""
    return extrude(outline, width, bevel).turn(y=-90)


def rounded(width, height, radius, steps=3):
    """The outline of a rectangle with round corners."""
    return [(x * (width / 2 - radius) + radius * np.cos(a), y * (height / 2 - radius) + radius * np.sin(a))
            for quarter, (x, y) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
            for a in np.radians(np.linspace(0, 90, steps + 1) + 90 * quarter)]


def visor(width, height, radius, rim, depth=0.12, steps=4):
    """A dark screen in a rim. The glass is at z = 0."""
    glass = polygon(rounded(width, height, radius, steps)).paint(VISOR).fade("#1C2A48", 0, height / 2)
    frame = extrude(rounded(width + 0.06, height + 0.06, radius + 0.03, steps), depth)
    return glass + frame.at(z=-depth / 2 - 0.004).paint(rim)


def lamp(radius, colours, sides=12):
    """A round light in a collar, facing up."""
    collar = lathe([(radius * 1.4, -0.04), (radius * 1.25, 0.04), (radius, 0.03)], sides).paint(colours.dark)
    return collar + disc(radius, sides).at(y=0.032).glow(colours.glow)


def nozzle(radius, length, colours):
    """An exhaust that opens upwards and glows inside."""
    shell = lathe([(radius * 0.7, 0), (radius, length * 0.6), (radius, length), (radius * 0.7, length * 0.92)], 8)
    return shell.paint(colours.metal) + disc(radius * 0.72, 8).at(y=length * 0.93).glow(colours.glow)


def cap(radius, colour, sides=8):
    """A bolt head or hub cap, facing up."""
    return lathe([(radius, -0.03), (radius, 0.025), (radius * 0.7, 0.055), (0, 0.055)], sides).paint(colour)


def stripe(width, length):
    """A painted or glowing strip that faces up."""
    return grid(width, length)


def vents(count, width, step, colour):
    """Slats one above the other, facing ahead."""
    return box(width, step * 0.5, 0.03).without((0, 0, -1)).row(count, (0, step, 0)).paint(colour)


def axle(radius, length, colour):
    return outward(cylinder(radius, length, sides=8)).paint(colour)
