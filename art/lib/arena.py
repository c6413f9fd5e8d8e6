"""Puts a map together from its scene file, as the game does, for pictures."""

import json
from functools import lru_cache

import numpy as np

from . import CONTENT, glb
from .mesh import linear
from .render import Figure, Light

PITCH = 2.2
FLOOR = 2.22


def _read(address):
    return json.loads((CONTENT / f"{address}.json").read_text())


@lru_cache(maxsize=None)
def _model(address):
    return glb.read(CONTENT / address)


def _figure(address, position=(0, 0, 0), yaw=0):
    """From the game's space, where x and turns are mirrored."""
    model = _model(address)
    pose = model.pose("Loop", 0.1) if "Loop" in model.clips else None
    return Figure(model, np.multiply(position, (-1, 1, 1)), (0, -yaw, 0), pose=pose)


def _shown(description):
    """A template's position, and the models it shows at first. Parameters and the poses of children are ignored."""
    position, models = _shown(_read(description["extends"])) if "extends" in description else ((0, 0, 0), [])
    models += [description["model"]] if "model" in description else []
    for child in description.get("children", ()):
        if child.get("active", True):
            models += _shown(child)[1]
    return description.get("position", position), models


def on_tile(index, height=FLOOR):
    """The centre of a square, in model space."""
    return np.array([(4 - index % 9) * PITCH, height, (index // 9 - 4) * PITCH])


def figures(name):
    """The board and the scenery of a map."""
    board, *others = _read(f"scenes/{name}")["children"]
    plan = board["components"]["Zarn_ArenaSetter"]["plan"]
    legend = _read(board["extends"])["components"]["Zarn_ArenaSetter"]["plan"]["legend"]
    placed = [_figure(f"{plan['models']}Scenery.glb")]
    for line, marks in enumerate(plan["lines"]):
        for column, mark in enumerate(marks):
            if mark != " ":
                piece = legend[mark]
                offset, models = _shown(_read(piece["template"]))
                models += [plan["models"] + piece["model"]] if "model" in piece else []
                position = np.add(offset, np.array([column - 8, 0, 8 - line]) * PITCH / 2)
                placed += [_figure(model, position, piece.get("turn", 0)) for model in models]
    for prop in others:
        if "position" in prop:
            placed += [_figure(model, prop["position"], prop["rotation"][1]) for model in _shown(prop)[1]]
    return placed


def light(name, **changes):
    """The map's own light and air. Its `fog` also serves as the background."""
    scenery = _read(f"templates/Arena/Scenery/{name}")
    air = scenery["components"]["Environment"]
    colours = {"key": scenery["with"]["key"], "fill": scenery["with"]["fill"], "sky": air["ambientSky"],
               "ground": air["ambientGround"]}
    return Light(**{**{role: tuple(linear(colour)[:3]) for role, colour in colours.items()},
                    "towards_key": (0.4, 1, -0.57), "rim": (0, 0, 0), "gloss": 0.05, "fog": air["fogColor"],
                    "fog_range": (air["fogStart"], air["fogEnd"]), **changes})
