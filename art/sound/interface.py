"""The menus' sounds."""

from foley import *


def blip(frequency, seconds=0.07):
    return mix(struck(fm(frequency, seconds, 2, [1, 0.2])), 0.25 * snap(3500, 0.02))


SOUNDS = {
    "click": lambda: blip([950, 1250]),
    "back": lambda: blip([800, 520], 0.1),
    "tab": lambda: mix(blip(700, 0.04), (0.035, blip(1050, 0.05))),
    "tick": lambda: blip(1560, 0.05),
    "popup": lambda: mix(0.5 * whoosh([700, 3000], 0.14, 0.6), (0.08, chime("E5", 0.2))),
    "confirm": lambda: chimes("E5 B5", 0.07, 0.25),
    "error": lambda: series([beep(196, 0.09), beep(165, 0.16)], 0.12),
    "notice": lambda: reverb(chimes("A5 F#5 D6", 0.11)),
    "purchase": lambda: reverb(mix(0.6 * scatter(lambda: clang(chance().uniform(1800, 2500), 0.12), 7, 0.2),
                                   (0.18, chimes("G5 D6 G6", 0.05)))),
    "reward": lambda: reverb(mix(chimes("C5 E5 G5 C6 E6 G6", 0.06, 0.7), 0.15 * whoosh([2000, 8000], 0.7)), 0.9, 0.3),
}
