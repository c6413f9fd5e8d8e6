"""Players' cards, profile pictures, full-length pictures of every skin, and the application's icon."""

import svg
from palette import AMBER, CYAN, INK, NAVY, STEEL, VIOLET, WHITE, dark, light
from PIL import ImageOps

from robots.assembly import DESIGNS, SKINS, colours
from robots.pose import HEAD, turn

from .studio import BACKDROPS, clipped, close_up, layered, outlined, photograph, posed, stances, whole

CARD, PROFILE, ICON = 192, 256, 512
SKIN_SIZE, SELECT_SIZE = (324, 395), (400, 480)


def _backdrop(colour, size):
    ray = svg.shape("M50 50L38 -40H62Z", WHITE, opacity=0.1)
    return svg.render_square(svg.box(0, 0, 100, 100, svg.gradient(light(colour, 0.1), dark(colour, 0.55)))
                             + svg.around(ray, 10, 18)
                             + svg.disc(50, 48, 52, svg.gradient((WHITE, 0.4), (WHITE, 0), kind="glow")), size)


def _bust(figure, colour, size, span=1.4):
    shot = photograph([figure], close_up(figure, span, yaw=20, roll=-4, shift=(-0.04, -0.04)), (size, size))
    return layered(_backdrop(colour, size), outlined(shot, INK, size / 110))


def _framed(picture, colour, outline=svg.chamfer(100, 100, 14, inset=2.5)):
    frame = svg.line(outline, INK, 5) + svg.line(outline, colour, 3)
    return layered(clipped(picture, svg.render_square(svg.shape(outline), picture.width)),
                   svg.render_square(frame, picture.width))


def _hero(robot):
    s = stances(robot)
    return s.crouch * 0.25 + s.spread * 0.14 + turn(HEAD, -2, -8)


def robot_sprites():
    sprites = {}
    for robot in DESIGNS:
        figure = posed(robot)
        bust = _bust(figure, BACKDROPS[robot], CARD)
        sprites[f"{robot}Pic"] = _framed(bust, STEEL)
        sprites[f"Player_{robot}Pic"] = _framed(_bust(figure, CYAN, CARD), CYAN)
        sprites[f"{robot}Pic_Gray"] = _framed(ImageOps.grayscale(bust).convert("RGBA"), "#8A8F9A")
        sprites[f"{robot}_Select"] = outlined(whole(posed(robot, pose=stances(robot).wave), SELECT_SIZE, yaw=22), INK,
                                              2.5)

    sitters = [(robot, "Origin", BACKDROPS[robot]) for robot in DESIGNS] + [("Zarn", "Demon", VIOLET)]
    for number, (robot, skin, colour) in enumerate(sitters, 1):
        sprites[f"ProfileArt{number:03}"] = _framed(_bust(posed(robot, skin), colour, PROFILE, span=1.6), light(colour))
    return sprites


def skin_sprites():
    halo = svg.render(svg.oval(162, 200, 162, 190, svg.gradient((STEEL, 0.32), (STEEL, 0.16), (STEEL, 0), kind="glow")),
                      *SKIN_SIZE)
    return {f"{robot}_{skin}": layered(halo, outlined(whole(posed(robot, skin, _hero(robot)), SKIN_SIZE, 24,
                                                            margin=0.03), NAVY, 2))
            for robot in DESIGNS for skin in SKINS}


def name_plate(robot):
    colour = colours(robot).main
    band = svg.shape("M40 20H780L740 180H0Z", NAVY, opacity=0.88) + svg.shape("M0 180H740L736 196H-4Z", colour)
    name = svg.text(robot.upper(), 405, 146, 128, WHITE, transform="skewX(-12)", stroke=WHITE, stroke_width=3)
    return svg.render(band + svg.shape("M40 20H72L32 180H0Z", colour) + name, 790, 210, (-6, 0, 790, 210))


def icon():
    outline = "M22 3H78A19 19 0 0 1 97 22V78A19 19 0 0 1 78 97H22A19 19 0 0 1 3 78V22A19 19 0 0 1 22 3Z"
    return _framed(_bust(posed("Zarn"), BACKDROPS["Zarn"], ICON, span=1.3), AMBER, outline)
