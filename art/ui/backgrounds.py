"""The menus' backgrounds: a dim hall with a board for a floor, lit in each menu's colour."""

import random

import numpy as np
from PIL import Image

from palette import *
from svg import *

W, H = 1920, 1080
# The margin round the 16:9 screen that a wider (up to 20:9) or taller (up to 4:3) screen shows.
LEFT, TOP, WIDTH, HEIGHT = -240, -180, 2400, 1440
HORIZON = 690
TINTS = {"Menu": BLUE, "Shop": VIOLET, "Modules": CYAN, "Achievements": BRONZE}


def wall(tint, chance):
    radius = 92
    body = ""
    margin = random.Random(tint + "margin")
    inside = [(row, column) for row in range(6) for column in range(14)]
    around = [(row, column) for row in range(-2, 6) for column in range(-2, 16) if (row, column) not in inside]
    for (row, column), dice in [*((cell, chance) for cell in inside), *((cell, margin) for cell in around)]:
        x, y = (column + row % 2 / 2 - 0.5) * radius * 1.732, row * radius * 1.5
        lit = dice.random() < 0.12
        body += shape(regular(6, radius - 5, 0, x, y), tint if lit else RAISED, stroke=EDGE, stroke_width=2,
                      opacity=dice.uniform(0.07, 0.2) * (0.35 + abs(x - W / 2) / W * 1.5))
    return body


def floor(tint, chance):
    def project(x, depth):
        return W / 2 + x * 420 / depth, HORIZON - 110 + 560 / depth

    body = box(LEFT, HORIZON, WIDTH, H - HORIZON, gradient(mix(NAVY, tint, 0.14), INK))
    body += box(LEFT, H, WIDTH, TOP + HEIGHT - H, INK)
    margin = random.Random(tint + "floor")
    inside = [(row, x) for row in range(8) for x in range(-12, 12)]
    around = [(row, x) for row in range(-1, 8) for x in range(-15, 15) if (row, x) not in inside]
    for (row, x), dice in [*((tile, chance) for tile in inside), *((tile, margin) for tile in around)]:
        near, far = 1.04 + row * 0.5, 1.5 + row * 0.5
        corners = [project(x + 0.04, near), project(x + 0.96, near), project(x + 0.96, far), project(x + 0.04, far)]
        colour = tint if dice.random() < 0.09 else EDGE
        body += shape(polygon(corners), colour, opacity=0.12 + 0.09 * ((x + row) % 2))
    return body + box(0, HORIZON - 2, W, 3, gradient((tint, 0), (tint, 0.5), (tint, 0), kind="across"))


def girders(tint):
    # At the sides of a 16:9 screen, and on up and down through the margin; a wider screen sees the hall beyond them.
    side = shape(f"M0 {TOP}H190V0L70 130V820L170 930V{TOP + HEIGHT}H0Z", gradient(INK, NAVY, INK), stroke=RAISED,
                 stroke_width=3)
    side += line("M52 230V470M52 500V540M52 570V590", tint, 7, "butt", opacity=0.7)
    return side + group(side, transform=f"translate({W} 0) scale(-1 1)")


def hall(tint):
    chance = random.Random(tint)
    body = box(LEFT, TOP, WIDTH, -TOP, INK) + box(LEFT, 0, WIDTH, H, gradient(INK, NAVY, PANEL, NAVY))
    body += wall(tint, chance) + floor(tint, chance)
    body += oval(W / 2, HORIZON - 60, 1100, 560, gradient((tint, 0.22), (tint, 0.07), (tint, 0), kind="glow"))
    # Each beam runs on up through the margin, as narrow and as bright as it would be there.
    rise = -TOP / 760
    for x in (420, 960, 1500):
        body += shape(f"M{x - 50 + 210 * rise:.1f} {TOP}H{x + 50 - 210 * rise:.1f}L{x + 260} 760H{x - 260}Z",
                      gradient((light(tint), 0.09 * (1 + rise)), (tint, 0)))
    for _ in range(70):
        x, y = chance.uniform(0, W), chance.uniform(0, 900)
        body += disc(x, y, chance.uniform(1, 3), light(tint), opacity=chance.uniform(0.1, 0.4))
    margin = random.Random(tint + "dust")
    for x, y in ((margin.uniform(LEFT, LEFT + WIDTH), margin.uniform(TOP, 900)) for _ in range(40)):
        if not (0 <= x <= W and 0 <= y <= 900):
            body += disc(x, y, margin.uniform(1, 3), light(tint), opacity=margin.uniform(0.1, 0.4))
    pixels = np.array(render(body + girders(tint), WIDTH, HEIGHT, (LEFT, TOP, WIDTH, HEIGHT)).convert("RGB"), dtype=float)
    grain = np.random.default_rng(1).normal(0, 0.8, (HEIGHT, WIDTH, 1))  # hides banding in the dark gradients
    return Image.fromarray(np.clip(pixels + grain, 0, 255).round().astype(np.uint8))


def pictures():
    return {name: hall(tint) for name, tint in TINTS.items()}
