"""Makes the maps and what lies on them: content/models/maps, with the pictures that some of those are drawn with beside
them, content/models/props and content/pictures/maps.

With names of maps as arguments, it makes only those.
"""

import sys

import board
import pieces
import props
from lib import CONTENT, arena, glb
from lib.render import Camera, render
from scenery import rome, ruhrgebiet, tokyo, twin_city

MAPS = {"TwinCity": (pieces.twin_city, twin_city.models), "Rome": (pieces.rome, rome.models),
        "Ruhrgebiet": (pieces.ruhrgebiet, ruhrgebiet.models), "Tokyo": (pieces.tokyo, tokyo.models)}
# The pictures that a map's props are drawn with, such as the steelworks' pour of melt.
PICTURES = {"Ruhrgebiet": ruhrgebiet.pictures}
PREVIEW_SIZE = 960, 640


def save(folder, models):
    for name, model in models.items():
        glb.write(CONTENT / "models" / folder / f"{name}.glb", model)


def save_preview(name):
    light = arena.light(name)
    picture = render(arena.figures(name), Camera.orbit((0, 1, 0), 33, yaw=152, pitch=43, fov=38), PREVIEW_SIZE, light,
                     background=light.fog)
    (CONTENT / "pictures/maps").mkdir(parents=True, exist_ok=True)
    picture.convert("RGB").save(CONTENT / f"pictures/maps/{name}.jpg", quality=88)


save("props", props.models())
save("maps", board.models())
for name in sys.argv[1:] or MAPS:
    for make in MAPS[name]:
        save(f"maps/{name}", make())
    for picture_name, picture in PICTURES.get(name, dict)().items():
        picture.save(CONTENT / "models" / "maps" / name / f"{picture_name}.png", optimize=True)
    save_preview(name)
