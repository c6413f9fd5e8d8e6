/*
 * Plays a match from start to finish by touch, reading the game's state only to decide what to
 * touch. Play loops over the phases; for each, PlayPhase makes the choice the phase asks for, and
 * Watch then steps frames until the phase is over. A phase can end during any wait, so the waits
 * also stop at its end, and IsCurrent is asked again before a choice is made. The choices draw on
 * one seeded generator, so an added or removed draw shifts those that follow.
 */
#include "autoplay/MatchPlayer.h"

#include <algorithm>
#include <map>

#include "arena/Zarn_ArenaSetter.h"
#include "autoplay/MatchInspection.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/PoolManager.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerInfo.h"
#include "presentation/hud/Zarn_ModuleBtn.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Zarn_Robot.h"

using Define::Phase;

namespace {

constexpr float kTileTop = 2;
constexpr float kSecondsBetweenPictures = 1.5F;
// From an effect's start to the picture of it: most flash, burst or strike by then.
constexpr float kSecondsIntoEffect = 0.2F;

// The player is keen rather than good: it mostly goes for opponents and coins, and now and then does anything at all.
constexpr float kChanceOfAimedAttack = 0.7F;
constexpr float kChanceOfWhim = 0.2F;

// Compares the phase itself and not its type, so a new phase of the same type does not pass for
// the one being played.
bool IsCurrent(Ref<PhaseBase> phase) {
    return phase && GameController::instance && GameController::instance->CurrentPhase() == phase;
}

bool IsReconnecting() {
    return Zarn_DontDestroyPanel::S->ErrorPanel->sceneObject->IsActive();
}

TileList BlinkingTiles() {
    TileList tiles = Playfield::Tiles();
    std::erase_if(tiles, [](const Ref<Zarn_Tile>& tile) { return !tile->blinkOn; });
    return tiles;
}

// Any robot on the straight or diagonal lines counts. The local player must have a robot by now.
bool SeesOpponent() {
    const Vector3 position = Playfield::LocalPlayer()->GetRobot()->Position();
    const auto holdsRobot = [](const Ref<Zarn_Tile>& tile) { return static_cast<bool>(tile->GetRobotInTile()); };
    constexpr int kSight = 6;
    return std::ranges::any_of(Zarn_ArenaSetter::S->GetCrossTiles(position, kSight), holdsRobot) ||
           std::ranges::any_of(Zarn_ArenaSetter::S->GetDiagonalTiles(position, kSight), holdsRobot);
}

Ref<Zarn_Tile> CoinTile() {
    const TileList tiles = Playfield::Tiles();
    const auto found = std::ranges::find_if(tiles, [](const auto& tile) { return !!tile->vpCoinInstance; });
    return found == tiles.end() ? nullptr : *found;
}

// Along a line of the board, with neither wall nor pit in the way.
bool IsClearRun(Ref<Zarn_Tile> from, Ref<Zarn_Tile> to) {
    constexpr Vector3 kToRobotsFeet{0, 2.22F, 0};
    const Vector3 direction = Normalized(to->Position() - from->Position());
    // The exchange yields the tile before next and moves from along. Starting on A with B and C
    // ahead, the first pass tests the step from A to B and the second the one from B to C.
    for (const Ref<Zarn_Tile>& next : Zarn_ArenaSetter::S->GetTiles(from, to)) {
        const Vector3 position = std::exchange(from, next)->Position() + kToRobotsFeet;
        if (next->tileType == TileType::pits || !Zarn_ArenaSetter::S->IsCanMoveNextTile(position, direction))
            return false;
    }
    return true;
}

// In rising order of worth. MostAppealing ranks by this order, so a new value belongs at the place
// of its worth.
enum class Appeal { Harmful, Idle, Useful, TowardCoin, Coin };

Appeal AppealOf(Ref<Zarn_Tile> tile, bool isMove) {
    const bool holdsRobot = static_cast<bool>(tile->GetRobotInTile());
    // An attack gains only from hitting a robot, so walls, pits and coins are weighed for moves
    // alone.
    if (!isMove) return holdsRobot ? Appeal::Useful : Appeal::Idle;
    // Harmful ranks below Idle, so such a tile is taken only on a whim or when the offer holds
    // nothing better.
    if (!IsClearRun(Playfield::LocalPlayer()->GetRobot()->Tile(), tile)) return Appeal::Harmful;
    if (const Ref<Zarn_Tile> coin = CoinTile()) {
        if (tile == coin) return Appeal::Coin;
        // From a tile in the coin's row or column a further straight move could reach it. With the
        // coin at (3, 5), a tile at (3, 1) is in line and one at (4, 4) is not.
        const auto [x, y] = coin->tilePosInArray;
        const bool isInLine = tile->tilePosInArray.x == x || tile->tilePosInArray.y == y;
        if (isInLine && IsClearRun(tile, coin)) return Appeal::TowardCoin;
    }
    return tile->moduleInstance || holdsRobot ? Appeal::Useful : Appeal::Idle;
}

// Gives all tiles that share the best rank, so that the caller's random pick settles ties: of
// Idle, Useful and Useful, both Useful ones come back. The list must not be empty, or there is no
// last rank to read.
TileList MostAppealing(const TileList& tiles, bool isMove) {
    std::map<Appeal, TileList> ranked;
    for (const Ref<Zarn_Tile>& tile : tiles) ranked[AppealOf(tile, isMove)].push_back(tile);
    return ranked.rbegin()->second;
}

Vector2 ScreenPointOf(Ref<Zarn_Tile> tile) {
    const Vector3 point = Camera::Main()->WorldToScreen(tile->Position() + kUp * kTileTop);
    const Vector2 screen = Application::ScreenSize();
    // Here z is the depth, and a point behind the camera can still have x and y within the screen.
    if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) {
        throw PlayFailure(fmt::format("the highlighted tile {} is out of view", tile->tileIndex));
    }
    // A touch here would go to the interface and not to the tile, so it is reported at once and
    // not left to show up later as a missing choice.
    if (Ui::IsOverInterface(point)) {
        throw PlayFailure(fmt::format("the highlighted tile {} is covered by the interface", tile->tileIndex));
    }
    return point;
}

}  // namespace

