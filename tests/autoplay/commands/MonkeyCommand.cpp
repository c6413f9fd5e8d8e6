// A player who does anything at all: touches, drags, wheel turns, back keys, new window sizes and pauses, over every
// screen, against the real server. It fails on whatever the client reports as gone wrong, and on a screen that nothing
// leads away from.
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <array>
#include <set>

#include "autoplay/Command.h"
#include "autoplay/MatchInspection.h"
#include "autoplay/party/Party.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "match/GameController.h"
#include "match/Playfield.h"

namespace {

constexpr const char* kTouches = "touches";
constexpr const char* kFailures = "failures";
constexpr const char* kSearches = "searches for a way on";
constexpr std::string_view kScreen = "screen ";

// Screens wider and narrower than the one that the game was drawn for, and the common ones between.
constexpr std::array<Vector2, 7> kSizes{
    {{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}, {960, 540}, {2732, 2048}, {800, 600}}};
// The account must last the whole run, and signing out or quitting now and then is enough.
constexpr std::array kNever{"ResetAccount_Popup/Yes_Btn"};
// Without these, matches too are seen to the end now and then.
constexpr std::array kSeldom{"Logout_Btn", "RestAccount_Btn", "Exit_Popup/Yes_Btn", "MathchingCancelBtn"};
constexpr float kChanceOfSeldom = 0.02F;
// While a match, a load or the server has the next move, which cannot rightly take as long as this.
constexpr float kLongestWait = 300;
// After each try at a way on.
constexpr float kTryWait = 3;

std::string GameTime(std::int64_t frames) {
    const auto seconds = static_cast<std::int64_t>(static_cast<double>(frames) * Time::kStep);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A path such as "Exit_Popup/Yes_Btn" names the button, and something above it.
template <std::size_t N>
bool IsAny(const Hand::Target& button, const std::array<const char*, N>& paths) {
    const std::string path = button->Path();
    return std::ranges::any_of(paths, [&](std::string_view named) {
        const std::size_t slash = named.rfind('/');
        if (button->name != named.substr(slash + 1)) return false;
        return slash == std::string_view::npos ||
               path.find(fmt::format("{}/", named.substr(0, slash))) != std::string::npos;
    });
}

std::string ScreenName();

// While these last the screen may rightly stand still for a while.
bool IsWaitingForGame() {
    if (GameController::PhaseType() != Define::Phase::None) return true;
    const float loaded = Managers::Scene().SceneLoadingProgress();
    if (loaded > 0 && loaded < 1) return true;
    const std::string screen = ScreenName();
    if (screen.find("Loading_Popup") != std::string::npos || screen.find("Fade_Popup") != std::string::npos)
        return true;
    const Ref<Zarn_DontDestroyPanel> overlay = Zarn_DontDestroyPanel::S;
    return overlay && overlay->ErrorPanel && overlay->ErrorPanel->sceneObject->IsActive();
}

// The scene and the popups above it.
std::string ScreenName() {
    std::string name(Scenes::ActiveName());
    // The stack has the topmost first.
    const std::vector<Ref<UI_Popup>>& popups = Managers::UI().GetPopupStack();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (*popup) name += "/" + (*popup)->sceneObject->name;
    }
    return name;
}

// What can be touched, and where it leads: while this stays the same, the monkey is getting nowhere. The controls
// themselves count too: one explanation follows another in a popup of the same name with the same buttons, which are
// new ones all the same.
class Offer {
public:
    static Offer Now() {
        Offer offer;
        offer.signature_ = ScreenName();
        for (const auto& targets : {Hand::TappableButtons(), Hand::TappableFields()}) {
            for (const Hand::Target& target : targets) {
                offer.signature_ += "|" + target->Path();
                offer.controls_.push_back(target);
            }
        }
        return offer;
    }

    bool IsGone() const {
        return std::ranges::any_of(controls_, [](const Hand::Target& control) { return !control; }) ||
               Now().signature_ != signature_;
    }

private:
    std::string signature_;
    std::vector<Hand::Target> controls_;
};

std::vector<Vector2> HighlightedTiles() {
    std::vector<Vector2> points;
    const Ref<Camera> camera = Camera::Main();
    if (GameController::PhaseType() == Define::Phase::None || !camera) return points;
    const Vector2 screen = Application::ScreenSize();
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        if (!tile->blinkOn) continue;
        const Vector3 point = camera->WorldToScreen(tile->Position() + kUp * 2.0F);
        const bool isInView = point.z > 0 && point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
        if (isInView && !Ui::IsOverInterface(point)) points.emplace_back(point);
    }
    return points;
}

class Monkey {
public:
    Monkey(Guest& guest, std::uint64_t seed, std::int64_t framesBefore, std::int64_t frames, float stillness)
        : guest_(guest), random_(seed), framesBefore_(framesBefore), frames_(frames), stillness_(stillness) {}

