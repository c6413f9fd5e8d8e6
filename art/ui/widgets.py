"""Panels, buttons, controls and plain shapes."""

from lib.atlas import Sprite
from palette import *
from svg import *

BUTTON_COLOURS = {"Main": AMBER, "Danger": "#C9344A", "Attack": RED, "Move": BLUE, "Confirm": "#23A862"}
MODULE_COLOURS = {"Red": RED, "Blue": BLUE, "Yellow": YELLOW}
STATES = "nhpd"  # normal, hover, pressed, disabled
DULL = "#39435C"


def sliced(body, w, h, border):
    return Sprite(render(body, w, h), border if isinstance(border, tuple) else (border,) * 4)


def plate(w, h, cut, fill, edge, width=2, **more):
    return shape(chamfer(w, h, cut, width / 2), fill, stroke=edge, stroke_width=width, **more)


def corner_marks(w, h, cut, colour, reach=14, width=4):
    i = width / 2
    mark = line(f"M{i} {cut + reach}V{cut + i * 0.4}L{cut + i * 0.4} {i}H{cut + reach}", colour, width, "butt")
    return mark + turned(mark, 180, w / 2, h / 2)


def window(opacity):
    body = plate(192, 192, 32, gradient(mix(PANEL, RAISED, 0.3), mix(PANEL, NAVY, 0.5)), EDGE, 3, fill_opacity=opacity)
    body += line(chamfer(192, 192, 32, 10), EDGE, 1.5, opacity=0.35)
    return sliced(body + corner_marks(192, 192, 32, CYAN, 26, 6), 192, 192, 64)


def panels():
    def panel(fill, edge, cut=16, width=2, marks=None, **more):
        body = plate(96, 96, cut, fill, edge, width, **more)
        return sliced(body + (corner_marks(96, 96, cut, marks, 10) if marks else ""), 96, 96, cut + 12)

    title = shape("M31 0H186L192 6V96H0V31Z", gradient(light(RAISED, 0.08), RAISED)) + box(0, 92, 192, 4, CYAN)
    title += "".join(shape(f"M{x} 30h8l-14 36h-8z", CYAN, opacity=a) for x, a in ((36, 0.9), (50, 0.45)))
    bubble = shape("M26 3H134L157 26V130L134 153H98L80 173L62 153H26L3 130V26Z", TEXT, stroke=INK, stroke_width=4)
    strip = gradient((NAVY, 0), (NAVY, 0.85), (NAVY, 0.92), (NAVY, 0.85), (NAVY, 0), kind="across")
    rule = gradient((CYAN, 0), CYAN, (CYAN, 0), kind="across")
    return {
        "Panel": panel(PANEL, EDGE, fill_opacity=0.95),
        "Panel_Dark": panel(NAVY, RAISED, fill_opacity=0.9),
        "Panel_Light": panel(RAISED, light(EDGE, 0.1)),
        "Panel_Selected": panel(mix(PANEL, CYAN, 0.14), CYAN, width=4),
        "Panel_White": panel(WHITE, WHITE),
        "Outline": panel("none", WHITE, width=4),
        "Highlight": panel("none", CYAN, width=6),
        "Window": window(0.97),
        "textbox02_Opaque": window(1),
        "TitleBar": sliced(title, 192, 96, (64, 32, 16, 8)),
        "Cell": panel(gradient(RAISED, PANEL), EDGE, 20, marks=light(EDGE, 0.25)),
        "Cell_Selected": panel(gradient(mix(RAISED, CYAN, 0.25), PANEL), CYAN, 20, 4),
        "Slot": panel(gradient(INK, NAVY), RAISED, 12, 3),
        "Input": panel(INK, EDGE, 12, 3),
        "Input_Focus": panel(INK, CYAN, 12, 3),
        "Tooltip": panel(NAVY, mix(CYAN, NAVY, 0.45), marks=CYAN, fill_opacity=0.97),
        "Bubble": render(bubble, 160, 176),
        "Strip": render(box(0, 0, 256, 64, strip) + box(0, 0, 256, 2, rule) + box(0, 62, 256, 2, rule), 256, 64),
        "Divider": render(box(0, 0, 256, 4, rule), 256, 4),
    }


def button_colours(colour, state, edge=None):
    """Top, bottom and edge colours of a button's face."""
    if state == "d":
        dull = light(DULL, 0.36) if colour == AMBER else DULL  # the amber button carries dark text
        return dull, dark(dull, 0.2), light(dull, 0.08)
    if state == "p":
        return dark(colour, 0.3), dark(colour, 0.15), edge and CYAN or dark(colour, 0.05)
    if state == "h":
        return light(colour, 0.2 if edge else 0.42), light(colour, 0.08), edge and light(CYAN, 0.5) or WHITE
    return light(colour, 0.06 if edge else 0.2), dark(colour, 0.08), edge or light(colour, 0.5)


