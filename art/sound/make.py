#!/usr/bin/python3
"""Synthesises content/sounds/ and its catalogue, and fails if an encoded sound clips, clicks or misses its level."""

import json
import sys
from concurrent.futures import ThreadPoolExecutor

import ambience
import dsp
import effects
import emoticons
import interface
import master
import music
import robots
import voice
from addresses import ADDRESSES
from lib import CONTENT
from master import Treatment

FOOTSTEPS = {name: make for name, make in robots.SOUNDS.items() if name.endswith("_movement")}

# Where two groups hold the same sound, the later one's treatment applies.
GROUPS = (
    ("music", music.LOOPING, Treatment(-18, window=3, loops=True, quality=3)),
    ("music", music.CLOSING, Treatment(-19, window=3, quality=3)),
    ("ambience", ambience.SOUNDS, Treatment(-28, window=3, loops=True, quality=1)),
    ("voice", voice.SOUNDS, Treatment(-17, window=2, quality=3)),
    ("effects", effects.SOUNDS, Treatment(-15)),
    ("robots", robots.SOUNDS, Treatment(-17)),
    ("robots", FOOTSTEPS, Treatment(-22)),
    ("emoticons", emoticons.SOUNDS, Treatment(-17)),
    ("interface", interface.SOUNDS, Treatment(-19, window=0.05)),
)
SOUNDS = {f"{folder}/{name}": (make, treatment) for folder, sounds, treatment in GROUPS for name, make in sounds.items()}


def make_sound(name):
    make, treatment = SOUNDS[name]
    dsp.seed(name)
    sound = master.finish(make(), treatment)
    path = CONTENT / "sounds" / f"{name}.ogg"
    master.encode(sound, path, treatment.quality)
    return master.inspect(master.decode(path, sound.ndim), treatment)


def write_catalogue():
    if missing := set(ADDRESSES.values()) - SOUNDS.keys():
        sys.exit(f"addresses lead to sounds that are not made: {sorted(missing)}")
    path = CONTENT / "catalogue" / "sounds.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    addresses = {address: f"sounds/{name}.ogg" for address, name in sorted(ADDRESSES.items())}
    path.write_text(json.dumps({"addresses": addresses}, indent=2) + "\n")


def main():
    write_catalogue()
    failures = []
    with ThreadPoolExecutor(3) as pool:
        for name, (report, faults) in zip(SOUNDS, pool.map(make_sound, SOUNDS)):
            print(f"{name:32}{report}")
            failures += [f"{name} {fault}" for fault in faults]
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