    void Play() {
        while (Frames() < frames_) {
            Act();
            Game().Wait(random_.Range(0.05F, 1.5F));
            // As a player would, who quit: the game starts again, with what it has stored.
            if (Application::IsQuitting()) Relaunch();
            Look();
        }
    }

    std::string Now() const { return GameTime(framesBefore_ + Frames()); }

private:
    Client& Game() const { return guest_.Game(); }
    // Game time, which goes on while the game is paused.
    std::int64_t Frames() const { return framesOfEarlierLaunches_ + framesPaused_ + Game().Frames(); }

    void Pause(float seconds) {
        framesPaused_ += Time::FramesFor(seconds);
        guest_.Pause(seconds);
        // Nothing could change while the game was away.
        stillSince_ = Frames();
    }

    void Relaunch() {
        framesOfEarlierLaunches_ += Game().Frames();
        guest_.Restart();
    }

    void Act() {
        const float roll = random_.Value();
        if (roll < 0.55F) return TapButton();
        if (roll < 0.70F) return TapTile();
        if (roll < 0.75F) return TypeInField();
        if (roll < 0.82F) return Touched(), Game().hand.TapAt(AnyPoint());
        if (roll < 0.86F) return Touched(), Game().hand.Drag(AnyPoint(), AnyPoint(), random_.Range(1, 30));
        if (roll < 0.89F) return Game().hand.TurnWheel(AnyPoint(), random_.Range(-3.0F, 3.0F));
        if (roll < 0.95F) return Game().hand.PressBack();
        if (roll < 0.97F) return Application::SetScreenSize(random_.Pick(kSizes));
        if (roll < 0.98F)
            return Pause(random_.Value() < 0.1F ? random_.Range(60.0F, 150.0F) : random_.Range(1.0F, 20.0F));
    }

    void TapButton() {
        std::vector<Hand::Target> buttons = Hand::TappableButtons();
        std::erase_if(buttons, [this](const Hand::Target& button) {
            return IsAny(button, kNever) || (IsAny(button, kSeldom) && random_.Value() >= kChanceOfSeldom);
        });
        if (buttons.empty()) return;
        Tap(random_.Pick(buttons));
    }

    void TapTile() {
        const std::vector<Vector2> tiles = HighlightedTiles();
        if (tiles.empty()) return TapButton();
        const Vector2 point = random_.Pick(tiles);
        Touched();
        Game().hand.Drag(point, point, 1);
    }

    void TypeInField() {
        const std::vector<Hand::Target> fields = Hand::TappableFields();
        if (fields.empty()) return TapButton();
        const Hand::Target picked = random_.Pick(fields);
        Tap(picked);
        const Ref<TextInput> field = picked ? picked->Get<TextInput>() : nullptr;
        if (!Input::HasTextFocus() || !field) return;
        // Mostly what a person would type there, and now and then anything at all.
        constexpr std::array kPlain{"a", "Zk", "7", "Rob", "X", "9q", "Mo", "e", "Lu"};
        constexpr std::array kOdd{"_", " ", "ö", "한", "ß", "-", "!", "\t", "😀"};
        const bool isPlain = random_.Value() < 0.7F;
        std::string text;
        for (int pieces = random_.Range(0, 8); pieces > 0; --pieces) {
            text += isPlain || random_.Value() < 0.5F ? random_.Pick(kPlain) : random_.Pick(kOdd);
        }
        // As often as not, what was there goes first.
        const bool replaces = random_.Value() < 0.5F;
        if (replaces) Game().hand.Press(Key::End);
        const std::size_t erased = replaces ? field->Text().size() : random_.Range(0, 4);
        for (std::size_t left = erased; left > 0; --left) Game().hand.Press(Key::Backspace);
        Input::PushText(text);
        Game().Step();
        if (random_.Value() < 0.3F) Game().hand.Press(Key::Return);
    }

    void Tap(const Hand::Target& target) {
        Touched();
        Game().hand.TapAt(Ui::ScreenRect(target).Center());
    }

    Vector2 AnyPoint() {
        const Vector2 screen = Application::ScreenSize();
        return {random_.Range(0.0F, screen.x), random_.Range(0.0F, screen.y)};
    }

    void Touched() { guest_.Count(kTouches); }

    // Notes each new screen, and looks for the way on when nothing has changed for a while.
    void Look() {
        const std::string screen = ScreenName();
        if (!screen.empty() && seen_.insert(screen).second) guest_.Count(std::string(kScreen) + screen);
        const bool isInMatch = GameController::PhaseType() >= Define::Phase::PlaceRobot;
        if (isInMatch && !std::exchange(wasInMatch_, isInMatch)) {
            guest_.Count(MatchMode::IsTraining() ? "training matches"
                         : MatchMode::IsOnline() ? "online matches"
                                                 : "tutorials");
        }
        wasInMatch_ = isInMatch;
        const bool isOnResult = Scenes::ActiveName() == "ResultScene";
        if (isOnResult && !std::exchange(wasOnResult_, isOnResult)) guest_.Count("results");
        wasOnResult_ = isOnResult;
        if (still_.IsGone()) {
            still_ = Offer::Now();
            stillSince_ = Frames();
            return;
        }
        if (Frames() - stillSince_ < Time::FramesFor(IsWaitingForGame() ? kLongestWait : stillness_)) return;
        guest_.Count(kSearches);
        FindWayOn();
        still_ = Offer::Now();
        stillSince_ = Frames();
    }

