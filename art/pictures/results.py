"""The result screen's backgrounds. The game draws the robot and the figures over them."""

import random

import svg
from palette import AMBER, CYAN, INK, NAVY, RED, STEEL, WHITE, dark, light, mix

_SPOT = 560  # where the robot stands
_HORIZON = 700


def _arena(sky, glow):
    """Stands full of lights round a tiled floor."""
    dice = random.Random(4)
    stands = "".join(svg.shape(f"M-50 {top}Q960 {top + 170} 1970 {top}V{_HORIZON + 20}H-50Z",
                               dark(sky, 0.35 + 0.13 * tier))
                     + svg.line(f"M-50 {top}Q960 {top + 170} 1970 {top}", glow, 4, opacity=0.4)
                     for tier, top in enumerate((330, 450, 570)))
    crowd = "".join(svg.disc(x, dice.uniform(350, 600) + 85 * (1 - (x / 960 - 1) ** 2), dice.uniform(3, 8),
                             dice.choice((glow, glow, WHITE, CYAN)), opacity=dice.uniform(0.1, 0.5))
                    for x in (dice.uniform(0, 1920) for _ in range(520)))
    seams = "".join(f"M{_SPOT + i * 130} {_HORIZON}L{_SPOT + i * 460} 1080" for i in range(-6, 12))
    seams += "".join(f"M0 {_HORIZON + drop}H1920" for drop in (0, 28, 68, 128, 216, 345))
    floor = svg.box(0, _HORIZON, 1920, 380, svg.gradient(dark(sky, 0.3), NAVY)) + svg.line(seams, glow, 3, opacity=0.2)
    return svg.box(0, 0, 1920, 1080, svg.gradient(NAVY, sky, sky, NAVY)) + svg.blurred(stands + crowd,
                                                                                       4) + svg.blurred(floor, 2)


def _spotlight(x, colour, strength):
    return svg.blurred(svg.shape(f"M{x - 40} -50h80L{_SPOT + 360} 900H{_SPOT - 360}Z",
                                 svg.gradient((colour, strength), (colour, 0))), 14)


def _finish(body, glow):
    pool = svg.oval(_SPOT, 880, 560, 150, svg.gradient((glow, 0.6), (glow, 0.2), (glow, 0), kind="glow"))
    shade = svg.box(800, 0, 1120, 1080, svg.gradient((INK, 0), (INK, 0.4), (INK, 0.55), kind="across"))
    return svg.render(body + pool + shade, 1920, 1080)


def victory():
    dice = random.Random(7)
    rays = svg.around(svg.shape(f"M{_SPOT} 520l-90 -1100h180Z",
                                svg.gradient((AMBER, 0), (AMBER, 0.08), (light(AMBER), 0.45))), 14, 8, _SPOT, 520)
    halo = svg.disc(_SPOT, 520, 620, svg.gradient((light(AMBER), 0.6), (AMBER, 0.18), (AMBER, 0), kind="glow"))
    confetti = "".join(svg.placed(svg.box(20, 36, 60, 28, dice.choice((AMBER, AMBER, CYAN, WHITE, RED)), 4),
                                  dice.gauss(700, 560),
                                  dice.triangular(0, 1000, 100), dice.uniform(0.14, 0.42), dice.uniform(0, 180))
                       for _ in range(150))
    lights = _spotlight(40, light(AMBER, 0.6), 0.4) + _spotlight(1150, light(AMBER, 0.6), 0.4)
    return _finish(_arena("#3F55B0", AMBER) + halo + svg.blurred(rays, 3) + lights + svg.group(confetti, opacity=0.85),
                   AMBER)


def defeat():
    dice = random.Random(9)
    rain = "".join(svg.line(f"M{dice.uniform(0, 2000):.0f} {dice.uniform(-60, 1000):.0f}l{-length / 5} {length}", STEEL,
                            2,
                            opacity=dice.uniform(0.06, 0.3)) for length in (dice.uniform(40, 110) for _ in range(330)))
    ripples = "".join(svg.oval(dice.uniform(0, 1920), y, (y - 650) / 7, (y - 650) / 36, "none", stroke=STEEL,
                               stroke_width=2, opacity=0.22)
                      for y in (dice.uniform(740, 1060) for _ in range(34)))
    return _finish(_arena(mix(NAVY, STEEL, 0.2), "#5E78B0") + _spotlight(_SPOT, light(STEEL), 0.5) + ripples + rain,
                   "#7690C8")
