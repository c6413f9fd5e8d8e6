/*
 * Describes the widget's fields and answers for its laid-out size, which Layout works out on each
 * call and which may differ from the requested `size_`.
 */
#include "engine/ui/Widget.h"

#include "engine/content/Description.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_TYPE(Widget, Component);

// Alpha goes through its setter and is thus clamped to 0..1.
void Widget::Describe(Description<Widget>& type) {
    type.Field("size", &Widget::size_)
        .Field("pivot", &Widget::pivot)
        .Field("color", &Widget::color_)
        .Field("alpha", &Widget::SetAlpha)
        .Field("depth", &Widget::depth);
}

Vector2 Widget::Size() const {
    return Layout::PlacementOf(sceneObject).rect.Size();
}

}  // namespace engine
