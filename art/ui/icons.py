"""White glyphs on the 100 x 100 grid, for tinting. What a glyph draws in CUT is cut out of it."""

from palette import *
from svg import *

CUT = "#000000"
SIZE = 96

PERSON = disc(50, 30, 18) + shape("M16 88Q16 54 50 54Q84 54 84 88Z")
SWORD = shape("M50 0L59 13V62H41V13Z") + box(31, 64, 38, 8, WHITE, 3) + box(45.5, 70, 9, 20) + disc(50, 93, 7)
SPEAKER = shape("M8 37H26L50 15V85L26 63H8Z")
SHIELD = "M50 6L86 18V50Q84 79 50 95Q16 79 14 50V18Z"
BOLT = "M60 4L20 56H45L38 96L80 41H54Z"
CHEVRON = line("M36 16L70 50L36 84", width=14)

GLYPHS = {
    "Options": shape(gear(8, 46, 34)) + disc(50, 50, 15, CUT),
    "Back": line("M46 18L14 50L46 82M16 50H86", width=13),
    "Close": line("M22 22L78 78M78 22L22 78", width=14),
    "Exit": line("M52 30V12H14V88H52V70") + line("M38 50H88M72 33L89 50L72 67"),
    "Left": turned(CHEVRON, 180),
    "Right": CHEVRON,
    "Up": turned(CHEVRON, -90),
    "Down": turned(CHEVRON, 90),
    "Check": line("M15 53L39 77L86 26", width=15),
    "Plus": line("M50 16V84M16 50H84", width=16),
    "Minus": line("M16 50H84", width=16),
    "Play": shape("M26 12L88 50L26 88Z"),
    "Skip": shape("M8 20L44 50L8 80ZM44 20L80 50L44 80Z") + box(80, 20, 11, 60),
    "Refresh": around(line(arc(34, -75, 40), width=11) + turned(shape("M46 0L70 17L46 33Z"), 40), 2),
    "Lock": line("M31 46V31A19 19 0 0 1 69 31V46", width=10) + box(17, 43, 66, 50, WHITE, 8) + disc(50, 62, 8, CUT)
    + box(46.5, 62, 7, 19, CUT),
    "Profile": PERSON,
    "Friends": placed(PERSON, 69, 46, 0.75) + group(placed(PERSON, 38, 54, 0.92), stroke=CUT, stroke_width=5),
    "AddFriend": placed(PERSON, 38, 52, 0.95) + line("M80 26V56M65 41H95"),
    "Room": shape("M50 7L97 48H85V91H15V48H3Z") + placed(PERSON.replace(WHITE, CUT), 50, 63, 0.58),
    "Shop": line("M6 14H20L32 66H80", width=8) + shape("M23 24H94L84 56H30Z") + disc(38, 83, 8) + disc(74, 83, 8),
    "Hangar": box(17, 30, 66, 56, WHITE, 12) + box(27, 44, 46, 17, CUT, 8) + disc(39, 52.5, 5) + disc(61, 52.5, 5)
    + mirrored(box(5, 47, 9, 23, WHITE, 3)) + line("M50 30V16", width=6) + disc(50, 13, 7) + line("M39 74H61", CUT, 5),
    "Emoticon": disc(50, 50, 44) + mirrored(oval(35, 39, 6, 8, CUT)) + shape("M26 56H74Q70 80 50 80Q30 80 26 56Z", CUT),
    "Modules": turned(box(14, 17, 46, 66, WHITE, 6), -14) + turned(
        box(36, 13, 54, 76, WHITE, 8, stroke=CUT, stroke_width=5) + placed(shape(BOLT, CUT), 63, 51, 0.55), 9),
    "Achievements": shape("M26 10H74V38Q72 60 55 64V76H70V90H30V76H45V64Q28 60 26 38Z")
    + mirrored(line("M26 20H11Q10 46 32 50", width=6)) + shape(star(5, 14, 6, 50, 34), CUT),
    "Training": ring(50, 50, 39) + ring(50, 50, 22) + disc(50, 50, 8),
    "Target": ring(50, 50, 31) + around(line("M50 6V30", width=8), 4) + disc(50, 50, 7),
    "Rank": box(36, 44, 28, 46) + box(6, 58, 26, 32) + box(68, 68, 26, 22) + shape(star(5, 19, 8.5, 50, 23)),
    "Statistics": box(12, 54, 20, 34, WHITE, 3) + box(40, 12, 20, 76, WHITE, 3) + box(68, 34, 20, 54, WHITE, 3),
    "Cheat": line("M14 86L58 42", width=12) + shape(star(4, 27, 9, 70, 30)) + shape(star(4, 13, 4, 28, 24))
    + shape(star(4, 12, 4, 80, 72)),
    "Ad": box(6, 18, 88, 64, WHITE, 10) + shape("M39 32L69 50L39 68Z", CUT),
    "Gift": box(15, 50, 70, 41) + box(9, 29, 82, 17) + box(45, 29, 10, 62, CUT)
    + mirrored(line("M50 27Q40 4 28 12Q20 24 50 27", width=6)),
    "Warning": shape("M50 12L92 85H8Z", stroke=WHITE, stroke_width=9, stroke_linejoin="round")
    + line("M50 35V58", CUT, 10) + disc(50, 74, 6, CUT),
    "Exclamation": line("M50 16V58", width=18) + disc(50, 84, 10),
    "Info": disc(50, 50, 44) + disc(50, 28, 7, CUT) + line("M50 47V74", CUT, 12),
    "Help": disc(50, 50, 44) + text("?", 50, 74, 70, CUT),
    "Move": around(shape("M50 2L69 24H56V50H44V24H31Z"), 4),
    "Attack": turned(SWORD, -42) + group(turned(SWORD, 42), stroke=CUT, stroke_width=5) + turned(SWORD, 42),
    "Tactic": shape(BOLT),
    "Shield": shape(SHIELD),
    "Skull": shape("M50 8Q88 8 88 46Q88 64 72 70V90H28V70Q12 64 12 46Q12 8 50 8Z")
    + mirrored(disc(34, 47, 11, CUT) + box(40, 77, 5, 14, CUT)) + shape("M50 57L56 69H44Z", CUT),
    "Heart": shape("M50 90Q6 58 6 34A22 22 0 0 1 50 28A22 22 0 0 1 94 34Q94 58 50 90Z"),
    "Star": shape(star(5, 48, 22, 50, 54)),
    # Three gold bars stacked, as the gold currency shows one; the front of each cut from its top.
    "Ingots": "".join(
        shape(f"M{x - 16} {y}H{x + 16}L{x + 25} {y + 28}H{x - 25}Z", stroke=CUT, stroke_width=4) + line(f"M{x - 12} {y + 7}H{x + 12}", CUT, 3)
        for x, y in ((25, 62), (75, 62), (50, 30))),
    "Crown": shape("M6 24L31 46L50 14L69 46L94 24L84 72H16Z") + box(16, 77, 68, 10),
    "Flag": line("M20 10V92", width=8) + shape("M24 12H88L72 34L88 56H24Z"),
    "Clock": ring(50, 50, 39, width=9) + line("M50 27V52L67 62", width=8),
    "Calendar": box(10, 18, 80, 72, WHITE, 8) + box(18, 38, 64, 44, CUT) + mirrored(line("M30 10V22"))
    + line("M35 60L46 71L66 49", width=8),
    "Sound": SPEAKER + line(arc(22, 50, 130, 46), width=8) + line(arc(42, 48, 132, 46), width=8),
    "Mute": SPEAKER + line("M64 37L90 63M90 37L64 63", width=8),
    "Music": shape("M32 18L88 7V27L32 38Z") + line("M36 26V76M84 16V66", width=8) + oval(25, 78, 15, 12) + oval(73, 68, 15, 12),
    "Network": "".join(line(arc(radius, -44, 44, 50, 82), width=10) for radius in (24, 44, 64)) + disc(50, 81, 9),
    "Search": ring(42, 42, 28, width=10) + line("M64 64L87 87", width=14),
    "Mail": box(7, 20, 86, 60, WHITE, 7) + line("M9 24L50 56L91 24", CUT, 6),
    "Trash": shape("M20 30H80L74 92H26Z") + line("M14 20H86M40 12H60", width=8) + line("M40 44V78M60 44V78", CUT, 6),
    "Camera": box(6, 26, 62, 48, WHITE, 8) + shape("M72 44L95 28V72L72 56Z"),
    "Map": shape("M6 22L32 12V78L6 88ZM37 12L63 22V88L37 78ZM68 22L94 12V78L68 88Z"),
    "Menu": line("M16 24H84M16 50H84M16 76H84", width=12),
    "Touch": ring(42, 24, 17, width=5) + line("M42 24V60", CUT, 23) + line("M42 24V66", width=14)
    + shape("M35 46L76 53Q84 55 83 66L78 95H44L18 66Q22 56 35 66Z"),
    "Infinity": line("M50 50C30 18 8 32 8 50S30 82 50 50S92 32 92 50S70 82 50 50", width=10),
}


def glyph(name, fill=WHITE):
    mask = f'<mask id="{name}" maskUnits="userSpaceOnUse" x="0" y="0" width="100" height="100">{GLYPHS[name]}</mask>'
    return mask + box(0, 0, 100, 100, fill, mask=f"url(#{name})")


def sprites():
    alert = disc(50, 50, 46, gradient(light(RED, 0.2), dark(RED, 0.15))) + placed(glyph("Exclamation"), 50, 49, 0.62)
    empty_slot = around(line(arc(42, 6, 24), EDGE, 3), 12) + placed(glyph("Emoticon", EDGE), 50, 50, 0.5)
    return {f"Icon_{name}": render_square(glyph(name), SIZE) for name in GLYPHS} | {
        "Alert": render_sticker(alert, 64),
        "EmoticonNone": render_square(empty_slot, 160),
    }
