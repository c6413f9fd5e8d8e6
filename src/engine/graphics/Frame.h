// Everything that one picture shows, as plain data. Two equal frames look the same, so the second need not be drawn.
#pragma once

#include <variant>
#include <vector>

#include "engine/graphics/Material.h"

namespace engine {

struct Geometry;

// Whole pixels from the window's bottom left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;

    static PixelArea Around(Vector2 least, Vector2 most);
    PixelArea ClippedTo(const PixelArea& other) const;
    int Pixels() const { return width * height; }
    bool operator==(const PixelArea&) const = default;
};

struct TextureUse {
    Ref<Texture> texture;
    unsigned version = 0;
    bool repeat = false;

    static TextureUse Of(Ref<Texture> texture, bool repeat);
    bool operator==(const TextureUse&) const = default;
};

// Of widgets, particles, lines and quads. The colour is premultiplied; with no alpha it only adds light.
struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Vector4 color;

    bool operator==(const SpriteVertex&) const = default;
};

// Triangles out of Frame::vertices.
struct SpriteRun {
    TextureUse texture;
    int first = 0;
    int count = 0;

    bool operator==(const SpriteRun&) const = default;
};

// The two structures below are read by the mesh shader as arrays of vec4.
struct SurfaceUniforms {
    Matrix4 toWorld;
    Vector4 color;
    // w: how far the surface's colour tints it.
    Vector4 emission;
    // Scale and offset.
    Vector4 textureTransform;
    // Each 0 or 1: unlit, alpha counts, covers what lies behind.
    Vector4 switches;

    bool operator==(const SurfaceUniforms&) const = default;
};

// Light colours are linear.
struct ViewUniforms {
    Matrix4 toClip;
    Vector4 eye;
    Vector4 toKey, keyColor, toFill, fillColor;
    Vector4 ambientSky, ambientGround;
    Vector4 fogColor;
    // Start, and one over the depth.
    Vector4 fogRange;

    bool operator==(const ViewUniforms&) const = default;
};

enum class Sides { Front, Mirrored, Both };

struct MeshDraw {
    Ref<Geometry> geometry;
    TextureUse texture;
    Sides sides = Sides::Front;
    SurfaceUniforms surface;

    bool operator==(const MeshDraw&) const = default;
};

using BlendedDraw = std::variant<MeshDraw, SpriteRun>;

// What is done to a camera's picture as it is laid onto the window.
struct Finish {
    // Premultiplied; clear for a camera that leaves what lies behind it.
    Vector4 backgroundTop, backgroundBottom;
    float saturation = 1;
    Vector4 vignetteColor;
    // Where it begins and where it is full, as squared distances from the middle; the edges are at 1.
    Vector2 vignetteRange{0, 1};

    bool operator==(const Finish&) const = default;
};

struct CameraPass {
    PixelArea viewport;
    // The part of the viewport that this pass changes.
    PixelArea area;
    ViewUniforms view;
    Finish finish;
    // Both in drawing order.
    std::vector<MeshDraw> opaque;
    std::vector<BlendedDraw> blended;

    bool IsOpaque() const { return finish.backgroundTop.a >= 1; }
    bool operator==(const CameraPass&) const = default;
};

struct OverlayPass {
    PixelArea clip;
    SpriteRun run;
    bool opaque = false;

    bool operator==(const OverlayPass&) const = default;
};

struct Frame {
    PixelArea window;
    // Whether the first pass hides the whole window, so that it needs no clearing.
    bool covered = false;
    std::vector<std::variant<CameraPass, OverlayPass>> passes;
    std::vector<SpriteVertex> vertices;

    // Brings poses, particles and videos up to the present, and lists what the cameras and the widgets show.
    static Frame Capture();
    bool operator==(const Frame&) const = default;
};

}  // namespace engine
