/*
 * Reads an authored track into two parallel lists, key times and key values, and samples them at a
 * given moment. Whether a key holds a switch, a number, a colour or a list, it is carried in a
 * Vector4, so one sampler serves all properties. Sample relies on what ReadJson enforces: at least
 * one key, with times that never go backward.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace engine {
namespace {

struct AuthoredTrack {
    std::string target;
    std::string property;
    Track::Ease ease = Track::Ease::Linear;
    Json keys;

    static void Describe(Description<AuthoredTrack>& type) {
        type.Field("target", &AuthoredTrack::target)
            .Field("property", &AuthoredTrack::property)
            .Field("ease", &AuthoredTrack::ease)
            .Field("keys", &AuthoredTrack::keys);
    }
};

// "rotation" becomes EulerAngles because authored keys are angles, whereas Rotation holds
// quaternions.
Track::Property PropertyNamed(const std::string& name) {
    if (name == "position") return Track::Property::Position;
    if (name == "rotation") return Track::Property::EulerAngles;
    if (name == "scale") return Track::Property::Scale;
    if (name == "active") return Track::Property::Active;
    if (name.find('.') != std::string::npos) return Track::Property::Field;
    throw ContentError("there is no property \"" + name + "\"");
}

Vector4 ValueOf(const Json& json) {
    if (json.IsBool()) return Vector4(json.AsBool() ? 1 : 0);
    if (json.IsNumber()) return Vector4(json.AsFloat());
    if (json.IsString()) {
        Color color;
        ReadValue(json, color);
        return {color.r, color.g, color.b, color.a};
    }
    if (json.Items().size() > 4) throw ContentError("a key has more than four numbers");
    Vector4 value;
    for (int i = 0; i < std::ssize(json.Items()); ++i) value[i] = json.Items()[i].AsFloat();
    return value;
}

}  // namespace

// Before the first key its value holds, and from the last key on the last one does. With 0 at 0 s
// and 90 at 0.4 s, time 0.1 gives t = 0.25: 22.5 when Linear, about 14.1 when Smooth.
Vector4 Track::Sample(float time) const {
    const auto after = std::ranges::upper_bound(times, time) - times.begin();
    if (after == 0) return values.front();
    if (after == std::ssize(times) || ease == Ease::Step) return values[after - 1];

    // Never divides by zero, even where two keys share a time, as upper_bound leaves times[after -
    // 1] <= time < times[after].
    float t = (time - times[after - 1]) / (times[after] - times[after - 1]);
    if (ease == Ease::Smooth) t = t * t * (3 - 2 * t);
    const Vector4& from = values[after - 1];
    const Vector4& to = values[after];
    if (property != Property::Rotation) return glm::mix(from, to, t);
    // A quaternion and its negative are the same turn, so flipping one end takes the shorter way
    // round. Mixing shortens the result, hence the normalize.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

void Track::ReadJson(const Json& json, const Ref<SceneObject>& /*origin*/) {
    AuthoredTrack authored;
    ReadValue(json, authored);
    target = authored.target;
    property = PropertyNamed(authored.property);
    if (property == Property::Field) {
        const std::size_t dot = authored.property.find('.');
        component = authored.property.substr(0, dot);
        field = authored.property.substr(dot + 1);
    }
    for (const Json& key : authored.keys.Items()) {
        if (key.Items().size() != 2) throw ContentError("a key is [seconds, value]");
        times.push_back(key.Items()[0].AsFloat());
        // The last key's value stays behind as the pattern from which Rig rebuilds JSON for a
        // Field.
        form = key.Items()[1];
        values.push_back(ValueOf(form));
    }
    if (times.empty() || !std::ranges::is_sorted(times)) throw ContentError("a track needs keys, in order of time");
    // A switch has no in-between: blended from true to false it would stay above 0, which counts
    // as true, right up to the later key.
    ease = form.IsBool() ? Ease::Step : authored.ease;
}

}  // namespace engine
