// Lays its object's active children out in lines, in their order. It is always up to date, and the children's own
// positions count for nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Grid : public Component {
public:
    static void Describe(Description<Grid>& type);

    // From one child's centre to the next. A width of 0 shares the area's width among the columns.
    Vector2 cell{100};
    // Children per line; 0 for as many as fit the area.
    int columns = 0;
    // If above 0, there are at most this many lines, and they grow as long as they must.
    int rows = 0;
    // Where the block of cells lies while it is smaller than the area. A larger one starts at the top left.
    Align align = Align::TopLeft;

    // The area is the widget of this object or the nearest above it.
    Rect Cell(const Rect& area, int index, int count) const;
};

}  // namespace engine
