// Light, air and the finish of the picture. Shadows are baked into the models or laid under them as quads.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

// Shines along its object's forward axis, on everything. The two oldest running lights count: a key and a fill. With
// none, a warm key comes from above the camera's left shoulder and a cool fill from its right.
class Light : public Component, public Roster<Light> {
public:
    static void Describe(Description<Light>& type);

    Color color;
    float intensity = 1;
};

struct Atmosphere {
    // Ambient light on surfaces that face up and down.
    Color ambientSky{0.66F, 0.69F, 0.76F};
    Color ambientGround{0.45F, 0.43F, 0.44F};
    // The gradient of a camera that clears to Sky, from the top of the view to its bottom.
    Color skyTop{0.055F, 0.082F, 0.149F};
    Color skyBottom{0.102F, 0.145F, 0.251F};
    // Fog thickens from its start to its end, as distances from the camera, up to its colour's alpha.
    Color fogColor = kClear;
    float fogStart = 50;
    float fogEnd = 150;
};

// The newest running one counts.
class Environment : public Component, public Roster<Environment>, public Atmosphere {
public:
    static void Describe(Description<Environment>& type);
};

struct ColorGrading {
    static void Describe(Description<ColorGrading>& type);

    bool active = false;
    // From -100, which is grey, to 100.
    float saturation = 0;
};

struct Vignette {
    static void Describe(Description<Vignette>& type);

    bool active = false;
    Color color = kBlack;
    // Both from 0 to 1: how far in it reaches, and how soft its edge is.
    float intensity = 0;
    float smoothness = 0.2F;
};

// Acts on what cameras with `postProcessing` draw, never on the interface. The newest running one counts.
class PostProcessVolume : public Component, public Roster<PostProcessVolume> {
public:
    static void Describe(Description<PostProcessVolume>& type);

    ColorGrading colorGrading;
    Vignette vignette;
};

}  // namespace engine
