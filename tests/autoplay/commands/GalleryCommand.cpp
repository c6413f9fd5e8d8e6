#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/startup/Startup.h"
#include "autoplay/Cheater.h"
#include "autoplay/Command.h"
#include "autoplay/MatchPlayer.h"
#include "autoplay/TutorialPlayer.h"
#include "autoplay/gallery/Explorer.h"
#include "autoplay/gallery/Offline.h"
#include "autoplay/party/OnlineSteps.h"
#include "autoplay/party/Party.h"
#include "autoplay/social/SocialEvening.h"
#include "engine/storage/Crypto.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "frontend/collections/ACHItem.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/popups/Loading_Popup.h"
#include "frontend/popups/ShellPopups.h"
#include "frontend/title/AccountPopups.h"
#include "game/ShopWalk.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerInfo.h"
#include "network/PacketTransmission.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "support/WebServer.h"

namespace {

constexpr int kMaps = 4;
// Sudden death begins in round 10, so two rounds of it show every hazard.
constexpr int kLastTrainingRound = 11;
constexpr int kOnlineRoundsPictured = 2;
// For a screen's loads to arrive and its entrance to play.
constexpr float kSecondsToLookAround = 2;
// Long enough for the game to notice that it has been cut off.
constexpr float kSecondsAway = 4;

// Pictures a popup that comes and goes by itself, once it has been up for a moment, from the guest's frames.
class Passing {
public:
    Passing(Guest& guest, std::string name, std::function<bool()> isUp)
        : guest_(guest), name_(std::move(name)), isUp_(std::move(isUp)) {
        guest_.afterFrame = [this] { AfterFrame(); };
    }
    ~Passing() { guest_.afterFrame = nullptr; }
    Passing(const Passing&) = delete;
    Passing& operator=(const Passing&) = delete;

    void EnsureSeen() const { Ensure(isPictured_, fmt::format("{} never came up", name_)); }

private:
    // On loopback the answers come quickly, so that some are up for a single frame.
    static constexpr int kFramesUp = 1;

    void AfterFrame() {
        if (isPictured_) return;
        framesUp_ = isUp_() ? framesUp_ + 1 : 0;
        if (framesUp_ < kFramesUp) return;
        guest_.Game().Screenshot(name_);
        isPictured_ = true;
    }

