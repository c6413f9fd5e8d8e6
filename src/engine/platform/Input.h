// Touches, mouse and keys as they stand in this game frame.
//
// The left mouse button is a touch. Positions are in window pixels from the bottom left. Events, real or injected, wait
// in a queue, and a frame takes at most one change per finger or key: even the quickest tap is seen to begin in one
// frame and to end in a later one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    // Since the frame before.
    Vector2 delta;
};

// Escape is the back key.
enum class Key {
    Escape,
    Return,
    Backspace,
    Delete,
    Space,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    MouseRight,
    MouseMiddle,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

namespace Input {

// In the order they began. A touch is listed one last time, as Ended, in the frame it lifts.
const std::vector<Touch>& Touches();
Vector2 MousePosition();
Vector2 MouseDelta();
// Notches, positive away from the user.
float Wheel();
bool IsHeld(Key key);
// Also for each repeat of an editing key.
bool WentDown(Key key);
// UTF-8.
const std::string& TypedText();
// What an input method is still putting together.
const std::string& Composition();

// Set by a text field while it has the keyboard.
void SetTextFocus(bool focused);
bool HasTextFocus();

// For the window, and for tests that play.
void PushTouch(int finger, TouchPhase phase, Vector2 position);
void PushMouseMove(Vector2 position);
void PushWheel(float notches);
void PushKey(Key key, bool down);
void PushText(std::string_view text);
void PushComposition(std::string_view text);

namespace detail {
void BeginFrame();
void Reset();
}  // namespace detail

}  // namespace Input

}  // namespace engine
