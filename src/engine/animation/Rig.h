// Joins tracks to the objects they move, and blends them. It touches only what some track has moved.
#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/content/Description.h"

namespace engine {

class Rig {
public:
    explicit Rig(Ref<SceneObject> root) : root_(root) {}

    // Takes the present pose as the one to fade from.
    void BeginFade();
    // A pose is any number of Add, then Apply. Add throws ContentError for a target or a field that is not there.
    void Add(const std::vector<Track>& tracks, float time);
    // `weight` runs from 0, the pose at BeginFade, to 1.
    void Apply(float weight);

    void Check(const std::vector<Track>& tracks) { BindingsOf(tracks); }

private:
    // The position, rotation or scale of one object.
    struct Channel {
        Ref<SceneObject> object;
        Track::Property property;
        Vector4 rest;
        Vector4 fadeStart;
        Vector4 wanted;
        Vector4 applied;
    };
    struct Binding {
        Ref<SceneObject> object;
        std::size_t channel = 0;
        Ref<Component> component;
        const TypeInfo::Access* field = nullptr;
    };

    const std::vector<Binding>& BindingsOf(const std::vector<Track>& tracks);
    Binding Bind(const Track& track);
    std::size_t ChannelOf(Ref<SceneObject> object, Track::Property property);

    Ref<SceneObject> root_;
    std::vector<Channel> channels_;
    std::unordered_map<const std::vector<Track>*, std::vector<Binding>> bindings_;
};

}  // namespace engine
