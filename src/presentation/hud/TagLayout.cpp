#include "presentation/hud/TagLayout.h"

#include <algorithm>
#include <numeric>

namespace TagLayout {

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
    return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

engine::Rect Raised(engine::Rect rect, float lift) {
    rect.min.y += lift;
    rect.max.y += lift;
    return rect;
}

}  // namespace

std::vector<float> Lifts(const std::vector<engine::Rect>& tags, float gap) {
    std::vector<std::size_t> order(tags.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&tags](std::size_t a, std::size_t b) {
        if (tags[a].min.y != tags[b].min.y) return tags[a].min.y < tags[b].min.y;
        return tags[a].min.x < tags[b].min.x;
    });

    std::vector<float> lifts(tags.size(), 0);
    std::vector<engine::Rect> placed;
    for (const std::size_t tag : order) {
        // A pass that moves the tag puts it above one more of those placed, so there are no more passes than them. The
        // lift only ever grows to a new height, which rounding cannot undo.
        float& lift = lifts[tag];
        for (std::size_t pass = 0; pass <= placed.size(); ++pass) {
            bool moved = false;
            for (const engine::Rect& other : placed) {
                const float clear = other.max.y + gap - tags[tag].min.y;
                if (clear > lift && Overlap(Raised(tags[tag], lift), other, gap)) {
                    lift = clear;
                    moved = true;
                }
            }
            if (!moved) break;
        }
        placed.push_back(Raised(tags[tag], lift));
    }
    return lifts;
}

}  // namespace TagLayout
