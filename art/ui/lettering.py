"""The logo, the robots' name plates and the messages that float over the board."""

from icons import GLYPHS
from palette import *
from svg import *
from treasures import COIN

SLANT = -11
LOGO_LETTERS = (
    "M22 0H200V46L86 152H200V178L178 200H0V154L114 48H0V22Z",
    "M0 200V52L52 0H178L200 22V200H144V152H56V200ZM56 106H144V48H78L56 70Z",
    "M0 0H162L200 38V102L168 132L204 200H140L110 142H56V200H0ZM56 48V96H132L144 84V60L132 48Z",
    "M0 200V22L22 0H58L144 110V0H200V178L178 200H142L56 90V200Z",
)
ROBOT_NAMES = {"ZARN": RED, "RIRORAR": MINT, "ZER UZIZU": AMBER, "DIVEZO": VIOLET}
LARGEST_DAMAGE = 9


def slanted(body, x, y):
    return group(body, transform=f"translate({x} {y}) skewX({SLANT})")


def headline(words, x, y, size, colour, spacing=2):
    """Slanted capitals with a dark rim and a little depth; x, y is the middle of the baseline."""
    rim = {"stroke": INK, "stroke_width": size * 0.13, "stroke_linejoin": "round", "letter_spacing": spacing}
    face = gradient(WHITE, light(colour, 0.6), colour, dark(colour, 0.1))
    weight = {"stroke": face, "stroke_width": size * 0.025, "letter_spacing": spacing}
    return slanted(text(words, 0, size * 0.05, size, INK, **rim) + text(words, 0, 0, size, INK, **rim)
                   + text(words, 0, 0, size, face, **weight), x, y)


def logo():
    def word(draw, x=0, y=0):
        letters = (group(draw(d, i), transform=f"translate({i * 224} 0)") for i, d in enumerate(LOGO_LETTERS))
        return slanted("".join(letters), 138 + x, 70 + y)

    def face(d, index):
        colour = AMBER if index == 0 else "#B9CBE8"
        paint = gradient(light(colour, 0.75), light(colour, 0.45), light(colour, 0.3), dark(colour, 0.12), light(colour, 0.1))
        return shape(d, paint, stroke=light(colour, 0.8), stroke_width=3)

    def rimmed(colour, width):
        return lambda d, _: shape(d, colour, stroke=colour, stroke_width=width, stroke_linejoin="round")

    body = group(blurred(word(rimmed(CYAN, 30), 3, 8), 18), opacity=0.6)
    body += word(rimmed(INK, 24)) + word(rimmed(INK, 24), 4, 16)
    body += "".join(word(lambda d, i: shape(d, "#A8560E" if i == 0 else EDGE), depth / 4, depth) for depth in range(16, 0, -2))
    body += word(face)
    bar = "".join(shape(d, CYAN) for d in ("M0 0H370V16L0 5Z", "M870 0H500V16L870 5Z"))
    bar += "".join(box(388 + 34 * i, 0, 24, 16, AMBER) for i in range(3))
    return render(body + slanted(group(bar, stroke=INK, stroke_width=8, paint_order="stroke"), 94, 316), 1100, 390)


def floating_messages():
    def message(words, colour, emblem=""):
        picture = render_outlined(placed(emblem, 62, 48, 0.72), 224, 96) if emblem else render("", 224, 96)
        size = 78 if emblem else min(70, 330 / len(words))
        picture.alpha_composite(render(headline(words, 146 if emblem else 108, 46 + size / 3, size, colour, 1), 224, 96))
        return picture

    def heart(colour):
        return GLYPHS["Heart"].replace(WHITE, gradient(light(colour), colour))

    return {
        "Point+1": message("+1", AMBER, COIN),
        "Point-1": message("−1", RED, COIN),
        "HP+1": message("+1", GREEN, heart(GREEN)),
        "Miss": message("MISS", CYAN),
        "NoPoint": message("+0", STEEL, COIN + line("M16 84L84 16", RED, 12)),
    } | {f"HP-{damage}": message(f"−{damage}", RED, heart(RED)) for damage in range(1, LARGEST_DAMAGE + 1)}


def sprites():
    plates = {name: render(headline(name, 196, 62, 68, colour, 3), 400, 80) for name, colour in ROBOT_NAMES.items()}
    return plates | floating_messages()
