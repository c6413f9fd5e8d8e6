"""Builds SVG from small string-returning functions and renders it. Angles are degrees, clockwise from straight up."""

import io
import math
import re
import subprocess

import numpy as np
from PIL import Image
from scipy import ndimage

from palette import INK, WHITE, rgb

GRADIENT = re.compile(r"url\(#(down|across|glow)((?:-[0-9A-F]{8})+)\)")
GRADIENT_TAGS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "glow": ("radialGradient", ""),
}


def gradient(*stops, kind="down"):
    """A paint of evenly spaced stops, each a colour or (colour, opacity). `render` defines it from its name."""
    pairs = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    return f"url(#{kind}" + "".join(f"-{colour[1:]}{round(alpha * 255):02X}" for colour, alpha in pairs) + ")"


def _gradient_definitions(body):
    definitions = ""
    for kind, name in sorted(set(GRADIENT.findall(body))):
        stops = name[1:].split("-")
        tag, direction = GRADIENT_TAGS[kind]
        definitions += f'<{tag} id="{kind}{name}" {direction}>'
        for i, stop in enumerate(stops):
            opacity = int(stop[6:], 16) / 255
            definitions += f'<stop offset="{i / (len(stops) - 1)}" stop-color="#{stop[:6]}" stop-opacity="{opacity}"/>'
        definitions += f"</{tag}>"
    return definitions


def _attributes(values):
    return " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in values.items())


def shape(d, fill=WHITE, **more):
    return f'<path d="{d}" fill="{fill}" fill-rule="evenodd" {_attributes(more)}/>'


def line(d, colour=WHITE, width=9, cap="round", **more):
    return shape(d, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **more)


def disc(x, y, radius, fill=WHITE, **more):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" {_attributes(more)}/>'


def ring(x, y, radius, colour=WHITE, width=8, **more):
    return disc(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def oval(x, y, rx, ry, fill=WHITE, **more):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" {_attributes(more)}/>'


def box(x, y, w, h, fill=WHITE, radius=0, **more):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" fill="{fill}" {_attributes(more)}/>'


def text(words, x, y, size, fill=WHITE, **more):
    font = f'font-family="Play" font-weight="bold" font-size="{size}" text-anchor="middle"'
    return f'<text x="{x}" y="{y}" {font} fill="{fill}" {_attributes(more)}>{words}</text>'


def group(body, **more):
    return f"<g {_attributes(more)}>{body}</g>"


def turned(body, angle, x=50, y=50):
    return group(body, transform=f"rotate({angle} {x} {y})")


def around(body, count, start=0, x=50, y=50):
    return "".join(turned(body, start + 360 * i / count, x, y) for i in range(count))


def placed(body, x, y, scale=1, angle=0):
    """Moves a drawing made on the 100 x 100 grid so that its centre lies at x, y."""
    return group(body, transform=f"translate({x} {y}) rotate({angle}) scale({scale}) translate(-50 -50)")


def mirrored(body):
    return body + group(body, transform="translate(100 0) scale(-1 1)")


def polar(angle, radius, x=50, y=50):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star(points, outer, inner, x=50, y=50):
    return polygon(polar(180 * i / points, inner if i % 2 else outer, x, y) for i in range(points * 2))


def regular(sides, radius, start=0, x=50, y=50):
    return polygon(polar(start + 360 * i / sides, radius, x, y) for i in range(sides))


def gear(teeth, outer, inner):
    profile = ((-0.3, inner), (-0.18, outer), (0.18, outer), (0.3, inner))
    return polygon(polar((i + offset) * 360 / teeth, radius) for i in range(teeth) for offset, radius in profile)


def arc(radius, start, end, x=50, y=50):
    (x0, y0), (x1, y1) = polar(start, radius, x, y), polar(end, radius, x, y)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def chamfer(w, h, cut, inset=0):
    """The house outline: deep cuts at the top left and bottom right, slight ones at the other corners."""
    left, top, right, bottom = inset, inset, w - inset, h - inset
    deep, slight = max(cut - inset * 0.58, 1), max(cut / 4 - inset * 0.58, 0.5)
    return polygon([
        (left + deep, top), (right - slight, top), (right, top + slight), (right, bottom - deep),
        (right - deep, bottom), (left + slight, bottom), (left, bottom - slight), (left, top + deep),
    ])


def blurred(body, radius):
    name = f"blur{radius}"
    region = 'filterUnits="userSpaceOnUse" x="-400" y="-400" width="2800" height="2000"'
    return f'<filter id="{name}" {region}><feGaussianBlur stdDeviation="{radius}"/></filter>' + group(body, filter=f"url(#{name})")


def render(body, w, h, view=None):
    view = view or (0, 0, w, h)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{" ".join(map(str, view))}">'
        f"<defs>{_gradient_definitions(body)}</defs>{body}</svg>"
    )
    png = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_square(body, size):
    return render(body, size, size, (0, 0, 100, 100))


def render_outlined(body, w, h, view=None, width=3):
    """Renders with a dark line, `width` pixels wide, round the whole silhouette, so that it reads on any ground."""
    large = render(body, w * 2, h * 2, view or (0, 0, w, h))
    distance = ndimage.distance_transform_edt(np.array(large)[..., 3] < 128)
    outline = Image.new("RGBA", large.size, rgb(INK))
    outline.putalpha(Image.fromarray((np.clip(width * 2 + 0.5 - distance, 0, 1) * 255).astype(np.uint8)))
    return Image.alpha_composite(outline, large).reduce(2)


def render_sticker(body, size):
    return render_outlined(body, size, size, (-4, -4, 108, 108), width=size * 0.024)
