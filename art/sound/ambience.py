"""The maps' surroundings, as loops."""

from foley import *

SECONDS = 24


def bed(centre, width, swells=0, depth=0.0):
    """Steady noise that rises and falls `swells` times in the loop, a little apart in the two ears."""
    phase = 2 * np.pi * swells * clock(SECONDS)[:, None] / SECONDS + (0, 0.7)
    return looping_noise(SECONDS, centre, width) * (1 - depth * (0.5 + 0.5 * np.sin(phase)))


def now_and_then(make, count):
    starts = (np.arange(count) + chance().uniform(0, 0.7, count)) * SECONDS / count
    events = [(start, pan(make() * chance().uniform(0.5, 1), chance().uniform(-0.8, 0.8))) for start in starts]
    return wrap(reverb(mix(*events), 1.6, 0.6), SECONDS)


def twin_city():
    def horn():
        pitch = chance().uniform(330, 420)
        return series([fade(lowpass(saw(pitch, s) + saw(pitch * 1.26, s), 1100), 0.02, 0.06) for s in (0.15, 0.4)], 0.22)

    def traffic():
        return whoosh([300, 700, 250], 4, 0.5)

    wind = 0.7 * bed(420, 0.7, 3, 0.7) + 0.2 * bed(950, 0.12, 2, 0.95) + 0.12 * bed(2600, 0.8, 3, 0.9)
    return wind + 0.5 * bed(110, 0.6) + 0.4 * now_and_then(traffic, 4) + 0.06 * now_and_then(horn, 3)


def rome():
    def gull():
        pitch = chance().uniform(1100, 1400)
        return series([0.8**i * swell(fm([pitch, pitch * 1.45, pitch * 1.2, pitch * 0.9], 0.26, 1, 1), 0.3) for i in range(3)], 0.33)

    surf = 0.8 * bed(380, 0.9, 4, 0.75) + 0.3 * np.roll(bed(2200, 0.9, 4, 0.92), samples(1), axis=0)
    return surf + 0.05 * now_and_then(bubble, 60) + 0.08 * now_and_then(gull, 4)


def ruhrgebiet():
    hum = pan(0.05 * sine(100, SECONDS) + 0.025 * sine(150, SECONDS))
    hammers = now_and_then(lambda: lowpass(clang(chance().uniform(150, 320), 0.9), 1800), 12)
    steam = now_and_then(lambda: whoosh([4200, 3000], 1.8, 0.1), 3)
    melt = now_and_then(lambda: struck(sine([90, chance().uniform(180, 300)], 0.16), 3, 0.01), 40)
    return 0.7 * bed(140, 0.9, 16, 0.35) + hum + 0.25 * hammers + 0.16 * steam + 0.14 * melt


SOUNDS = {make.__name__: make for make in (twin_city, rome, ruhrgebiet)}
