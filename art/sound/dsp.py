"""Oscillators, envelopes, filters and mixing. A signal is a numpy array: (samples,) or (samples, 2).

Wherever a frequency is asked for, a number or a list of numbers will do; a list is a glide through its values.
"""

import threading
import zlib

import numpy as np
from scipy import fft, signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_local = threading.local()


def seed(name):
    """Restarts this thread's randomness, so that each sound depends on its own name alone."""
    _local.random = np.random.default_rng(zlib.crc32(name.encode()))


def chance():
    return _local.random


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def hertz(note):
    """The frequency of a note such as "F#4" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note[1:].count("#") - note[1:].count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(values, count):
    """`count` values that glide through the given positive ones, evenly in pitch."""
    values = np.atleast_1d(np.asarray(values, dtype=float))
    if len(values) == count:
        return values
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), np.log(values)))


def vibrato(frequency, seconds, rate, depth):
    return curve(frequency, samples(seconds)) * (1 + depth * np.sin(2 * np.pi * rate * clock(seconds)))


def _cycles(frequency, seconds):
    return np.cumsum(curve(frequency, samples(seconds))) / RATE


def sine(frequency, seconds):
    return np.sin(2 * np.pi * _cycles(frequency, seconds))


def saw(frequency, seconds, offset=0.0):
    """A sawtooth with its jump rounded over two samples, against aliasing."""
    step = curve(frequency, samples(seconds)) / RATE
    phase = (np.cumsum(step) + offset) % 1
    after, before = np.minimum(phase / step, 1), np.maximum((phase - 1) / step, -1)
    return 2 * phase - 1 + (1 - after) ** 2 - (1 + before) ** 2


def square(frequency, seconds, duty=0.5):
    return saw(frequency, seconds) - saw(frequency, seconds, duty)


def fm(frequency, seconds, ratio, index):
    phase = 2 * np.pi * _cycles(frequency, seconds)
    return np.sin(phase + curve(index, len(phase)) * np.sin(phase * ratio))


def noise(seconds):
    return chance().normal(0, 0.4, samples(seconds))


def fade(x, attack=0.003, release=0.02):
    t = np.arange(len(x)) / RATE
    gain = np.sin(np.pi / 2 * np.minimum(t / attack, 1)) ** 2 * np.sin(np.pi / 2 * np.minimum(t[::-1] / release, 1)) ** 2
    return (x.T * gain).T


def struck(x, damping=5, attack=0.002):
    """Starts at once and dies away, by `damping` nepers over its length."""
    return fade(x * np.exp(-damping * np.linspace(0, 1, len(x))), attack)


def swell(x, peak=0.5):
    """Rises until the fraction `peak` of its length, then falls."""
    seconds = len(x) / RATE
    return fade(x, seconds * peak, seconds * (1 - peak))


def tremolo(x, rate, depth=1.0):
    return x * (1 - depth * (0.5 + 0.5 * sine(rate, len(x) / RATE)))


def _butterworth(x, frequency, kind):
    return signal.sosfilt(signal.butter(2, frequency, kind, fs=RATE, output="sos"), x, axis=0)


def lowpass(x, frequency):
    return _butterworth(x, frequency, "lowpass")


def highpass(x, frequency):
    return _butterworth(x, frequency, "highpass")


def bandpass(x, low, high):
    return _butterworth(x, (low, high), "bandpass")


def unit(x):
    return x / np.abs(x).max()


def _moving_filter(x, frequency, response):
    bins, _, spectrum = signal.stft(x, RATE, nperseg=512, noverlap=384)
    octaves = np.log2(np.maximum(bins, 20)[:, None] / curve(frequency, spectrum.shape[1]))
    return unit(signal.istft(spectrum * response(octaves), RATE, nperseg=512, noverlap=384)[1][: len(x)])


def sweep(x, frequency, width=0.7):
    """A band, `width` octaves wide, whose centre glides."""
    return _moving_filter(x, frequency, lambda octaves: np.exp(-0.5 * (octaves / width) ** 2))


def muffle(x, frequency):
    """A low-pass filter whose cut-off glides."""
    return _moving_filter(x, frequency, lambda octaves: 1 / np.sqrt(1 + 64**octaves))


def drive(x, amount):
    return np.tanh(x * amount) / np.tanh(amount)


def pan(x, position=0.0):
    angle = (position + 1) * np.pi / 4
    return np.outer(x, (np.cos(angle), np.sin(angle))) * np.sqrt(2)


def mix(*layers):
    """Sums layers, each a signal or (start in seconds, signal)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros((max(start + len(x) for start, x in placed), *placed[0][1].shape[1:]))
    for start, x in placed:
        total[start : start + len(x)] += x
    return total


def series(signals, interval):
    return mix(*((i * interval, x) for i, x in enumerate(signals)))


def scatter(make, count, seconds):
    """`count` results of `make()` at random times and strengths."""
    return mix(*((chance().uniform(0, seconds), make() * chance().uniform(0.3, 1)) for _ in range(count)))


def _room(seconds):
    response = struck(bandpass(noise(seconds), 220, 4500), 7, 0.015)
    return response / np.sqrt(np.sum(response**2))


def reverb(x, seconds=0.6, wet=0.2):
    if x.ndim == 2:
        return np.stack([reverb(channel, seconds, wet) for channel in x.T], axis=1)
    return mix(x, wet * signal.fftconvolve(x, _room(seconds)))


def wrap(x, seconds):
    """Folds whatever sounds past `seconds` back onto the start, which makes a loop without a seam."""
    length = samples(seconds)
    loop = np.zeros((length, *x.shape[1:]))
    for start in range(0, len(x), length):
        piece = x[start : start + length]
        loop[: len(piece)] += piece
    return loop


def looping_noise(seconds, centre, width):
    """Stereo noise in a band `width` octaves wide, periodic over its length."""
    length = samples(seconds)
    octaves = np.log2(np.maximum(fft.rfftfreq(length, 1 / RATE), 1) / centre)
    spectrum = fft.rfft(chance().normal(size=(2, length))) * np.exp(-0.5 * (octaves / width) ** 2)
    return unit(fft.irfft(spectrum, length).T)
