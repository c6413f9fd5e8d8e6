"""The emoticons: a face, a pose and drawn marks on a coloured disc. Marks are drawn on a 100 x 100 grid."""

from dataclasses import dataclass
from typing import Callable

import svg
from palette import AMBER, BLUE, CYAN, GREEN, INK, RED, STEEL, VIOLET, WHITE, YELLOW, dark, light

from lib.mesh import join
from lib.render import Camera, Figure
from lib.shapes import box, cylinder
from robots.assembly import DESIGNS, colours
from robots.pose import EYES, HEAD, SPINE, Pose, scale, turn

from .studio import clipped, close_up, layered, outlined, photograph, posed, stances

SIZE = 192
_WORKING = (SIZE * 2,) * 2
_DISC = (50, 53, 42)
_TUCKED = {"Rirorar": scale("Antenna", 0.8, 0.4, 0.8)}  # what would reach out of the picture
PINK, WATER = "#FF5C9E", "#8FE3FF"


def _sparkle(x, y, size, colour=WHITE):
    return svg.shape(svg.star(4, size, size * 0.32, x, y), colour)


def _heart(x, y, size, angle):
    return svg.placed(svg.shape("M50 92C-15 48 12 -8 50 28C88 -8 115 48 50 92Z", "#FF2E6E") + svg.disc(29, 35, 7), x, y,
                      size, angle)


def _drop(x, y, size, angle=0):
    return svg.placed(svg.shape("M50 0C60 25 82 45 82 66A32 32 0 0 1 18 66C18 45 40 25 50 0Z", WATER), x, y, size,
                      angle)


def _word(words, x, y, size, colour, angle):
    return svg.turned(svg.text(words, x, y, size, colour, stroke=colour, stroke_width=size / 22), angle, x, y)


def _joy(_face):
    return (svg.shape(svg.star(5, 12, 5.5, 17, 22), YELLOW) + svg.shape(svg.star(5, 10, 4.5, 84, 20), YELLOW)
            + _sparkle(12, 48, 6) + _sparkle(89, 42, 6))


def _surprise(_face):
    bang = svg.shape("M36 0H66L58 66H43Z", RED) + svg.disc(50, 88, 12, RED)
    return svg.placed(bang, 76, 22, 0.32, 10) + svg.placed(bang, 87, 29, 0.27, 26) + _drop(19, 34, 0.17, -15)


def _sadness(face):
    def stream(side):
        x, y = face(0.14 * side, -0.03)
        return svg.shape(f"M{x - 3} {y}h6q{side * 2 + 1} 12 {side * 3 + 2} 24q-5 6 -10 0q0 -12 {-side * 3 + 2} -24Z",
                         WATER)

    cloud = "".join(svg.disc(x, y, r, "#7F93B8") for x, y, r in ((71, 18, 7), (80, 14, 9), (88, 20, 6), (79, 20, 6)))
    return stream(-1) + stream(1) + cloud + _drop(78, 33, 0.08) + _drop(87, 35, 0.08)


def _teasing(face):
    tongue = svg.shape("M20 30H80V75A30 32 0 0 1 20 75Z", PINK) + svg.line("M50 36V72", "#C02866", 8)
    note = svg.oval(28, 80, 22, 17, YELLOW) + svg.line("M44 78V8Q58 30 80 30", YELLOW, 15)
    return svg.placed(tongue, *face(0.01, -0.125), 0.2, -14) + svg.placed(note, 84, 22, 0.27,
                                                                          12) + svg.placed(note, 16, 28, 0.18, -15)


def _question(_face):
    return _word("?", 78, 40, 44, YELLOW, 14) + _word("?", 18, 34, 24, WHITE, -18)


def _greeting(_face):
    return _word("Hi!", 25, 28, 25, WHITE, -14)


def _booing(_face):
    return _word("BOO", 31, 25, 20, WHITE, -14)


def _approval(_face):
    return _sparkle(86, 28, 11, YELLOW) + _sparkle(17, 24, 8)


def _laughter(face):
    return (_word("HA", 20, 28, 20, YELLOW, -20) + _word("HA", 80, 26, 20, YELLOW, 18)
            + _drop(*face(-0.38, 0), 0.15, 70) + _drop(*face(0.38, 0), 0.15, -70))


def _happiness(_face):
    return _heart(82, 21, 0.3, 16) + _heart(17, 27, 0.23, -18) + _heart(89, 47, 0.14, 10)


def _anger(_face):
    vein = svg.around(svg.line("M62 6Q62 38 94 38", "#FF2A2A", 17), 4)
    puff = svg.disc(35, 45, 26) + svg.disc(62, 35, 22) + svg.disc(62, 64, 22) + svg.shape("M50 70L105 100L75 55Z")
    return svg.placed(vein, 78, 22, 0.28, 15) + svg.placed(puff, 17, 27, 0.26)


def _white_flag(_face):
    return (svg.line("M22 90L13 12", "#B98A4A", 3.5) + svg.disc(13, 11, 3, AMBER) + _drop(84, 36, 0.18, 15)
            + svg.shape("M15 14Q27 5 37 12T58 10L60 34Q50 42 39 36T18 39Z",
                        svg.gradient(WHITE, "#CFD8E8", WHITE, kind="across")))


