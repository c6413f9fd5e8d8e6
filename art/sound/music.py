"""Plays the scores. A loop runs through its two strains, then the first again quietly, then the second in full."""

import re
from functools import lru_cache, partial

from dsp import *
from instruments import crash, pad, tom
from master import loudness
from scores import CLOSES, LOOPS

STEPS = 16
# Part: its level in the mix in dB, and how much of it goes to the reverb.
BALANCE = {"melody": (0, 0.35), "bass": (-5, 0), "drums": (-4, 0.1), "arpeggio": (-9, 0.4), "pad": (-9, 0.5)}


def chord_tone(chord, degree, lowest):
    """The chord's root in the octave above `lowest`, or its third (1), fifth (2), octave (3) and so on."""
    root = hertz(chord.removesuffix("m") + "0")
    while root < lowest:
        root *= 2
    triad = (0, 3 if chord.endswith("m") else 4, 7)
    return root * 2 ** (degree // 3 + triad[degree % 3] / 12)


def melody_notes(bar):
    """(step, steps held, frequency) of each note of a bar."""
    step = 0
    for note, eighths in (word.split(":") for word in bar.split()):
        if note != "-":
            yield step, 2 * int(eighths), hertz(note)
        step += 2 * int(eighths)
    if step != STEPS:
        raise ValueError(f"this bar does not add up: {bar}")


def pattern_notes(pattern, chord, lowest):
    return [(note.start(), len(note[0]), chord_tone(chord, int(note[0][0]), lowest)) for note in re.finditer(r"\d=*", pattern)]


class Performance:
    def __init__(self, score):
        self.score = score
        self.step = 15 / score.tempo
        self.bars = 0
        self.parts = {part: [] for part in BALANCE}
        self.sound = lru_cache(maxsize=None)(lambda instrument, *arguments: instrument(*arguments))

    @property
    def seconds(self):
        return self.bars * STEPS * self.step

    def add(self, part, step, x, position=0.0):
        self.parts[part].append((self.seconds + step * self.step, pan(x, position)))

    def note(self, instrument, frequency, steps):
        return self.sound(instrument, frequency, steps * self.step * 0.94)

    def melody(self, bar, instrument, doubled):
        for step, steps, frequency in melody_notes(bar):
            x = self.note(instrument, frequency, steps)
            x = x * 0.4 / np.sqrt(np.mean(x[: samples(0.2)] ** 2))
            self.add("melody", step, x)
            self.add("melody", step + 3, 0.16 * x, -0.8)
            self.add("melody", step + 6, 0.08 * x, 0.8)
            if doubled:
                self.add("melody", step, 0.25 * self.note(self.score.voices[-1], frequency / 2, steps), 0.3)

    def harmony(self, chord, bass, arpeggio):
        for degree in range(3):
            self.add("pad", 0, self.note(pad, chord_tone(chord, degree, 140), STEPS), (degree - 1) * 0.7)
        for step, steps, frequency in pattern_notes(bass, chord, 48):
            self.add("bass", step, self.note(self.score.bass[0], frequency, steps))
        for step, steps, frequency in pattern_notes(arpeggio, chord, 190):
            self.add("arpeggio", step, self.note(self.score.arpeggio[0], frequency, steps), 0.5 * np.sin(step * 1.3))

    def drums(self, patterns, strength):
        for i, (drum, pattern) in enumerate(patterns.items()):
            for stroke in re.finditer("[xo]", pattern):
                force = strength * (1 if stroke[0] == "x" else 0.55) * chance().uniform(0.88, 1)
                self.add("drums", stroke.start(), force * self.sound(drum), 0 if i < 2 else 0.35 * (-1) ** i)

    def strain(self, strain, quiet=False, doubled=False, closing=False):
        score = self.score
        bars = list(zip(strain.chords.split(), strain.melody.split("|"), strict=True))
        self.add("drums", 0, 0.25 * self.sound(crash), -0.3)
        for i, (chord, bar) in enumerate(bars):
            last = i == len(bars) - 1
            self.melody(bar, score.voices[quiet], doubled)
            if last and closing:
                self.harmony(chord, "0" + "=" * 15, "0123")
                self.drums({next(iter(score.drums)): "x"}, 1)
            else:
                self.harmony(chord, "0=======0=======" if quiet and i < 4 else score.bass[1], score.arpeggio[1])
                self.drums(score.drums, 0.3 + 0.08 * i if quiet else 1)
                if last:
                    self.drums({tom: "..........o.xoxx"}, 0.8)
            self.bars += 1

    def mixdown(self):
        dry, send = [], []
        for part, (level, wet) in BALANCE.items():
            x = mix(*self.parts[part])
            dry.append(x * 10 ** ((level - loudness(x, 3)) / 20))
            send.append(dry[-1] * wet)
        return mix(*dry, reverb(mix(*send), 1.8, 1), -mix(*send))


def play_loop(score):
    first, second = score.strains
    band = Performance(score)
    band.strain(first)
    band.strain(second)
    band.strain(first, quiet=True)
    band.strain(second, doubled=True)
    return wrap(band.mixdown(), band.seconds)


def play_close(score):
    band = Performance(score)
    band.strain(score.strains[0], closing=True)
    return band.mixdown()


LOOPING = {name: partial(play_loop, score) for name, score in LOOPS.items()}
CLOSING = {name: partial(play_close, score) for name, score in CLOSES.items()}
