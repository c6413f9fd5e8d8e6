// Spins and bobs the model of a coin or repair kit. For the top view it can be laid flat and held still.
#pragma once

#include <optional>

#include "foundation/Common.h"

class PickupSpin : public Component {
public:
    static void Describe(Description<PickupSpin>& type);

    // Euler angles.
    void SetCurrentRotation(const Vector3& angles) { held_ = angles; }
    void ResetRotation() { held_.reset(); }

private:
    void OnEnable() override { ResetRotation(); }
    void OnUpdate() override;

    Ref<SceneObject> display_;
    std::optional<Vector3> held_;
};
