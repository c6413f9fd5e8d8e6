"""The pictogram of every module card: white and steel, with an accent in the colour of the card's type."""

from icons import BOLT, SHIELD
from palette import *
from svg import *

SIZE = 192
METAL = gradient(WHITE, "#C3D0E6")


def bullet(accent):
    return shape("M50 4Q66 20 66 44V66H34V44Q34 20 50 4Z", METAL) + box(34, 70, 32, 24, accent, 2)


def crossfire(accent):
    shot = placed(bullet(accent), 50, 18, 0.42)
    return around(shot, 4) + around(line(arc(30, 28, 62), STEEL, 5), 4) + disc(50, 50, 8, accent)


def double_attack(accent):
    return placed(bullet(accent), 33, 41, 0.8, 35) + placed(bullet(accent), 67, 59, 0.8, 35)


def grenades(accent):
    body = oval(46, 61, 28, 32, gradient(light(accent, 0.2), dark(accent, 0.15)))
    ribs = line("M20 51Q46 59 72 51M20 70Q46 79 72 70M38 31Q29 61 38 91M54 31Q63 61 54 91", INK, 3.5)
    return body + ribs + box(35, 14, 22, 17, METAL, 3) + line("M52 16H62Q82 30 84 60", WHITE, 7) + ring(25, 19, 9, WHITE, 4.5)


def pernerate(accent):
    plates = "".join(oval(x, 50, 8, 30, METAL) + oval(x, 50, 3.5, 11, INK) for x in (28, 52))
    shaft = box(2, 45, 17, 10, accent) + box(28, 45, 15, 10, accent) + shape("M52 45H70V32L100 50L70 68V55H52Z", accent)
    return turned(plates + shaft, -25)


def power_beam(accent):
    beam = shape("M42 66L30 18H70L58 66Z", accent) + shape(star(8, 26, 14, 50, 21), accent)
    core = shape("M47 66L44 20H56L53 66Z") + disc(50, 21, 10)
    return turned(beam + core + box(31, 64, 38, 10, METAL, 3) + shape("M37 77H63L59 98H41Z", STEEL), 50)


def saw_blade(accent):
    teeth = polygon(polar(i * 36 + offset, radius) for i in range(10) for offset, radius in ((0, 34), (30, 48), (30, 35)))
    return shape(teeth, METAL) + disc(50, 50, 21, accent, stroke=INK, stroke_width=3) + disc(50, 50, 7, INK)


def shockwave(accent):
    return shape(star(12, 49, 38) + star(12, 35, 28), accent) + shape(star(8, 23, 11), METAL)


def time_bomb(accent):
    sticks = "".join(box(x, 18, 19, 70, gradient(light(accent, 0.2), dark(accent, 0.15)), 5) for x in (19, 40.5, 62))
    clock = disc(50, 56, 24, METAL, stroke=INK, stroke_width=4) + line("M50 41V57L61 63", INK, 5)
    return line("M29 19Q30 5 50 9Q70 5 71 19M50 9V19", WHITE, 3.5) + sticks + clock


def repulsion_blast(accent):
    push = shape("M50 0L66 20H56V32H44V20H34Z", gradient(light(accent), accent))
    return around(push, 4, 45) + around(line(arc(38, -13, 13), WHITE, 5), 4) + disc(50, 50, 13, METAL)


def steering_nozzle(accent):
    flame = shape("M34 62Q32 84 50 101Q68 84 66 62Z", accent) + shape("M43 62Q42 76 50 85Q58 76 57 62Z")
    nozzle = shape("M40 35H60L72 59H28Z", METAL) + box(38, 26, 24, 7, STEEL)
    return turned(flame + nozzle + line("M34 19L50 5L66 19", light(accent, 0.2), 8), 45)


def teleport(accent):
    def pad(x, y):
        return oval(x, y, 19, 8, INK, stroke=accent, stroke_width=6)

    leap = line("M27 66Q22 14 55 15", WHITE, 7, "butt", stroke_dasharray="9 5") + line("M56 15Q72 17 73 38", WHITE, 7, "butt")
    return pad(28, 77) + pad(72, 68) + leap + shape("M58 37H88L73 59Z") + shape(star(4, 11, 3.5, 48, 46), light(accent))