MatchPlayer::Outcome MatchPlayer::Play() {
    client_.WaitUntil("the match to begin", [] { return GameController::PhaseType() != Phase::None; });
    Outcome outcome;
    while (GameController::PhaseType() != Phase::None) {
        const GameData& data = GameController::instance->gameData;
        // Copied on each pass, because the game data may be gone once the loop ends. The minimum
        // discounts the round that has only just begun: with lastRound at 20, the player leaves on
        // seeing round 21 and reports 20.
        outcome = {std::min(data.round, lastRound), data.winner};
        if (data.round > lastRound && data.winner == 0) {
            Leave();
            break;
        }
        PlayPhase(GameController::instance->CurrentPhase());
    }
    if (outcome.winner != 0) client_.WaitForScene("ResultScene");
    return outcome;
}

void MatchPlayer::PlayPhase(Ref<PhaseBase> phase) {
    const Phase type = phase->type;
    if (type == Phase::SelectBehaviour) MatchInspection::CheckRobotsStand();
    // Asked in every phase, even those without a choice. The callback may step frames itself,
    // which is why the next line checks that the phase is still on.
    const bool takesPart = !onPhase || onPhase(type);
    if (takesPart && IsCurrent(phase)) {
        if (type == Phase::PlaceRobot) Place(phase);
        if (type == Phase::SelectBehaviour) ChooseBehaviour(phase);
        if (type == Phase::SelectRange) ChooseRange(phase);
    }
    Watch(phase);
}

void MatchPlayer::Place(Ref<PhaseBase> phase) {
    if (Playfield::LocalPlayer()->playerRobot) return;
    const TileList offered = WaitForOffer(phase);
    if (!offered.empty()) TouchTile(random_.Pick(offered));
}

void MatchPlayer::ChooseBehaviour(Ref<PhaseBase> phase) {
    if (!WaitForButtons(phase)) return;
    // The card buttons rise above the two behaviour buttons, and half hide behind them until they are up.
    if (takesPictures && client_.TakesScreenshots()) WaitForStillModuleButtons();
    // The wait for the card buttons runs frames, in which the phase may have ended.
    if (!IsCurrent(phase)) return;
    Screenshot();
    // Each active card gets a roll of its own, in slot order, and the first to succeed is played.
    // With two of them and a chance of 0.6, the first is chosen 60% of the time, the second 24%,
    // and the buttons below get the remaining 16%.
    for (const Ref<Zarn_ModuleBtn>& slot : Zarn_PlayerUI::S->moduleBtns) {
        if (slot->curModuleCard && slot->curModuleCard->skillType == SkillType::Active && Chance(chanceOfCard)) {
            // The buttons slide in.
            client_.Wait(0.5F);
            if (WaitForButtons(phase)) client_.hand.Tap(slot->sceneObject);
            return;
        }
    }
    // Attack has a chance of 0.7 when a robot is in sight and no coin lies on the board, and 0.2
    // otherwise; the rest of the time it is Move.
    client_.hand.Tap(Chance(SeesOpponent() && !CoinTile() ? kChanceOfAimedAttack : kChanceOfWhim) ? "Attack" : "Move");
}

void MatchPlayer::ChooseRange(Ref<PhaseBase> phase) {
    const TileList offered = WaitForOffer(phase);
    if (offered.empty()) return;
    const Zarn_RobotBehavior* order =
        GameController::instance->gameData.behaviours.Find(Playfield::LocalPlayer()->playerNumber);
    // Without an order the tiles are ranked as for an attack.
    const bool isMove = order && order->behaviourType == BehaviourType::Move;
    TouchTile(random_.Pick(Chance(kChanceOfWhim) ? offered : MostAppealing(offered, isMove)));
}

