"""What is heard on the board: pick-ups, modules, hazards and the turns of the match."""

from foley import *
from instruments import brass, crash


def coin():
    return reverb(mix(0.7 * chime("B5", 0.14), (0.08, chime("E6", 0.6)), (0.08, 0.3 * chime("B6", 0.5))))


def repair():
    ratchet = series([clang(1100 + 90 * i, 0.05) for i in range(4)], 0.05)
    return reverb(mix(0.6 * ratchet, (0.22, chimes("C5 E5 G5 C6", 0.07))))


def module_box():
    return reverb(mix(clang(420, 0.12), 0.5 * servo([200, 520], 0.22), (0.16, chimes("D5 A5 D6", 0.06))))


def spawn():
    beam = swell(tremolo(fm([220, 1300], 0.5, 2, 1.2), [14, 40], 0.6), 0.8)
    return reverb(mix(0.5 * beam, 0.4 * whoosh([500, 5000], 0.5, 0.8), (0.46, thump(100, 0.3)), (0.46, 0.6 * clang(260, 0.35))))


def wall_up():
    hum = swell(muffle(saw([55, 180, 220, 220], 0.9) + saw([56, 272, 331, 331], 0.9), [300, 4000]), 0.65)
    return reverb(mix(hum, (0.55, 0.4 * chime("A5"))))


def wall_down():
    hum = struck(muffle(saw([220, 160, 45], 0.9) + saw([331, 240, 46], 0.9), [4000, 250]), 2)
    return reverb(mix(0.5 * snap(), tremolo(hum, [30, 7], 0.6)))


def electric_shock():
    return mix(arcing(0.7), 0.7 * zap([2400, 300], 0.15))


def anchor():
    chain = series([clang(chance().uniform(1200, 1700), 0.07) for _ in range(6)], 0.03)
    return reverb(mix(0.4 * chain, (0.18, clang(170, 0.7)), (0.18, thump(75, 0.35))))


def grenade():
    return reverb(mix(blast(0.7, 95), (0.05, 0.25 * crackle(0.3, 50))))


def explosion():
    return reverb(mix(blast(1.3, 62), (0.15, 0.3 * debris(0.8))), 0.9)


def armageddon():
    siren = series([beep(990, 0.07)] * 3, 0.11)
    fall = swell(sine([2300, 1600, 600], 1.3), 0.6)
    return reverb(mix(0.4 * siren, (0.15, 0.35 * fall), swell(muffle(noise(1.7), [400, 2600, 900]), 0.65)), 1.0)


def pierce():
    return reverb(mix(0.7 * zap([3200, 700], 0.2), (0.04, series([clang(f, 0.25) for f in (900, 700, 540)], 0.06)), thump(130, 0.15)))


def dodge():
    return mix(whoosh([700, 4200, 1200], 0.32), 0.35 * swell(sine([500, 1400, 900], 0.28)))


def dummy():
    spring = struck(fm(vibrato([170, 330], 0.55, 15, 0.16), 0.55, 1, 2), 3)
    return mix(thump(240, 0.08), spring, (0.38, 0.5 * series([beep(392, 0.1), beep(311, 0.18)], 0.13)))


def hacking():
    data = series([beep(chance().choice((700, 940, 1250, 1400, 1870)), 0.035) for _ in range(12)], 0.04)
    return reverb(mix(0.7 * data, (0.52, chimes("A5 E6", 0.07, 0.3))), 0.3)


def power_beam():
    pitch = vibrato([190, 150, 130], 0.8, 28, 0.04)
    beam = muffle(drive(saw(pitch, 0.8) + saw(pitch * 1.51, 0.8), 2), [6000, 2500, 900])
    return reverb(mix(0.7 * zap([2600, 400], 0.14), fade(beam, 0.02, 0.45), 0.6 * thump()))


def repulsion_blast():
    wave = struck(tremolo(fm([330, 70], 0.7, 1, [4, 0.8]), [26, 9], 0.7), 3)
    return reverb(mix(0.4 * whoosh([400, 2500], 0.12, 0.85), (0.1, wave), (0.1, 0.6 * whoosh([2200, 300], 0.5, 0.1))))


def saw_blade():
    teeth = bandpass(drive(saw([300, 760, 640, 690, 420], 0.75), 3), 500, 6000)
    return fade(mix(tremolo(teeth, 55, 0.5), 0.5 * whoosh([3000, 5200], 0.75), (0.15, 0.4 * crackle(0.4))), 0.03, 0.25)


def shield_hit():
    return reverb(mix(struck(tremolo(fm([720, 620], 0.55, 1.41, [3, 0.3]), 24, 0.5)), 0.6 * thump(150, 0.15), 0.4 * snap(4000)))


def shockwave():
    ripples = series([0.7**i * whoosh([2600, 300], 0.28, 0.1) for i in range(4)], 0.12)
    return reverb(mix(thump(65, 0.7), 0.6 * blast(0.3), ripples))


def teleport():
    def shimmer(frequency):
        return tremolo(fm(frequency, 0.32, 1.5, 1.5), 38, 0.8)

    leave, arrive = swell(shimmer([300, 2600]), 0.7), struck(shimmer([2600, 500]), 2)
    return reverb(mix(leave, (0.36, arrive), (0.58, 0.5 * chime("E6", 0.3))), 0.8, 0.3)


def time_bomb():
    return mix(0.7 * clang(600, 0.08), *((start, 0.8 * beep(1480, 0.06)) for start in (0.1, 0.32, 0.48, 0.59)))


def emp():
    collapse = struck(tremolo(fm([1500, 200, 50], 0.9, 0.5, 3), [50, 8], 0.8), 2.5)
    return reverb(mix(0.4 * swell(sine([400, 2800], 0.2), 0.9), (0.18, collapse), (0.18, 0.5 * arcing(0.45))))


