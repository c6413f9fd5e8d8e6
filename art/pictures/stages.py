"""The four arenas as settings for staged scenes, each with its light and sky."""

from dataclasses import dataclass
from functools import lru_cache

import numpy as np
from palette import rgb
from PIL import Image

from lib.mesh import join
from lib.render import Figure, Light, render
from lib.shapes import box, cylinder
from lib.space import unit

from .studio import bloomed

TILE = 2.2


@dataclass
class Weather:
    sky: tuple  # from the horizon upwards
    key: tuple
    ambient: tuple
    rim: tuple


_WEATHER = {
    "TwinCity": Weather(("#F2906A", "#A8548C", "#43377E", "#1C2050"), (1.0, 0.8, 0.6), (0.4, 0.38, 0.52), (1.6, 0.8, 0.6)),
    "Rome": Weather(("#DCEEF5", "#92CDF0", "#58A6E8", "#3C84D8"), (0.85, 0.77, 0.62), (0.42, 0.46, 0.54), (0.5, 0.6, 0.7)),
    "Ruhrgebiet": Weather(("#A04A22", "#52281E", "#281A1E", "#16121A"), (0.9, 0.78, 0.64), (0.4, 0.37, 0.4), (1.9, 0.7, 0.2)),
    "Tokyo": Weather(("#54308A", "#26205C", "#14163C", "#0A0E26"), (0.75, 0.75, 0.88), (0.38, 0.38, 0.56), (1.5, 0.5, 1.5)),
}


def prop(name, at, yaw=0):
    return Figure(cylinder(0.45, 0.14, 0.04, 20).turn(x=90).paint("#FFC233"), at, (0, yaw, 0))


@lru_cache(maxsize=None)
def _setting(name):
    return [Figure(join(box(2.1, 1, 2.1, 0.06).at(x * TILE, -0.5, z * TILE).paint("#56607A" if (x + z) % 2 else "#4A536C")
                        for x in range(-4, 5) for z in range(-4, 5)))]


def _sky(colours, camera, size):
    x, y = np.meshgrid(np.linspace(-1, 1, 32), np.linspace(1, -1, 180))
    far = np.stack([x, y, np.ones_like(x), np.ones_like(x)], -1) @ np.linalg.inv(camera.matrix(size[0] / size[1])).T
    rise = unit(far[..., :3] / far[..., 3:] - camera.eye)[..., 1]
    channels = [np.interp(rise, (0, 0.07, 0.18, 0.36), channel) for channel in zip(*map(rgb, colours))]
    return Image.fromarray(np.stack(channels, -1).astype(np.uint8)).resize(size, Image.BILINEAR)


def picture(shot, size):
    weather = _WEATHER[shot.stage]
    light = Light(towards_key=(-0.5, 0.62, 0.62), key=weather.key, sky=weather.ambient, rim=weather.rim, fog=weather.sky[0],
                  fog_range=(10, 150), shadow_reach=16)
    return bloomed(render(_setting(shot.stage) + shot.figures, shot.camera, size, light, _sky(weather.sky, shot.camera, size)))
