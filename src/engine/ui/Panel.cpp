/*
 * Registers Panel as a component type and binds its authored fields; alpha goes through SetAlpha,
 * so an authored value is clamped too.
 */
#include "engine/ui/Panel.h"

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(Panel, Component);

void Panel::Describe(Description<Panel>& type) {
    type.Field("depth", &Panel::depth)
        .Field("sortingOrder", &Panel::sortingOrder)
        .Field("alpha", &Panel::SetAlpha)
        .Field("clip", &Panel::clip)
        .Field("space", &Panel::space);
}

}  // namespace engine
