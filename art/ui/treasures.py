"""Currencies, pick-ups and the shop's pictures of them."""

from icons import BOLT, glyph
from palette import *
from svg import *

PRODUCT_SIZE = 256
EDGED = {"stroke": INK, "stroke_width": 2.5, "stroke_linejoin": "round"}

INGOT = (
    shape("M4 66L14 42L42 24H84L96 50L66 78H8Z", "#C97812", **EDGED)
    + shape("M14 44L42 25H84L58 47Z", "#FFEE9E")
    + shape("M14 44L58 47L66 77L5 72Z", gradient("#FFD23E", "#F5A31A"))
    + shape("M58 47L84 25L95 50L66 77Z", "#D98614")
    + line("M20 51L38 52", WHITE, 3, opacity=0.8)
)
DIAMOND = (
    shape("M26 16H74L96 42L50 92L4 42Z", CYAN, **EDGED)
    + shape("M26 17L33 42H5ZM50 17L67 42H33Z", "#C4F3FF")
    + shape("M26 17H50L33 42ZM50 17H74L67 42Z", "#7BE2FF")
    + shape("M5 42H33L50 91Z", "#28AEEF")
    + shape("M67 42H95L50 91Z", "#1877CF")
    + shape("M33 42H67L50 91Z", "#63DBFF")
)
BATTERY = (
    box(39, 3, 22, 12, STEEL, 3, **EDGED)
    + box(24, 12, 52, 84, gradient(light(GREEN), GREEN, dark(GREEN, 0.45), kind="across"), 8, **EDGED)
    + "".join(box(24, y, 52, 13, gradient(WHITE, STEEL, EDGE, kind="across"), 5, **EDGED) for y in (12, 83))
    + placed(shape(BOLT, WHITE, stroke=dark(GREEN, 0.6), stroke_width=4), 50, 54, 0.54)
)
COIN = (
    disc(50, 50, 46, gradient("#FFEE9E", "#E8920F"))
    + disc(50, 50, 36, gradient("#D98614", "#FFC230"))
    + shape(star(5, 30, 14, 50, 52), "#FFFBE0", stroke="#B86C0C", stroke_width=2)
)
REPAIR = box(7, 7, 86, 86, gradient(light(GREEN, 0.15), dark(GREEN, 0.3)), 20) + line("M50 24V76M24 50H76", WHITE, 19, "butt")
SKIN = shape(regular(6, 49), gradient(light(VIOLET, 0.2), dark(VIOLET))) + placed(glyph("Hangar"), 50, 48, 0.66)

# Heaps, back to front: x, y, scale, angle.
INGOT_HEAPS = (
    [(50, 56, 0.62, 0)],
    [(35, 62, 0.52, 0), (65, 65, 0.52, 0)],
    [(35, 66, 0.52, 0), (65, 69, 0.52, 0), (51, 51, 0.52, 0)],
    [(x + 7 * row + 26 * i, 72 - 14 * row + 2 * i, 0.44, 0) for row, x in enumerate((24, 30, 36)) for i in range(3 - row)],
)
DIAMOND_HEAPS = (
    [(50, 54, 0.58, 0)],
    [(27, 62, 0.4, -22), (73, 62, 0.4, 22), (50, 54, 0.58, 0)],
    [(32, 38, 0.38, -18), (68, 38, 0.38, 18), (22, 66, 0.38, -28), (78, 66, 0.38, 28), (50, 60, 0.62, 0)],
)
BATTERY_HEAPS = (
    [(50, 52, 0.68, 10)],
    [(36, 53, 0.64, -10), (63, 54, 0.64, 12)],
    [(27, 56, 0.56, -16), (73, 56, 0.56, 16), (50, 53, 0.68, 0)],
    [(35, 38, 0.52, -8), (65, 38, 0.52, 8), (22, 62, 0.52, -14), (78, 62, 0.52, 14), (50, 62, 0.6, 0)],
)


def heap(item, places):
    return "".join(placed(item, *place) for place in places)


