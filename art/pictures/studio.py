"""Posing and photographing one robot, and the finishing touches that pictures share."""

import numpy as np
from PIL import Image, ImageChops, ImageFilter
from scipy import ndimage

from lib.render import Camera, Figure, Light, render
from robots.assembly import DESIGNS, assemble
from robots.pose import EYES, SHADOW, Pose

LIGHT = Light(towards_key=(-0.45, 0.55, 0.75), key=(0.78, 0.72, 0.62), sky=(0.5, 0.52, 0.58), ground=(0.3, 0.29, 0.33),
              rim=(0.6, 1.0, 1.3), shadow_reach=3)

# The backdrop that sets off each robot.
BACKDROPS = {"Zarn": "#2F86E8", "Rirorar": "#F29A38", "Rorev": "#2AA5B8", "Divezo": "#5FBF4A"}


def stances(robot):
    return DESIGNS[robot].STANCES


def posed(robot, skin="Origin", pose=Pose(), look=None, shadow=False, **placing):
    model = assemble(robot, skin, look)
    return Figure(model, pose=pose.on(model), hide=() if shadow else (SHADOW,), **placing)


def close_up(figure, span, yaw=-14, pitch=6, **options):
    """A camera on the face, whose picture is `span` units high there."""
    return Camera.orbit(figure.locate(EYES, (0, 0, -0.25)), span / 2 / np.tan(np.radians(11)), yaw, pitch, fov=22,
                        **options)


def photograph(figures, camera, size):
    return render(figures, camera, size, LIGHT, samples=3)


def whole(figure, size, yaw=-28, pitch=12, margin=0.05):
    """The whole figure, as large as fits, standing at the bottom of a transparent picture."""
    large = photograph([figure], Camera.orbit((0, 1.3, 0), 10, yaw, pitch, fov=24), (760, 760))
    large = large.crop(large.getbbox())
    factor = min(size[0] / large.width, size[1] / large.height) * (1 - 2 * margin)
    small = large.resize((round(large.width * factor), round(large.height * factor)), Image.LANCZOS)
    picture, spare = Image.new("RGBA", size), size[1] - small.height
    picture.paste(small, ((size[0] - small.width) // 2, max(spare // 2, spare - round(size[1] * (margin + 0.06)))))
    return picture


def layered(*pictures):
    result = pictures[0].convert("RGBA")
    for picture in pictures[1:]:
        result = Image.alpha_composite(result, picture)
    return result


def clipped(picture, mask):
    """`picture` where the picture `mask` is opaque."""
    picture = picture.copy()
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), mask.getchannel("A")))
    return picture


def outlined(picture, colour, width):
    fine = picture.getchannel("A").resize((picture.width * 2, picture.height * 2), Image.BICUBIC)
    distance = ndimage.distance_transform_edt(np.array(fine) < 128)
    outline = Image.new("RGBA", picture.size, colour)
    outline.putalpha(Image.fromarray((np.clip(width * 2 + 0.5 - distance, 0, 1) * 255).astype(np.uint8)).reduce(2))
    return layered(outline, picture)


def bloomed(picture, strength=0.5, height=None):
    """Lets the brightest colours bleed light, as far as suits a picture `height` high (its own unless given)."""
    picture = picture.convert("RGB")
    height = height or picture.height
    small = np.asarray(picture.reduce(4), float)
    bright = Image.fromarray((small * np.clip((small.max(2, keepdims=True) - 215) / 40, 0,
                                              1) * strength).astype(np.uint8))
    near, far = (bright.filter(ImageFilter.GaussianBlur(height / share)) for share in (400, 100))
    return ImageChops.screen(picture, ImageChops.add(near, far, 1.5).resize(picture.size, Image.BILINEAR))
