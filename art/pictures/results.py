"""The result screen's backgrounds. The game draws the robot and the figures over them."""

import random
from itertools import chain

import svg
from palette import AMBER, CYAN, INK, NAVY, RED, STEEL, WHITE, dark, light, mix

_SPOT = 560  # where the robot stands
_HORIZON = 700
# The screen at 16:9 is 0 to 1920 and 0 to 1080; the margin round it shows on wider and taller screens.
_LEFT, _TOP, _WIDTH, _HEIGHT = -240, -180, 2400, 1440
_RIGHT, _BOTTOM = _LEFT + _WIDTH, _TOP + _HEIGHT
_REACH = 1300  # how far the stands run out from the middle


def _outside(x, y):
    return not (0 <= x <= 1920 and 0 <= y <= 1080)


def _stand(top):
    """The curve of a tier: the parabola from -50 to 1970 that dips 85 at the middle, drawn out into the margin."""
    end = top + 85 * (1 - (_REACH / 1010) ** 2)
    return f"M{960 - _REACH} {end:.1f}Q960 {2 * (top + 85) - end:.1f} {960 + _REACH} {end:.1f}"


def _arena(sky, glow):
    """Stands full of lights round a tiled floor."""
    dice = random.Random(4)
    stands = "".join(svg.shape(f"{_stand(top)}V{_HORIZON + 20}H{960 - _REACH}Z", dark(sky, 0.35 + 0.13 * tier))
                     + svg.line(_stand(top), glow, 4, opacity=0.4)
                     for tier, top in enumerate((330, 450, 570)))
    margin = random.Random(5)
    sides = [margin.choice((margin.uniform(_LEFT - 100, 0), margin.uniform(1920, _RIGHT + 100))) for _ in range(190)]
    crowd = "".join(svg.disc(x, dice.uniform(350, 600) + 85 * (1 - (x / 960 - 1) ** 2), dice.uniform(3, 8),
                             dice.choice((glow, glow, WHITE, CYAN)), opacity=dice.uniform(0.1, 0.5))
                    for x in chain((dice.uniform(0, 1920) for _ in range(520)), sides))
    # Each line of the floor runs on down to the margin's bottom, in the direction it has on the screen.
    seams = "".join(f"M{_SPOT + i * 130} {_HORIZON}L{_SPOT + i * (130 + 330 * (_BOTTOM - _HORIZON) / 380):.1f} {_BOTTOM}"
                    for i in range(-6, 13))
    seams += "".join(f"M{_LEFT} {_HORIZON + drop}H{_RIGHT}" for drop in (0, 28, 68, 128, 216, 345, 520))
    floor = (svg.box(_LEFT, _HORIZON, _WIDTH, 380, svg.gradient(dark(sky, 0.3), NAVY))
             + svg.line(seams, glow, 3, opacity=0.2))
    return (svg.box(_LEFT, _TOP, _WIDTH, _HEIGHT, NAVY) + svg.box(_LEFT, 0, _WIDTH, 1080, svg.gradient(NAVY, sky, sky, NAVY))
            + svg.blurred(stands + crowd, 4) + svg.blurred(floor, 2))


def _spotlight(x, colour, strength):
    """A beam from above the screen down to the robot's feet, fading as it goes: from -50 to 900 on the screen, and on up
    through the margin, brighter still."""
    rise = (-50 - _TOP) / 950
    left, right = x - 40 - (_SPOT - 360 - x + 40) * rise, x + 40 - (_SPOT + 360 - x - 40) * rise
    return svg.blurred(svg.shape(f"M{left:.1f} {_TOP}H{right:.1f}L{_SPOT + 360} 900H{_SPOT - 360}Z",
                                 svg.gradient((colour, strength * (1 + rise)), (colour, 0))), 14)


def _finish(body, glow):
    pool = svg.oval(_SPOT, 880, 560, 150, svg.gradient((glow, 0.6), (glow, 0.2), (glow, 0), kind="glow"))
    shade = (svg.box(800, _TOP, 1120, _HEIGHT, svg.gradient((INK, 0), (INK, 0.4), (INK, 0.55), kind="across"))
             + svg.box(1920, _TOP, _RIGHT - 1920, _HEIGHT, INK, fill_opacity=0.55))
    return svg.render(body + pool + shade, _WIDTH, _HEIGHT, (_LEFT, _TOP, _WIDTH, _HEIGHT))


def victory():
    dice = random.Random(7)
    rays = svg.around(svg.shape(f"M{_SPOT} 520l-90 -1100h180Z",
                                svg.gradient((AMBER, 0), (AMBER, 0.08), (light(AMBER), 0.45))), 14, 8, _SPOT, 520)
    halo = svg.disc(_SPOT, 520, 620, svg.gradient((light(AMBER), 0.6), (AMBER, 0.18), (AMBER, 0), kind="glow"))
    confetti = "".join(svg.placed(svg.box(20, 36, 60, 28, dice.choice((AMBER, AMBER, CYAN, WHITE, RED)), 4),
                                  dice.gauss(700, 560),
                                  dice.triangular(0, 1000, 100), dice.uniform(0.14, 0.42), dice.uniform(0, 180))
                       for _ in range(150))
    above = random.Random(8)
    confetti += "".join(svg.placed(svg.box(20, 36, 60, 28, above.choice((AMBER, AMBER, CYAN, WHITE, RED)), 4),
                                   above.gauss(700, 700), above.uniform(_TOP, 0), above.uniform(0.14, 0.42),
                                   above.uniform(0, 180))
                        for _ in range(30))
    lights = _spotlight(40, light(AMBER, 0.6), 0.4) + _spotlight(1150, light(AMBER, 0.6), 0.4)
    return _finish(_arena("#3F55B0", AMBER) + halo + svg.blurred(rays, 3) + lights + svg.group(confetti, opacity=0.85),
                   AMBER)


def defeat():
    dice = random.Random(9)
    rain = "".join(svg.line(f"M{dice.uniform(0, 2000):.0f} {dice.uniform(-60, 1000):.0f}l{-length / 5} {length}", STEEL,
                            2,
                            opacity=dice.uniform(0.06, 0.3)) for length in (dice.uniform(40, 110) for _ in range(330)))
    margin = random.Random(10)
    drops = [(margin.uniform(_LEFT, _RIGHT + 100), margin.uniform(_TOP - 60, _BOTTOM)) for _ in range(400)]
    rain += "".join(svg.line(f"M{x:.0f} {y:.0f}l{-length / 5} {length}", STEEL, 2, opacity=margin.uniform(0.06, 0.3))
                    for (x, y), length in ((drop, margin.uniform(40, 110)) for drop in drops)
                    if not (0 <= x <= 2000 and -60 <= y <= 1000))
    ripples = "".join(svg.oval(dice.uniform(0, 1920), y, (y - 650) / 7, (y - 650) / 36, "none", stroke=STEEL,
                               stroke_width=2, opacity=0.22)
                      for y in (dice.uniform(740, 1060) for _ in range(34)))
    spots = [(margin.uniform(_LEFT, _RIGHT), margin.uniform(740, _BOTTOM)) for _ in range(60)]
    ripples += "".join(svg.oval(x, y, (y - 650) / 7, (y - 650) / 36, "none", stroke=STEEL, stroke_width=2, opacity=0.22)
                       for x, y in spots if _outside(x, y))
    return _finish(_arena(mix(NAVY, STEEL, 0.2), "#5E78B0") + _spotlight(_SPOT, light(STEEL), 0.5) + ripples + rain,
                   "#7690C8")
