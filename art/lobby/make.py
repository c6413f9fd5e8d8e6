"""The lobby's stage and camera drone, and the pictures of the hangar bay behind them."""

from PIL import Image, ImageFilter

import bay
import drone
from lib import CONTENT, glb
from lib.render import Camera, Figure, Light, render
from pictures.studio import bloomed

SCREEN = (1920, 1080)
LIGHT = Light(towards_key=(-0.25, 0.8, 0.55), key=(0.62, 0.6, 0.62), fill=(0.1, 0.2, 0.34), sky=(0.3, 0.36, 0.52),
              fog="#101B38", fog_range=(12, 46), shadow_reach=22)
# Where the robot stands across each picture, in halves of its width.
PICTURES = {"Lobby": 0, "Hangar": -1 / 3}


def picture(shift):
    """Slightly out of focus, so that the robot stands out."""
    camera = Camera(eye=(0, 3.6, 15), target=(0, 2.1, 0), fov=32, shift=(shift, 0))
    sharp = render([Figure(bay.bay())], camera, SCREEN, LIGHT, LIGHT.fog)
    soft = bloomed(sharp, 0.9).filter(ImageFilter.GaussianBlur(2))
    corners = Image.radial_gradient("L").resize(SCREEN, Image.BICUBIC).point(lambda far: max(0, far - 110) * 1.2)
    return Image.composite(Image.new("RGB", SCREEN, "#070B16"), soft, corners)


if __name__ == "__main__":
    glb.write(CONTENT / "models/props/Stage.glb", bay.stage())
    glb.write(CONTENT / "models/props/Drone.glb", drone.drone())
    folder = CONTENT / "pictures" / "backgrounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, shift in PICTURES.items():
        picture(shift).save(folder / f"{name}.jpg", quality=88, optimize=True)
