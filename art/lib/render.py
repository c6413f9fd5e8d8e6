"""Draws models into PIL pictures with a key light and its shadow, a fill, a rim light and fog."""

from dataclasses import dataclass
from functools import lru_cache

import numpy as np
from PIL import Image

from . import gl
from .mesh import linear
from .model import Model, Node
from .space import look_at, placement, unit

_SHADOW_SIZE = 2048

_VERTEX = """
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
uniform mat4 model, camera;
out vec3 world, facing;
out vec4 paint;
void main() {
    world = (model * vec4(position, 1)).xyz;
    facing = mat3(model) * normal;
    paint = colour;
    gl_Position = camera * vec4(world, 1);
}"""

_FRAGMENT = """
uniform highp sampler2DShadow shadows;
uniform mat4 sun;
uniform vec3 eye, towardsKey, key, fill, sky, ground, towardsRim, rim, fog;
uniform vec2 fogRange, fadeRange;
uniform vec4 tint;
uniform float unlit, gloss, texel;
in vec3 world, facing;
in vec4 paint;
out vec4 result;

float sunlight(vec3 n) {
    vec3 p = (sun * vec4(world + n * texel * 3.0, 1)).xyz * 0.5 + 0.5;
    if (any(greaterThan(abs(p - 0.5), vec3(0.497)))) return 1.0;
    float sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += texture(shadows, p + vec3(vec2(i & 1, i >> 1) * 0.0008 - 0.0004, -0.0003));
    return sum / 4.0;
}

void main() {
    vec4 base = paint * tint;
    vec3 c = base.rgb;
    if (unlit < 0.5) {
        vec3 n = normalize(gl_FrontFacing ? facing : -facing), v = normalize(eye - world);
        float lit = max(dot(n, towardsKey), 0.0) * sunlight(n);
        c *= key * lit + fill * max(dot(n, towardsKey * vec3(-1, 0.3, -0.2)), 0.0) + mix(ground, sky, n.y * 0.5 + 0.5);
        float highlight = pow(max(dot(n, normalize(v + towardsKey)), 0.0), 40.0);
        c += key * lit * gloss * highlight * min(0.1 + 3.0 * length(base.rgb), 1.0);
        c += rim * (0.25 + base.rgb) * pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 2.0) * max(dot(n, towardsRim), 0.0)
             * (1.0 - smoothstep(0.85, 1.0, n.y));
    }
    c = mix(c, fog, smoothstep(fogRange.x, fogRange.y, distance(eye, world)));
    result = vec4(pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)), 1) * base.a;
    result *= 1.0 - smoothstep(fadeRange.x, fadeRange.y, distance(eye, world));
}"""


@dataclass
class Camera:
    """`fov` is vertical. `shift` moves the picture sideways and up, in halves of its size, keeping the perspective."""

    eye: tuple
    target: tuple
    fov: float = 30
    roll: float = 0
    shift: tuple = (0, 0)

    @staticmethod
    def orbit(target, distance, yaw=0, pitch=20, **options):
        """Yaw 0 looks at the front of a model; a positive pitch looks down on it."""
        offset = placement(turn=(-pitch, yaw, 0))[:3, 2] * distance
        return Camera(np.add(target, offset), target, **options)

    def matrix(self, aspect):
        focal, near, far = 1 / np.tan(np.radians(self.fov) / 2), 0.3, 600
        lens = np.array([[focal / aspect, 0, -self.shift[0], 0], [0, focal, -self.shift[1], 0],
                         [0, 0, (far + near) / (near - far), 2 * far * near / (near - far)], [0, 0, -1, 0]])
        return lens @ placement(turn=(0, 0, self.roll)) @ look_at(self.eye, self.target)

    def project(self, point, size):
        """Where a point lands in a picture of this size, in pixels."""
        x, y, _, w = self.matrix(size[0] / size[1]) @ (*point, 1)
        return (1 + x / w) * size[0] / 2, (1 - y / w) * size[1] / 2


@dataclass
class Light:
    """Colours are linear. Shadows fall within `shadow_reach` of the camera's target; None picks a reach."""

    towards_key: tuple = (-0.45, 0.75, 0.55)
    key: tuple = (0.85, 0.77, 0.65)
    fill: tuple = (0.16, 0.22, 0.34)
    sky: tuple = (0.40, 0.43, 0.50)
    ground: tuple = (0.20, 0.19, 0.22)
    towards_rim: tuple = (0.8, 0.4, -0.45)
    rim: tuple = (0.35, 0.7, 1.0)
    gloss: float = 0.25
    fog: str = "#0E1526"
    fog_range: tuple = (1000, 2000)
    fade_range: tuple = (1000, 2000)  # the distances over which the picture turns transparent
    shadow_reach: float = None


