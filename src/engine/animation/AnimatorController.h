// The states of an Animator, as a data asset:
//
//     {"type": "AnimatorController", "start": "Idle", "states": {
//         "Idle": {"loop": true, "transitions": [{"to": "Run", "when": {"isMoving": true}}]},
//         "Attack": {"clip": "Swing", "speed": 1.5, "next": "Idle", "behaviours": [{"type": "SwingBehaviour"}],
//                    "events": [{"at": 0.4, "call": "Hit", "argument": "data/Swing"}, {"at": 1, "call": "Done"}]},
//         "Pop": {"tracks": [{"property": "scale", "keys": [[0, 0], [0.2, 1]]}]}}}
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/content/Asset.h"

namespace engine {

class Animator;

// Told when a state that lists it is entered and left. One object serves every animator, so it keeps no state.
class StateBehaviour : public DataAsset {
public:
    virtual void OnStateEnter(Ref<Animator> animator);
    virtual void OnStateExit(Ref<Animator> animator);
};

struct AnimationEvent {
    static void Describe(Description<AnimationEvent>& type);

    // From 0 to 1 of the clip.
    float at = 0;
    std::string call;
    Json argument;
};

struct AnimationTransition {
    static void Describe(Description<AnimationTransition>& type);

    std::string to;
    // Taken as soon as all these parameters have these values.
    std::map<std::string, bool> when;
    float fade = 0.1F;
};

struct AnimationState {
    static void Describe(Description<AnimationState>& type);

    // The model's clip; by default the one named like the state, if there is one. `tracks` play along with it.
    std::string clip;
    std::vector<Track> tracks;
    // Seconds at speed 1. Given, it stretches the model's clip to that; else it is the longest of clip and tracks.
    std::optional<float> length;
    float speed = 1;
    bool loop = false;
    // Cross-faded to, by `fade`, when the clip ends. Without it the last pose is held.
    std::string next;
    float fade = 0.1F;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;

    // Puts them in order of time.
    void SetEvents(std::vector<AnimationEvent> unsorted);
};

class AnimatorController : public DataAsset {
public:
    static void Describe(Description<AnimatorController>& type);

    std::string start;
    std::map<std::string, AnimationState, std::less<>> states;
    // Those that any state may take.
    std::vector<AnimationTransition> transitions;
};

}  // namespace engine
