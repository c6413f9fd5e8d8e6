/*
 * Maps the authored JSON keys of a controller, its states, transitions and events onto their
 * members. A controller holds states and shared transitions, and each state its own transitions,
 * events and behaviours, so reading one asset fills the whole tree. Event lists alone pass through
 * a setter, which checks and sorts them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(StateBehaviour, DataAsset);
// Empty rather than pure, so a behaviour need override only the call it cares about.
void StateBehaviour::OnStateEnter(Ref<Animator> /*animator*/) {}
void StateBehaviour::OnStateExit(Ref<Animator> /*animator*/) {}

void AnimationEvent::Describe(Description<AnimationEvent>& type) {
    type.Field("at", &AnimationEvent::at)
        .Field("call", &AnimationEvent::call)
        .Field("argument", &AnimationEvent::argument);
}

void AnimationTransition::Describe(Description<AnimationTransition>& type) {
    type.Field("to", &AnimationTransition::to)
        .Field("when", &AnimationTransition::when)
        .Field("fade", &AnimationTransition::fade);
}

void AnimationState::Describe(Description<AnimationState>& type) {
    type.Field("clip", &AnimationState::clip)
        .Field("tracks", &AnimationState::tracks)
        .Field("length", &AnimationState::length)
        .Field("speed", &AnimationState::speed)
        .Field("loop", &AnimationState::loop)
        .Field("next", &AnimationState::next)
        .Field("fade", &AnimationState::fade)
        .Field("events", &AnimationState::SetEvents)
        .Field("transitions", &AnimationState::transitions)
        .Field("behaviours", &AnimationState::behaviours);
}

// Checks the whole list before it stores anything, so a rejected list leaves the earlier events as
// they were.
void AnimationState::SetEvents(std::vector<AnimationEvent> unsorted) {
    for (const AnimationEvent& event : unsorted) {
        if (event.at < 0 || event.at > 1) throw ContentError(event.call + " must be at a fraction from 0 to 1");
    }
    events = std::move(unsorted);
    // Stable, so events at the same fraction keep their authored order: 1 Done, 0.4 Hit, 0.4 Spark
    // becomes Hit, Spark, Done.
    std::ranges::stable_sort(events, {}, &AnimationEvent::at);
}

REGISTER_TYPE(AnimatorController, DataAsset);
void AnimatorController::Describe(Description<AnimatorController>& type) {
    type.Field("start", &AnimatorController::start)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

}  // namespace engine
