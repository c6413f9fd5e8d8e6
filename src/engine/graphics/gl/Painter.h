// Draws frames with OpenGL ES 3.0 into the current context's window. What it makes on the GPU goes with that context.
//
// A camera is drawn into a target of its own, then laid onto the window by one pass that also smooths its edges, puts
// the sky behind it and grades it. Real GPUs smooth by multisampling. That is too dear in software, where a small view
// is drawn at twice its size and a large one is filtered.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Frame.h"
#include "engine/graphics/gl/RenderTarget.h"
#include "engine/graphics/gl/Shaders.h"
#include "engine/graphics/gl/Uploads.h"

namespace engine {

class Painter {
public:
    // Call before the context is made.
    static void PrepareProcess();

    Painter();

    // Draws the game as it stands. False, and nothing is drawn, when it looks as it did last time.
    bool Paint();
    // The window has lost what was drawn.
    void Invalidate() { shown_.reset(); }
    // What was last drawn, as PNG. Throws std::runtime_error.
    void Save(const std::string& path) const;

private:
    void Paint(const CameraPass& pass);
    void Paint(const OverlayPass& pass);
    void PaintWorld(const CameraPass& pass);
    void LayOntoWindow(const CameraPass& pass, Vector2 drawnSize, bool smoothEdges);
    void Draw(const MeshDraw& draw, const ViewUniforms& view);
    void Draw(const SpriteRun& run, const Matrix4& toClip);
    void Use(Shader shader, const TextureUse& texture);
    float ScaleFor(const PixelArea& area) const;

    bool software_;
    Shaders shaders_;
    Uploads uploads_;
    RenderTarget target_;
    PixelArea window_;
    std::optional<Frame> shown_;
};

}  // namespace engine
