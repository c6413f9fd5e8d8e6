"""Each map's tiles and walls, under the names by which the legend of a board's plan asks for them."""

import monster
from board import (GOLD, HAZARD, TOP, WALL_HEIGHT, WALL_LENGTH, block, bolt_mark, coin_mark, collapsing,
                   flat, frame, inlay, post, slab, soft_shadow, start_mark, stripes, tile, voltage_terminals, wall)
from lib.mesh import HAZE, join
from lib.model import Node
from lib.shapes import box, cylinder, disc, grid, lathe, tube

OLD_GOLD = "#DDB04A"


def _marked(body, floor_detail, start_colour, coin_colour):
    return {"Floor": tile(body, floor_detail), "Start": tile(body, start_mark(start_colour)),
            "Coin": tile(body, coin_mark(coin_colour))}


def _rivets(colour, reach=0.88):
    return inlay(disc(0.05, 6).at(reach, 0, reach).ring(4).paint(colour), 2)


def _inside_out(mesh):
    mesh.faces, mesh.normals = mesh.faces[:, ::-1], -mesh.normals
    return mesh


def twin_city():
    body = slab("#66708C", "#20233A")
    detail = join(inlay(frame(0.8, 0.76).paint("#596280")), _rivets("#454C68", 0.9),
                  inlay(grid(0.36, 0.045).row(3, (0, 0, 0.1)).at(0.42, 0, 0.52).paint("#525A77")))

    depth = 6
    walls = _inside_out(lathe([(1.3, TOP - depth), (1.3, TOP - 2), (1.3, TOP)], 4).turn(y=45))
    shaft = join(walls.paint("#343048").fade("#050308", TOP, TOP - 2), grid(2, 2).at(y=TOP - depth).paint("#000000"),
                 stripes(2.02, 0.18, 10).at(0.09, TOP + 0.004, 1.01).ring(4))

    barrier = join(block(WALL_LENGTH - 0.1, 0.3, 0.5, 0.05, top=(1, 0.7)).paint("#9BA3B8"),
                   block(WALL_LENGTH - 0.3, 0.95, 0.26, 0.04).paint("#C9CFDD").fade("#7C849C", 0.8, 0.1),
                   block(WALL_LENGTH - 0.2, 0.14, 0.36, 0.04).at(y=WALL_HEIGHT - 0.16).paint("#F0762E"),
                   block(0.24, WALL_HEIGHT + 0.05, 0.42, 0.05).at(x=0.98).mirrored().paint("#E3E7F0"),
                   box(1.1, 0.1, 0.28).at(y=0.62).glow("#FFD08A"))
    return {**_marked(body, detail, "#A9ECFF", OLD_GOLD), "Shaft": tile(shaft), "Wall": wall(barrier),
            "Worm": monster.worm(), "Scope": monster.scope(), "Feelers": monster.feelers()}


def _ballista():
    """Its origin is where the bolt starts, 1.2 above the quay, and it shoots along z."""
    wood, dark, bronze = "#A0683A", "#5E3A20", "#D9A441"
    bow = tube([(0.2, 0, 0.45), (0.6, 0, 0.32), (0.92, 0, -0.05)], (0.1, 0.08, 0.05), 5).paint(dark)
    string = tube([(0.92, 0, -0.05), (0, 0.04, -0.85)], 0.02, 3).paint("#F3E6C4")
    wheel = cylinder(0.34, 0.12, sides=10).paint(dark) + cylinder(0.1, 0.18, sides=6).paint(bronze)
    return Node("Engine", join(
        box(0.26, 0.16, 2.1, 0.03).at(0, -0.14, -0.3).paint(wood),
                               box(0.7, 0.42, 0.24, 0.04).at(0, -0.04, 0.45).paint(wood),
        join(bow, string, cylinder(0.11, 0.56, sides=6).at(0.25, 0, 0.45).paint(bronze),
             wheel.turn(z=90).at(0.52, -0.86, -0.2)).mirrored(),
        box(0.8, 0.7, 1.1, 0.04, top=(0.3, 0.4)).at(0, -0.56, -0.2).paint(wood),
        tube([(0, 0.04, -0.85), (0, 0.04, 0.7)], 0.045, 4).paint("#F3E6C4"),
        cylinder(0.12, 0.36, sides=4, top=0).turn(x=90).at(0, 0.04, 0.85).paint("#DDE3EC"),
        box(0.5, 0.04, 0.4).at(0, -0.03, -1.15).paint("#B8322A"),
        soft_shadow(0.9, 1.4, 0.4, 0.4).at(0, -1.18, -0.25)))