    Guest& guest_;
    std::string name_;
    std::function<bool()> isUp_;
    int framesUp_ = 0;
    bool isPictured_ = false;
};

template <typename Popup>
bool IsUp() {
    return static_cast<bool>(Managers::UI().GetPopupUI<Popup>());
}

constexpr std::size_t kDownloadBytes = 3 * 1024 * 1024 / 2;

bool IsReconnecting() {
    return Zarn_DontDestroyPanel::S && Zarn_DontDestroyPanel::S->ErrorPanel->sceneObject->IsActive();
}

// Those that would end the tour, start a match or lose the account. Matches are visited on purpose, below.
const std::set<std::string, std::less<>> kAvoided{
    "StartGame_Btn", "Logout_Btn", "MatchForAI_Btn", "MatchForNormal_Btn", "Start_Btn",
    "GameStart_Btn", "Delete_Btn", "Yes_Btn",        "Google_Btn",         "SignInApple_Btn"};
// The asset bar's ways into the shop, which leave the screen that they are on for good: the back key leads from the
// shop to the lobby. The shop is explored from the lobby's own button.
const std::set<std::string, std::less<>> kShopEntrances{"AddGold_Btn", "AddBattery_Btn", "Shop_Btn"};
// The asset bar's clock of the next battery, which stays over every screen until its chip is touched again. It is
// pictured once, in the lobby.
constexpr const char* kBatteryClock = "ShowBatteryChargeTime_Btn";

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

// The rows of the career list whose badge is gold, which lie below its first screen, and their list.
std::pair<Rect, Ref<ScrollView>> GoldRows() {
    std::optional<Rect> rows;
    Ref<ScrollView> list;
    for (const Hand::Target& badge : Hand::FindAll("NormalACHView/Badge_Sprite")) {
        if (badge->Get<Sprite>()->Name() != "Badge_Gold") continue;
        const Ref<ACHItem> row = badge->GetInParents<ACHItem>();
        const Rect rect = Ui::ScreenRect(row->sceneObject);
        rows = rows ? rows->Joined(rect) : rect;
        list = row->sceneObject->GetInParents<ScrollView>();
    }
    Ensure(rows && list, "the career list has no gold badge");
    return {*rows, list};
}

// The achievements' career list, dragged a stroke at a time, as a thumb would, until its gold badges are in sight.
void ScrollToGoldBadges(Client& game, Explorer& explorer) {
    Hand& hand = game.hand;
    hand.Tap("Ach_Btn");
    hand.Tap("NormalTap_Btn");
    explorer.Settle();
    constexpr float kStrokeShare = 0.4F;
    for (auto [rows, list] = GoldRows(); rows.Within(Ui::ScreenRect(list->sceneObject)) != rows;
         std::tie(rows, list) = GoldRows()) {
        const Rect sight = Ui::ScreenRect(list->sceneObject);
        const float longest = sight.Size().y * kStrokeShare;
        const float before = list->Offset();
        const Vector2 from = sight.Center();
        hand.Drag(from, from + Vector2(0, std::clamp(sight.Center().y - rows.Center().y, -longest, longest)));
        Ensure(list->Offset() != before, "the career list does not scroll to its gold badges");
    }
    explorer.Settle();
    game.Screenshot("lobby-Ach_Btn-NormalTap_Btn-gold");
    hand.Tap("Back_Btn");
    explorer.Settle();
}

// Asking for a custom room while waiting for a match, which the server refuses. No screen of the lobby joins the queue,
// so it is joined with the request that the match's scene sends; and left after, which brings the lobby anew.
void AskForARoomWhileQueued(Client& game, Explorer& explorer) {
    Hand& hand = game.hand;
    const RobotType robot = LocalSettings::SelectedRobot();
    PacketTransmission::SendMatchingRequestPacket(static_cast<int>(robot),
                                                  static_cast<int>(Zarn_PlayerData::instance->EquippedSkinType(robot)));
    hand.Tap("CustomRoom_Btn");
    constexpr const char* kConfirm = "CustomRoomCreateFail_Popup/Confirm_Button";
    hand.WaitFor(kConfirm);
    game.Wait(kSecondsToLookAround);
    game.Screenshot("lobby-queued-CustomRoom_Btn");
    hand.Tap(kConfirm);
    hand.WaitUntilGone("CustomRoomCreateFail_Popup");

    const Ref<LobbyScene> lobby = LobbyScene::Current();
    PacketTransmission::SendCancelSearchingEnemyPlayerPacket();
    game.WaitUntil("the lobby to come anew, out of the queue", [&lobby] { return !lobby; });
    explorer.Settle();
    Ensure(static_cast<bool>(LobbyScene::Current()), "the queue, once left, did not lead back to the lobby");
}

// The first start, the tutorial, and every screen and popup of the lobby and the shop.
void FirstEvening(Guest& guest) {
    Client& game = guest.Game();
    guest.Menus().onScreen = [&game](std::string_view name) { game.Screenshot(name); };
    guest.Menus().SignIn(guest.nickname);
    TutorialPlayer(game).Play(RobotType::Zarn);
    guest.Menus().WaitForLobby();

    Explorer explorer(game, [&game](std::string_view name) { game.Screenshot(name); });
    explorer.avoided = kAvoided;
    explorer.avoided.insert(kShopEntrances.begin(), kShopEntrances.end());
    explorer.avoided.insert(kBatteryClock);
    explorer.Explore("lobby", 3);
    ScrollToGoldBadges(game, explorer);
    AskForARoomWhileQueued(game, explorer);
    Hand& hand = game.hand;
    hand.Tap(kBatteryClock);
    explorer.Settle();
    game.Screenshot("lobby-battery");
    hand.Tap(kBatteryClock);
    explorer.Settle();

    // Each tab of the shop and each robot's page in it. Its back button would leave it for the lobby, and the
    // currencies' buttons open two of the tabs.
    ShopWalk(game.hand, guest.Menus()).Enter();
    Explorer shop(game, [&game](std::string_view name) { game.Screenshot(name); });
    shop.avoided = kAvoided;
    shop.avoided.insert({"Back_Btn", "GoldAdd_Btn", "BatteryAdd_Btn", kBatteryClock});
    shop.Settle();
    game.Screenshot("shop");
    shop.Explore("shop", 2);
    ShopWalk(game.hand, guest.Menus()).Leave();

    // The back key's question, which no button of the lobby opens.
    hand.PressBack();
    hand.WaitFor("Exit_Popup/No_Btn");
    game.Wait(kSecondsToLookAround);
    game.Screenshot("lobby-back");
    hand.Tap("Exit_Popup/No_Btn");
    hand.WaitUntilGone("Exit_Popup");
}

// The match's own windows over the board: its options, and the emoticons that the robot can show. Each closes as a
// player closes it, the options with the back key and the emoticons with their own button.
void PictureMatchWindows(Client& game) {
    Hand& hand = game.hand;
    hand.Tap("Option_Btn");
    game.Wait(kSecondsToLookAround / 2);
    game.Screenshot("match-options");
    hand.PressBack();
    hand.Tap("Emoticon_Btn");
    game.Wait(kSecondsToLookAround / 2);
    game.Screenshot("match-emoticons");
    hand.Tap("Emoticon_Btn");
}

// Each map in each phase, with the local robot playing the cards in turn, into sudden death.
void Training(Guest& guest) {
    Client& game = guest.Game();
    guest.Menus().ToLobby(guest.nickname);
    for (int map = 0; map < kMaps; ++map) {
        guest.Menus().ChooseRobot(static_cast<RobotType>(map));
        std::optional<Passing> loading;
        if (map == 0)
            loading.emplace(guest, "loading", [] {
                const Ref<Loading_Popup> popup = Managers::UI().GetPopupUI<Loading_Popup>();
                return popup && popup->IsInit;
            });
        guest.Menus().StartTraining(static_cast<MapType>(map));
        MatchPlayer player(game, map + 1);
        player.lastRound = kLastTrainingRound;
        player.chanceOfCard = 1;
        player.picturesEffects = true;
        CardDealer dealer(game, map);
        bool hasPicturedWindows = map != 0;
        player.onPhase = [&](Define::Phase phase) {
            if (phase == Define::Phase::SelectBehaviour) dealer.Deal();
            if (phase == Define::Phase::SelectBehaviour && !std::exchange(hasPicturedWindows, true))
                PictureMatchWindows(game);
            player.pictureNote =
                fmt::format("{}{}{}", EnumName(static_cast<MapType>(map)), dealer.note.empty() ? "" : "-", dealer.note);
            return true;
        };
        player.Play();
        if (loading) loading->EnsureSeen();
        OnlineSteps::ReturnToLobby(guest);
    }
}

// The next start finds content to download, which cannot be had. The notice says so, and the game goes on without it.
void Update(Guest& guest) {
    WebServer web;
    const std::string extra(kDownloadBytes, '#');
    web.SetPage("/manifest.json",
                fmt::format(R"({{"files": [{{"path": "extra.txt", "size": {}, "sha256": "{}", "labels": ["DLC"]}}]}})",
                            extra.size(), Crypto::ToHex(Crypto::Sha256(extra))));
    guest.Restart();
    Configuration::Get().contentAddress = web.Url();
    Client& game = guest.Game();
    Hand& hand = game.hand;
    MenuWalk& menus = guest.Menus();
    const auto picture = [&](const char* popup, const char* name) {
        const std::string ok = fmt::format("{}/Ok_Btn", popup);
        menus.AwaitButton(ok);
        game.Wait(kSecondsToLookAround);
        game.Screenshot(name);
        return ok;
    };
    hand.Tap(picture("Download_Popup", "download"));
    hand.Tap(picture("DownloadFailed_Popup", "download-failed"));
    menus.ToLobby(guest.nickname);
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
    bool hasBeenAway = false;
    player.onPhase = [&](Define::Phase phase) {
        const int round = GameController::instance->gameData.round;
        player.takesPictures = phase == Define::Phase::GameOver || round <= kOnlineRoundsPictured;
        // Coming back to the game after a while in another app, the player waits for the match to catch up.
        if (phase == Define::Phase::SelectBehaviour && round == kOnlineRoundsPictured &&
            !std::exchange(hasBeenAway, true)) {
            guest.Pause(kSecondsAway);
            game.WaitUntil("the wait for the match to catch up", IsUp<ReconnectWaitBlock_Popup>);
            game.Screenshot("catching-up");
        }
        return true;
    };
    if (player.Play().winner == 0) throw PlayFailure("the online match had no winner");
    OnlineSteps::ReturnToLobby(guest);

    // The server goes away for a while, and the lobby tries to reach it again until it is back.
    guest.KillServer(kSecondsAway);
    game.WaitUntil("the notice of a lost connection", IsReconnecting);
    game.Wait(kSecondsToLookAround / 2);
    game.Screenshot("reconnecting");
    game.WaitUntil("the connection to come back", [] { return !IsReconnecting(); });
    guest.Menus().WaitForLobby();
    Update(guest);
}

// A newcomer's nicknames that the game turns down, each with the notice that says why: too long, with a sign that is
// not allowed, and one that another player has already taken.
void Misname(Guest& guest, const std::string& taken) {
    Client& game = guest.Game();
    Hand& hand = game.hand;
    MenuWalk& menus = guest.Menus();
    menus.AwaitButton("TOSToggle");
    hand.Tap("TOSToggle");
    hand.Tap("PCToggle");
    hand.Tap("TOS_Popup/Confirm_Btn");
    menus.AwaitButton("Google_Btn");
    hand.Tap("Google_Btn");
    struct Attempt {
        std::string nickname;
        const char* notice;
    };
    const Attempt attempts[]{{"TheGreatestRobotPilot", "NicknameLimitLengthExceeded_Popup"},
                             {"Ben-Bot!", "InvalidNickname_Popup"},
                             {taken, "DuplicateNickname_Popup"}};
    for (const Attempt& attempt : attempts) {
        menus.AwaitButton("AccountMaker_Popup/Ok_Btn");
        hand.Type("Nickname_InputField", attempt.nickname);
        hand.Tap("AccountMaker_Popup/Ok_Btn");
        const std::string ok = fmt::format("{}/Ok_Btn", attempt.notice);
        menus.AwaitButton(ok);
        game.Wait(kSecondsToLookAround);
        game.Screenshot(attempt.notice);
        hand.Tap(ok);
        hand.WaitUntilGone(attempt.notice);
    }
    menus.AwaitButton("AccountMaker_Popup/Ok_Btn");
    hand.Type("Nickname_InputField", guest.nickname);
    hand.Tap("AccountMaker_Popup/Ok_Btn");
    menus.AwaitButton("GameStart_Btn");
}

// Coming back to the battery package's benefit, and then deleting the account.
void Leaving(Guest& guest) {
    Client& game = guest.Game();
    Hand& hand = game.hand;
    guest.Menus().ToLobby(guest.nickname);
    ShopWalk shop(hand, guest.Menus());
    shop.onScreen = [&game](std::string_view name) { game.Screenshot(name); };
    shop.TakeBenefit();

    hand.Tap("Option_Btn");
    hand.Tap("RestAccount_Btn");
    hand.Type("ResetConfirm_Input", guest.nickname);
    game.Screenshot("deleting");
    hand.Tap("ResetAccount_Popup/Yes_Btn");
    hand.WaitFor("ResetAccountCompleted_Popup/Ok_Btn");
    game.Wait(kSecondsToLookAround);
    game.Screenshot("deleted");
}

// Buying a skin, being refused one that costs more than is left, equipping the one bought and an ad; and after a
// restart, the battery package's benefit and the end of the account. Begins in the lobby.
void Spending(Guest& guest) {
    Client& game = guest.Game();
    Hand& hand = game.hand;
    const auto picture = [&guest](std::string_view name) { guest.Game().Screenshot(name); };
    const auto shopWalk = [&] {
        ShopWalk shop(guest.Game().hand, guest.Menus());
        shop.onScreen = picture;
        return shop;
    };
    shopWalk().Enter();
    hand.Tap("Skin_Btn");
    shopWalk().Buy("Zarn Military");
    shopWalk().FailToBuy("Zarn Demon");
    hand.Tap("Battery_Btn");
    shopWalk().StartAd();
    shopWalk().WatchToTheEnd();
    shopWalk().Leave();

    hand.Tap("Hanger_Btn");
    game.WaitUntil("a skin to equip", [&hand] {
        if (Hand::CanTap("Equip_Btn")) return true;
        if (Hand::CanTap("ChangeSkin_Btn_Next")) hand.Tap("ChangeSkin_Btn_Next");
        return false;
    });
    hand.Tap("Equip_Btn");
    hand.WaitFor("Equip_Popup/Yes_Btn");
    game.Wait(kSecondsToLookAround);
    game.Screenshot("equip");
    hand.Tap("Equip_Popup/Yes_Btn");
    hand.WaitUntilGone("Equip_Popup");
    hand.PressBack();
    guest.Menus().WaitForLobby();

    // Coming back, the game signs in by itself, and takes a while about it when the server is slow to answer.
    guest.KillServer(kSecondsAway, {"batteries.hasPackage=true"});
    Passing signingIn(guest, "signing-in", IsUp<LoginProgress_Popup>);
    guest.Restart();
    Leaving(guest);
    signingIn.EnsureSeen();
}

// The first guest spends, and the second, once the first has signed up, tries the first's nickname among others.
void Newcomers(Guest& guest) {
    if (guest.index == 0) {
        guest.Menus().ToLobby(guest.nickname);
        guest.Meet();
        Spending(guest);
    } else {
        guest.Meet();
        Misname(guest, Guest::NicknameOf(0));
    }
}

bool IsCutOff() {
    const Ref<Zarn_NetworkErrorPanel> panel = Zarn_DontDestroyPanel::S ? Zarn_DontDestroyPanel::S->ErrorPanel : nullptr;
    return panel && panel->sceneObject->IsActive() && panel->msgLabel->Text() == Localized("Network_NoInternet") &&
           Hand::CanTap("NetworkErrorPanel/Confirm_Btn");
}

// The first start on a machine with no network, whose game has been told of a server elsewhere.
void Offline(Client& game) {
    // An address for documentation, which nothing answers: the game finds that it has no network before it tries.
    Startup::BeginGame("192.0.2.1");
    game.WaitUntil("the notice that there is no internet", IsCutOff);
    game.Wait(kSecondsToLookAround);
    game.Screenshot("no-internet");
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
            std::vector<std::string> serverSettings;
        };
        // The first evening's player waits in the queue for a while, and nobody may take the seats meanwhile.
        const Tour tours[]{{"1-", 1, FirstEvening, {"waits.matching=600"}},
                           {"2-", 1, Training},
                           {"3-", 1, Online},
                           {"4-", SocialEvening::kPlayers, [](Guest& guest) { SocialEvening(guest, 1).Play(); }},
                           {"5-", 2, Newcomers}};
        // A folder used before keeps its old pictures; only those of this run count.
        const auto start = std::filesystem::file_time_type::clock::now();
        int failures = 0;
        for (const Tour& tour : tours) {
            PartyOptions options = options_;
            options.client.screenshotPrefix = tour.prefix;
            options.machines.assign(tour.guests, {});
            options.serverSettings.insert(options.serverSettings.end(), tour.serverSettings.begin(),
                                          tour.serverSettings.end());
            const PartyResult result = PlayParty(options, tour.script);
            if (!result.failure.empty()) {
                ++failures;
                fmt::print("{}: FAILED\n{}\n", tour.prefix, result.failure);
            }
        }
        ClientOptions offline = options_.client;
        offline.screenshotPrefix = "6-";
        const OfflineOutcome outcome = PlayOffline(offline, Offline);
        const int skipped = outcome.kind == OfflineOutcome::Kind::Skipped ? 1 : 0;
        if (outcome.kind == OfflineOutcome::Kind::Failed) {
            ++failures;
            fmt::print("6-: FAILED\n{}\n", outcome.reason);
        } else if (skipped > 0) {
            fmt::print("6-: SKIPPED the start with no network, which needs a network namespace of its own: {}\n",
                       outcome.reason);
        }
        int pictures = 0;
        for (const auto& entry : std::filesystem::directory_iterator(options_.client.screenshotFolder))
            pictures += entry.path().extension() == ".png" && entry.last_write_time() >= start ? 1 : 0;
        fmt::print(R"({{"pictures": {}, "failures": {}, "skipped": {}}})"
                   "\n",
                   pictures, failures, skipped);
        return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    PartyOptions options_;
};

REGISTER_COMMAND(GalleryCommand, "gallery", "Save a picture of every screen, popup, map, phase, hazard and card");

}  // namespace
