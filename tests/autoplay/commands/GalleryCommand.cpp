#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/startup/Startup.h"
#include "autoplay/Cheater.h"
#include "autoplay/Command.h"
#include "autoplay/MatchPlayer.h"
#include "autoplay/TutorialPlayer.h"
#include "autoplay/gallery/Explorer.h"
#include "autoplay/party/OnlineSteps.h"
#include "autoplay/party/Party.h"
#include "autoplay/social/SocialEvening.h"
#include "engine/ui/Button.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerInfo.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/hud/Zarn_GMUI.h"

namespace {

constexpr int kMaps = 4;
// Sudden death begins in round 10, so two rounds of it show every hazard.
constexpr int kLastTrainingRound = 11;
constexpr int kOnlineRoundsPictured = 2;
// For a screen's loads to arrive and its entrance to play.
constexpr float kSecondsToLookAround = 2;

// Those that would end the tour, start a match or lose the account. Matches are visited on purpose, below.
const std::set<std::string, std::less<>> kAvoided{
    "StartGame_Btn", "Logout_Btn", "MatchForAI_Btn", "MatchForNormal_Btn", "Start_Btn",
    "GameStart_Btn", "Delete_Btn", "Yes_Btn",        "Google_Btn",         "SignInApple_Btn"};

// Hands the local player the next cards of the map's share through the cheat popup, one a round, and takes back what
// is left of the last, so that each is played.
class CardDealer {
public:
    CardDealer(Client& client, int map) : client_(client) {
        for (int card = 1 + map; card < static_cast<int>(Card::MAX); card += kMaps) cards_.push_back(card);
    }

    // The card now held, for the pictures' names.
    std::string note;

    void Deal() {
        if (next_ >= cards_.size()) {
            note.clear();
            return;
        }
        const auto card = static_cast<Card>(cards_[next_++]);
        Hand& hand = client_.hand;
        Cheater::Open(client_);
        const int seat = Playfield::LocalPlayer()->playerNumber;
        hand.Tap(fmt::format("Cheat_Popup/Player{}", seat));
        const Ref<Cheat_Popup> cheats = Zarn_GMUI::S->cheater;
        for (const Card held : std::set<Card>(cheats->playersHasModuleDict[seat])) {
            hand.Tap(cheats->GetButtonByCardType(held)->sceneObject);
        }
        hand.Tap(cheats->GetButtonByCardType(card)->sceneObject);
        if (next_ == 1) client_.Screenshot("cheats");
        Cheater::Close(client_);
        note = EnumName(card);
    }

private:
    Client& client_;
    std::vector<int> cards_;
    std::size_t next_ = 0;
};

// The first start, the tutorial, and every screen and popup of the lobby and the shop.
void FirstEvening(Guest& guest) {
    Client& game = guest.Game();
    guest.Menus().onScreen = [&game](std::string_view name) { game.Screenshot(name); };
    guest.Menus().SignIn(guest.nickname);
    TutorialPlayer(game).Play(RobotType::Zarn);
    guest.Menus().WaitForLobby();

    Explorer explorer(game, [&game](std::string_view name) { game.Screenshot(name); });
    explorer.avoided = kAvoided;
    explorer.Explore("lobby", 3);

    // The back key's question, which no button of the lobby opens.
    Hand& hand = game.hand;
    hand.PressBack();
    hand.WaitFor("Exit_Popup/No_Btn");
    game.Wait(kSecondsToLookAround);
    game.Screenshot("lobby-back");
    hand.Tap("Exit_Popup/No_Btn");
    hand.WaitUntilGone("Exit_Popup");
}

// Each map in each phase, with the local robot playing the cards in turn, into sudden death.
void Training(Guest& guest) {
    Client& game = guest.Game();
    guest.Menus().ToLobby(guest.nickname);
    for (int map = 0; map < kMaps; ++map) {
        guest.Menus().ChooseRobot(static_cast<RobotType>(map));
        guest.Menus().StartTraining(static_cast<MapType>(map));
        MatchPlayer player(game, map + 1);
        player.lastRound = kLastTrainingRound;
        player.chanceOfCard = 1;
        player.picturesEffects = true;
        CardDealer dealer(game, map);
        player.onPhase = [&](Define::Phase phase) {
            if (phase == Define::Phase::SelectBehaviour) dealer.Deal();
            player.pictureNote =
                fmt::format("{}{}{}", EnumName(static_cast<MapType>(map)), dealer.note.empty() ? "" : "-", dealer.note);
            return true;
        };
        player.Play();
        OnlineSteps::ReturnToLobby(guest);
    }
}

// Matching, an online match to its end, and its result. Its rounds look as training's do, so only the first are kept.
void Online(Guest& guest) {
    guest.Menus().ToLobby(guest.nickname);
    guest.Menus().StartOnlineMatch();
    Client& game = guest.Game();
    game.hand.WaitFor("MathchingCancelBtn");
    game.Wait(kSecondsToLookAround);
    game.Screenshot("matching");
    MatchPlayer player = OnlineSteps::PatientPlayer(guest, 1);
    player.onPhase = [&player](Define::Phase phase) {
        player.takesPictures =
            phase == Define::Phase::GameOver || GameController::instance->gameData.round <= kOnlineRoundsPictured;
        return true;
    };
    if (player.Play().winner == 0) throw PlayFailure("the online match had no winner");
    OnlineSteps::ReturnToLobby(guest);
}

class GalleryCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--out", options_.client.screenshotFolder, "Where the pictures go")->required();
        Startup::AddScreenFlags(app, options_.client.engine);
    }

    int Run() override {
        struct Tour {
            const char* prefix;
            int guests;
            Guest::Script script;
        };
        const Tour tours[]{{"1-", 1, FirstEvening},
                           {"2-", 1, Training},
                           {"3-", 1, Online},
                           {"4-", SocialEvening::kPlayers, [](Guest& guest) { SocialEvening(guest, 1).Play(); }}};
        int failures = 0;
        for (const Tour& tour : tours) {
            PartyOptions options = options_;
            options.client.screenshotPrefix = tour.prefix;
            options.machines.assign(tour.guests, {});
            const PartyResult result = PlayParty(options, tour.script);
            if (!result.failure.empty()) {
                ++failures;
                fmt::print("{}: FAILED\n{}\n", tour.prefix, result.failure);
            }
        }
        int pictures = 0;
        for (const auto& entry : std::filesystem::directory_iterator(options_.client.screenshotFolder))
            pictures += entry.path().extension() == ".png" ? 1 : 0;
        fmt::print(R"({{"pictures": {}, "failures": {}}})"
                   "\n",
                   pictures, failures);
        return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    PartyOptions options_;
};

REGISTER_COMMAND(GalleryCommand, "gallery", "Save a picture of every screen, popup, map, phase, hazard and card");

}  // namespace
