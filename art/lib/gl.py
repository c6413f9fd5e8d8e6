"""Just enough OpenGL ES 3, through EGL, to draw without a window."""

import ctypes
import os
from ctypes import byref, c_char_p, c_float, c_int, c_uint, c_void_p

import numpy as np

TRIANGLES, FRONT, BACK, CULL_FACE, DEPTH_TEST, BLEND = 0x4, 0x404, 0x405, 0xB44, 0xB71, 0xBE2
ONE, ONE_MINUS_SRC_ALPHA, CLOCKWISE, COUNTER_CLOCKWISE = 0x1, 0x303, 0x900, 0x901
VERTEX_SHADER, FRAGMENT_SHADER, LINK_STATUS = 0x8B31, 0x8B30, 0x8B82
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER, STATIC_DRAW = 0x8892, 0x8893, 0x88E4
UNSIGNED_BYTE, UNSIGNED_INT, FLOAT, RGBA, RGBA8, DEPTH_COMPONENT24 = 0x1401, 0x1405, 0x1406, 0x1908, 0x8058, 0x81A6
TEXTURE_2D, MAG_FILTER, MIN_FILTER, LINEAR = 0xDE1, 0x2800, 0x2801, 0x2601
COMPARE_MODE, COMPARE_TO_TEXTURE = 0x884C, 0x884E
FRAMEBUFFER, COLOUR_ATTACHMENT, DEPTH_ATTACHMENT, COLOUR_BIT, DEPTH_BIT = 0x8D40, 0x8CE0, 0x8D00, 0x4000, 0x100

_EGL_SURFACELESS, _EGL_CLIENT_VERSION, _EGL_NONE = 0x31DD, 0x3098, 0x3038

api = ctypes.CDLL("libGLESv2.so.2")


def open_context():
    os.environ.setdefault("LP_NUM_THREADS", "2")
    egl = ctypes.CDLL("libEGL.so.1")
    egl.eglGetPlatformDisplay.restype = egl.eglCreateContext.restype = c_void_p
    display = c_void_p(egl.eglGetPlatformDisplay(_EGL_SURFACELESS, None, None))
    egl.eglInitialize(display, None, None)
    context = c_void_p(egl.eglCreateContext(display, None, None, (c_int * 3)(_EGL_CLIENT_VERSION, 3, _EGL_NONE)))
    if not context or not egl.eglMakeCurrent(display, None, None, context):
        raise RuntimeError("no OpenGL ES 3 context; is Mesa's EGL installed?")


def _pointer(array):
    return array.ctypes.data_as(c_void_p)


def _generate(function):
    name = c_uint()
    function(1, byref(name))
    return name


class Program:
    def __init__(self, vertex, fragment):
        self.name = api.glCreateProgram()
        log, linked = ctypes.create_string_buffer(4096), c_int()
        for kind, source in ((VERTEX_SHADER, vertex), (FRAGMENT_SHADER, fragment)):
            shader = api.glCreateShader(kind)
            api.glShaderSource(shader, 1, byref(c_char_p(f"#version 300 es\nprecision highp float;{source}".encode())),
                               None)
            api.glCompileShader(shader)
            api.glAttachShader(self.name, shader)
            if not log.value:
                api.glGetShaderInfoLog(shader, len(log), None, log)
        api.glLinkProgram(self.name)
        api.glGetProgramiv(self.name, LINK_STATUS, byref(linked))
        if not linked:
            raise RuntimeError(log.value.decode())

    def use(self, **uniforms):
        """Selects the program and sets floats, vectors and 4 x 4 matrices."""
        api.glUseProgram(self.name)
        for name, value in uniforms.items():
            value, location = np.ascontiguousarray(value, np.float32), api.glGetUniformLocation(self.name,
                                                                                                name.encode())
            if value.size == 16:
                api.glUniformMatrix4fv(location, 1, True, _pointer(value))
            else:
                getattr(api, f"glUniform{value.size}fv")(location, 1, _pointer(value))


class Geometry:
    """Triangles on the device; the attributes take locations 0, 1, 2 and so on."""

    def __init__(self, faces, *attributes):
        self.count, self.array, self.buffers = faces.size, _generate(api.glGenVertexArrays), []
        api.glBindVertexArray(self.array)
        self._upload(ELEMENT_ARRAY_BUFFER, np.ascontiguousarray(faces, np.uint32))
        for location, values in enumerate(attributes):
            self._upload(ARRAY_BUFFER, np.ascontiguousarray(values, np.float32))
            api.glEnableVertexAttribArray(location)
            api.glVertexAttribPointer(location, values.shape[1], FLOAT, False, 0, None)

    def _upload(self, target, values):
        self.buffers.append(_generate(api.glGenBuffers))
        api.glBindBuffer(target, self.buffers[-1])
        api.glBufferData(target, ctypes.c_ssize_t(values.nbytes), _pointer(values), STATIC_DRAW)

    def draw(self):
        api.glBindVertexArray(self.array)
        api.glDrawElements(TRIANGLES, self.count, UNSIGNED_INT, None)

    def __del__(self):
        if api:
            api.glDeleteVertexArrays(1, byref(self.array))
            for buffer in self.buffers:
                api.glDeleteBuffers(1, byref(buffer))


class Target:
    """An off-screen picture. Its depth can be sampled as a shadow map."""

    def __init__(self, width, height):
        self.size, self.name = (width, height), _generate(api.glGenFramebuffers)
        api.glBindFramebuffer(FRAMEBUFFER, self.name)
        self._attach(COLOUR_ATTACHMENT, RGBA8)
        self.depth = self._attach(DEPTH_ATTACHMENT, DEPTH_COMPONENT24)
        for setting in ((MIN_FILTER, LINEAR), (MAG_FILTER, LINEAR), (COMPARE_MODE, COMPARE_TO_TEXTURE)):
            api.glTexParameteri(TEXTURE_2D, *setting)

    def _attach(self, attachment, storage):
        texture = _generate(api.glGenTextures)
        api.glBindTexture(TEXTURE_2D, texture)
        api.glTexStorage2D(TEXTURE_2D, 1, storage, *self.size)
        api.glFramebufferTexture2D(FRAMEBUFFER, attachment, TEXTURE_2D, texture, 0)
        return texture

    def begin(self):
        api.glBindFramebuffer(FRAMEBUFFER, self.name)
        api.glViewport(0, 0, *self.size)
        api.glDepthMask(True)
        api.glClearColor(*[c_float(0)] * 4)
        api.glClear(COLOUR_BIT | DEPTH_BIT)

    def pixels(self):
        """RGBA rows from the top."""
        pixels = np.empty((self.size[1], self.size[0], 4), np.uint8)
        api.glReadPixels(0, 0, *self.size, RGBA, UNSIGNED_BYTE, _pointer(pixels))
        return pixels[::-1]


def switch(capability, on):
    (api.glEnable if on else api.glDisable)(capability)
