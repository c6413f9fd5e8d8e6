/*
 * Paints a captured frame onto the window with OpenGL ES. Overlay passes go straight to the
 * window; a camera pass is drawn into a separate target at a scale of its own and then laid onto
 * its area by the finish shader. The frame last shown is kept, so that an equal one costs no
 * drawing. Colours are premultiplied throughout, which the one blend function set in the
 * constructor relies on.
 */
#include "engine/graphics/gl/Painter.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <malloc.h>
#include <stb_image_write.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

constexpr int kGpuSamples = 4;
constexpr Color kEmptyWindow{0.055F, 0.082F, 0.149F};
// In software: the largest view that is drawn at twice its size, and the most pixels that any view is drawn with.
constexpr int kMostSupersampledPixels = 400'000;
constexpr float kMostPixels = 1920 * 1080;

struct FinishVertexUniforms {
    // The share of the target that was drawn into.
    Vector4 drawn;
    // Corner and size of the pass's area, as fractions of its viewport.
    Vector4 area;
    Vector4 backgroundTop, backgroundBottom;
};

// The first three members fill 16 bytes, `unused` among them, so that the vectors after them start
// on a 16-byte boundary.
struct FinishPixelUniforms {
    Vector2 texel;
    float saturation, unused;
    Vector4 vignetteColor, vignetteRange;
};

// Needs a current GL context, and so does the constructor that calls it.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info("Drawing with {}", name);
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void SetViewport(const PixelArea& area) {
    glViewport(area.x, area.y, area.width, area.height);
}

Vector2 CornerOf(const PixelArea& area) {
    return {area.x, area.y};
}
Vector2 SizeOf(const PixelArea& area) {
    return {area.width, area.height};
}

}  // namespace

void Painter::PrepareProcess() {
    // Mesa's software rasteriser takes and frees its bins every frame. If the heap goes back to the system each time,
    // it is up to six times slower.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
}

