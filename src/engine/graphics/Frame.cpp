/*
 * Turns the running scene into a Frame. Capture first updates poses, videos and widgets, then
 * sorts cameras and overlay batches by depth, drops the layers below the topmost one that covers
 * the window, and hands the rest to the two AddPass overloads. Both append to the frame's single
 * vertex list, and their sprite runs refer to it by index, so earlier vertices must keep their
 * places.
 */
#include "engine/graphics/Frame.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

constexpr int kQuadVertices = 6;

// The lights of a scene that has none, in the camera's space.
const Vector3 kDefaultToKey{-0.45F, 0.7F, -0.55F};
const Vector3 kDefaultToFill{0.8F, 0.15F, -0.3F};
constexpr Color kDefaultKey{0.95F, 0.9F, 0.81F};
constexpr Color kDefaultFill{0.38F, 0.46F, 0.58F};

// The power of 2.2 brings a display colour close to linear light: 0.5 becomes about 0.22. The
// intensity multiplies afterwards, so 2 doubles the light itself.
Vector4 Linear(const Color& color, float intensity = 1) {
    return {glm::pow(Vector3(color.r, color.g, color.b), Vector3(2.2F)) * intensity, 0};
}

// Drops the colour's own alpha, so that a camera that clears counts as opaque in
// CameraPass::IsOpaque.
Vector4 Solid(const Color& color) {
    return {color.r, color.g, color.b, 1};
}

void SetLights(ViewUniforms& view, const Camera& camera) {
    const std::vector<Light*> lights = Light::Running();
    if (lights.empty()) {
        // The default directions turn with the camera, so the light falls the same way across the
        // view wherever it looks.
        const Quaternion rotation = camera.sceneObject->Rotation();
        view.toKey = {rotation * Normalized(kDefaultToKey), 0};
        view.toFill = {rotation * Normalized(kDefaultToFill), 0};
        view.keyColor = Linear(kDefaultKey);
        view.fillColor = Linear(kDefaultFill);
        return;
    }
    view.toKey = {-lights[0]->sceneObject->Forward(), 0};
    view.keyColor = Linear(lights[0]->color, lights[0]->intensity);
    if (lights.size() == 1) return;
    view.toFill = {-lights[1]->sceneObject->Forward(), 0};
    view.fillColor = Linear(lights[1]->color, lights[1]->intensity);
}

ViewUniforms ViewOf(const Camera& camera, const Atmosphere& air) {
    ViewUniforms view;
    view.toClip = camera.Projection() * camera.View();
    view.eye = {camera.sceneObject->Position(), 1};
    SetLights(view, camera);
    view.ambientSky = Linear(air.ambientSky);
    view.ambientGround = Linear(air.ambientGround);
    view.fogColor = {air.fogColor.r, air.fogColor.g, air.fogColor.b, air.fogColor.a};
    // The lower bound keeps the division finite when the fog ends at or before its start. From 50
    // to 150 the factor is 0.01.
    view.fogRange = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01F), 0, 0};
    return view;
}

Finish FinishOf(const Camera& camera, const Atmosphere& air) {
    Finish finish;
    if (camera.clear != Clear::Nothing) {
        finish.backgroundTop = Solid(camera.clear == Clear::Sky ? air.skyTop : camera.background);
        finish.backgroundBottom = Solid(camera.clear == Clear::Sky ? air.skyBottom : camera.background);
    }
    const std::vector<PostProcessVolume*> volumes = PostProcessVolume::Running();
    if (!camera.postProcessing || volumes.empty()) return finish;

    const ColorGrading& grading = volumes.back()->colorGrading;
    if (grading.active) finish.saturation = 1 + grading.saturation / 100;
    const Vignette& vignette = volumes.back()->vignette;
    if (vignette.active && vignette.intensity > 0) {
        const float strength = Clamp01(vignette.intensity * 1.5F) * vignette.color.a;
        // With an intensity of 0.4 and a smoothness of 0.2 the range runs from 0.58 to 1.98. At an
        // intensity of 1 the start is -0.2, which lies before the middle.
        const float start = 1.3F * (1 - Clamp01(vignette.intensity)) - 0.2F;
        finish.vignetteColor = {vignette.color.r, vignette.color.g, vignette.color.b, strength};
        finish.vignetteRange = {start, start + 1 + 2 * vignette.smoothness};
    }
    return finish;
}

PixelArea ViewportOf(const Camera& camera) {
    const Vector4 rect = glm::round(camera.PixelRect());
    return PixelArea::Around({rect.x, rect.y}, {rect.x + rect.z, rect.y + rect.w});
}

// The batch's clip holds two corners, not a corner and a size as the camera's rectangle does.
PixelArea ClipOf(const OverlayBatch& batch, const PixelArea& window) {
    const Vector4 clip = glm::round(batch.clip);
    return PixelArea::Around({clip.x, clip.y}, {clip.z, clip.w}).ClippedTo(window);
}

bool IsOpaque(const OverlayBatch& batch) {
    if (batch.texture && !batch.texture->IsOpaque()) return false;
    return std::ranges::all_of(batch.vertices, [](const OverlayVertex& vertex) { return vertex.color.a >= 1; });
}

