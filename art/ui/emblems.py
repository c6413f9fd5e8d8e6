"""Achievement badges, the robots' makers' marks and the result crests."""

from icons import SHIELD, glyph
from palette import *
from svg import *

BADGES = {
    "Play": ("Flag", BLUE), "Win": ("Crown", AMBER), "Kill": ("Attack", RED), "Point": ("Star", AMBER),
    "Death": ("Skull", STEEL), "Module": ("Modules", VIOLET), "Accuracy": ("Target", RED), "Move": ("Move", BLUE),
    "Daily": ("Calendar", GREEN), "Friend": ("Friends", CYAN), "Robot": ("Hangar", CYAN), "Shop": ("Shop", BRONZE),
    "Repair": ("Heart", GREEN), "Level": ("Rank", VIOLET), "Trophy": ("Achievements", AMBER), "Ad": ("Ad", BRONZE),
    "Gold": ("Ingots", YELLOW),
}


def metal(colour):
    return gradient(light(colour, 0.55), colour, dark(colour, 0.3))


def badge(symbol, colour):
    ribbons = mirrored(shape("M28 62L18 94L32 90L41 99L50 70Z", dark(colour, 0.35)))
    medal = shape(regular(6, 44, 0, 50, 44), metal(colour), stroke=INK, stroke_width=2)
    face = shape(regular(6, 35, 0, 50, 44), gradient(dark(colour, 0.8), dark(colour, 0.58)))
    return ribbons + medal + face + placed(glyph(symbol), 50, 44, 0.46)


def makers():
    lance = mirrored(shape("M43 44L14 28L22 50L43 62Z", TEXT) + shape("M43 67L26 58L32 72L43 78Z", STEEL))
    lance += shape("M50 10L57 32L54 88H46L43 32Z", RED, stroke=NAVY, stroke_width=2)
    wheel = around(shape("M50 18Q72 18 79 38Q62 28 48 38Z", MINT), 5) + disc(50, 50, 8, TEXT)
    anvil = shape("M18 36H82Q78 52 60 54V63L70 73H30L40 63V54Q22 52 18 36Z", TEXT) + shape(star(4, 12, 4, 50, 22), AMBER)
    fangs = mirrored(shape("M42 20Q8 44 46 86Q28 50 42 20Z", TEXT)) + shape("M50 36L58 50L50 64L42 50Z", VIOLET)
    marks = {
        "DuduroVarirorer": (placed(shape(SHIELD, NAVY, stroke=RED, stroke_width=3.5), 50, 50, 1.1), placed(lance, 50, 48, 0.85)),
        "DudoreDozed": (disc(50, 50, 45, NAVY, stroke=MINT, stroke_width=4), wheel),
        "ZezUdize": (shape(gear(12, 48, 42), NAVY, stroke=AMBER, stroke_width=3.5), anvil),
        "VoruzIzaduz": (shape(regular(6, 48), NAVY, stroke=VIOLET, stroke_width=4), fangs),
    }
    return {name: render_sticker(ground + mark, 192) for name, (ground, mark) in marks.items()}


def crests():
    def crest(colour, feathers, symbol):
        wings = mirrored("".join(
            turned(shape(f"M40 46L{tip} 42Q{tip + 4} 56 40 58Z", metal(colour), stroke=INK, stroke_width=1), angle, 46, 56)
            for tip, angle in feathers))
        plate = shape(SHIELD, gradient(dark(colour, 0.55), NAVY), stroke=metal(colour), stroke_width=8)
        return wings + placed(plate, 50, 54, 0.66) + placed(glyph(symbol, metal(colour)), 50, 52, 0.36)

    stars = "".join(shape(star(5, r, r * 0.45, x, y), metal(YELLOW)) for x, y, r in ((33, 17, 6), (50, 11, 9), (67, 17, 6)))
    crack = line("M58 25L53 33L59 37M38 78L43 71", INK, 2)
    return {
        "Icon_Victory": render_sticker(crest(AMBER, ((14, -22), (7, -4), (1, 14), (0, 32)), "Achievements") + stars, 320),
        "Icon_Defeat": render_sticker(crest(dark(STEEL, 0.15), ((12, -52), (6, -32), (4, -12)), "Skull") + crack, 320),
    }


def sprites():
    return {f"Badge_{name}": render_sticker(badge(*look), 128) for name, look in BADGES.items()} | makers() | crests()