// The target's sample count depends on software_, so software_ must be declared before target_.
// Software gets one sample, and ScaleFor or edge smoothing makes up for it.
Painter::Painter() : software_(IsSoftwareRenderer()), target_(software_ ? 1 : kGpuSamples) {
    // The source already holds its colour times its alpha: half-clear red, (0.5, 0, 0) at 0.5,
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

bool Painter::Paint() {
    Frame frame = Frame::Capture();
    // False tells the caller that the window's picture was left as it was.
    if (shown_ == frame) return false;

    window_ = frame.window;
    uploads_.BeginFrame(frame.vertices);
    if (!frame.covered) {
        // The scissor limits a clear too, and an overlay of the frame before may have left it on.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(kEmptyWindow.r, kEmptyWindow.g, kEmptyWindow.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const auto& pass : frame.passes) std::visit([this](const auto& kind) { Paint(kind); }, pass);
    // Stored only after every pass, so a frame that failed halfway does not count as shown.
    shown_ = std::move(frame);
    return true;
}

void Painter::Paint(const OverlayPass& pass) {
    SetViewport(window_);
    Switch(GL_SCISSOR_TEST, pass.clip != window_);
    glScissor(pass.clip.x, pass.clip.y, pass.clip.width, pass.clip.height);
    Switch(GL_BLEND, !pass.opaque);
    const Vector2 size = SizeOf(window_);
    Draw(pass.run, glm::ortho(0.0F, size.x, 0.0F, size.y));
}

// In software, 640 by 480 is drawn at twice its size and 1280 by 720 at its own, while 2560 by
// 1440 gets 0.75, which is 1920 by 1080.
float Painter::ScaleFor(const PixelArea& area) const {
    if (!software_) return 1;
    if (area.Pixels() <= kMostSupersampledPixels) return 2;
    return std::min(1.0F, std::sqrt(kMostPixels / static_cast<float>(area.Pixels())));
}

void Painter::Paint(const CameraPass& pass) {
    const float scale = ScaleFor(pass.area);
    const Vector2 drawnSize = glm::round(SizeOf(pass.area) * scale);
    glDisable(GL_SCISSOR_TEST);
    target_.Begin(drawnSize);
    // The viewport is placed relative to the area, which is the target's origin. If the area
    // starts 100 pixels into the viewport, the corner is -100 at a scale of 1, and the projection
    // stays that of the whole view.
    const Vector2 corner = glm::round((CornerOf(pass.viewport) - CornerOf(pass.area)) * scale);
    SetViewport(PixelArea::Around(corner, corner + glm::round(SizeOf(pass.viewport) * scale)));
    PaintWorld(pass);
    target_.End();
    // Edges are smoothed only where neither multisampling nor double size has done it, and only if
    // there are solid meshes.
    LayOntoWindow(pass, drawnSize, software_ && scale <= 1 && !pass.opaque.empty());
}

void Painter::PaintWorld(const CameraPass& pass) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const MeshDraw& draw : pass.opaque) Draw(draw, pass.view);

    glEnable(GL_BLEND);
    // Blended things are hidden by the solid ones drawn before them but do not hide each other, so
    // their order in the list decides what lies on top.
    glDepthMask(GL_FALSE);
    for (const BlendedDraw& draw : pass.blended) {
        if (const auto* mesh = std::get_if<MeshDraw>(&draw)) {
            Draw(*mesh, pass.view);
        } else {
            Draw(std::get<SpriteRun>(draw), pass.view.toClip);
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void Painter::LayOntoWindow(const CameraPass& pass, Vector2 drawnSize, bool smoothEdges) {
    const Finish& finish = pass.finish;
    const bool graded = finish.saturation != 1 || finish.vignetteColor.a > 0;
    const Vector2 texel = 1.0F / Vector2(target_.Size());
    const Vector2 viewSize = SizeOf(pass.viewport);
    // Lets the shader work in fractions of the whole viewport: an area from 200 to 600 in a
    // viewport 800 wide starts at 0.25 and covers 0.5.
    const Vector4 area((CornerOf(pass.area) - CornerOf(pass.viewport)) / viewSize, SizeOf(pass.area) / viewSize);

    SetViewport(pass.area);
    Switch(GL_BLEND, !pass.IsOpaque());
    shaders_.Use(Shader::Finish, (smoothEdges ? kSmoothEdges : 0) | (graded ? kGraded : 0));
    shaders_.SetPass(
        FinishVertexUniforms{{drawnSize * texel, 0, 0}, area, finish.backgroundTop, finish.backgroundBottom});
    shaders_.SetDraw(
        FinishPixelUniforms{texel, finish.saturation, 0, finish.vignetteColor, {finish.vignetteRange, 0, 0}});
    // The strip's four corners are drawn without any vertex array.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Painter::Use(Shader shader, const TextureUse& texture) {
    if (texture.texture) uploads_.BindTexture(texture);
    shaders_.Use(shader, texture.texture ? kTextured : 0);
}

void Painter::Draw(const MeshDraw& draw, const ViewUniforms& view) {
    Use(Shader::Mesh, draw.texture);
    Switch(GL_CULL_FACE, draw.sides != Sides::Both);
    // Mirroring reverses the winding of the triangles, so clockwise ones become the front.
    glFrontFace(draw.sides == Sides::Mirrored ? GL_CW : GL_CCW);
    shaders_.SetPass(view);
    shaders_.SetDraw(draw.surface);
    uploads_.Draw(*draw.geometry);
}

void Painter::Draw(const SpriteRun& run, const Matrix4& toClip) {
    Use(Shader::Sprite, run.texture);
    glDisable(GL_CULL_FACE);
    shaders_.SetPass(toClip);
    uploads_.Draw(run);
}

// Reads the window at the size that the last Paint noted.
void Painter::Save(const std::string& path) const {
    const int stride = window_.width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * window_.height);
    glReadPixels(0, 0, window_.width, window_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending leaves its own values in the window's alpha, and they would make the saved picture
    // partly clear.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    // GL returns the bottom row first and PNG wants the top one, so writing starts at the last row
    // and steps backwards. With three rows of 40 bytes the offsets are 80, 40 and 0.
    const std::uint8_t* topRow = pixels.data() + pixels.size() - stride;
    if (!stbi_write_png(path.c_str(), window_.width, window_.height, 4, topRow, -stride)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace engine
