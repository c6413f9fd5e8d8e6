"""Brings sounds to their level, encodes them, and checks what the encoder made of them."""

import subprocess
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from dsp import RATE, decibels, fade, highpass, samples

CEILING = 10 ** (-2.5 / 20)
SILENCE = 10 ** (-56 / 20)


@dataclass(frozen=True)
class Treatment:
    level: float  # dBFS of the loudest stretch of `window` seconds
    window: float = 0.15
    loops: bool = False
    quality: int = 4


def loudness(x, window):
    """The level of the loudest stretch, counting the bass for less, as the ear does."""
    power = (highpass(x, 120) ** 2).reshape(len(x), -1).mean(axis=1)
    return decibels(np.sqrt(ndimage.uniform_filter1d(power, samples(window), mode="constant").max()))


def limit(x):
    """Turns peaks down to the ceiling, easing in and out. The ends count as joined, so a loop stays one."""
    peaks = np.abs(x).reshape(len(x), -1).max(axis=1)
    span = samples(0.012) | 1
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), span, mode="wrap")
    return (x.T * ndimage.uniform_filter1d(gain, span, mode="wrap")).T


def finish(x, treatment):
    if treatment.loops:
        x = highpass(np.concatenate([x[-RATE:], x]), 30)[RATE:]
    else:
        x = highpass(x, 35)
        peaks = np.abs(x).reshape(len(x), -1).max(axis=1)
        x = fade(x[: np.flatnonzero(peaks > peaks.max() * SILENCE)[-1]], 0.001, 0.015)
        silence = np.zeros((samples(0.006), *x.shape[1:]))  # room for the encoder's pre-echo
        x = np.concatenate([silence, x, silence])
    return limit(x * 10 ** ((treatment.level - loudness(x, treatment.window)) / 20))


def encode(x, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["--raw", f"--raw-chan={x.ndim}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", *raw, "--serial=1", f"--quality={quality}", "-o", path, "-"]
    subprocess.run(command, input=(x * 32767).round().astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def inspect(x, treatment):
    """A line of measurements of a decoded sound, and its faults."""
    peak, level = decibels(np.abs(x).max()), loudness(x, treatment.window)
    if treatment.loops:
        edge = np.abs(x[0] - x[-1]).max()
        allowed = max(np.abs(np.diff(end, axis=0)).max() for end in (x[:256], x[-256:]))
    else:
        edge, allowed = np.abs(x[[0, -1]]).max(), 0.01
    faults = {
        "clips": peak > -0.5,
        "is off its level": abs(level - treatment.level) > 2.5,
        "clicks at its ends": edge > allowed,
        "has an offset": abs(x.mean()) > 0.005,
    }
    report = f"{len(x) / RATE:6.2f} s  peak {peak:5.1f} dB  level {level:5.1f} dB  edge {edge:.4f}"
    return report, [fault for fault, found in faults.items() if found]
