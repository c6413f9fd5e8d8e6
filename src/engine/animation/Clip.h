// Movement over time, from a model or authored in a controller.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// Authored as {"target": "Lid", "property": "rotation", "ease": "Smooth", "keys": [[0, [0, 0, 0]], [0.4, [90, 0, 0]]]}.
// Keys are [seconds, value]. The property is "position", "rotation" (Euler angles), "scale", "active", or an authored
// field of a component, such as "UISprite.alpha", that takes a number, a list of numbers or a colour.
struct Track {
    enum class Property { Position, Rotation, EulerAngles, Scale, Active, Field };
    enum class Ease { Linear, Smooth, Step };

    // The name or path of a descendant; empty for the animated object itself.
    std::string target;
    Property property = Property::Position;
    Ease ease = Ease::Linear;
    std::vector<float> times;
    std::vector<Vector4> values;

    // For a Field: whose, which, and a value of the form it takes.
    std::string component;
    std::string field;
    Json form;

    // A Rotation is a quaternion's x, y, z and w.
    Vector4 Sample(float time) const;
    void ReadJson(const Json& json, const Ref<SceneObject>& origin);
};

struct Clip {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

}  // namespace engine