// True for a backdrop: an opaque quad with its corners on or beyond those of the window.
bool Covers(const OverlayBatch& batch, const PixelArea& window) {
    // Only the first six vertices are examined, so the size check also guards the indexing below.
    if (batch.vertices.size() < kQuadVertices || ClipOf(batch, window) != window) return false;
    if (batch.texture && !batch.texture->IsOpaque()) return false;
    const Vector2 middle = Vector2(window.width, window.height) / 2.0F;
    unsigned corners = 0;
    for (int i = 0; i < kQuadVertices; ++i) {
        // Half a pixel of slack is allowed: in a window 800 wide the middle is 400, so a vertex at
        // x = 0.3 passes with 399.7 + 0.5, and one at x = 1 fails with 399.5.
        const Vector2 offset = batch.vertices[i].position - middle;
        if (batch.vertices[i].color.a < 1 || glm::any(glm::lessThan(glm::abs(offset) + 0.5F, middle))) return false;
        // Right adds 1 and top adds 2 to the shift, so each corner has its own bit. A quad's six
        // vertices name two corners twice, which sets no new bit.
        corners |= 1U << ((offset.x > 0 ? 1 : 0) + (offset.y > 0 ? 2 : 0));
    }
    return corners == 0b1111;
}

bool Covers(const Camera& camera, const PixelArea& window) {
    return camera.clear != Clear::Nothing && ViewportOf(camera).ClippedTo(window) == window;
}

void AddPass(Frame& frame, const OverlayBatch& batch) {
    // Built before the vertices are appended, so that `first` is the index of the batch's own
    // first vertex.
    const SpriteRun run{TextureUse::Of(batch.texture, false), static_cast<int>(frame.vertices.size()),
                        static_cast<int>(batch.vertices.size())};
    if (run.count == 0) return;
    for (const OverlayVertex& vertex : batch.vertices) {
        frame.vertices.push_back({{vertex.position, 0}, vertex.uv, Premultiplied(vertex.color, Blend::Alpha)});
    }
    frame.passes.emplace_back(OverlayPass{ClipOf(batch, frame.window), run, IsOpaque(batch)});
}

void AddPass(Frame& frame, const Camera& camera) {
    const std::vector<Environment*> environments = Environment::Running();
    const Atmosphere air = environments.empty() ? Atmosphere() : static_cast<const Atmosphere&>(*environments.back());
    CameraPass pass;
    pass.viewport = ViewportOf(camera);
    pass.view = ViewOf(camera, air);
    pass.finish = FinishOf(camera, air);

    // The list refers to the pass while renderers add to it, so the pass may be moved into the
    // frame only after Close has filled it.
    DrawList list(camera, pass, frame.vertices);
    for (Renderer* renderer : Renderer::Running()) {
        if (camera.layers.Contains(renderer->sceneObject->layer)) Guarded("draw", [&] { renderer->Draw(list); });
    }
    list.Close();
    pass.area = pass.area.ClippedTo(frame.window);
    if (pass.area.Pixels() > 0) frame.passes.emplace_back(std::move(pass));
}

struct Layer {
    int depth;
    std::variant<const Camera*, const OverlayBatch*> source;
};

}  // namespace

// Widens to whole pixels: 0.2 to 3.1 becomes 0 with a width of 4. Corners in the wrong order give
// a size of 0, which ClippedTo relies on for areas that do not meet.
PixelArea PixelArea::Around(Vector2 least, Vector2 most) {
    // This bound keeps the conversion to int defined, and the largest area, 32768 by 32768, still
    // fits an int in Pixels.
    constexpr float kFarOutside = 16384;
    const glm::ivec2 low = glm::floor(glm::clamp(least, -kFarOutside, kFarOutside));
    const glm::ivec2 high = glm::ceil(glm::clamp(most, -kFarOutside, kFarOutside));
    return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

PixelArea PixelArea::ClippedTo(const PixelArea& other) const {
    return Around({std::max(x, other.x), std::max(y, other.y)},
                  {std::min(x + width, other.x + other.width), std::min(y + height, other.y + other.height)});
}

TextureUse TextureUse::Of(Ref<Texture> texture, bool repeat) {
    if (!texture || texture->Width() == 0) return {};
    return {texture, texture->Version(), repeat};
}

Frame Frame::Capture() {
    for (Animator* animator : Animator::Running()) Guarded("pose", [&] { animator->Pose(); });
    for (VideoPlayer* player : VideoPlayer::Running()) Guarded("video", [&] { player->Decode(); });
    Overlay overlay;
    Guarded("widgets", [&] { Ui::BuildOverlay(overlay); });

    std::vector<Layer> layers;
    for (const Camera* camera : Camera::Running()) layers.push_back({camera->depth, camera});
    for (const OverlayBatch& batch : overlay) layers.push_back({batch.depth, &batch});
    // The sort is stable and cameras were listed first, so a batch lies over a camera of the same
    // depth.
    std::ranges::stable_sort(layers, {}, &Layer::depth);

    Frame frame;
    frame.window = PixelArea::Around({0, 0}, Application::ScreenSize());
    const auto cover = std::find_if(layers.rbegin(), layers.rend(), [&](const Layer& layer) {
        return std::visit([&](const auto* source) { return Covers(*source, frame.window); }, layer.source);
    });
    frame.covered = cover != layers.rend();
    // base() is one past the layer found, so std::prev keeps the cover itself: with the cover at
    // index 2, layers 0 and 1 go.
    if (frame.covered) layers.erase(layers.begin(), std::prev(cover.base()));

    for (const Layer& layer : layers) std::visit([&](const auto* source) { AddPass(frame, *source); }, layer.source);
    return frame;
}

}  // namespace engine
