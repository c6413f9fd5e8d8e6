"""The modelling kit that the art scripts share.

    shapes     bevelled solids, lathes, tubes and extrusions, each a Mesh
    mesh       Mesh: move, turn, mirror, paint, join and map a picture onto
    model      Node and Model: the named hierarchy and its clips
    clip       keyframed poses
    occlusion  bakes ambient occlusion into vertex colours
    glb        writes and reads binary glTF
    render     draws models into pictures, without a window
    arena      puts a map together from its scene file, to be drawn

Space is glTF's: right-handed, +y up, the front faces +z, so a model's own right hand is at -x. The game negates x
when it loads a model. Angles are in degrees.
"""

from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