    // The back key, then each control in turn: one of them must change what is shown.
    void FindWayOn() {
        const Offer before = Offer::Now();
        const auto hasMoved = [&] {
            Game().Wait(kTryWait);
            return before.IsGone();
        };
        Game().hand.PressBack();
        if (hasMoved()) return;
        for (const Hand::Target& button : Hand::TappableButtons()) {
            if (!button || IsAny(button, kNever)) continue;
            Tap(button);
            if (hasMoved()) return;
        }
        std::vector<std::string> tried;
        for (const Hand::Target& button : Hand::TappableButtons()) tried.push_back(button->Path());
        throw PlayFailure(
            fmt::format("no way on from {}: neither the back key nor any of [{}] changes it. "
                        "The screen says: {}",
                        ScreenName(), fmt::join(tried, ", "), fmt::join(Hand::Texts(), " | ")));
    }

    Guest& guest_;
    std::int64_t framesOfEarlierLaunches_ = 0;
    std::int64_t framesPaused_ = 0;
    bool wasInMatch_ = false;
    bool wasOnResult_ = false;
    Random random_;
    const std::int64_t framesBefore_;
    const std::int64_t frames_;
    const float stillness_;
    std::set<std::string> seen_;
    Offer still_;
    std::int64_t stillSince_ = 0;
};

class MonkeyCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--minutes", minutes_, "Of game time, in all")->check(CLI::PositiveNumber);
        app.add_option("--seed", seed_, "Decides every touch; the same seed plays the same way");
        app.add_option(
               "--stillness", stillness_,
               "Game seconds in which nothing that can be touched comes or goes, before the way on is looked for")
            ->check(CLI::PositiveNumber);
        options_.AddFlags(app);
    }

    int Run() override {
        const auto all = static_cast<std::int64_t>(minutes_ * 60 / Time::kStep);
        std::int64_t done = 0;
        for (std::uint64_t life = 0; done < all; ++life) {
            // After a failure the game starts afresh, with nothing stored.
            const std::uint64_t seed = seed_ * 1000 + life;
            PartyOptions options{.machines = {Machine{}}, .seed = seed, .client = options_};
            options.client.screenshotPrefix = fmt::format("seed{}-", seed);
            const PartyResult result =
                PlayParty(options, [&](Guest& guest) { Live(guest, seed, done, all - done, stillness_); });
            for (const auto& [what, count] : result.counts) {
                if (what.starts_with(kScreen)) {
                    screens_.insert(what.substr(kScreen.size()));
                } else if (what != kTouches && what != kFailures) {
                    counts_[what] += count;
                }
            }
            touches_ += CountOf(result, kTouches);
            failures_ += CountOf(result, kFailures);
            if (!result.failure.empty()) {
                ++failures_;
                fmt::print("seed {} at {}: FAILED: {}\n", seed, GameTime(done + result.frames), result.failure);
            }
            std::fflush(stdout);
            done += result.frames;
            // A game that fails before its first touch would fail again on every start.
            if (CountOf(result, kTouches) == 0) break;
        }
        for (const std::string& screen : screens_) fmt::print("seen: {}\n", screen);
        for (const auto& [what, count] : counts_) fmt::print("{:6} {}\n", count, what);
        fmt::print(R"({{"minutes": {:.1f}, "touches": {}, "screens": {}, "failures": {}}})"
                   "\n",
                   static_cast<double>(done) * Time::kStep / 60, touches_, screens_.size(), failures_);
        return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    static int CountOf(const PartyResult& result, const std::string& what) {
        const auto found = result.counts.find(what);
        return found == result.counts.end() ? 0 : found->second;
    }

    static void Live(Guest& guest, std::uint64_t seed, std::int64_t framesBefore, std::int64_t frames,
                     float stillness) {
        Monkey monkey(guest, ~seed, framesBefore, frames, stillness);
        try {
            monkey.Play();
        } catch (const std::exception& error) {
            fmt::print("seed {} at {}: FAILED: {}\n{}\n", seed, monkey.Now(), error.what(),
                       MatchInspection::Describe());
            guest.Game().Screenshot("failure");
            guest.Count(kFailures);
        }
    }

    ClientOptions options_;
    double minutes_ = 10;
    std::uint64_t seed_ = 1;
    float stillness_ = 40;

    std::int64_t touches_ = 0;
    std::set<std::string> screens_;
    std::map<std::string, int> counts_;
    int failures_ = 0;
};

REGISTER_COMMAND(MonkeyCommand, "monkey", "Touch anything at all, over every screen, and look for a way on from each");

}  // namespace
