/*
 * Chooses the arrow's spot by trial. PlacesInView lists the candidate tips along the four edges
 * whose body fits the view, and PlaceArrow takes the first that hides nothing, easing its demands
 * round by round. When every round fails it weighs covered text, and at the very end it settles
 * for the middle of the top or bottom edge.
 */
#include "frontend/tutorial/ArrowPlacement.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <numeric>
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

// Listed in order of preference. Turning (0, 1) counter-clockwise by the degrees gives the back
// vector: 90 gives (-1, 0), an arrow that lies left of the target and points right.
constexpr std::array kSides{Side{Align::Top, {0, 1}, 0}, Side{Align::Bottom, {0, -1}, 180},
                            Side{Align::Left, {-1, 0}, 90}, Side{Align::Right, {1, 0}, -90}};

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Within(b).IsEmpty();
}

// Clipping leaves the inner rectangle unchanged only when no part of it sticks out.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Within(outer) == inner;
}

// Emptiness is tested first because two negative sides would multiply to a positive area.
float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

// What the arrow covers while it bobs.
Rect Body(Vector2 tip, const Side& side, Vector2 size, float reach) {
    const Vector2 across = side.back.x == 0 ? Vector2(size.x / 2, 0) : Vector2(0, size.x / 2);
    // With the tip at (0, 0) on the top edge, a size of (40, 60) and a reach of 16, the far end is
    // (0, 76) and the body runs from (-20, 0) to (20, 76).
    const Vector2 far = tip + side.back * (size.y + reach);
    return Rect{glm::min(tip, far), glm::max(tip, far)}.Joined({tip - across, tip + across});
}

struct Place {
    ArrowPlacement placement;
    Rect body;
};

// Every place inside the view, in the order in which they are tried.
std::vector<Place> PlacesInView(const Rect& target, Vector2 arrowSize, float reach, const Rect& view) {
    std::vector<Place> places;
    for (const Side& side : kSides) {
        const Vector2 middle = target.At(ShareOf(side.edge));
        // A target 100 wide and an arrow 40 wide leave 30 to each side, so a slide of 0.35 moves
        // the tip by 10.5. On a target narrower than the arrow this is 0 and all slides fall on
        // the middle. The arrow's width serves both axes, since it lies along y when the arrow is
        // turned sideways.
        const Vector2 half = glm::max(target.Size() - arrowSize.x, 0.0F) / 2.0F;
        const Vector2 along = side.back.x == 0 ? Vector2(half.x, 0) : Vector2(0, half.y);
        for (const float slide : kSlides) {
            const Vector2 tip = middle + along * slide;
            const Rect body = Body(tip, side, arrowSize, reach);
            // The placement is marked clear in advance; PlaceArrow passes that mark on only for a
            // place that proves so.
            if (Inside(body, view)) places.push_back({{tip, side.back, side.degrees, true}, body});
        }
    }
    return places;
}

bool Hides(const Rect& body, const std::vector<Rect>& rects) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return Overlaps(body, rect); });
}

float CoveredArea(const Rect& body, const std::vector<Rect>& rects) {
    return std::accumulate(rects.begin(), rects.end(), 0.0F,
                           [&](float sum, const Rect& rect) { return sum + Area(body.Within(rect)); });
}

}  // namespace

ArrowPlacement PlaceArrow(const Rect& target, Vector2 arrowSize, float reach, const Rect& view,
                          const ArrowCovers& covers) {
    const std::vector<Place> places = PlacesInView(target, arrowSize, reach, view);
    // Each round searches all places before the next one drops pictures, then buttons. So a place
    // at the side that hides nothing beats one on top that hides a picture.
    for (const auto& what : {std::initializer_list<const std::vector<Rect>*>{&covers.texts, &covers.robots,
                                                                             &covers.buttons, &covers.pictures},
                             {&covers.texts, &covers.robots, &covers.buttons},
                             {&covers.texts, &covers.robots}}) {
        const auto clear = std::ranges::find_if(places, [&](const Place& place) {
            return std::ranges::none_of(what,
                                        [&](const std::vector<Rect>* rects) { return Hides(place.body, *rects); });
        });
        if (clear != places.end()) return clear->placement;
    }
    // A robot is worth more than a word of a label: the least text, then.
    const Place* least = nullptr;
    float leastArea = std::numeric_limits<float>::infinity();
    for (const Place& place : places) {
        if (Hides(place.body, covers.robots)) continue;
        // The strict comparison keeps the earlier place on a tie, and so the preferred side.
        if (const float area = CoveredArea(place.body, covers.texts); area < leastArea) {
            least = &place;
            leastArea = area;
        }
    }
    if (least) return {least->placement.tip, least->placement.away, least->placement.degrees, false};
    const Side& above = kSides[0];
    // Reached when no place fits the view or each one hides a robot. The place below is taken
    // without a test, so it may reach outside the view.
    const bool fitsAbove = Inside(Body(target.At(ShareOf(Align::Top)), above, arrowSize, reach), view);
    const Side& side = fitsAbove ? above : kSides[1];
    return {target.At(ShareOf(side.edge)), side.back, side.degrees, false};
}
