#!/usr/bin/python3
"""Makes the Interface and Banners atlases, the logo and the menu backgrounds. docs/sprites.md lists the results."""

from concurrent.futures import ThreadPoolExecutor

import animations
import backgrounds
import cards
import emblems
import icons
import lettering
import treasures
import widgets
from lib import CONTENT
from lib.atlas import write_atlas

ALIASES = {
    "Tab_n": "Btn_button01_n",
    "Tab_p": "Btn_button01_p",
    "button01_textureless_n": "Btn_button01_n",
    "button01_textureless_p": "Btn_button01_p",
    "Icon_Gold": "Icon_Money",
}


def make_interface():
    sprites = {}
    with ThreadPoolExecutor(3) as pool:
        for part in pool.map(lambda module: module.sprites(), (widgets, icons, cards, treasures, emblems, lettering, animations)):
            if repeated := sprites.keys() & part.keys():
                raise ValueError(f"sprites drawn twice: {sorted(repeated)}")
            sprites |= part
    write_atlas("Interface", sprites, ALIASES)


def make_banners():
    write_atlas("Banners", animations.banner_frames() | animations.reward_frames(), quantise=True)
    # Only the atlas of the device's language is ever drawn from.
    for language in animations.LANGUAGES:
        write_atlas(f"Banners{language}", animations.banner_frames(language), quantise=True)


def make_pictures():
    folder = CONTENT / "pictures" / "backgrounds"
    folder.mkdir(parents=True, exist_ok=True)
    lettering.logo().save(folder.parent / "Logo.png")
    for name, picture in backgrounds.pictures().items():
        picture.save(folder / f"{name}.jpg", quality=90)


if __name__ == "__main__":
    with ThreadPoolExecutor() as jobs:
        for job in [jobs.submit(make) for make in (make_interface, make_banners, make_pictures)]:
            job.result()
