"""Makes the maps and what lies on them: content/models/maps, content/models/props and content/pictures/maps."""

import board
import pieces
import props
from lib import CONTENT, glb

MAPS = {"TwinCity": pieces.twin_city, "Rome": pieces.rome, "Ruhrgebiet": pieces.ruhrgebiet, "Tokyo": pieces.tokyo}


def save(folder, models):
    for name, model in models.items():
        glb.write(CONTENT / "models" / folder / f"{name}.glb", model)


save("props", props.models())
save("maps", board.models())
for name, make_pieces in MAPS.items():
    save(f"maps/{name}", make_pieces())