def dodge(accent):
    swerve = line("M42 92C42 76 76 76 76 52C76 36 62 34 54 26", accent, 12) + shape("M36 6L70 14L43 41Z", accent)
    return swerve + placed(bullet(STEEL), 33, 56, 0.48, 90)


def anchor(accent):
    flukes = line("M17 62Q24 88 50 88Q76 88 83 62", accent) + mirrored(shape("M9 48L31 63L8 72Z", accent))
    return line("M50 26V86M32 38H68") + ring(50, 16, 9, WHITE, 6) + flukes


def bomb(accent):
    body = turned(box(35, 18, 20, 14, STEEL, 2), 35, 45, 59) + disc(45, 59, 33, METAL)
    face = mirrored(disc(39, 45, 8, INK)) + shape("M50 53L55 62H45Z", INK) + line("M42 69V75M50 69V76M58 69V75", INK, 4)
    return line("M68 27Q72 18 78 20", WHITE, 4) + body + placed(face, 45, 58) + shape(star(7, 16, 7, 81, 20), accent)


def shield(accent):
    inner = shape(SHIELD, accent, stroke=INK, stroke_width=4) + shape("M50 8L84 19V50Q82 78 50 93Z", dark(accent, 0.22))
    return shape(SHIELD, METAL) + placed(inner, 50, 50, 0.7)


def hacking(accent):
    pins = around(line("M35 10V22M50 10V22M65 10V22", STEEL, 7, "butt"), 4)
    return pins + box(21, 21, 58, 58, NAVY, 7, stroke=WHITE, stroke_width=6) + line("M34 38L47 50L34 62M53 63H67", accent, 7)


def dummy_gear(accent):
    face = mirrored(line("M35 39L45 49M45 39L35 49", INK, 4.5)) + line("M38 62L44 59L50 63L56 59L62 62", INK, 4)
    return shape(gear(8, 47, 36), METAL) + disc(50, 50, 27, accent, stroke=INK, stroke_width=3) + face


def armageddon(accent):
    fins = mirrored(shape("M38 48L23 72V80L39 72Z", accent))
    hull = shape("M50 2Q66 18 65 42L61 74H39L35 42Q34 18 50 2Z", METAL) + shape("M50 2Q60 12 63 25H37Q40 12 50 2Z", accent)
    missile = shape("M41 77H59L50 102Z", "#FF8A2B") + fins + hull + disc(50, 42, 6, INK)
    target = oval(42, 82, 28, 10, "none", stroke=RED, stroke_width=6)
    return target + placed(group(missile, stroke=INK, stroke_width=2), 55, 42, 0.95, 200)


def emp(accent):
    waves = around(line(arc(42, 52, 128), WHITE, 7) + line(arc(29, 66, 114), STEEL, 6), 2)
    return waves + placed(shape(BOLT, accent, stroke=INK, stroke_width=3), 50, 50, 0.92)


CARDS = {
    light(RED, 0.08): {
        "CROSSFIRE": crossfire, "DOUBLEATTACK": double_attack, "GRENADES": grenades, "PERNERATE": pernerate,
        "POWERBEAM": power_beam, "SAWBLADE": saw_blade, "SHOCKWAVE": shockwave, "TIMEBOMB": time_bomb,
    },
    light(BLUE, 0.15): {
        "REPULSIONBLAST": repulsion_blast, "STEERINGNOZZLE": steering_nozzle, "TELEPORT": teleport, "DODGE": dodge,
    },
    YELLOW: {
        "ANCHOR": anchor, "BOMB": bomb, "SHIELD": shield, "HACKING": hacking, "DUMMYGEAR": dummy_gear,
        "AMARGEDDON": armageddon, "EMP": emp,
    },
}


def sprites():
    return {name: render_sticker(draw(accent), SIZE) for accent, cards in CARDS.items() for name, draw in cards.items()}
