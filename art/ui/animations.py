"""Frame animations: the match's banners, the reward bursts and the mark over a robot whose player is still choosing."""

import math

import numpy as np

from lettering import headline
from palette import *
from svg import *
from treasures import DIAMOND, INGOT, sparkle

BANNER_FRAMES = 12
REWARD_FRAMES = 14
WAIT_FRAMES = 8


def ease_out(t, start=0, end=1):
    return 1 - (1 - min(max((t - start) / (end - start), 0), 1)) ** 3


def banner(words, size, colour, w, h, t, ornament):
    """The band opens from the middle, the words slam down on it, and a flash dies away."""
    half, top, bottom = (w / 2 - 4) * ease_out(t, -0.05, 0.45), h * 0.13, h * 0.87
    left, right, point = w / 2 - half, w / 2 + half, h * 0.2
    band = polygon([(left, h / 2), (left + point, top), (right - point, top), (right, h / 2),
                    (right - point, bottom), (left + point, bottom)])
    body = shape(band, dark(colour, 0.82), fill_opacity=0.94, stroke=colour, stroke_width=h / 40)
    body += group(ornament(colour, w, h), opacity=ease_out(t, 0.35, 0.8))
    arrival = ease_out(t, 0.15, 0.6)
    slam = f"translate({w / 2} {h / 2}) scale({1 + 0.3 * (1 - arrival)})"
    body += group(group(headline(words, -size * 0.06, size * 0.31, size, colour), transform=slam), opacity=arrival)
    body += shape(band, light(colour, 0.7), opacity=max(0, 0.55 - abs(t - 0.55) * 2.2))
    return render(body, w, h)


def stars(colour, w, h):
    return "".join(shape(star(5, 22, 10, x, h / 2), colour) for x in (54, w - 54))


def chevrons(colour, w, h):
    side = line(f"M{h * 0.36} {h * 0.33}l{-h * 0.1} {h * 0.17}l{h * 0.1} {h * 0.17}", colour, h / 22)
    return side + turned(side, 180, w / 2, h / 2)


def hazard_stripes(_, w, h):
    stripes = "".join(shape(f"M{x} {h * 0.165}h20l-12 14h-20z", AMBER) for x in range(62, w - 50, 36))
    return stripes + turned(stripes, 180, w / 2, h / 2)


# The size of the English words, the largest size of any, and the look.
BANNERS = {
    "Victory": (112, 112, AMBER, 680, 180, stars),
    "Defeat": (112, 112, "#7F95C4", 680, 180, chevrons),
    "SuddenDeath": (73, 112, RED, 680, 180, hazard_stripes),
    "RoundOver": (48, 48, CYAN, 450, 76, chevrons),
}
# The words are drawn into the frames, so each language has frames of its own; English ones are the game's default.
LANGUAGES = ("Korean", "German", "French")
BANNER_WORDS = {
    "Victory": {"English": "VICTORY", "Korean": "승리", "German": "SIEG", "French": "VICTOIRE"},
    "Defeat": {"English": "DEFEAT", "Korean": "패배", "German": "NIEDERLAGE", "French": "DÉFAITE"},
    "SuddenDeath": {"English": "SUDDEN DEATH", "Korean": "서든 데스", "German": "SUDDEN DEATH", "French": "MORT SUBITE"},
    "RoundOver": {"English": "ROUND OVER", "Korean": "라운드 종료", "German": "RUNDE VORBEI", "French": "FIN DE MANCHE"},
}
# Hangul stands taller than capitals of the same size.
HANGUL_HEIGHT = 0.8


def words_width(words, size):
    alpha = np.array(render(headline(words, 800, 100, size, WHITE), 1600, 200))[..., 3]
    columns = np.nonzero(alpha.max(axis=0) > 16)[0]
    return columns[-1] - columns[0] + 1


def room(name):
    """The widest words that fit between the ornaments: those of Victory on a large band, of Round Over on a small one,
    or the band's own English ones."""
    reference = "Victory" if BANNERS[name][4] == BANNERS["Victory"][4] else "RoundOver"
    widths = (words_width(BANNER_WORDS[each]["English"], BANNERS[each][0]) for each in (reference, name))
    return max(widths)


def words_size(name, language):
    english_size, largest = BANNERS[name][:2]
    words = BANNER_WORDS[name][language]
    if language == "English":
        return english_size
    if any("\uac00" <= letter <= "\ud7a3" for letter in words):
        largest *= HANGUL_HEIGHT
    return min(largest, english_size * room(name) / words_width(words, english_size))


def reward(item, colour, t):
    fade, spread = 1 - ease_out(t, 0.75, 1.15), ease_out(t, -0.05, 0.8)
    body = ring(50, 50, 10 + 37 * spread, light(colour), 5 * (1 - spread))
    for i in range(8):
        x, y = polar(i * 45 + 15, (30 + 6 * (i % 2)) * spread)
        body += placed(item, x, y + 5 * t * t, 0.17, (i - 4) * 50 * t)
        body += sparkle(*polar(i * 45 + 38, 44 * spread), 4 * math.sin(math.pi * t))
    body += placed(item, 50, 50, 0.42 * ease_out(t, -0.05, 0.3) + 0.08 * math.sin(math.pi * t))
    return render_square(group(body, opacity=fade), 256)


def thinking(t):
    body = shape("M16 2H80L94 16V40L80 54H58L48 66L38 54H16L2 40V16Z", NAVY, stroke=CYAN, stroke_width=3)
    for i in range(3):
        lift = max(0, math.sin(2 * math.pi * (t - i / 5)))
        body += disc(26 + 22 * i, 31 - 8 * lift, 7, mix(STEEL, WHITE, lift))
    return render(body, 96, 68)


def banner_frames(language="English"):
    """English frames are named as "Victory_00", those of another language as "Victory_German_00"."""
    stem = "" if language == "English" else f"{language}_"
    frames = {}
    for name, (_, _, colour, w, h, ornament) in BANNERS.items():
        words = BANNER_WORDS[name][language]
        size = words_size(name, language)
        for i in range(BANNER_FRAMES):
            frames[f"{name}_{stem}{i:02}"] = banner(words, size, colour, w, h, i / (BANNER_FRAMES - 1), ornament)
    return frames


def reward_frames():
    return {
        f"{name}_{i:02}": reward(item, colour, i / (REWARD_FRAMES - 1))
        for name, item, colour in (("GoldReward", INGOT, AMBER), ("DiamondReward", DIAMOND, CYAN))
        for i in range(REWARD_FRAMES)
    }


def sprites():
    return {f"ControlWait_{i:02}": thinking(i / WAIT_FRAMES) for i in range(WAIT_FRAMES)}
