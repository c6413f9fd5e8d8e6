// The 32 layers by which physics queries and cameras pick objects. The game names them in content/layers.json.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

class Json;
class SceneObject;

// Throws ContentError for an unknown name.
int LayerNumber(std::string_view name);

struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }

    // As an authored field: a list of layer names.
    void ReadJson(const Json& json, const Ref<SceneObject>& origin);
};

}  // namespace engine
