#include "autoplay/gallery/Explorer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "foundation/managers/Managers.h"

namespace {

// A scene change darkens the screen for a second before the load begins.
constexpr float kQuietSeconds = 1.5F;
constexpr float kSettlePatience = 30;
constexpr int kBackKeysAtMost = 6;
// Closing buttons, tried when the back key does nothing.
constexpr std::array kClosers{"Close", "Exit", "Back", "Cancel", "No", "Ok", "OK", "Confirm"};

// A whole word of the name: "No_Btn" closes, "NormalTap_Btn" does not.
bool IsCloser(const Hand::Target& button) {
    const std::string& name = button->name;
    return std::ranges::any_of(kClosers, [&](std::string_view word) {
        return name.starts_with(word) && (name.size() == word.size() || !std::islower(name[word.size()]));
    });
}

std::string TypeName(const Component& component) {
    std::string name = typeid(component).name();
    // Mangled names of classes in no namespace begin with their length.
    name.erase(0, name.find_first_not_of("0123456789"));
    return name;
}

}  // namespace

Explorer::Place Explorer::Here() {
    Place place{Scenes::ActiveName(), "", {}};
    if (const Ref<UI_Scene> screen = Managers::UI().GetSceneUI<UI_Scene>()) place.screen = TypeName(*screen);
    for (const Ref<UI_Popup>& popup : Managers::UI().GetPopupStack()) {
        if (popup) place.popups.push_back(popup->sceneObject->name);
    }
    return place;
}

std::string Explorer::Place::Describe() const {
    return fmt::format("{} / {} / [{}]", scene, screen, fmt::join(popups, ", "));
}

std::string Explorer::LookOf(const Place& place) {
    // The buttons and pictures too, for pages that differ in pictures alone, such as each robot's emoticons.
    std::vector<std::string> buttons;
    for (const Hand::Target& button : Hand::TappableButtons()) buttons.push_back(button->name);
    std::set<std::string> pictures;
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        if (const Ref<Sprite> sprite = widget.As<Sprite>()) pictures.insert(sprite->Name());
    }
    return fmt::format("{}|{}|{}|{}", place.Describe(), fmt::join(Hand::Texts(), "|"), fmt::join(buttons, "|"),
                       fmt::join(pictures, "|"));
}

void Explorer::Settle() {
    std::string before;
    Time::FrameNumber quiet = 0;
    for (Time::FrameNumber left = Time::FramesFor(kSettlePatience); quiet < Time::FramesFor(kQuietSeconds); --left) {
        if (left == 0) throw PlayFailure(fmt::format("the screen never came to rest: {}", Here().Describe()));
        client_.Step();
        const bool isLoading = Managers::Scene().CurrentScene() == nullptr;
        std::string now = isLoading ? "" : Here().Describe();
        quiet = !isLoading && now == before ? quiet + 1 : 0;
        before = std::move(now);
    }
}

Hand::Target Explorer::NextButton(const std::set<std::string>& touched) const {
    Hand::Target closer;
    for (const Hand::Target& button : Hand::TappableButtons()) {
        if (touched.contains(button->name) || avoided.contains(button->name)) continue;
        if (!IsCloser(button)) return button;
        if (!closer) closer = button;
    }
    return closer;
}

void Explorer::Explore(const std::string& where, int depth, std::set<std::string> touched) {
    const Place home = Here();
    path_.push_back(home);
    seen_.insert(LookOf(home));
    while (const Hand::Target button = NextButton(touched)) {
        touched.insert(button->name);
        const std::string name = fmt::format("{}-{}", where, button->name);
        // Those of this page, and the tabs beside the one touched.
        std::set<std::string> shownBefore;
        for (const Hand::Target& shown : Hand::TappableButtons()) shownBefore.insert(shown->name);
        for (const Ref<SceneObject>& sibling : button->Parent()->Children()) shownBefore.insert(sibling->name);
        client_.hand.Tap(button);
        Settle();
        const Place there = Here();
        // The button has closed this place: what is left of it can be had only from where it was opened.
        if (IsBehind(there)) break;
        if (seen_.insert(LookOf(there)).second) {
            picture_(name);
            ++pictures_;
            NoteFlaws(name);
            // A tab shows another page of the same place: only what it has brought up is looked at there, before
            // a tab beside it hides that again.
            if (depth > 1) Explore(name, depth - 1, there == home ? std::move(shownBefore) : std::set<std::string>{});
        }
        if (!ReturnTo(home, name)) break;
    }
    path_.pop_back();
    if (path_.empty() && !flaws_.empty()) throw PlayFailure(fmt::format("{}", fmt::join(flaws_, "\n")));
}

void Explorer::NoteFlaws(std::string_view picture) {
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        const Ref<Label> label = widget.As<Label>();
        if (!label) continue;
        for (const std::string& flaw : label->Flaws())
            flaws_.push_back(fmt::format("{}: {}: {}", picture, label->sceneObject->Path(), flaw));
    }
}

bool Explorer::IsBehind(const Place& place) const {
    // A page of the present place is reached from the same place, and is not behind it.
    return !path_.empty() && place != path_.back() &&
           std::find(path_.begin(), path_.end() - 1, place) != path_.end() - 1;
}

bool Explorer::ReturnTo(const Place& place, std::string_view from) {
    for (int keys = 0; keys < kBackKeysAtMost && Here() != place && !IsBehind(Here()); ++keys) {
        const Place before = Here();
        client_.hand.PressBack();
        Settle();
        if (Here() != before) continue;
        // The back key does nothing here, so a button has to.
        const std::vector<Hand::Target> buttons = Hand::TappableButtons();
        const auto closer = std::ranges::find_if(buttons, IsCloser);
        if (closer == buttons.end()) break;
        client_.hand.Tap(*closer);
        Settle();
    }
    if (Here() == place) return true;
    if (IsBehind(Here())) return false;
    throw PlayFailure(fmt::format("no way back from {} ({}) to {}", from, Here().Describe(), place.Describe()));
}
