"""Renders the robots' atlases, the full-screen pictures and the icon. docs/art.md lists them."""

from lib import CONTENT
from lib.atlas import write_atlas
from pictures import emoticons, portraits, results, shots, stages

PICTURES = CONTENT / "pictures"
SCREEN = (1920, 1080)
# The full-screen pictures have a margin round the screen, which a wider screen (up to 20:9) or a taller one (up to 4:3)
# shows.
CANVAS = (2400, 1440)


def save_jpeg(picture, name):
    path = PICTURES / f"{name}.jpg"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.convert("RGB").save(path, quality=86, optimize=True, subsampling=0)


def make_sprites():
    write_atlas("Robots", portraits.robot_sprites())
    write_atlas("Skins", portraits.skin_sprites(), quantise=True)
    write_atlas("Emoticons", emoticons.sprites(), quantise=True)
    PICTURES.mkdir(parents=True, exist_ok=True)
    portraits.icon().save(PICTURES / "icon.png", optimize=True)


def save_still(shot, name):
    stages.check_seams(shot, SCREEN)
    save_jpeg(stages.picture(shot, SCREEN, CANVAS), name)


def make_screens():
    save_jpeg(results.victory(), "result_victory")
    save_jpeg(results.defeat(), "result_defeat")
    save_still(shots.line_up(3), "title")
    for number, shot in enumerate(shots.loading_pictures()):
        save_still(shot, f"loading/{number}")


if __name__ == "__main__":
    make_sprites()
    make_screens()