def rome():
    body = slab("#B0966C", "#5C4830", bevel=0.08)
    joint = "#9C835C"
    detail = inlay(join(grid(1.9, 0.035).at(z=0.25), grid(0.035, 1.2).at(-0.3, 0, -0.35),
                        grid(0.035, 0.7).at(0.4, 0, 0.6),
                        flat([(0.95, -0.5), (0.62, -0.62), (0.5, -0.95), (0.64, -0.66)])).paint(joint))
    start = tile(body, inlay(grid(1.9, 1.9).paint("#76603F")), start_mark("#FBF1DA"))
    coin = tile(body, inlay(grid(1.9, 1.9).paint("#5E5068")), coin_mark(OLD_GOLD))

    marble = "#F4EEDF"
    column = join(block(0.46, 0.14, 0.46, 0.03), post(0.18, WALL_HEIGHT),
                  block(0.44, 0.12, 0.44, 0.03).at(y=WALL_HEIGHT))
    balustrade = join(block(WALL_LENGTH - 0.2, 0.22, 0.38, 0.04), column.at(x=0.9).mirrored(),
                      lathe([(0.07, 0.2), (0.13, 0.42), (0.06, 0.7), (0.09, 0.86)], 6).row(4, (0.33, 0, 0)))
    balustrade = balustrade.paint(marble).fade("#A89878", 0.5, -0.1)
    rail = block(WALL_LENGTH - 0.4, 0.17, 0.34, 0.04).at(y=0.84).paint(marble)
    drape = box(0.6, 0.5, 0.37).at(y=0.78).paint("#B8322A") + box(0.6, 0.06, 0.38).at(y=0.55).paint(GOLD)
    return {"Floor": tile(body, detail), "Start": start, "Coin": coin, "Wall": wall(balustrade + rail + drape),
            "Ballista": _ballista()}


def ruhrgebiet():
    leg = block(1.3, TOP - 0.3, 1.3, top=(1.35, 1.35)).paint("#FF6A1E").fade("#22181A", 0.1, 1.4)
    body = slab("#5D646E", "#3A211A") + leg
    tread = grid(0.26, 0.06).turn(y=45).row(4, (0.42, 0, 0))
    detail = join(inlay(join(tread.scale(1, 1, (-1) ** i).at(z=0.42 * i - 0.63) for i in range(4)).paint("#6A727D")),
                  _rivets("#3A3F48"))

    rusty = slab("#6B5446", "#3A211A") + leg
    corner = flat([(0.98, 0.98), (0.98, 0.62), (0.62, 0.98)]).ring(4).paint("#B98A2A")
    grating = join(inlay(grid(1.36, 1.36).paint("#43291F")), inlay(corner),
                   inlay(grid(1.36, 0.13).row(6, (0, 0, 0.246)).paint("#755D4E"), 2))
    voltage = join(body, inlay(grid(1.8, 1.8).paint("#232A3A")), inlay(frame(0.92, 0.86).paint("#4E86A8"), 2),
                   inlay(bolt_mark().paint("#6FB6D8"), 2), voltage_terminals())

    barrier = join(block(WALL_LENGTH - 0.2, WALL_HEIGHT - 0.08, 0.3, 0.03).paint("#C4CCD8").fade("#6A707C", 0.7, 0),
                   block(0.22, WALL_HEIGHT + 0.04, 0.48, 0.04).at(x=0.99).mirrored().paint("#DDE3EC"),
                   block(WALL_LENGTH - 0.3, 0.14, 0.4, 0.04).at(y=WALL_HEIGHT - 0.14).paint(HAZARD),
                   stripes(WALL_LENGTH - 0.4, 0.34, 8).turn(x=90).at(0, 0.55, 0.16).ring(2))
    return {"Floor": tile(body, detail), "Coin": tile(body, coin_mark(OLD_GOLD)), "Voltage": tile(voltage),
            "Grating": collapsing(tile(rusty, grating)), "Start": collapsing(tile(rusty, start_mark("#F4F1E4"))),
            "Wall": wall(barrier)}


def _hologram():
    """When it sinks, only the dotted line along its top stays in sight, in the gap between two tiles."""
    pink, half = "#FF5AC8", WALL_LENGTH / 2 - 0.06
    pane = grid(2 * half, WALL_HEIGHT).turn(x=90).at(y=WALL_HEIGHT / 2).paint(pink, HAZE, 0.62)
    pane = pane.fade((0.25, 0.1, 1, 0.3), WALL_HEIGHT, 0)
    lines = grid(2 * half, 0.03).turn(x=90).row(5, (0, 0.19, 0)).at(y=0.52).paint("#FFD0F2", HAZE, 0.7)
    rail = box(2 * half, 0.1, 0.42).at(y=WALL_HEIGHT - 0.03).glow("#FF9AE6")
    core = join(grid(2 * half + 0.1, 0.11).glow("#3A1446"),
                grid(0.14, 0.08).row(7, (0.3, 0, 0)).at(y=0.006).glow("#D860B8")).at(y=WALL_HEIGHT + 0.026)
    ends = box(0.1, WALL_HEIGHT, 0.24).at(half, WALL_HEIGHT / 2, 0).mirrored().glow("#C23AB4")
    return Node("Barrier", join(rail, core, ends, (pane + lines).row(2, (0, 0, 0.18))))


def tokyo():
    body = slab("#434A72", "#0F1024", bevel=0.05)
    detail = inlay(join(grid(1.9, 0.03), grid(0.03, 1.9)).paint("#394066")) + inlay(
        grid(0.16, 0.16).turn(y=45).paint("#59639A"), 2)
    return {**_marked(body, detail, "#8FF0FF", OLD_GOLD), "Hologram": _hologram()}