void MatchPlayer::Watch(Ref<PhaseBase> phase) {
    // Patience counts from here, after the player's own choice, whose waits have limits of their
    // own. Starting at 1 keeps the first picture a full interval away.
    for (Time::FrameNumber frames = 1; IsCurrent(phase); ++frames) {
        if (frames > Time::FramesFor(patience)) throw PlayFailure(fmt::format("stalled for {} s", patience));
        if (frames % Time::FramesFor(kSecondsBetweenPictures) == 0) Screenshot();
        if (picturesEffects) PictureEffects();
        client_.Step();
    }
}

void MatchPlayer::PictureEffects() {
    if (!takesPictures || !client_.TakesScreenshots()) return;
    // Due pictures come before new bookings, so an effect is never pictured in the call that first
    // sees it.
    for (auto due = effectPicturesDue_.begin(); due != effectPicturesDue_.end();) {
        if (Time::Frame() < due->second) {
            ++due;
            continue;
        }
        // The effect's name joins the note for this one picture: "rain" becomes "rain-VFX_Hit" and
        // is then put back.
        const std::string note =
            std::exchange(pictureNote, pictureNote + (pictureNote.empty() ? "" : "-") + due->first);
        Screenshot();
        pictureNote = note;
        due = effectPicturesDue_.erase(due);
    }
    for (const Ref<Poolable>& pooled : Scenes::FindAll<Poolable>()) {
        const std::string& name = pooled->sceneObject->name;
        // The insertion stands last so that only a VFX_ object in use is marked as seen. An idle
        // one stays eligible for when it first plays.
        if (!pooled->IsUsing || !name.starts_with("VFX_") || !effectsPictured_.insert(name).second) continue;
        effectPicturesDue_.emplace_back(name, Time::Frame() + Time::FramesFor(kSecondsIntoEffect));
    }
}

bool MatchPlayer::WaitForButtons(Ref<PhaseBase> phase) {
    client_.WaitUntil(
        "the behaviour buttons", [phase] { return !IsCurrent(phase) || Hand::CanTap("Move"); }, patience);
    // The wait also ends with the phase, so only this tells the two outcomes apart.
    return IsCurrent(phase);
}

TileList MatchPlayer::WaitForOffer(Ref<PhaseBase> phase) {
    client_.WaitUntil(
        "a highlighted tile", [phase] { return !IsCurrent(phase) || !BlinkingTiles().empty(); }, patience);
    // TouchTile works out its screen point from the camera's present view, and a camera still
    // moving would carry the tile away from under the finger.
    if (IsCurrent(phase)) WaitForStillCamera();
    // The overlay of a lost connection covers the board.
    client_.WaitUntil(
        "the connection", [phase] { return !IsCurrent(phase) || !IsReconnecting(); }, patience);
    if (!IsCurrent(phase)) return {};
    Screenshot();
    // Read afresh, since the highlights may have changed during the waits. The list can be empty,
    // which callers treat like a phase that has ended.
    return BlinkingTiles();
}

void MatchPlayer::WaitForStillModuleButtons() {
    std::vector<Vector3> before;
    client_.WaitUntil("the card buttons to stand still", [&] {
        std::vector<Vector3> now;
        for (const Ref<Zarn_ModuleBtn>& button : Zarn_PlayerUI::S->moduleBtns)
            now.push_back(button->sceneObject->LocalPosition());
        // Compares the last frame's positions with this one's while storing the new ones, so the
        // buttons count as still after two equal looks in a row.
        return std::exchange(before, now) == now;
    });
}

void MatchPlayer::WaitForStillCamera() {
    // Empty at first and so unlike any position, which makes the wait last at least one frame.
    std::optional<Vector3> before;
    client_.WaitUntil("the camera to stand still", [&] {
        const Vector3 now = Camera::Main()->sceneObject->Position();
        return std::exchange(before, now) == now;
    });
}

void MatchPlayer::TouchTile(Ref<Zarn_Tile> tile) {
    const Vector2 point = ScreenPointOf(tile);
    // A drag that ends where it began serves as a touch at a bare screen point, as a tile has no
    // button to tap.
    client_.hand.Drag(point, point, 1);
}

void MatchPlayer::Leave() {
    client_.hand.Tap("Leave_Btn");
    client_.hand.WaitFor("Exit_Popup/Yes_Btn");
    Screenshot();
    client_.hand.Tap("Exit_Popup/Yes_Btn");
    client_.WaitUntil("the match to be left", [] { return GameController::PhaseType() == Phase::None; });
}

void MatchPlayer::Screenshot() {
    if (!takesPictures || !client_.TakesScreenshots()) return;
    std::string name =
        fmt::format("round{}-{}", GameController::instance->gameData.round, EnumName(GameController::PhaseType()));
    if (!pictureNote.empty()) name += "-" + pictureNote;
    client_.Screenshot(name);
}
