/*
 * Turns quads and sectors into screen triangles and appends them to the overlay. Both shapes go
 * through Triangles, which tints them, drops what can't be seen and maps corners of the unit
 * square onto the rectangle and the texture; BatchFor then finds the batch they join. The canvas
 * holds references to the overlay and the placement, so both must outlive it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/ui/Layout.h"

namespace engine {
namespace {

// Where a hand from the centre meets the edge of the unit square, after this share of a turn.
Vector2 EdgeAt(float share) {
    // Dividing by the longer part stretches the hand to the edge: a share of 0.125 is 45 degrees
    // and gives the corner (1, 1), 0.25 gives (1, 0.5).
    const float angle = glm::radians(share * 360);
    const Vector2 hand{std::sin(angle), std::cos(angle)};
    return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Canvas::Canvas(Overlay& overlay, const Placement& placement, const Color& tint)
    : overlay_(overlay), placement_(placement), tint_(tint.WithAlpha(tint.a * placement.alpha)) {}

const Affine& Canvas::ToScreen() const {
    return placement_.toScreen;
}

// The placement may replace the colour, but the text keeps its own alpha.
Color Canvas::TextColor(const Color& own) const {
    return placement_.textColor.value_or(own).WithAlpha(own.a);
}

void Canvas::Quad(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color) {
    static const std::array<Vector2, 6> kCorners{{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    Triangles(texture, rect, uv, color, kCorners);
}

void Canvas::Sector(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color, float share) {
    // Slices of an eighth never reach round a corner.
    constexpr int kSlices = 8;
    // A share of 0.3 makes three slices, from 0, 0.125 and 0.25, the last cut short at 0.3. Zero
    // draws nothing.
    for (int slice = 0; slice < share * kSlices; ++slice) {
        const float from = static_cast<float>(slice) / kSlices;
        const std::array corners{Vector2(0.5F), EdgeAt(from), EdgeAt(std::min(share, from + 1.0F / kSlices))};
        Triangles(texture, rect, uv, color, corners);
    }
}

Vector2 Canvas::Snapped(Vector2 point) const {
    if (!ToScreen().IsUpright()) return point;
    return ToScreen().Inverse().Point(glm::round(ToScreen().Point(point)));
}

void Canvas::Triangles(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color,
                       std::span<const Vector2> corners) {
    const Color tinted = color * tint_;
    // Tested before BatchFor, so an unseen shape neither opens a batch nor splits a run of others.
    // Around gives the box of a turned rectangle, so a shape goes only when that whole box is
    // outside the clip.
    if (tinted.a <= 0 || rect.IsEmpty() || ToScreen().Around(rect).Within(placement_.clip).IsEmpty()) return;
    std::vector<OverlayVertex>& vertices = BatchFor(texture).vertices;
    for (const Vector2& corner : corners) {
        // Corners count from the bottom and `uv` from the top, hence the flip: the top left corner
        // (0, 1) reads the texture at uv.min.
        vertices.push_back({ToScreen().Point(rect.At(corner)), uv.At({corner.x, 1 - corner.y}), tinted});
    }
}

OverlayBatch& Canvas::BatchFor(Ref<Texture> texture) {
    const Vector4 clip(glm::round(placement_.clip.min), glm::round(placement_.clip.max));
    // Only the last batch can be continued: joining an earlier one would put this shape beneath
    // those drawn in between.
    const bool continues = !overlay_.empty() && overlay_.back().depth == placement_.depth &&
                           overlay_.back().texture == texture && overlay_.back().clip == clip;
    if (!continues) overlay_.push_back({placement_.depth, texture, clip, {}});
    return overlay_.back();
}

}  // namespace engine
