"""The interface's colours."""

INK = "#070B16"
NAVY = "#0E1526"
PANEL = "#1A2540"
RAISED = "#27375E"
EDGE = "#415887"
STEEL = "#9DB0D0"
TEXT = "#EAF0FA"
WHITE = "#FFFFFF"
CYAN = "#35D0FF"
AMBER = "#FFB531"
RED = "#F5484F"
BLUE = "#3D8BFF"
YELLOW = "#FFD83D"
GREEN = "#4ADE80"
MINT = "#27C99A"
VIOLET = "#A06BFF"
BRONZE = "#D9854A"


def rgb(colour):
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def mix(a, b, amount):
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in zip(rgb(a), rgb(b)))


def light(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def dark(colour, amount=0.35):
    return mix(colour, INK, amount)
