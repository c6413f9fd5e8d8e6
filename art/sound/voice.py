"""The intro: the arena's machine announcer over drums and a rising chord. The video itself is silent."""

import io
import subprocess
import wave
from functools import partial

from foley import *
from instruments import brass, crash, pad, war_drum
from master import loudness

SECONDS = 12
CUES = (0.6, 3.4, 6.8, 9.7)
TITLE = 9.4
# Spelt for the speech synthesiser, which gets "Arena" and "Zarn" wrong in German.
SCRIPTS = {
    "english": ("en-us", ("Four robots enter the arena.", "Plan your move. Outwit your rivals.",
                          "Only one will prevail.", "This is Zarn!")),
    "german": ("de", ("Vier Roboter betreten die Arehna.", "Plane klug. Überliste sie alle.",
                      "Nur einer wird siegen.", "Das ist Sarn!")),
    "korean": ("ko", ("네 로봇이 경기장에 들어선다.", "수를 읽고, 상대를 제압하라.",
                      "승자는 오직 하나.", "이것이 자른이다!")),
}


def spoken(words, language, seconds):
    """The words at the most stately pace that fits them into `seconds`."""
    for pace in range(140, 220, 8):
        command = ["espeak-ng", "-v", language, "-s", str(pace), "-p", "22", "--stdout", words]
        with wave.open(io.BytesIO(subprocess.run(command, capture_output=True, check=True).stdout)) as take:
            rate, x = take.getframerate(), np.frombuffer(take.readframes(take.getnframes()), "<i2")
        x = signal.resample_poly(np.trim_zeros(x) / 32768, RATE, rate)
        if len(x) <= samples(seconds):
            return fade(unit(x))
    raise ValueError(f'"{words}" does not fit in {seconds:.1f} s')


def announce(x):
    metallic = mix(x, (0.009, 0.3 * x), 0.25 * x * sine(55, len(x) / RATE))
    return drive(unit(highpass(metallic, 70)), 1.5)


def underscore():
    chords = ((0, 3.2, "A2 E3 A3"), (3.2, 3.2, "F2 C3 A3"), (6.4, 3.0, "G2 D3 B3"))
    layers = [(start, 0.25 * pad(hertz(note), seconds)) for start, seconds, notes in chords for note in notes.split()]
    beats = (*np.arange(0, 6.4, 0.8), *np.arange(6.4, 8.6, 0.4), *np.arange(8.8, 9.3, 0.2))
    layers += [(beat, (0.5 + 0.04 * beat) * war_drum()) for beat in beats]
    layers += [(TITLE, 0.3 * brass(hertz(note), 1.5)) for note in "A2 E3 A3 C#4 E4".split()]
    return mix(*layers, (TITLE - 2, 0.3 * whoosh([300, 5000], 2, 0.95)), (TITLE, blast(1.2)), (TITLE, 0.4 * crash()))


def intro(language, lines):
    ends = (*CUES[1:], SECONDS - 0.3)
    speech = mix(*((cue, announce(spoken(words, language, end - cue - 0.2))) for cue, end, words in zip(CUES, ends, lines)))
    backing = underscore()
    backing *= 10 ** ((loudness(speech, 2) - 7 - loudness(backing, 2)) / 20)
    return fade(mix(reverb(pan(speech), 1.0, 0.16), reverb(pan(backing), 1.8, 0.5))[: samples(SECONDS - 0.02)], release=0.6)


SOUNDS = {f"intro_{name}": partial(intro, *script) for name, script in SCRIPTS.items()}
