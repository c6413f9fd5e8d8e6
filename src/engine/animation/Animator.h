// Plays named states on an object and its descendants. A clip of the model that the controller does not list is a
// state too: it plays once and has no events.
//
// Time. A state's time is the frames since it was entered. Its events are sent to the animator's own object
// (SceneObject::Send) in the late update of the first frame that reaches them, in order of time, once per pass, never
// inside Play or CrossFade, and in the same frames with or without a window.
//
// Changing state. Play and CrossFade change the state at once; a fade only blends the pose. The state that is left
// sends nothing more, not even events due in this frame; the new one sends all of its own, also those inside the fade.
// Asking for the current state leaves a looping one running and starts any other over, so its events come again.
//
// Poses. Objects are moved when that can be seen: before a picture is drawn, before an event, and when a state begins
// or ends. Rules that read an animated object at any other moment call Pose() first, or set `alwaysPose`. What a state
// does not move returns to where it was authored. Activating the object goes back to the start state.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class Model;
class Rig;

class Animator : public Component, public Roster<Animator> {
public:
    static void Describe(Description<Animator>& type);

    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller;
    // Where the clips come from, matched by node names; by default the first model on or under this object.
    Ref<Model> clips;
    bool alwaysPose = false;

    // An unknown state is logged as a warning and changes nothing.
    void Play(const std::string& state);
    // The fade lasts this fraction of the new state's clip.
    void CrossFade(const std::string& state, float fade);
    bool HasState(std::string_view state);
    // Empty before any state.
    const std::string& CurrentState() const { return stateName_; }
    // Clip lengths played since the state was entered.
    float Progress() const;

    void SetBool(const std::string& parameter, bool value) { parameters_[parameter] = value; }
    bool GetBool(std::string_view parameter) const;

    void Pose();
    // Throws ContentError for a clip, state, target or field that is not there.
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    Rig& BoundRig();
    const Clip* FindClip(std::string_view name);
    const AnimationState* FindState(std::string_view name);
    const Clip* ClipOf(const std::string& name, const AnimationState& state);
    void Enter(const std::string& name, const AnimationState& state, float fade);
    Time::FrameNumber Age() const { return Time::Frame() - startFrame_; }
    // False when an event has made it leave the state.
    bool SendDueEvents();
    bool TakeTransition(const std::vector<AnimationTransition>& transitions);

    std::unique_ptr<Rig> rig_;
    std::map<std::string, bool, std::less<>> parameters_;
    std::string stateName_;
    const AnimationState* state_ = nullptr;
    const Clip* clip_ = nullptr;
    // Seconds at speed 1, and whole frames as played.
    float length_ = 0;
    Time::FrameNumber frames_ = 1;
    Time::FrameNumber fadeFrames_ = 0;
    Time::FrameNumber startFrame_ = 0;
    // The state's age when its events were last looked at, and when it was last posed.
    Time::FrameNumber sentUntil_ = -1;
    Time::FrameNumber posedAt_ = -1;
    // Counts the changes of state.
    unsigned entries_ = 0;
};

}  // namespace engine
