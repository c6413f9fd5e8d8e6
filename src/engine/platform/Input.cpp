/*
 * Collects input events as they are pushed and hands them to the game one frame at a time.
 * Touches, keys and text go through one queue because their order matters; mouse position, wheel
 * and composition are gathered in a Latest and copied whole. BeginFrame must run before the game
 * reads a frame: it clears what lasted one frame, then takes events from the front of the queue
 * until one refuses. That event and all those behind it wait for the next frame, so nothing
 * overtakes.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>
#include <variant>

namespace engine::Input {
namespace {

struct KeyChange {
    Key key;
    bool down;
};

using Queued = std::variant<Touch, KeyChange, std::string>;

// What has been pushed since the last frame and needs no order.
struct Latest {
    Vector2 mousePosition;
    float wheel = 0;
    std::string composition;
};

struct State {
    std::deque<Queued> queue;
    Latest pushed;
    Latest current;
    Vector2 mouseDelta;
    std::vector<Touch> touches;
    std::set<Key> held;
    std::set<Key> wentDown;
    std::set<Key> changed;
    std::string typed;
    bool textFocus = false;
};

State state;

// Each Take returns false for an event that has to wait for the next frame.
bool Take(const Touch& event) {
    const auto touch = std::find_if(state.touches.begin(), state.touches.end(),
                                    [&](const Touch& known) { return known.finger == event.finger; });
    if (touch == state.touches.end()) {
        // Only Began starts a touch. A move or end of an unknown finger is used up without effect,
        // so it can't block the queue.
        if (event.phase == TouchPhase::Began) state.touches.push_back(event);
        return true;
    }
    // Began and Ended must each stand for a whole frame. With a tap's Began and Ended both queued,
    // one frame shows Began, the next Ended, and the one after drops the touch. A new touch of the
    // same finger has to wait for that too.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // Compared before the position is overwritten below. Ended is set afterwards, so it wins when
    // the finger also moved.
    if (event.position != touch->position) touch->phase = TouchPhase::Moved;
    if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
    // Several moves in one frame add up: from 10 to 13 to 18 gives a delta of 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

// Text and editing keys never share a frame, which keeps their order.
bool Take(const KeyChange& event) {
    // A second change of the same key waits, so a quick press and release are seen in separate
    // frames. A release may follow text in the same frame; a press may not.
    if (state.changed.contains(event.key) || (event.down && !state.typed.empty())) return false;
    state.changed.insert(event.key);
    if (event.down) {
        state.held.insert(event.key);
        state.wentDown.insert(event.key);
    } else {
        state.held.erase(event.key);
    }
    return true;
}

bool Take(const std::string& text) {
    // Typing "ab", Backspace, "c" in one go therefore takes three frames: text, key, text.
    if (!state.wentDown.empty()) return false;
    state.typed += text;
    return true;
}

}  // namespace

const std::vector<Touch>& Touches() {
    return state.touches;
}

Vector2 MousePosition() {
    return state.current.mousePosition;
}

Vector2 MouseDelta() {
    return state.mouseDelta;
}

float Wheel() {
    return state.current.wheel;
}

bool IsHeld(Key key) {
    return state.held.contains(key);
}

bool WentDown(Key key) {
    return state.wentDown.contains(key);
}

const std::string& TypedText() {
    return state.typed;
}

const std::string& Composition() {
    return state.current.composition;
}

void SetTextFocus(bool focused) {
    state.textFocus = focused;
}

bool HasTextFocus() {
    return state.textFocus;
}

void PushTouch(int finger, TouchPhase phase, Vector2 position) {
    state.queue.emplace_back(Touch{finger, phase, position});
}

void PushMouseMove(Vector2 position) {
    state.pushed.mousePosition = position;
}

void PushWheel(float notches) {
    // Notches add up until the next frame, while for the mouse position only the last push counts.
    state.pushed.wheel += notches;
}

void PushKey(Key key, bool down) {
    state.queue.emplace_back(KeyChange{key, down});
}

void PushText(std::string_view text) {
    state.queue.emplace_back(std::string(text));
}

void PushComposition(std::string_view text) {
    state.pushed.composition = text;
}

void detail::BeginFrame() {
    // Taken before current is overwritten, as it needs the position of the frame before.
    state.mouseDelta = state.pushed.mousePosition - state.current.mousePosition;
    state.current = state.pushed;
    // Only the wheel starts over; mouse position and composition hold until they are pushed again.
    state.pushed.wheel = 0;
    state.wentDown.clear();
    state.changed.clear();
    state.typed.clear();
    // Ended touches go before the phases are reset below, or they would live on as Stationary.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    // The delta is left out and so returns to zero.
    for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    const auto take = [](const auto& event) { return Take(event); };
    while (!state.queue.empty() && std::visit(take, state.queue.front())) state.queue.pop_front();
}

void detail::Reset() {
    // Drops waiting events, held keys and the text focus too.
    state = {};
}

}  // namespace engine::Input