def button(colour, state, edge=None, w=96, h=96, cut=18):
    top, bottom, rim = button_colours(colour, state, edge)
    lip = 6
    face = plate(w, h - lip, cut, gradient(top, bottom), rim, 3)
    if state != "p":
        face += shape(f"M{cut + 2} 6H{w - 7}V{h * 0.42}H6V{cut + 2}Z", gradient((WHITE, 0.16), (WHITE, 0.02)))
    sink = lip - 1 if state == "p" else 0
    body = shape(chamfer(w, h, cut), dark(bottom, 0.55)) + group(face, transform=f"translate(0 {sink})")
    return sliced(body, w, h, (cut + 6, cut + 6, cut + 6, cut + 10))


def round_button(colour, state, edge=None):
    top, bottom, rim = button_colours(colour, state, edge)
    y = 51 if state == "p" else 48
    body = disc(50, 52, 47, dark(bottom, 0.6)) + disc(50, y, 45.5, gradient(top, bottom), stroke=rim, stroke_width=2.5)
    return render_square(body + ring(50, y, 39, WHITE, 1, opacity=0.18), 192)


def tab(chosen):
    outline = "M1.5 96V22L22 1.5H90L94.5 6V96"
    if chosen:
        body = shape(outline, gradient(mix(RAISED, CYAN, 0.15), mix(RAISED, CYAN, 0.45)), stroke=CYAN, stroke_width=3)
    else:
        body = shape(outline, gradient(PANEL, NAVY), stroke=EDGE, stroke_width=2)
    bar = 7 if chosen else 2
    return sliced(body + box(0, 96 - bar, 96, bar, CYAN if chosen else EDGE), 96, 96, (26, 26, 12, 12))


def buttons():
    sprites = {}
    secondary_edge = mix(CYAN, RAISED, 0.25)
    for state in STATES:
        for name, colour in BUTTON_COLOURS.items():
            sprites[f"Button_{name}_{state}"] = button(colour, state)
        sprites[f"Button_Secondary_{state}"] = button(mix(RAISED, CYAN, 0.14), state, secondary_edge)
        sprites[f"Button_Icon_{state}"] = button(RAISED, state, light(EDGE, 0.1), cut=14)
        sprites[f"Round_Attack_{state}"] = round_button(RED, state)
        sprites[f"Round_Move_{state}"] = round_button(BLUE, state)
        sprites[f"Round_Icon_{state}"] = round_button(RAISED, state, secondary_edge)
    return sprites | {
        "Btn_button01_n": tab(False),
        "Btn_button01_p": tab(True),
        "Btn_button03_n": sliced(plate(80, 80, 14, PANEL, EDGE), 80, 80, 20),
        "Btn_button03_p": sliced(plate(80, 80, 14, mix(RAISED, CYAN, 0.35), CYAN, 4), 80, 80, 20),
    }


def toggle(on):
    track = plate(128, 64, 14, mix(NAVY, CYAN, 0.4) if on else INK, CYAN if on else EDGE, 3)
    knob = shape(chamfer(52, 48, 10), gradient(WHITE, light(CYAN, 0.6)) if on else gradient(STEEL, EDGE))
    mark = line("M24 33l8 8l15 -17", WHITE, 5) if on else ring(94, 32, 9, EDGE, 4)
    return render(track + mark + group(knob, transform=f"translate({68 if on else 8} 8)"), 128, 64)


