#include "frontend/tutorial/ArrowPlacement.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace {

// How far the tip slides along an edge, as shares of the way to where the arrow would pass the target's end, nearest
// the middle first.
constexpr std::array kSlides{0.0F, 0.35F, -0.35F, 0.7F, -0.7F, 1.0F, -1.0F};

struct Side {
    Align edge;
    // From the tip back along the arrow.
    Vector2 back;
    float degrees;
};

constexpr std::array kSides{Side{Align::Top, {0, 1}, 0}, Side{Align::Bottom, {0, -1}, 180},
                            Side{Align::Left, {-1, 0}, 90}, Side{Align::Right, {1, 0}, -90}};

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Within(b).IsEmpty();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Within(outer) == inner;
}

// What the arrow covers while it bobs.
Rect Body(Vector2 tip, const Side& side, Vector2 size, float reach) {
    const Vector2 across = side.back.x == 0 ? Vector2(size.x / 2, 0) : Vector2(0, size.x / 2);
    const Vector2 far = tip + side.back * (size.y + reach);
    return Rect{glm::min(tip, far), glm::max(tip, far)}.Joined({tip - across, tip + across});
}

// The first place that covers none of these.
std::optional<ArrowPlacement> FirstClear(const Rect& target, Vector2 arrowSize, float reach, const Rect& view,
                                         std::initializer_list<const std::vector<Rect>*> covers) {
    const auto hides = [&](const Rect& body) {
        return std::ranges::any_of(covers, [&](const std::vector<Rect>* rects) {
            return std::ranges::any_of(*rects, [&](const Rect& rect) { return Overlaps(body, rect); });
        });
    };
    for (const Side& side : kSides) {
        const Vector2 middle = target.At(ShareOf(side.edge));
        const Vector2 half = glm::max(target.Size() - arrowSize.x, 0.0F) / 2.0F;
        const Vector2 along = side.back.x == 0 ? Vector2(half.x, 0) : Vector2(0, half.y);
        for (const float slide : kSlides) {
            const Vector2 tip = middle + along * slide;
            const Rect body = Body(tip, side, arrowSize, reach);
            if (Inside(body, view) && !hides(body)) return ArrowPlacement{tip, side.back, side.degrees, true};
        }
    }
    return std::nullopt;
}

}  // namespace

ArrowPlacement PlaceArrow(const Rect& target, Vector2 arrowSize, float reach, const Rect& view,
                          const ArrowCovers& covers) {
    for (const auto& what :
         {std::initializer_list<const std::vector<Rect>*>{&covers.texts, &covers.buttons, &covers.pictures},
          {&covers.texts, &covers.buttons},
          {&covers.texts}}) {
        if (const auto place = FirstClear(target, arrowSize, reach, view, what)) return *place;
    }
    const Side& above = kSides[0];
    const bool fitsAbove = Inside(Body(target.At(ShareOf(Align::Top)), above, arrowSize, reach), view);
    const Side& side = fitsAbove ? above : kSides[1];
    return {target.At(ShareOf(side.edge)), side.back, side.degrees, false};
}
