"""The small noises that effects are put together from."""

from dsp import *

METAL_PARTIALS = (1, 1.59, 2.32, 2.92, 4.07, 5.43)
VOWELS = {"a": (800, 1250), "e": (500, 1900), "i": (320, 2400), "o": (480, 850), "u": (330, 720)}


def thump(frequency=90, seconds=0.25):
    return struck(drive(sine(frequency * (0.6 + 1.8 * np.exp(-clock(seconds) * 30)), seconds), 1.8))


def snap(frequency=2500, seconds=0.05):
    return struck(sweep(noise(seconds), frequency, 0.8), 6, 0.001)


def clang(frequency, seconds=0.5):
    partials = (struck(sine(frequency * ratio, seconds), 5 + 1.5 * i) / (1 + 0.4 * i) for i, ratio in enumerate(METAL_PARTIALS))
    return unit(mix(*partials, snap(frequency * 4, 0.03)))


def whoosh(frequency, seconds, peak=0.4):
    return swell(sweep(noise(seconds), frequency, 0.55), peak)


def zap(frequency, seconds):
    return struck(lowpass(0.6 * saw(frequency, seconds) + 0.6 * fm(frequency, seconds, 0.5, [3, 0.5]), 6000), 3.5)


def servo(frequency, seconds):
    return swell(unit(bandpass(tremolo(saw(frequency, seconds), 70, 0.5), 300, 2600)), 0.25)


def chime(note, seconds=0.5):
    return struck(fm(hertz(note), seconds, 2, [1.4, 0.1]) + 0.2 * struck(sine(hertz(note) * 4.01, seconds), 10))


def chimes(notes, interval, seconds=0.5):
    return unit(series([chime(note, seconds) for note in notes.split()], interval))


def beep(frequency, seconds):
    return fade(lowpass(square(frequency, seconds), 3500) * 0.6, 0.004, 0.015)


def crackle(seconds, density=90):
    return unit(scatter(lambda: snap(chance().uniform(1500, 5000), 0.02), round(seconds * density), seconds))


def arcing(seconds):
    jitter = chance().uniform(70, 150, round(seconds * 40))
    return fade(mix(0.7 * bandpass(drive(saw(jitter, seconds), 4), 200, 5000), 0.7 * crackle(seconds)), 0.005, seconds / 2)


def debris(seconds, count=10):
    return struck(unit(scatter(lambda: clang(chance().uniform(500, 1700), 0.14), count, seconds)), 1.5)


def blast(seconds, depth=70):
    roar = struck(muffle(noise(seconds), [6000, 1300, 600, 300, 180]), 4)
    return drive(mix(roar, 0.7 * thump(depth, seconds * 0.6), 0.4 * snap(1800, 0.07)), 1.8)


def bubble():
    frequency = chance().uniform(300, 900)
    return struck(sine([frequency, frequency * 1.9], 0.08), 4, 0.004)


def vowel(source, sound):
    first, second = VOWELS[sound]
    formants = bandpass(source, first * 0.8, first * 1.25) + 0.9 * bandpass(source, second * 0.88, second * 1.14)
    return unit(formants + 0.15 * lowpass(source, 1500))


def speak(timbre, pitch, syllables, gap=0.025):
    """Robot chatter. A syllable is (vowel, seconds, semitones above `pitch` to glide through...)."""
    layers, start = [], 0
    for sound, seconds, *semitones in syllables:
        source = timbre([pitch * 2 ** (semitone / 12) for semitone in semitones], seconds)
        layers.append((start, fade(vowel(source, sound), 0.012, seconds * 0.45)))
        start += seconds + gap
    return mix(*layers)
