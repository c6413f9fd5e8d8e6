"""The tunes.

A melody is bars of `note:eighths`, with `-` for a rest; there is one chord to a bar. The other parts repeat a bar of sixteen
steps: in `bass` and `arpeggio` a digit picks a note of the chord (0 root, 1 third, 2 fifth, 3 octave, ...), `=` holds it
and `.` rests; in `drums`, `x` is a stroke and `o` a soft one.
"""

from dataclasses import dataclass
from typing import Callable

from instruments import *


@dataclass(frozen=True)
class Strain:
    chords: str
    melody: str


@dataclass(frozen=True)
class Score:
    tempo: int
    strains: tuple
    voices: tuple  # the melody's instrument, and the one that takes over in the quiet strain
    bass: tuple[Callable, str]
    arpeggio: tuple[Callable, str]
    drums: dict


LOOPS = {
    "lobby": Score(
        108,
        (Strain("Am F C G Am F G G",
                "A4:2 E5:3 D5:1 C5:1 B4:1 | C5:3 A4:3 -:1 A4:1 | G4:2 E5:3 D5:1 C5:1 E5:1 | D5:6 -:2 |"
                "A4:2 E5:3 D5:1 C5:1 E5:1 | A5:3 G5:1 F5:2 E5:2 | D5:3 E5:1 D5:2 C5:2 | B4:6 -:2"),
         Strain("F G Em Am F G Am E",
                "A5:3 G5:1 F5:2 C5:2 | D5:3 E5:1 G5:4 | G5:3 E5:1 B4:2 D5:2 | C5:3 D5:1 E5:4 |"
                "A5:3 G5:1 F5:2 A5:2 | B5:3 A5:1 G5:2 D5:2 | E5:4 C5:2 A4:2 | B4:4 G#4:2 -:2")),
        (lead, glass), (round_bass, "0==0..0=0==0..3="), (pulse, "0.2.3.2.4.2.3.2."),
        {kick: "x.....o.x.......", snare: "....x.......x...", hat: "x.o.x.o.x.o.x.oo"},
    ),
    "twin_city": Score(
        94,
        (Strain("Dm Bb F C Dm Bb Gm A",
                "-:1 A4:1 D5:1 E5:1 F5:3 E5:1 | D5:6 -:2 | -:1 A4:1 C5:1 F5:1 A5:3 G5:1 | G5:2 E5:4 -:2 |"
                "-:1 A4:1 D5:1 E5:1 F5:3 A5:1 | Bb5:3 A5:1 F5:4 | G5:3 F5:1 D5:2 Bb4:2 | C#5:4 E5:2 -:2"),
         Strain("Gm Dm Bb F Gm Dm Bb A",
                "Bb5:3 A5:3 G5:2 | A5:3 F5:3 D5:2 | F5:3 G5:3 F5:2 | C5:6 -:2 |"
                "Bb5:3 A5:3 G5:2 | A5:3 F5:3 A5:2 | F5:2 D5:2 F5:2 G5:2 | E5:6 -:2")),
        (glass, flute), (round_bass, "0=0=0=0=0=0=0=3="), (pulse, "0230230230230242"),
        {kick: "x.......x.o.....", snare: "....x.......x...", hat: "o.x.o.x.o.x.o...", open_hat: "..............x."},
    ),
    "rome": Score(
        102,
        (Strain("Em D Em A Em D C B",
                "E4:2 B4:3 A4:1 G4:1 A4:1 | F#4:3 A4:1 D4:4 | E4:2 B4:3 A4:1 B4:1 D5:1 | C#5:4 A4:2 -:2 |"
                "E5:3 D5:1 B4:2 G4:2 | A4:3 B4:1 A4:2 F#4:2 | G4:2 E4:2 G4:1 A4:1 C5:2 | B4:6 -:2"),
         Strain("G D Am Em G D C B",
                "D5:3 D5:1 B4:2 G4:2 | A4:2 D5:2 F#5:4 | E5:3 E5:1 C5:2 A4:2 | B4:6 -:2 |"
                "D5:3 D5:1 G5:2 D5:2 | F#5:3 E5:1 D5:2 A4:2 | C5:2 E5:2 G5:2 E5:2 | D#5:4 B4:2 -:2")),
        (brass, flute), (round_bass, "0=====2=0===2==="), (pluck, "0.2.3.43.2.3.2.1"),
        {war_drum: "x.....o.x.......", tom: "....x..o....x.oo", shaker: "x.oox.oox.oox.oo"},
    ),
    "ruhrgebiet": Score(
        116,
        (Strain("Cm Cm Eb F Cm Cm Ab G",
                "C4:1 -:1 C4:1 Eb4:2 C4:1 G4:2 | F4:1 Eb4:1 C4:4 -:2 | Eb4:1 -:1 Eb4:1 G4:2 Eb4:1 Bb4:2 | A4:3 F4:3 -:2 |"
                "C5:1 -:1 C5:1 Bb4:2 G4:1 Bb4:2 | G4:1 F4:1 Eb4:4 -:2 | Eb4:3 Ab4:3 C5:2 | B4:3 G4:3 -:2"),
         Strain("Fm Fm Cm Cm Ab Bb G G",
                "C5:4 Ab4:2 F4:2 | Ab4:3 Bb4:3 C5:2 | Eb5:4 C5:2 G4:2 | C5:6 -:2 |"
                "Eb5:3 C5:3 Ab4:2 | F5:3 D5:3 Bb4:2 | D5:2 B4:2 G4:2 B4:2 | D5:5 -:3")),
        (grinder, glass), (hard_bass, "0=.00=3.0=.00=2="), (pulse, "..3...3...3..2.3"),
        {kick: "x...x...x...x..o", snare: "....x.......x...", anvil: "..o....x..o...x.", hat: "xoxoxoxoxoxoxoxo"},
    ),
    "tokyo": Score(
        126,
        (Strain("G A F#m Bm G A Bm Bm",
                "B4:1 D5:1 E5:1 F#5:2 E5:1 D5:2 | E5:3 A5:3 E5:2 | F#5:1 E5:1 C#5:1 A4:2 C#5:1 E5:2 | D5:3 B4:3 -:2 |"
                "B4:1 D5:1 E5:1 F#5:2 A5:1 B5:2 | A5:3 E5:3 F#5:1 A5:1 | F#5:2 E5:1 D5:2 E5:1 A4:2 | B4:6 -:2"),
         Strain("Em F#m G A Em F#m G F#",
                "B5:2 G5:1 E5:2 G5:1 B5:2 | A5:2 F#5:1 C#5:3 -:2 | D5:1 E5:1 G5:1 B5:2 A5:1 G5:2 | A5:6 -:2 |"
                "B5:2 G5:1 E5:2 G5:1 B5:2 | C#6:2 A5:1 F#5:3 A5:2 | B5:3 G5:3 D5:2 | C#5:2 F#5:4 -:2")),
        (pluck, lead), (hard_bass, "0.3=0.3=0.3=0.32"), (pulse, "3.24.23.5.42.32."),
        {kick: "x...x...x...x...", clap: "....x.......x...", open_hat: "..x...x...x...x.", hat: "oo.ooo.ooo.ooo.o"},
    ),
}

CLOSES = {
    "win": Score(
        132,
        (Strain("C F G C", "G4:1 C5:1 E5:1 G5:3 E5:1 G5:1 | A5:3 F5:1 A5:2 C6:2 | B5:2 G5:1 A5:1 B5:2 D6:2 | C6:8"),),
        (brass,), (round_bass, "0===2===0===2=3="), (glass, "0.1.2.3.4.3.2.3."),
        {kick: "x.......x.......", snare: "....x..o....x.oo", hat: "x.o.x.o.x.o.x.o."},
    ),
    "defeat": Score(
        100,
        (Strain("Dm E Am", "F5:3 E5:1 D5:2 A4:2 | B4:3 C5:1 B4:2 G#4:2 | A4:8"),),
        (flute,), (round_bass, "0=======0======="), (pluck, "3...2...1...0..."),
        {war_drum: "x.........o....."},
    ),
}
