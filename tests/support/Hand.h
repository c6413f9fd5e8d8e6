// Plays as a person does: it touches only what can be seen and reached, and only through Input.
//
// Widgets are named by a path such as "Exit_Popup/Yes_Btn": the object's own name, after the names of any objects above
// it. Whatever needs a widget waits for it, and throws HandError, saying what was in the way, when its patience ends.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

class HandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Hand {
public:
    using Target = engine::Ref<engine::SceneObject>;

    // `step` runs one frame.
    explicit Hand(std::function<void()> step) : step_(std::move(step)) {}

    // In seconds of game time.
    float patience = 10;

    // These four look once, and run no frame. What is shown may be covered, or scrolled out of view.
    static std::vector<Target> FindAll(std::string_view path);
    static bool Sees(std::string_view path) { return !FindAll(path).empty(); }
    static bool CanTap(std::string_view path);
    // Of all shown labels, without markup, in drawing order.
    static std::vector<std::string> Texts();
    // Every button that a touch at its centre would work at once, with no scrolling, in drawing order.
    static std::vector<Target> TappableButtons();
    // The same of text fields.
    static std::vector<Target> TappableFields();

    Target WaitFor(std::string_view path);
    void WaitUntilGone(std::string_view path);
    // The text of the first label at or below the object, without markup.
    std::string Read(std::string_view path);

    // Scrolls the widget into view if need be. Returns when the click has been delivered.
    void Tap(std::string_view path);
    void Tap(Target target);
    void Slide(std::string_view sliderPath, float value);
    // Replaces the field's text.
    void Type(std::string_view inputPath, std::string_view text);
    void Press(engine::Key key);
    void PressBack() { Press(engine::Key::Escape); }

    // In window pixels, on whatever is there.
    void TapAt(engine::Vector2 point);
    // The finger comes to rest before it lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 8);
    void TurnWheel(engine::Vector2 point, float notches);

private:
    // Waits until one of the candidates can be touched.
    Target Reach(std::string_view what, const std::function<std::vector<Target>()>& candidates);
    Target Reach(std::string_view path);
    void ScrollTo(Target target);
    // `obstacle` is empty once the wait is over.
    void Await(std::string_view what, const std::function<std::string()>& obstacle);
    void Touch(engine::TouchPhase phase, engine::Vector2 point);

    std::function<void()> step_;
};
