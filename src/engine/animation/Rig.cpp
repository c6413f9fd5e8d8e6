/*
 * Poses a tree of objects from tracks. Each track is bound once to its target and, for position,
 * rotation and scale, to a channel shared by the tracks that move the same thing. Add samples
 * tracks into the channels' wanted values; Apply then blends these with the pose kept by BeginFade
 * and writes the result to the objects. Active and Field tracks bypass the channels: Add writes
 * them at once, so they do not fade.
 */
#include "engine/animation/Rig.h"

namespace engine {
namespace {

using Property = Track::Property;

Vector4 AsVector(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
// The Quaternion constructor takes w first, while the vector keeps it last.
Quaternion AsRotation(const Vector4& v) {
    return {v.w, v.x, v.y, v.z};
}

Vector4 Read(const SceneObject& object, Property property) {
    if (property == Property::Rotation) return AsVector(object.LocalRotation());
    return {property == Property::Position ? object.LocalPosition() : object.LocalScale(), 0};
}

void Write(SceneObject& object, Property property, const Vector4& value) {
    if (property == Property::Position) object.SetLocalPosition(value);
    if (property == Property::Rotation) object.SetLocalRotation(AsRotation(value));
    if (property == Property::Scale) object.SetLocalScale(value);
}

// Undoes the widening to Vector4: the form, taken from an authored key, decides whether the field
// gets a bool, a number, a colour string or a list of the same length.
Json InFormOf(const Json& form, const Vector4& value) {
    if (form.IsBool()) return value.x > 0;
    if (form.IsNumber()) return static_cast<double>(value.x);
    if (form.IsString()) {
        const glm::ivec4 bytes = glm::round(value * 255.0F);
        // Parts from 0 to 1 become bytes: 1, 0.2, 0, 1 gives #FF3300FF.
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    }
    Json list = Json::Array();
    for (int i = 0; i < std::ssize(form.Items()); ++i) list.EditItems().emplace_back(static_cast<double>(value[i]));
    return list;
}

// Null unless the component is of the track's class and has its field.
const TypeInfo::Access* FindField(const Component& component, const Track& track) {
    const TypeInfo::Access* field = nullptr;
    bool isOfClass = false;
    // Walks from the component's own class up through its bases. The first field found wins, so a
    // derived class hides a base's field of the same name, yet the walk goes on because the track
    // may name a class further up.
    for (const TypeInfo* type = TypeInfo::Find(typeid(component)); type;) {
        isOfClass = isOfClass || type->name == track.component;
        const auto found = type->fields.find(track.field);
        if (!field && found != type->fields.end()) field = &found->second;
        type = type->base ? TypeInfo::Find(*type->base) : nullptr;
    }
    return isOfClass ? field : nullptr;
}

// For "Lid/Handle" it finds the descendant Lid, then Handle from there; without a slash the whole
// name is looked up as a descendant.
Ref<SceneObject> FindTarget(Ref<SceneObject> root, const std::string& target) {
    if (target.empty()) return root;
    const std::size_t slash = target.find('/');
    const Ref<SceneObject> first = root->Descendant(target.substr(0, slash));
    const Ref<SceneObject> found = first && slash != std::string::npos ? first->Child(target.substr(slash + 1)) : first;
    if (!found) throw ContentError(root->Path() + " has no " + target + " to animate");
    return found;
}

}  // namespace

// The value read when a track first needs the channel stays its rest pose from then on, so
// whatever pose the object has at that moment is the one it returns to.
std::size_t Rig::ChannelOf(Ref<SceneObject> object, Property property) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].property == property && channels_[i].object == object) return i;
    }
    const Vector4 rest = Read(*object, property);
    channels_.push_back({object, property, rest, rest, rest, rest});
    return channels_.size() - 1;
}

// For a Field the first component that matches is taken, so a second one of the same class on the
// object is not animated.
Rig::Binding Rig::Bind(const Track& track) {
    Binding binding{FindTarget(root_, track.target)};
    if (track.property == Property::Field) {
        for (const Ref<Component>& component : binding.object->Components()) {
            binding.component = component;
            binding.field = FindField(*component, track);
            if (binding.field) return binding;
        }
        throw ContentError(binding.object->Path() + " has no " + track.component + "." + track.field + " to animate");
    }
    if (track.property != Property::Active) {
        const bool turns = track.property == Property::EulerAngles;
        binding.channel = ChannelOf(binding.object, turns ? Property::Rotation : track.property);
    }
    return binding;
}

// Cached by the address of the vector, so the list must stay in place and unchanged while this Rig
// uses it. The bindings are built aside and stored only when all succeed, so a throw leaves no
// half-filled entry.
const std::vector<Rig::Binding>& Rig::BindingsOf(const std::vector<Track>& tracks) {
    if (const auto known = bindings_.find(&tracks); known != bindings_.end()) return known->second;
    std::vector<Binding> bindings;
    bindings.reserve(tracks.size());
    for (const Track& track : tracks) bindings.push_back(Bind(track));
    return bindings_[&tracks] = std::move(bindings);
}

void Rig::BeginFade() {
    // The last value written, even halfway through another fade, so a new fade starts without a
    // jump.
    for (Channel& channel : channels_) channel.fadeStart = channel.applied;
}

void Rig::Add(const std::vector<Track>& tracks, float time) {
    if (tracks.empty()) return;
    const std::vector<Binding>& bindings = BindingsOf(tracks);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Binding& binding = bindings[i];
        if (!binding.object) continue;
        const Vector4 value = tracks[i].Sample(time);
        switch (tracks[i].property) {
            case Property::Active: binding.object->SetActive(value.x > 0); break;
            case Property::Field:
                if (Object* component = binding.component.Get()) {
                    (*binding.field)(component, InFormOf(tracks[i].form, value), binding.object);
                }
                break;
            // Tracks on the same channel do not add up: the last one sampled before Apply wins.
            case Property::EulerAngles: channels_[binding.channel].wanted = AsVector(Euler(value)); break;
            default: channels_[binding.channel].wanted = value;
        }
    }
}

void Rig::Apply(float weight) {
    for (Channel& channel : channels_) {
        // Resetting wanted to rest sends a channel that no track touches next time back to its
        // rest pose.
        Vector4 value = std::exchange(channel.wanted, channel.rest);
        // From 4 at BeginFade to a wanted 10, a weight of 0.25 gives 5.5. Rotations need Slerp to
        // turn evenly.
        if (weight < 1) {
            value = channel.property == Property::Rotation
                        ? AsVector(Slerp(AsRotation(channel.fadeStart), AsRotation(value), weight))
                        : glm::mix(channel.fadeStart, value, weight);
        }
        // A value equal to the last one written is skipped, so while a channel stands still, a
        // move made by other code is left in place.
        if (value == channel.applied || !channel.object) continue;
        channel.applied = value;
        Write(*channel.object, channel.property, value);
    }
}

}  // namespace engine
