// The look of a power beam: a head, a body and a tail from the effect pools, drawn toward a target that may move.
#pragma once

#include <functional>

#include "foundation/Common.h"

class PowerBeamEffect : public Component {
public:
    static void Describe(Description<PowerBeamEffect>& type);

    void BeamStart(Ref<SceneObject> aim, const Vector3& from);
    void BeamEnd();

    // The head, tail and body effects while the beam is on.
    Ref<SceneObject> beamStart;
    Ref<SceneObject> beamEnd;
    Ref<SceneObject> beam;
    bool isBeamOn = false;
    Ref<SceneObject> target;
    // How far the beam stops short of what it meets.
    float beamEndOffset = 0;
    float textureScrollSpeed = 0;
    // The length of one repeat of the body's texture.
    float textureLengthScale = 1;
    std::function<void()> onEnd;

private:
    void OnUpdate() override;
};