class Figure:
    """A Model, Node or Mesh put in a scene. `pose` comes from Model.pose; `tint` multiplies its colours."""

    def __init__(self, thing, at=(0, 0, 0), turn=(0, 0, 0), scale=1, pose=None, hide=(), tint=(1, 1, 1, 1)):
        root = thing.root if isinstance(thing, Model) else thing if isinstance(thing, Node) else Node("", thing)
        self.placed = list(root.walk(pose, placement(at, turn, scale)))
        self.hidden = {below for node, _ in self.placed if node.name in hide for below, _ in node.walk()}
        self.tint = tint

    def locate(self, name, point=(0, 0, 0)):
        """Where a point in the space of a node lies in the scene."""
        return next((matrix @ (*point, 1))[:3] for node, matrix in self.placed if node.name == name)

    def only(self, name):
        """Hides everything but a node and what hangs from it."""
        shown = {below for node, _ in self.placed if node.name == name for below, _ in node.walk()}
        self.hidden = {node for node, _ in self.placed} - shown
        return self


@lru_cache(maxsize=None)
def _programs():
    gl.open_context()
    gl.api.glEnable(gl.DEPTH_TEST)
    gl.api.glBlendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA)
    return gl.Program(_VERTEX, "void main() {}"), gl.Program(_VERTEX, _FRAGMENT)


@lru_cache(maxsize=None)
def _target(_purpose, width, height):
    return gl.Target(width, height)


def _uploaded(mesh):
    if not hasattr(mesh, "uploaded"):
        mesh.uploaded = [(material, gl.Geometry(part.faces, part.positions, part.normals, part.colours))
                         for material, part in mesh.by_material().items()]
    return mesh.uploaded


def render(figures, camera, size, light=Light(), background=None, samples=2):
    """An RGBA picture, transparent where nothing is drawn unless a colour or a picture is given as `background`."""
    depth_only, shaded = _programs()
    draws = [(material, geometry, matrix, figure.tint) for figure in figures for node, matrix in figure.placed
             if node not in figure.hidden for material, geometry in _uploaded(node.mesh)]

    reach = light.shadow_reach or np.linalg.norm(np.subtract(camera.eye, camera.target)) * 0.7
    towards_key = unit(light.towards_key)
    sun = np.diag([1 / reach, 1 / reach, -0.3 / reach, 1]) @ look_at(camera.target + towards_key, camera.target)
    shadows = _target("shadows", _SHADOW_SIZE, _SHADOW_SIZE)
    shadows.begin()
    gl.switch(gl.CULL_FACE, False)
    for material, geometry, matrix, _ in draws:
        if not (material.blend or material.unlit):
            depth_only.use(model=matrix, camera=sun)
            geometry.draw()

    target = _target("picture", size[0] * samples, size[1] * samples)
    target.begin()
    gl.api.glBindTexture(gl.TEXTURE_2D, shadows.depth)
    shaded.use(camera=camera.matrix(size[0] / size[1]), sun=sun, eye=camera.eye, towardsKey=towards_key, key=light.key,
               fill=light.fill, sky=light.sky, ground=light.ground, towardsRim=unit(light.towards_rim), rim=light.rim,
               gloss=light.gloss, fog=linear(light.fog)[:3], fogRange=light.fog_range, fadeRange=light.fade_range,
               texel=2 * reach / _SHADOW_SIZE)
    for material, geometry, matrix, tint in sorted(draws, key=lambda draw: draw[0].blend):
        gl.switch(gl.BLEND, material.blend)
        gl.switch(gl.CULL_FACE, not material.double_sided)
        gl.api.glDepthMask(not material.blend)
        gl.api.glFrontFace(gl.COUNTER_CLOCKWISE if np.linalg.det(matrix) > 0 else gl.CLOCKWISE)
        shaded.use(model=matrix, unlit=material.unlit, tint=tint)
        geometry.draw()

    picture = Image.frombytes("RGBa", target.size, target.pixels().tobytes()).reduce(samples).convert("RGBA")
    if background is None:
        return picture
    behind = background.convert("RGBA") if isinstance(background, Image.Image) else Image.new("RGBA", size, background)
    return Image.alpha_composite(behind, picture)
