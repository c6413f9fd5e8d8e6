/*
 * Registers the lighting components and ties their members, and those of the settings nested in
 * them, to field names through a Description.
 */
#include "engine/graphics/Lighting.h"

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(Light, Component);
// The names are plain strings, so renaming a member does not change the name it is described
// under.
void Light::Describe(Description<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

REGISTER_TYPE(Environment, Component);
// These members are inherited, so each pointer has the type of a member of Atmosphere, which Field
// must accept for an Environment.
void Environment::Describe(Description<Environment>& type) {
    type.Field("ambientSky", &Environment::ambientSky)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("skyTop", &Environment::skyTop)
        .Field("skyBottom", &Environment::skyBottom)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd);
}

void ColorGrading::Describe(Description<ColorGrading>& type) {
    type.Field("active", &ColorGrading::active).Field("saturation", &ColorGrading::saturation);
}

void Vignette::Describe(Description<Vignette>& type) {
    type.Field("active", &Vignette::active)
        .Field("color", &Vignette::color)
        .Field("intensity", &Vignette::intensity)
        .Field("smoothness", &Vignette::smoothness);
}

REGISTER_TYPE(PostProcessVolume, Component);
void PostProcessVolume::Describe(Description<PostProcessVolume>& type) {
    type.Field("colorGrading", &PostProcessVolume::colorGrading).Field("vignette", &PostProcessVolume::vignette);
}

}  // namespace engine
