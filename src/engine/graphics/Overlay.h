// The flat part of a picture, as the widgets hand it to the renderer.
//
// Batches and cameras share one scale of depth: the renderer draws both in rising order, a camera before the batches of
// its own depth. So a camera can show a robot above one panel and below the next.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

struct OverlayVertex {
    // Window pixels from the bottom left.
    Vector2 position;
    // 0 to 1 from the texture's top left.
    Vector2 uv;
    Color color;
};

struct OverlayBatch {
    int depth = 0;
    // Empty for plain colour.
    Ref<Texture> texture;
    // Left, bottom, right, top in window pixels.
    Vector4 clip;
    // Three per triangle.
    std::vector<OverlayVertex> vertices;
};

// In drawing order.
using Overlay = std::vector<OverlayBatch>;

}  // namespace engine
