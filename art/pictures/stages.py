"""The four arenas as settings for staged scenes, each with its light and sky."""

import json
from dataclasses import dataclass, replace
from functools import lru_cache

import numpy as np
from palette import rgb
from PIL import Image, ImageChops, ImageFilter

from lib import CONTENT, glb
from lib.mesh import join
from lib.render import Figure, Light, render
from lib.space import unit

from .studio import bloomed

TILE = 2.2
_TILE_TOP = 2.21
_TILES = {":": "Grating"}
_DIMMED = (0.62, 0.62, 0.68, 1)  # the actors stand out from a setting that is darker than they are
_HOLES = "#O"
# A joint between two rows of tiles that runs straight away from the camera, right below it, is seen as a dark seam from
# top to bottom of the picture. The eye keeps this far to the side of every such joint.
_SEAM_CLEARANCE = 0.5


@dataclass
class Weather:
    sky: tuple  # from the horizon upwards
    key: tuple
    ambient: tuple
    rim: tuple
    haze: str


_WEATHER = {
    "TwinCity": Weather(("#F2906A", "#A8548C", "#43377E", "#1C2050"), (1.0, 0.8, 0.6), (0.4, 0.38, 0.52),
                        (1.6, 0.8, 0.6),
                        "#6A3F86"),
    "Rome": Weather(("#DCEEF5", "#92CDF0", "#58A6E8", "#3C84D8"), (0.85, 0.77, 0.62), (0.42, 0.46, 0.54),
                    (0.5, 0.6, 0.7),
                    "#CFE6F2"),
    "Ruhrgebiet": Weather(("#A04A22", "#52281E", "#281A1E", "#16121A"), (0.9, 0.78, 0.64), (0.4, 0.37, 0.4),
                          (1.9, 0.7, 0.2),
                          "#7A381E"),
    "Tokyo": Weather(("#54308A", "#26205C", "#14163C", "#0A0E26"), (0.9, 0.88, 0.98), (0.44, 0.44, 0.58),
                     (1.5, 0.5, 1.5),
                     "#38246E"),
}


@lru_cache(maxsize=None)
def _model(address):
    return glb.read(CONTENT / "models" / f"{address}.glb")


def prop(name, at, yaw=0, scale=1):
    return Figure(_model(f"props/{name}"), at, (0, yaw, 0), scale)


@lru_cache(maxsize=None)
def _floor(stage):
    """The map's tiles, without the walls, hazards and marks that would get in the actors' way."""
    scene = json.loads((CONTENT / "scenes" / f"{stage}.json").read_text())
    board = next(child for child in scene["children"] if child["name"] == "Board")
    lines = board["components"]["Zarn_ArenaSetter"]["plan"]["lines"]
    return join(_model(f"maps/{stage}/{_TILES.get(mark, 'Floor')}").merged().at((4 - column) * TILE, 0,
                                                                                (4 - row) * TILE)
                for row, line in enumerate(lines[::2]) for column, mark in enumerate(line[::2]) if mark not in _HOLES)


def _setting(stage, heading):
    scenery = _model(f"maps/{stage}/Scenery")
    tint = (1, 1, 1, 1) if stage == "Rome" else _DIMMED
    figures = [Figure(part, (0, -_TILE_TOP, 0), (0, heading, 0), tint=tint) for part in (scenery, _floor(stage))]
    if stage == "TwinCity":
        # The city lies below the roof. From the robots' own height the horizon would be bare, so it is repeated there.
        figures += [Figure(scenery.nodes["City"], (0, 8, -135), (0, 20, 0), (1.3, 0.7, 0.6)),
                    Figure(scenery.nodes["Towers"], (0, -2, -62), (0, 45, 0), 1.15, tint=(0.7, 0.75, 1, 1))]
    return figures


def _sky(colours, camera, size):
    x, y = np.meshgrid(np.linspace(-1, 1, 32), np.linspace(1, -1, 180))
    far = np.stack([x, y, np.ones_like(x), np.ones_like(x)], -1) @ np.linalg.inv(camera.matrix(size[0] / size[1])).T
    rise = unit(far[..., :3] / far[..., 3:] - camera.eye)[..., 1]
    channels = [np.interp(rise, (0, 0.07, 0.18, 0.36), channel) for channel in zip(*map(rgb, colours))]
    return Image.fromarray(np.stack(channels, -1).astype(np.uint8)).resize(size, Image.BILINEAR)


@lru_cache(maxsize=None)
def _vignette(size, canvas):
    """Darkest along the bottom, where the screens put their text. It is measured on the middle of the canvas, `size`,
    and goes on darkening over the margin."""
    x, y = np.meshgrid(np.linspace(-1, 1, canvas[0]) * canvas[0] / size[0],
                       np.linspace(-1, 1, canvas[1]) * canvas[1] / size[1])
    shade = 0.1 * (x * x + y * y) + 0.3 * np.clip(y * 2 - 1, 0, 1) ** 2
    return Image.fromarray((255 - shade[..., None] * (255, 240, 200)).astype(np.uint8))


def check_seams(shot, size):
    """Refuses a still in which a joint between the tiles would run down the picture. In a moving shot one only flickers
    past."""
    camera, turn = shot.camera, np.radians(shot.heading)
    view = np.subtract(camera.target, camera.eye)[[0, 2]]
    half_width = np.arctan(np.tan(np.radians(camera.fov) / 2) * size[0] / size[1])
    axes = ((np.cos(turn), -np.sin(turn)), (np.sin(turn), np.cos(turn)))
    for across, along in (axes, axes[::-1]):
        if abs(np.dot(view, along)) < np.linalg.norm(view) * np.cos(half_width):
            continue  # such joints run out of the picture at its sides
        offset = np.dot(np.asarray(camera.eye)[[0, 2]], across) / TILE - 0.5
        if abs(offset - round(offset)) * TILE < _SEAM_CLEARANCE:
            raise ValueError(f"a joint between the tiles of {shot.stage} runs down the middle of the picture: turn the "
                             f"camera or the arena a little")


def widened(camera, size, canvas):
    """The same view on a larger canvas, of which a picture of `size` is the middle, pixel for pixel."""
    ratio = np.divide(size, canvas)
    fov = np.degrees(2 * np.arctan(np.tan(np.radians(camera.fov) / 2) / ratio[1]))
    return replace(camera, fov=fov, shift=tuple(np.multiply(camera.shift, ratio)))


def picture(shot, size, canvas=None):
    """What lies well behind the actors is out of focus. A `canvas` larger than `size` adds a margin all round, which
    the game shows on a screen that is wider or taller than 16:9."""
    canvas = canvas or size
    weather, setting = _WEATHER[shot.stage], _setting(shot.stage, shot.heading)
    camera = widened(shot.camera, size, canvas)
    focus = np.linalg.norm(np.subtract(camera.eye, camera.target))
    light = Light(towards_key=(-0.5, 0.62, 0.62), key=weather.key, sky=weather.ambient, rim=weather.rim,
                  fog=weather.haze,
                  fog_range=(focus, 190), shadow_reach=max(16, focus))
    half = (canvas[0] // 2, canvas[1] // 2)
    distance = render(setting, camera, half, light, _sky(weather.sky, camera, half))
    distance = distance.filter(ImageFilter.GaussianBlur(size[1] / 70 / focus)).resize(canvas, Image.BICUBIC)
    near = replace(light, fade_range=(focus * 1.8, focus * 2.6))
    return ImageChops.multiply(bloomed(render(setting + shot.figures, camera, canvas, near, distance), height=size[1]),
                               _vignette(size, canvas))
