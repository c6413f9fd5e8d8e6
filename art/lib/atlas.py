"""Packs named pictures into content/atlases/NAME.png and NAME.json.

    write_atlas("Interface", {"Panel": Sprite(image, border=(24, 24, 24, 24)), "Icon_Close": image})

The packing depends only on the sprites' names and sizes. Every sprite is ringed by copies of its own edge pixels, and
transparent pixels take the colour of the nearest visible one, so that filtering shows neither a neighbour nor a dark fringe.
"""

import json
import struct
import subprocess
import zlib
from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage

from lib import CONTENT

PADDING = 4
FRINGE = 6
WIDTHS = (256, 512, 1024, 2048, 4096)


@dataclass
class Sprite:
    image: Image.Image
    border: tuple = None  # left, top, right, bottom; nine-slice sprites only


def _save_unfiltered(sheet, path):
    """Writes an RGBA PNG whose rows are stored as they are. Undoing the filters that Pillow picks is most of the game's
    time in decoding a sheet, and with their clear and flat areas the sheets are smaller without them."""
    width, height = sheet.size
    pixels = sheet.convert("RGBA").tobytes()
    stride = 4 * width
    rows = b"".join(b"\0" + pixels[y * stride : (y + 1) * stride] for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    )


def _padded(image):
    pixels = np.array(image.convert("RGBA"))
    clear = pixels[..., 3] == 0
    if clear.any() and not clear.all():
        distance, (rows, columns) = ndimage.distance_transform_edt(clear, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
        pixels[distance > FRINGE] = 0
    return Image.fromarray(np.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge"))


def _place(sizes, width):
    """Skyline packing, tallest first. Returns each name's corner and the height used."""
    skyline = np.zeros(width, dtype=int)
    corners = {}
    for name in sorted(sizes, key=lambda name: (-sizes[name][1], -sizes[name][0], name)):
        w, h = sizes[name]
        floors = np.lib.stride_tricks.sliding_window_view(skyline, w).max(axis=1)
        x = int(floors.argmin())
        corners[name] = (x, int(floors[x]))
        skyline[x : x + w] = floors[x] + h
    return corners, int(skyline.max())


def _layout(sizes):
    widest = max(w for w, _ in sizes.values())
    for width in WIDTHS:
        if width >= widest:
            corners, height = _place(sizes, width)
            if height <= min(width * 2, WIDTHS[-1]):
                return corners, (width, (height + 3) // 4 * 4)
    raise ValueError(f"the sprites do not fit in {WIDTHS[-1]} x {WIDTHS[-1]}")


def write_atlas(name, sprites, aliases=None, quantise=False):
    """Writes the atlas. `sprites` maps names to a Sprite or a PIL image; `aliases` maps further names to one of those.

    `quantise` reduces the sheet to a palette: about a third of the size, at the price of grain in soft gradients.
    """
    sprites = {key: value if isinstance(value, Sprite) else Sprite(value) for key, value in sprites.items()}
    tiles = {key: _padded(sprite.image) for key, sprite in sprites.items()}
    corners, size = _layout({key: tile.size for key, tile in tiles.items()})

    sheet = Image.new("RGBA", size)
    entries = {}
    for key, (x, y) in corners.items():
        sheet.paste(tiles[key], (x, y))
        entries[key] = {"rect": [x + PADDING, y + PADDING, *sprites[key].image.size]}
        if sprites[key].border:
            entries[key]["border"] = list(sprites[key].border)
    for alias, key in (aliases or {}).items():
        entries[alias] = entries[key]

    folder = CONTENT / "atlases"
    folder.mkdir(parents=True, exist_ok=True)
    picture = folder / f"{name}.png"
    if quantise:
        sheet.save(picture)
        subprocess.run(["pngquant", "--force", "--strip", "--output", picture, picture], check=True)
    else:
        _save_unfiltered(sheet, picture)
    lines = ",\n".join(f"    {json.dumps(key)}: {json.dumps(entries[key])}" for key in sorted(entries))
    (folder / f"{name}.json").write_text(f'{{\n  "texture": "atlases/{name}.png",\n  "sprites": {{\n{lines}\n  }}\n}}\n')
