/*
 * Plays one state at a time, counting its age in whole frames since it was entered. Play and
 * CrossFade look the name up and call Enter, which swaps all the playing fields at once. The late
 * update then sends due events, tries the transitions and follows the state's `next`, in that
 * order, and stops as soon as one of the first two has settled the frame. Pose turns the age into
 * a position in the tracks and is skipped when that age was posed already. A counter of entries
 * lets code that calls out to others notice that the state changed meanwhile.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/content/Description.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

// Stands for each clip of the model that the controller does not list.
const AnimationState kPlainState;

// Rounds to the nearest frame, halves upward: 0.25 of 30 frames is 7.5 and gives 8.
Time::FrameNumber Share(float fraction, Time::FrameNumber frames) {
    return std::lround(fraction * static_cast<float>(frames));
}

// The longest of the clip and the state's tracks, unless the state sets its own length: a clip of
// 1 second and a last key at 1.4 give 1.4. Each track needs at least one key.
float LengthOf(const AnimationState& state, const Clip* clip) {
    float length = clip ? clip->length : 0;
    for (const Track& track : state.tracks) length = std::max(length, track.times.back());
    return state.length.value_or(length);
}

}  // namespace

REGISTER_TYPE(Animator, Component);
void Animator::Describe(Description<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("clips", &Animator::clips)
        .Field("alwaysPose", &Animator::alwaysPose)
        .Operation("PlayState", &Animator::Play);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    // A state chosen before this call is kept instead of being replaced by the start state.
    if (!state_ && controller && !controller->start.empty()) Play(controller->start);
}

void Animator::OnDisable() {
    state_ = nullptr;
    stateName_.clear();
    // Also tells SendDueEvents to stop when an event switches this object off, as state_ is then
    // null.
    ++entries_;
}

Rig& Animator::BoundRig() {
    if (!rig_) rig_ = std::make_unique<Rig>(sceneObject);
    return *rig_;
}

const Clip* Animator::FindClip(std::string_view name) {
    if (!clips) {
        const Ref<ModelInstance> instance = sceneObject->GetInChildren<ModelInstance>(Inactive::Include);
        if (!instance) return nullptr;
        clips = instance->model;
    }
    const auto clip = std::ranges::find(clips->clips, name, &Clip::name);
    return clip == clips->clips.end() ? nullptr : &*clip;
}

const AnimationState* Animator::FindState(std::string_view name) {
    if (controller) {
        const auto state = controller->states.find(name);
        // The controller comes first, so a state it lists hides a clip of the same name.
        if (state != controller->states.end()) return &state->second;
    }
    return FindClip(name) ? &kPlainState : nullptr;
}

const Clip* Animator::ClipOf(const std::string& name, const AnimationState& state) {
    const Clip* clip = FindClip(state.clip.empty() ? name : state.clip);
    // A state that names no clip may do without one and move by its own tracks, but a clip that is
    // named must exist.
    if (!clip && !state.clip.empty()) throw ContentError(sceneObject->Path() + " has no clip " + state.clip);
    return clip;
}

bool Animator::HasState(std::string_view state) {
    return FindState(state) != nullptr;
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second;
}

void Animator::Play(const std::string& state) {
    CrossFade(state, 0);
}

void Animator::CrossFade(const std::string& state, float fade) {
    const AnimationState* found = FindState(state);
    if (!found) {
        Log::Warning("{} has no animation state {}", sceneObject->Path(), state);
    } else if (found != state_ || !found->loop) {
        // All unlisted clips share kPlainState, so two different ones look like the same state
        // here. They still start properly because that state does not loop.
        Enter(state, *found, fade);
    }
}

void Animator::Enter(const std::string& name, const AnimationState& state, float fade) {
    // Can throw, so it runs before any field changes and a failure leaves the old state playing.
    const Clip* clip = ClipOf(name, state);
    const AnimationState* left = state_;
    // Poses are brought up to date on demand, so the old one may lag behind. It is refreshed here
    // for the blend to start from the current frame.
    if (left && fade > 0) Pose();
    BoundRig().BeginFade();

    stateName_ = name;
    state_ = &state;
    clip_ = clip;
    length_ = LengthOf(state, clip);
    // The lower bound keeps a speed of 0 from dividing by zero. A length of 2 seconds at speed 2
    // gives the frames of 1 second, and a fade of 0.25 then covers a quarter of those.
    frames_ = Time::FramesFor(length_ / std::max(state.speed, Time::kStep));
    fadeFrames_ = left ? Share(fade, frames_) : 0;
    startFrame_ = Time::Frame();
    // With -1, an event at time 0 counts as not yet sent, and the Pose below is not skipped at age
    // 0.
    sentUntil_ = posedAt_ = -1;
    ++entries_;
    Pose();

    // The behaviours are called last, when all fields describe the new state, so they can read it
    // or change it again. A restarted state gets both the exit and the enter call.
    if (left) {
        for (const Ref<StateBehaviour>& behaviour : left->behaviours) behaviour->OnStateExit(this);
    }
    for (const Ref<StateBehaviour>& behaviour : state.behaviours) behaviour->OnStateEnter(this);
}

float Animator::Progress() const {
    // Keeps growing past 1: 2.5 is the middle of a looping state's third pass.
    return state_ ? static_cast<float>(Age()) / static_cast<float>(frames_) : 0;
}

void Animator::Pose() {
    if (!state_) return;
    // A state that does not loop stops ageing at its end, or at the end of its fade if that is
    // later. From then on the age stays equal to posedAt_ and the call returns early.
    const Time::FrameNumber age = state_->loop ? Age() : std::min(Age(), std::max(frames_, fadeFrames_));
    if (std::exchange(posedAt_, age) == age) return;

    const float played = static_cast<float>(state_->loop ? age % frames_ : age) / static_cast<float>(frames_);
    const float weight = age < fadeFrames_ ? static_cast<float>(age) / static_cast<float>(fadeFrames_) : 1;
    const AnimationState& state = *state_;
    // A length set by the state stretches the clip to fill it, otherwise clip and tracks share the
    // same seconds. Halfway through, a clip of 1 second is read at 0.5 if the set length is 2, but
    // at 0.7 if the length of 1.4 came from a track.
    if (clip_) rig_->Add(clip_->tracks, played * (state.length ? clip_->length : length_));
    rig_->Add(state.tracks, played * length_);
    rig_->Apply(weight);
}

void Animator::OnLateUpdate() {
    if (!state_ || !SendDueEvents()) return;
    // The controller's transitions go before the state's own, and one that holds keeps `next` from
    // being followed in this frame.
    if (controller && (TakeTransition(controller->transitions) || TakeTransition(state_->transitions))) return;

    const bool hasEnded = !state_->loop && Age() >= frames_;
    if (alwaysPose || hasEnded) Pose();
    if (hasEnded && state_ && !state_->next.empty()) CrossFade(state_->next, state_->fade);
}

bool Animator::SendDueEvents() {
    const Time::FrameNumber now = Age();
    // Moved forward before anything is sent, so the same events are not found due again later.
    const Time::FrameNumber after = std::exchange(sentUntil_, now);
    if (state_->events.empty()) return true;

    const unsigned entry = entries_;
    // A window can span passes. With 10 frames per pass, going from age 18 to 21 covers passes 1
    // and 2: an event at 0.9 is due at 19 and one at 0 is due at 20, while one at 0.5 falls on 15
    // and 25 and is skipped.
    const Time::FrameNumber firstPass = state_->loop ? std::max<Time::FrameNumber>(after, 0) / frames_ : 0;
    const Time::FrameNumber lastPass = state_->loop ? now / frames_ : 0;
    for (Time::FrameNumber pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state_->events) {
            const Time::FrameNumber due = pass * frames_ + Share(event.at, frames_);
            if (due <= after || due > now) continue;
            Pose();
            Guarded("animation event", [&] {
                if (!sceneObject->Send(event.call, event.argument)) {
                    Log::Info("Nothing on {} takes the animation event {}", sceneObject->Path(), event.call);
                }
            });
            // Comparing state_ would miss a restart of the same state, which also makes the rest
            // of this list out of date.
            if (entry != entries_) return false;
        }
    }
    return true;
}

bool Animator::TakeTransition(const std::vector<AnimationTransition>& transitions) {
    // A parameter that was not set counts as false, and a transition without conditions holds at
    // once.
    const auto holds = [this](const auto& condition) { return GetBool(condition.first) == condition.second; };
    for (const AnimationTransition& transition : transitions) {
        if (!std::ranges::all_of(transition.when, holds)) continue;
        // A transition into the current state does not restart it, but still counts as taken, so
        // later ones in the list are not tried.
        if (transition.to != stateName_) CrossFade(transition.to, transition.fade);
        return true;
    }
    return false;
}

void Animator::Check() {
    if (!controller) return;
    const auto requireState = [this](const std::string& name) {
        // An empty name means that there is no start or next state, and passes.
        if (!name.empty() && !HasState(name)) throw ContentError(sceneObject->Path() + " has no state " + name);
    };
    requireState(controller->start);
    for (const AnimationTransition& transition : controller->transitions) requireState(transition.to);
    for (const auto& [name, state] : controller->states) {
        requireState(state.next);
        for (const AnimationTransition& transition : state.transitions) requireState(transition.to);
        if (const Clip* clip = ClipOf(name, state)) BoundRig().Check(clip->tracks);
        BoundRig().Check(state.tracks);
    }
}

}  // namespace engine