def sparkle(x, y, size):
    return shape(star(4, size, size * 0.25, x, y))


def crate(contents, colour, emblem):
    front = box(12, 56, 76, 34, gradient(colour, dark(colour, 0.45)), 3, **EDGED)
    fittings = mirrored(box(17, 58, 7, 32, STEEL, opacity=0.55)) + box(8, 52, 84, 9, gradient(WHITE, STEEL), 2, **EDGED)
    return contents + front + fittings + placed(emblem, 50, 75, 0.24)


def overflow(item, scale, rows):
    """Rows of an item piled above a crate's rim."""
    places = [
        (50 + (i - (3 - row) / 2) * 17, 48 - 12 * row, scale, (i * 23 + row * 37) % 36 - 18)
        for row in reversed(range(rows))
        for i in range(4 - row)
    ]
    return heap(item, places)


def gift(colour, contents):
    parcel = box(22, 56, 56, 35, gradient(colour, dark(colour)), 2, **EDGED) + box(17, 47, 66, 13, light(colour, 0.2), 2, **EDGED)
    bow = mirrored(shape("M50 48Q36 28 29 38Q27 49 50 48Z", AMBER, **EDGED)) + box(45, 46, 10, 45, AMBER, 1, **EDGED)
    return contents + parcel + bow


def product(body, aura):
    halo = disc(50, 52, 48, gradient((aura, 0.55), (aura, 0.25), (aura, 0), kind="glow"))
    picture = render_square(halo, PRODUCT_SIZE)
    picture.alpha_composite(render_outlined(body, PRODUCT_SIZE, PRODUCT_SIZE, (0, 0, 100, 100)))
    picture.alpha_composite(render_square(sparkle(80, 22, 6) + sparkle(17, 32, 4), PRODUCT_SIZE))
    return picture


def products():
    ranges = {
        "Gold": (AMBER, [heap(INGOT, places) for places in INGOT_HEAPS]
                 + [crate(overflow(INGOT, 0.32, 2), EDGE, INGOT), crate(overflow(INGOT, 0.34, 4), RED, INGOT)]),
        "Diamond": (CYAN, [heap(DIAMOND, places) for places in DIAMOND_HEAPS] + [crate(overflow(DIAMOND, 0.28, 3), VIOLET, DIAMOND)]),
        "Battery": (GREEN, [heap(BATTERY, places) for places in BATTERY_HEAPS]
                    + [crate(overflow(BATTERY, 0.42, 1), EDGE, shape(BOLT, GREEN)),
                       crate(overflow(BATTERY, 0.4, 3), BLUE, shape(BOLT, YELLOW))]),
        "Package": (VIOLET, [
            gift(BLUE, heap(BATTERY, [(27, 36, 0.42, -20), (73, 36, 0.42, 20), (50, 27, 0.45, 0)])),
            gift(RED, heap(INGOT, [(28, 37, 0.4, -15), (72, 37, 0.4, 15), (50, 24, 0.4, 0)])),
            gift(VIOLET, placed(BATTERY, 26, 36, 0.42, -20) + placed(INGOT, 73, 38, 0.38, 15) + placed(DIAMOND, 50, 24, 0.4)),
        ]),
    }
    screen = box(10, 22, 66, 48, gradient(VIOLET, dark(VIOLET, 0.5)), 6, stroke=TEXT, stroke_width=4) + shape("M34 34L55 46L34 58Z")
    pictures = {"Product_Ad": product(screen + placed(BATTERY, 74, 64, 0.52, 12), GREEN)}
    for name, (aura, bodies) in ranges.items():
        pictures |= {f"Product_{name}_{i}": product(body, aura) for i, body in enumerate(bodies, 1)}
    return pictures


def sprites():
    icons = {
        "Icon_Money": INGOT, "Icon_Diamond": DIAMOND, "Icon_Battery": turned(BATTERY, 14), "Icon_Coin": COIN,
        "Icon_Repair": REPAIR, "hangar_Normal": SKIN,
    }
    return {name: render_sticker(body, 128) for name, body in icons.items()} | products()