def _hand(c, open_):
    cuff = cylinder(0.3, 0.3, 0.06).paint(c.main)
    if open_:
        finger = box(0.17, 0.5, 0.2, 0.07).at(y=0.72)
        digits = join((finger.turn(z=angle).at(y=-0.2) for angle in (-24, 0, 24)), finger.turn(z=72).at(0.2, -0.22))
        return join(join(box(0.6, 0.55, 0.26, 0.11), digits).paint("#F4F6FA"), cuff.at(y=-0.4)).turn(z=-16)
    fingers = box(0.5, 0.17, 0.42, 0.07).row(4, (0, 0.165, 0)).at(-0.12, -0.12, 0.06)
    thumb = box(0.24, 0.6, 0.26, 0.1).turn(z=10).at(0.08, 0.42)
    return join(join(box(0.5, 0.62, 0.4, 0.12).at(0.14, -0.1), fingers, thumb).paint("#F4F6FA"),
                cuff.turn(z=90).at(0.48, -0.12))


@dataclass
class Expression:
    colour: str
    look: tuple  # left eye, right eye and mouth; no eye stands for the robot's own
    pose: Callable  # from the robot's stances
    marks: Callable  # from a function that finds a point of the face on the grid
    hand: Callable = None  # from the robot's colours


EXPRESSIONS = {
    "Joy": Expression(AMBER, ("happy", "happy", "grin"), lambda s: s.cheer * 0.8 + turn(HEAD, 6, 0, 6), _joy),
    "Surprise": Expression(YELLOW, ("wide", "wide", "gasp"), lambda s: s.spread + turn(HEAD, 4), _surprise),
    "Sadness": Expression(BLUE, ("sad", "sad", "wail"), lambda s: s.slump * 0.2, _sadness),
    "MakeFunOf": Expression(GREEN, ("shut", "round", "flat"), lambda s: s.spread * 0.7 + turn(HEAD, 4, 0, 14),
                            _teasing),
    "QuestionMark": Expression(VIOLET, ("dot", "round", "flat"), lambda s: turn(HEAD, 0, 6, 17) + turn(SPINE, z=4),
                               _question),
    "Hi": Expression(CYAN, ("round", "round", "grin"), lambda s: turn(HEAD, z=8), _greeting, lambda c: _hand(c, True)),
    "Boo": Expression("#6F7FA8", ("heavy", "heavy", "frown"), lambda s: turn(HEAD, -4, -12, 4), _booing,
                      lambda c: _hand(c, False).scale(1, -1, 1)),
    "ThumbsUp": Expression("#3FC9A8", ("happy", None, "smile"), lambda s: turn(HEAD, 0, 8, 7), _approval,
                           lambda c: _hand(c, False)),
    "Laughter": Expression("#FF8A3D", ("shut", "shut", "grin"), lambda s: s.guard * 0.2 + turn(HEAD, -14, 0, -10),
                           _laughter),
    "Happiness": Expression("#FF9CC6", ("heart", "heart", "smile"), lambda s: s.guard * 0.3 + turn(HEAD, -4, 0, -10),
                            _happiness),
    "Angry": Expression("#B8202E", ("angry", "angry", "snarl"), lambda s: s.cheer * 0.4 + turn(HEAD, 12), _anger),
}
SURRENDER = Expression(STEEL, ("cross", "cross", "frown"), lambda s: s.slump * 0.2 + turn(HEAD, z=-14), _white_flag)


def _emoticon(robot, expression, skin="Origin", shift=(0, -0.08)):
    left, right, mouth = expression.look
    pose = expression.pose(stances(robot)) + _TUCKED.get(robot, Pose())
    sitter = dict(robot=robot, skin=skin, pose=pose, look=(left, right or DESIGNS[robot].LOOK[0], mouth))
    figure = posed(**sitter)
    camera = close_up(figure, 1.36, yaw=4, pitch=6, shift=(-0.16, -0.02) if expression.hand else shift)
    size, line = _WORKING[0], _WORKING[0] / 100

    disc = svg.render_square(svg.disc(*_DISC, svg.gradient(light(expression.colour, 0.3),
                                                           dark(expression.colour, 0.15))), size)
    body = clipped(photograph([figure], camera, _WORKING), disc)
    # Above the eyes the head may stand out of the disc.
    head = clipped(photograph([posed(**sitter).only(HEAD)], camera, _WORKING),
                   svg.render_square(svg.box(0, 0, 100, 51), size))
    layers = [disc, outlined(layered(head, body), INK, line)]
    if expression.hand:
        hand = Figure(expression.hand(colours(robot)), turn=(0, 14, 0))
        layers.append(outlined(photograph([hand], Camera.orbit((0, 0, 0), 6.2, pitch=6, shift=(0.54, -0.42)), _WORKING),
                               INK, line * 1.4))
    marks = expression.marks(lambda x, y: camera.project(figure.locate(EYES, (x, y, 0)), (100, 100)))
    layers.append(outlined(svg.render_square(marks, size), INK, line * 1.4))

    sticker = layered(*layers).resize((size - 24, size - 24)).crop((-12, -12, size - 12, size - 12))
    return outlined(outlined(sticker, INK, line), WHITE, line * 2).reduce(2)


def sprites():
    result = {f"{robot}_{name}": _emoticon(robot, expression) for robot in DESIGNS
              for name, expression in EXPRESSIONS.items()}
    return result | {"Common_Surrender": _emoticon("Rorev", SURRENDER, "Old", shift=(0.14, -0.2))}