def charge():
    return swell(tremolo(fm([160, 900], 0.6, 2, [0.5, 2]), [10, 40], 0.5), 0.85)


def collision():
    return reverb(mix(thump(110), 0.8 * clang(230, 0.3), (0.03, 0.3 * debris(0.15, 4))), 0.4)


def fall():
    return reverb(mix(0.6 * fade(sine([1300, 800, 260], 0.9), 0.03, 0.7), (0.85, 0.6 * lowpass(blast(0.4), 700))), 0.9, 0.3)


def splash():
    spray = struck(sweep(noise(0.9), [900, 3200, 2400, 1800], 1.0), 4, 0.02)
    return reverb(mix(0.6 * thump(140, 0.15), spray, (0.15, 0.3 * struck(scatter(bubble, 22, 0.8), 1.5))))


def pit_monster():
    throat = tremolo(drive(saw(vibrato([70, 125, 105, 55], 1.1, 31, 0.1), 1.1) + noise(1.1), 3), 27, 0.5)
    roar = swell(vowel(throat, "a") + 0.7 * vowel(throat, "o"), 0.25)
    return reverb(mix(roar, (0.95, mix(thump(110), snap(1400, 0.1))), (1.03, 0.6 * snap(900, 0.12))), 0.9, 0.3)


def ballista():
    string = struck(muffle(saw([150, 96, 92, 90], 0.5), [4000, 400]), 5)
    return reverb(mix(snap(900, 0.08), thump(120), string, (0.06, 0.7 * whoosh([3200, 2200, 600], 0.9, 0.2))))


def satellite():
    """Locks on for 1.9 s, which is when the beam strikes."""
    lock = mix(*((1.75 * (1 - 0.8**i) / (1 - 0.8**11), 0.25 * beep(1320, 0.04)) for i in range(12)))
    rise = 0.35 * swell(tremolo(fm([110, 1500], 1.9, 2, 1), [6, 40], 0.6), 0.93)
    beam = struck(muffle(drive(saw(82, 1.5) + saw(124, 1.5) + noise(1.5), 2), [7000, 500]), 3)
    return reverb(mix(lock, rise, (1.9, 0.7 * beam), (1.9, 0.7 * blast(1.2))), 1.0)


def floor_collapse():
    groan = swell(sweep(saw(vibrato([95, 120, 70], 1.0, 11, 0.03), 1.0), [500, 900, 350], 0.4))
    plates = series([clang(f, 0.7) for f in (190, 140, 165, 110)], 0.22)
    rumble, hiss = swell(muffle(noise(2.4), 350), 0.35), whoosh(4000, 1.3, 0.2)
    return reverb(mix(0.6 * groan, (0.35, 0.7 * plates), rumble, (1.1, 0.3 * hiss)), 1.2, 0.3)


def sudden_death():
    pitch = [330, 520, 590, 590]
    wail = fade(lowpass(saw(pitch, 0.6) + saw([f * 1.19 for f in pitch], 0.6), 2600), 0.03, 0.12)
    return reverb(mix(0.5 * series([wail] * 3, 0.72), thump(60, 0.8)), 1.0, 0.3)


def round_over():
    return reverb(mix(0.3 * whoosh([600, 3500], 0.25, 0.7), (0.15, chimes("G5 D5 G4", 0.14, 0.8)), (0.43, 0.4 * thump())), 0.9)


def _horns(*chords):
    return mix(*((start, brass(hertz(note), seconds) * 0.4) for start, seconds, notes in chords for note in notes.split()))


def victory():
    horns = _horns((0, 0.11, "G4 E4"), (0.14, 0.11, "C5 G4"), (0.28, 0.11, "E5 C5"), (0.42, 1.1, "G5 E5 C5 C3"))
    return reverb(mix(horns, (0.42, 0.3 * crash()), (0.42, 0.6 * thump()), (0.6, 0.25 * chimes("C6 E6 G6 C7", 0.08))), 1.2, 0.3)


def defeat():
    horns = _horns((0, 0.3, "G4 Eb4"), (0.36, 0.3, "F4 D4"), (0.72, 1.1, "Eb4 C4 G3 C3"))
    return reverb(mix(lowpass(horns, 1500), (0.72, 0.6 * thump(60, 0.7))), 1.2, 0.3)


def robot_victory():
    """Comes in as the victory fanfare dies away."""
    cheer = series([beep(hertz(note), 0.07) for note in "C6 G5 C6 E6 G6".split()], 0.08)
    return reverb(mix((1.3, 0.5 * servo([180, 480], 0.25)), (1.5, cheer)))


def robot_defeat():
    """Comes in as the defeat fanfare dies away."""
    wind_down = struck(tremolo(lowpass(square([520, 300, 60], 1.0), 1800), [20, 5], 0.7), 2)
    return reverb(mix((1.3, wind_down), (2.1, 0.5 * clang(200, 0.3))))


def firework():
    whistle, burst, sparks = swell(sine([900, 2200], 0.45)), blast(0.4, 130), struck(crackle(0.8, 60), 2)
    return reverb(mix(0.2 * whistle, (0.45, burst), (0.6, 0.4 * sparks)), 1.0, 0.3)


SOUNDS = {make.__name__: make for make in (
    coin, repair, module_box, spawn, wall_up, wall_down, electric_shock, anchor, grenade, explosion, armageddon, pierce, dodge,
    dummy, hacking, power_beam, repulsion_blast, saw_blade, shield_hit, shockwave, teleport, time_bomb, emp, charge, collision,
    fall, splash, pit_monster, ballista, satellite, floor_collapse, sudden_death, round_over, victory, defeat, robot_victory,
    robot_defeat, firework,
)}
