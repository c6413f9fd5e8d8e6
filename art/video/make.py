"""Renders content/video/intro.ogv. It is silent; its cuts fall on the drum beats of art/sound/voice.py."""

import subprocess
from functools import lru_cache, partial

from PIL import Image

from lib import CONTENT
from pictures import shots, stages
from pictures.portraits import name_plate
from pictures.studio import layered

SIZE, RATE, SECONDS = (960, 540), 24, 12
# The picture at 16:9 is SIZE. The margin round it shows on a screen that is wider (up to 20:9) or taller (up to 4:3).
CANVAS = (1200, 720)
MARGIN = ((CANVAS[0] - SIZE[0]) // 2, (CANVAS[1] - SIZE[1]) // 2)
TITLE = 9.4


@lru_cache(maxsize=None)
def _logo():
    return Image.open(CONTENT / "pictures" / "Logo.png").convert("RGBA")


def _overlaid(frame, overlay, centre, width):
    overlay = overlay.resize((round(width), round(width * overlay.height / overlay.width)), Image.LANCZOS)
    layer = Image.new("RGBA", CANVAS)
    corner = (MARGIN[0] + centre[0] - overlay.width / 2, MARGIN[1] + centre[1] - overlay.height / 2)
    layer.paste(overlay, tuple(map(round, corner)))
    return layered(frame, layer).convert("RGB")


def _veiled(frame, colour, amount):
    return Image.blend(frame, Image.new("RGB", CANVAS, colour), min(amount, 1)) if amount > 0 else frame


def _scene(shot, t):
    return stages.picture(shot(t), SIZE, CANVAS)


def _entrance(robot, t):
    frame = _scene(partial(shots.entrance, robot), t)
    return _overlaid(frame, name_plate(robot), (750 + 500 * (1 - shots.ease(t, 0.02, 0.2)) - t * 20, 390), 460)


def _title(t):
    frame = _overlaid(_scene(shots.line_up, t), _logo(), (480, 112), 540 + 700 * max(1 - t / 0.14, 0) ** 2 + t * 6)
    return _veiled(frame, "white", 1 - t / 0.3)


# Each cut: when it starts, and its picture as a function of the time since.
CUTS = [
    *((0.8 * i, partial(_entrance, robot)) for i, robot in enumerate(("Divezo", "Rorev", "Rirorar", "Zarn"))),
    (3.2, partial(_scene, shots.plan)),
    (6.4, partial(_scene, shots.parry)),
    (7.2, partial(_scene, shots.volley)),
    (8.0, partial(_scene, shots.finish)),
    (TITLE, _title),
]


def frame_at(time):
    start, cut = [entry for entry in CUTS if entry[0] <= time][-1]
    frame = _veiled(cut(time - start), "white", (time - TITLE + 0.15) / 0.15 if time < TITLE else 0)
    return _veiled(frame, "black", max(1 - time / 0.15, (time - SECONDS + 0.5) / 0.45))


def main():
    path = CONTENT / "video" / "intro.ogv"
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*CANVAS), "-r",
               str(RATE),
               "-i", "-", "-c:v", "libtheora", "-q:v", "4.5", "-g", "48", "-pix_fmt", "yuv420p", "-fflags",
               "+bitexact", path]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for number in range(SECONDS * RATE):
            encoder.stdin.write(frame_at(number / RATE).tobytes())
    if encoder.returncode:
        raise SystemExit("ffmpeg failed")


if __name__ == "__main__":
    main()
