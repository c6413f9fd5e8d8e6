/*
 * Looks layer names up in the "layers" JSON and gathers their numbers into masks with one bit per
 * layer.
 */
#include "engine/scene/Layers.h"

#include <string>

#include "engine/content/JsonFiles.h"

namespace engine {

int LayerNumber(std::string_view name) {
    constexpr int kLayerCount = 32;
    const Json& number = JsonFiles::At("layers")[name];
    if (number.IsNull()) throw ContentError("no layer is named " + std::string(name));
    // Shifting a 32-bit value by 32 or more is undefined, so the masks below depend on this range.
    if (number.AsInt() < 0 || number.AsInt() >= kLayerCount) throw ContentError("layers are numbered 0 to 31");
    return number.AsInt();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // Layers 2 and 5 give 4 | 32 = 36; a repeated name changes nothing.
    for (const std::string_view name : names) mask.bits |= 1U << LayerNumber(name);
    return mask;
}

void LayerMask::ReadJson(const Json& json, const Ref<SceneObject>& /*origin*/) {
    // A default mask holds all layers, so it is cleared first; an empty list selects none.
    bits = 0;
    for (const Json& name : json.Items()) bits |= 1U << LayerNumber(name.AsString());
}

}  // namespace engine
