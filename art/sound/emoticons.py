"""The chatter that goes with the emoticons, the same for every robot."""

from foley import *


def chatter(*syllables, pitch=300, gap=0.025):
    return reverb(speak(square, pitch, syllables, gap), 0.35, 0.15)


SOUNDS = {
    "joy": lambda: mix(chatter(("a", 0.12, 0, 4), ("u", 0.36, 7, 14, 12)), (0.3, 0.3 * chimes("C6 E6 G6", 0.06, 0.3))),
    "surprise": lambda: mix(chatter(("u", 0.07, -2, 2), ("a", 0.32, 3, 12, 10), gap=0), (0.25, 0.4 * chime("A6", 0.4))),
    "sad": lambda: chatter(("a", 0.2, 2, 1), ("a", 0.2, 1, 0), ("o", 0.6, -1, -2, -1, -3, -2, -6), pitch=240),
    "taunt": lambda: chatter(("e", 0.16, 7, 7), ("e", 0.16, 4, 4), ("e", 0.09, 9, 9), ("a", 0.18, 7, 7), ("a", 0.26, 4, 3)),
    "question": lambda: chatter(("e", 0.11, 2, 0), ("o", 0.28, -1, 0, 10)),
    "laugh": lambda: chatter(*(("a", 0.085, 10 - 1.6 * i, 7 - 1.6 * i) for i in range(6)), gap=0.045),
    "angry": lambda: mix(tremolo(drive(chatter(("u", 0.14, 0, 2), ("a", 0.5, 3, 6, 4, -2), pitch=120), 3), 32, 0.6),
                         (0.45, 0.4 * whoosh([4000, 3000], 0.4, 0.15))),
}
