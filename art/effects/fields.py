"""Shapes as signed distances over a square from -1 to 1, y up: negative inside. min joins them, max cuts them."""

import numpy as np
from PIL import Image

SIZE = 256
X, Y = np.meshgrid(np.linspace(-1, 1, SIZE), np.linspace(1, -1, SIZE))
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(X, Y)


def ramp(value, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def union(*shapes):
    return np.minimum.reduce(shapes)


def cut(shape, hole):
    return np.maximum(shape, -hole)


def circle(radius, x=0.0, y=0.0):
    return np.hypot(X - x, Y - y) - radius


def hoop(radius, width, x=0.0, y=0.0):
    return np.abs(circle(radius, x, y)) - width / 2


def stroke(points, width):
    """A line with round ends. `width` is one number or one per point."""
    widths, parts = np.broadcast_to(width, len(points)), []
    for (ax, ay), (bx, by), first, second in zip(points, points[1:], widths, widths[1:]):
        t = np.clip(((X - ax) * (bx - ax) + (Y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2), 0, 1)
        parts.append(np.hypot(X - ax - t * (bx - ax), Y - ay - t * (by - ay)) - (first + t * (second - first)) / 2)
    return union(*parts)


def polygon(points):
    inside, closed = np.zeros_like(X, bool), [*points, points[0]]
    for (ax, ay), (bx, by) in zip(closed, closed[1:]):
        if ay != by:
            inside ^= ((ay > Y) != (by > Y)) & (X < ax + (Y - ay) / (by - ay) * (bx - ax))
    return stroke(closed, 0) * np.where(inside, -1, 1)


def around(count, corners):
    """(share of a step, radius) corners, repeated clockwise from the top, as points."""
    return [(radius * np.sin(angle), radius * np.cos(angle))
            for i in range(count) for share, radius in corners for angle in [2 * np.pi * (i + share) / count]]


def solid(shape):
    return ramp(shape, 0.012, -0.012)


def glowing(shape, reach=0.15, strength=0.5):
    """The shape with a halo."""
    return np.maximum(solid(shape), strength * ramp(shape, reach, -reach / 2) ** 1.5)


def picture(alpha, shade=1.0, size=128, fade_rim=True):
    if fade_rim:
        alpha = alpha * ramp(np.maximum(np.abs(X), np.abs(Y)), 0.99, 0.95)
    channels = [np.broadcast_to(channel, X.shape) for channel in (shade, alpha)]
    grey, cover = (Image.fromarray(np.uint8(np.clip(channel, 0, 1) * 255 + 0.5)).resize((size, size), Image.BOX)
                   for channel in channels)
    return Image.merge("LA", (grey, cover))


def emblem(shape):
    """The shape with a dark outline, which keeps it readable on any ground."""
    return picture(solid(shape - 0.06), 0.16 + solid(shape) * (0.72 + 0.12 * ramp(Y, -0.6, 0.4)))
