"""The band. A pitched instrument takes a frequency and how long the note is held; a drum takes nothing."""

from dsp import *
from foley import clang, snap, thump


def _held(frequency, seconds):
    """A pitch whose vibrato sets in as the note is held."""
    t = clock(seconds)
    return frequency * (1 + 0.006 * np.clip(t * 3 - 0.5, 0, 1) * np.sin(2 * np.pi * 5.5 * t))


def _section(frequency, seconds):
    return sum(saw(frequency * detune, seconds, chance().random()) for detune in (0.996, 1, 1.004)) / 2


def lead(frequency, seconds):
    seconds += 0.08
    pitch = _held(frequency, seconds)
    return fade(struck(lowpass(0.6 * square(pitch, seconds, 0.35) + 0.5 * saw(pitch * 1.003, seconds), 3000), 0.6), 0.01, 0.1)


def glass(frequency, seconds):
    seconds += 0.5
    return struck(fm(frequency, seconds, 1, [2, 0.4]) + 0.25 * struck(sine(frequency * 4, seconds), 9), 3.5, 0.004)


def flute(frequency, seconds):
    seconds += 0.08
    breath = 0.25 * bandpass(noise(seconds), frequency * 1.5, frequency * 3)
    return fade(fm(_held(frequency, seconds), seconds, 1, 0.8) + breath, 0.04, 0.11)


def brass(frequency, seconds):
    seconds += 0.1
    brightness = [frequency * 2, *(frequency * k + 500 for k in (5, 4.5, 4, 3.5, 3, 2))]
    return fade(muffle(_section(_held(frequency, seconds), seconds), brightness), 0.025, 0.12)


def grinder(frequency, seconds):
    seconds += 0.04
    pitch = _held(frequency, seconds)
    return fade(bandpass(drive(saw(pitch, seconds) + square(pitch * 0.501, seconds), 3), 180, 2400), 0.008, 0.06)


def pluck(frequency, seconds):
    seconds += 0.45
    t = clock(seconds)
    harmonics = (k for k in range(1, 13) if k * frequency < 9000)
    string = sum(np.sin(2 * np.pi * frequency * k * t) * np.sin(k * 0.6) / k * np.exp(-t * (2.5 + 1.6 * k)) for k in harmonics)
    return fade(string, 0.002, 0.2)


def pulse(frequency, seconds):
    return struck(lowpass(square(frequency, seconds + 0.08, 0.25), 2800), 4, 0.003)


def pad(frequency, seconds):
    return fade(lowpass(_section(frequency, seconds + 0.5), 1300), 0.3, 0.6)


def round_bass(frequency, seconds):
    return struck(0.7 * sine(frequency, seconds) + 0.6 * lowpass(saw(frequency, seconds, 0.5), 650), 1.2, 0.005)


def hard_bass(frequency, seconds):
    return struck(drive(fm(frequency, seconds, 1, [4, 1.2]), 1.6), 1.5, 0.004)


def kick():
    return mix(thump(85, 0.26), 0.15 * snap(3000, 0.02))


def snare():
    return mix(0.8 * struck(sweep(noise(0.2), 2600, 1.1), 5), 0.45 * struck(sine([230, 170], 0.11)))


def clap():
    return 0.7 * mix(snap(1500, 0.03), (0.011, snap(1400, 0.03)), (0.022, snap(1600, 0.18)))


def hat():
    return 0.2 * struck(sweep(noise(0.06), 9000, 0.4), 5)


def open_hat():
    return 0.18 * struck(sweep(noise(0.22), 8500, 0.4), 4)


def shaker():
    return 0.16 * swell(sweep(noise(0.08), 6000, 0.4), 0.25)


def tom():
    return 0.6 * mix(thump(190, 0.3), 0.3 * snap(700, 0.05))


def war_drum():
    return mix(thump(105, 0.55), 0.4 * snap(400, 0.12))


def anvil():
    return 0.35 * clang(785, 0.3)


def crash():
    return struck(sweep(noise(1.8), [6500, 5000], 0.7), 5)
