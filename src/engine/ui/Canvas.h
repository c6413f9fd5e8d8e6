// What a widget draws on: it turns shapes in the widget's own units into the overlay's triangles.
#pragma once

#include <span>

#include "engine/graphics/Overlay.h"
#include "engine/ui/Affine.h"

namespace engine {

struct Placement;

class Canvas {
public:
    // `tint` multiplies every colour.
    Canvas(Overlay& overlay, const Placement& placement, const Color& tint);

    const Affine& ToScreen() const;
    Color TextColor(const Color& own) const;

    // `uv` runs from the texture's top left, so its min goes with the rectangle's top left corner.
    void Quad(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color);
    // The part of such a quad that a hand sweeps in this share of a turn, clockwise from the top.
    void Sector(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color, float share);

    // The nearest point that lies between pixels, where edges come out sharp.
    Vector2 Snapped(Vector2 point) const;

private:
    // The corners are given as for Rect::At.
    void Triangles(Ref<Texture> texture, const Rect& rect, const Rect& uv, const Color& color,
                   std::span<const Vector2> corners);
    OverlayBatch& BatchFor(Ref<Texture> texture);

    Overlay& overlay_;
    const Placement& placement_;
    Color tint_;
};

}  // namespace engine
