// Where the tags over robots go when the robots stand close together on the screen.
#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace TagLayout {

// Each tag's rectangle where it would stand, in interface units with +y up. Gives how far to raise each one so that
// none covers another, at least `gap` apart: the tag of a robot nearer the bottom of the screen, that is in front,
// keeps its place, and one behind it goes up just far enough to clear it. Of two at the same height, the left one
// stays.
std::vector<float> Lifts(const std::vector<engine::Rect>& tags, float gap);

}  // namespace TagLayout