def controls():
    def fill(colour):
        return sliced(shape(chamfer(48, 24, 7), gradient(light(colour, 0.4), colour, dark(colour, 0.15))), 48, 24, 8)

    thumb = plate(48, 64, 12, gradient(WHITE, STEEL), INK, 3) + line("M19 22v20M29 22v20", EDGE, 3)
    pointer = shape("M33 6H67V46H90L50 95L10 46H33Z", gradient(light(AMBER), AMBER, "#F08A1A"))
    pointer += line("M39 12V52H24", WHITE, 3, opacity=0.6)
    stick_base = disc(50, 50, 48, NAVY, fill_opacity=0.6, stroke=CYAN, stroke_width=1.5) + ring(50, 50, 27, EDGE, 1)
    return {
        "Bar_Back": sliced(plate(48, 24, 7, INK, EDGE), 48, 24, 8),
        "Bar_Fill": fill(CYAN),
        "Bar_Fill_Amber": fill(AMBER),
        "Bar_Fill_White": fill(WHITE),
        "Slider_Thumb": render(thumb, 48, 64),
        "Toggle_On": toggle(True),
        "Toggle_Off": toggle(False),
        "Checkbox": render(plate(64, 64, 12, INK, light(EDGE, 0.15), 4), 64, 64),
        "Scroll_Back": sliced(box(0, 0, 16, 48, INK, 8, opacity=0.8), 16, 48, (7, 8, 7, 8)),
        "Scroll_Thumb": sliced(box(0, 0, 16, 48, mix(CYAN, RAISED, 0.35), 8), 16, 48, (7, 8, 7, 8)),
        "Pip": render(shape("M10 2H54L46 26H2Z", gradient(WHITE, "#C8C8C8"), stroke=INK, stroke_width=3), 56, 28),
        "Pip_Shield": render_sticker(shape("M50 3L92 16V50Q90 82 50 98Q10 82 8 50V16Z", gradient(WHITE, "#C8D4E4")), 48),
        "Timer_Back": render_square(disc(50, 50, 48, NAVY, stroke=EDGE, stroke_width=2) + ring(50, 50, 41, INK, 9), 192),
        "Timer_Ring": render_square(ring(50, 50, 41, WHITE, 7), 192),
        "Spinner": render_square("".join(turned(box(46, 4, 8, 22, WHITE, 4, opacity=i / 12), i * 30) for i in range(1, 13)), 128),
        "Tutorial_Arrow": render_sticker(pointer, 160),
        "Focus": render_square(around(line("M5 30V14L14 5H30", AMBER, 6), 4), 160),
        "Joystick_Base": render_square(stick_base + around(line("M44 15L50 9L56 15", CYAN, 2.5), 4), 256),
        "Joystick_Knob": render_square(disc(50, 50, 46, gradient(light(CYAN), dark(CYAN)), stroke=TEXT, stroke_width=4)
                                       + ring(50, 50, 26, NAVY, 3, opacity=0.35), 128),
    }


def module_frames():
    """The round module buttons. An active module's frame is broken into arrows, because it spins while switched on."""
    sprites = {}
    for name, colour in MODULE_COLOURS.items():
        segment = line(arc(45, 10, 92), colour, 6, "butt") + turned(shape("M49 0.5L60 6L49 11.5Z", light(colour)), 90)
        sprites[f"{name}Frame_Active"] = render_square(around(segment, 3), 192)
        sprites[f"{name}Frame_Passive"] = render_square(ring(50, 50, 46, colour, 3.5) + ring(50, 50, 42, colour, 1, opacity=0.5), 192)
    empty = disc(50, 50, 44, INK, opacity=0.45) + around(line(arc(44, 6, 24), EDGE, 3.5), 12)
    return sprites | {
        "NoneFrame": render_square(empty, 192),
        "NONE": render_square(shape(regular(6, 17), "none", stroke=EDGE, stroke_width=4, opacity=0.8), 96),
        "Frame_Body": render_square(disc(50, 50, 48, gradient(light(RAISED, 0.08), NAVY), stroke=INK, stroke_width=3), 192),
        "Frame_Body_Passive": render_square(disc(50, 50, 49, INK) + shape(regular(8, 44, 22.5), gradient(PANEL, NAVY)), 192),
    }


def plain_shapes():
    glow = gradient(*((WHITE, (1 - i / 8) ** 2) for i in range(9)), kind="glow")
    ray = shape("M50 50L44 0H56Z", gradient((WHITE, 0), (WHITE, 0.8)))
    vignette = box(0, 0, 100, 100, "none", stroke=WHITE, stroke_width=14)
    return {
        "White": render(box(0, 0, 8, 8), 8, 8),
        "Clear": render("", 8, 8),
        "Circle": render_square(disc(50, 50, 49), 128),
        "Ring": render_square(ring(50, 50, 45, WHITE, 6), 128),
        "Glow": render_square(disc(50, 50, 50, glow), 128),
        "Rays": render_square(around(ray, 12), 256),
        "Vignette": render_square(blurred(vignette, 6), 128),
        "Shadow": sliced(blurred(box(24, 24, 80, 80, INK, 12), 9), 128, 128, 56),
        "Gradient_Vertical": render(box(0, 0, 8, 128, gradient(WHITE, (WHITE, 0))), 8, 128),
        "Gradient_Horizontal": render(box(0, 0, 128, 8, gradient(WHITE, (WHITE, 0), kind="across")), 128, 8),
    }


def sprites():
    return panels() | buttons() | controls() | module_frames() | plain_shapes()
