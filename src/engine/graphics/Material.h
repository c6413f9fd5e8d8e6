// How a surface looks. A material is a plain value: each renderer has its own, and changing one affects nothing else.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

struct Material {
    static void Describe(Description<Material>& type);

    // As the model calls it.
    std::string name;
    // Multiplies the vertex colours and the texture. Alpha counts unless the blend is Opaque.
    Color color;
    // Light of its own, added to the lit colour. With `tintEmission` it is first multiplied by the surface's colour,
    // so that white makes each part glow in its own hue.
    Color emission = kBlack;
    bool tintEmission = false;
    Ref<Texture> texture;
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};
    // Added to the offset per second.
    Vector2 textureScroll{0, 0};
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    // Blended surfaces are drawn in rising order, and from far to near within one order.
    int order = 0;
};

}  // namespace engine
