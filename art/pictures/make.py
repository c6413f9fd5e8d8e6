"""Renders the robots' atlases, the full-screen pictures and the icon. docs/art.md lists them."""

from lib import CONTENT
from lib.atlas import write_atlas
from pictures import emoticons, portraits

write_atlas("Robots", portraits.robot_sprites())
write_atlas("Skins", portraits.skin_sprites(), quantise=True)
write_atlas("Emoticons", emoticons.sprites(), quantise=True)
portraits.icon().save(CONTENT / "pictures" / "icon.png", optimize=True)
