/*
 * Runs a square's blinking, its fall into a pit, its lookup of robots and neighbours, and the
 * passing on of touches. OnStart gathers what the rest reads: neighbours, original colours,
 * animator and section. Blinking is steered by shared fields: SetBlinkOption picks colour and
 * pace, SetBlinkOn starts or ends the routine, and Blink reads them anew each frame. Touches go to
 * the current match phase and are dropped when there is none.
 */
#include "arena/Zarn_Tile.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/graphics/ParticleSystem.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

// The order must match Neighbours, so x grows forward and y to the right: slot 4, {1, -1}, is
// forward-left.
constexpr std::array<Zarn_Tile::TilePosInArena, 8> kNeighbourSteps{
    {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};
// Pure red and blue are too dark for a thin line.
constexpr float kFrameLightening = 0.25F;

Ref<PhaseBase> CurrentPhase() {
    return GameController::instance ? GameController::instance->CurrentPhase() : nullptr;
}

}  // namespace

REGISTER_TYPE(Zarn_Tile, Component);

void Zarn_Tile::Describe(Description<Zarn_Tile>& type) {
    type.Field("weightValue", &Zarn_Tile::weightValue)
        .Field("pitMonster", &Zarn_Tile::pitMonster)
        .Field("rend", &Zarn_Tile::rend)
        .Field("highlight", &Zarn_Tile::highlight_)
        .Field("highlightFrame", &Zarn_Tile::highlightFrame_)
        .Field("highlightGlow", &Zarn_Tile::highlightGlow_)
        .Operation("OnTouchBegin", &Zarn_Tile::OnTouchBegin)
        .Operation("OnTouch", &Zarn_Tile::OnTouch)
        .Operation("OnTouchEnd", &Zarn_Tile::OnTouchEnd)
        .Operation("TileFallEffectPlay", &Zarn_Tile::TileFallEffectPlay)
        .Operation("AnimationDoneCallback", &Zarn_Tile::AnimationDoneCallback);
}

std::string Zarn_Tile::TilePosInArena::ToString() const {
    return fmt::format("Board (X:{}, Y:{})", x, y);
}

void Zarn_Tile::OnStart() {
    SetAdjecentTiles();
    // Taken before any tint, since Blink mixes from these colours and returns to them. Until they
    // are filled, its tint loop has nothing to change.
    for (const Material& material : rend->materials) defaultColors.push_back(material.color);
    animator = sceneObject->Get<Animator>();
    voltageParticle = sceneObject->Child("VoltageParticle");
    arenaSection = Zarn_ArenaSetter::S->GetSection(Ref(this));
}

void Zarn_Tile::SetAdjecentTiles() {
    const TilePosInArena here = Zarn_ArenaSetter::S->GetTilePos(Ref(this));
    for (std::size_t slot = 0; slot < adjecentTiles.size(); ++slot) {
        const TilePosInArena step = kNeighbourSteps[slot];
        adjecentTiles[slot] = Zarn_ArenaSetter::S->GetTile(here.x + step.x, here.y + step.y);
    }
}

// Goes by where the robots stand, not by robotInTile, and skips empty entries of the board's list.
std::vector<Ref<Zarn_Robot>> Zarn_Tile::GetRobotsInTile() const {
    const Zarn_ArenaSetter& board = *Zarn_ArenaSetter::S;
    std::vector<Ref<Zarn_Robot>> robots;
    for (const Ref<Zarn_Robot>& robot : board.robotsInArena) {
        if (robot && board.GetTile(robot->sceneObject->Position()).Get() == this) robots.push_back(robot);
    }
    return robots;
}

Ref<Zarn_Robot> Zarn_Tile::GetRobotInTile() const {
    for (const Ref<Zarn_Robot>& robot : GetRobotsInTile()) {
        if (!robot->fsm->isDead) return robot;
    }
    return nullptr;
}

Vector3 Zarn_Tile::GetRobotDirectionInRandomAdjecentTiles(int option) const {
    const auto holdsRobot = [](Ref<Zarn_Tile> tile) { return tile && tile->GetRobotInTile(); };
    // This check is what ends the loop below, which has no limit of its own. With option 6 and the
    // only robot in slot 1, the loop tries 6, 7, 0 and then 1.
    if (std::ranges::none_of(adjecentTiles, holdsRobot)) return kZero;
    for (auto tried = static_cast<std::size_t>(option);; ++tried) {
        const std::size_t slot = tried % adjecentTiles.size();
        Log::Info("{}", slot);
        if (holdsRobot(adjecentTiles[slot])) return Normalized(adjecentTiles[slot]->Position() - Position());
    }
}

// Turning off only clears the flag. The running routine sees it when it next resumes, restores the
// colours and ends.
void Zarn_Tile::SetBlinkOn(bool on) {
    blinkOn = on;
    if (on) BlinkStart();
}

void Zarn_Tile::SetBlinkOption(BlinkType blinkType, float duration) {
    // During an Attack blink a Tactic request changes nothing, not even the duration. An equal
    // rank passes, so a second Attack can set a new duration. SetDefaultBlinkOption brings the
    // rank back down.
    if (blinkType < tileBlinkType) return;
    if (blinkType == BlinkType::Attack) blinkColor = damageColor;
    if (blinkType == BlinkType::Tactic) blinkColor = tacticColor;
    tileBlinkType = blinkType;
    blinkDuration = duration;
}

void Zarn_Tile::SetDefaultBlinkOption() {
    blinkColor = Palette::kGreen;
    tileBlinkType = BlinkType::None;
    blinkDuration = 1;
    blinkYieldTime = 0;
}

void Zarn_Tile::BlinkStart() {
    // One routine at a time: if the blink is switched off and on again before the routine resumes,
    // the same one carries on.
    if (!blinking_.IsPending()) blinking_ = StartRoutine(Blink());
}

Routine Zarn_Tile::Blink() {
    const auto tint = [this](float share) {
        for (std::size_t i = 0; i < defaultColors.size(); ++i) {
            rend->materials[i].color = Lerp(defaultColors[i], blinkColor, share);
        }
    };
    while (blinkOn) {
        highlight_->SetActive(true);
        highlightGlow_->SetActive(tileBlinkType == BlinkType::None);
        highlightFrame_->MainMaterial().color = Lerp(blinkColor, kWhite, kFrameLightening);
        // With a duration of 1 the share climbs from 0 to 1 in one second and sinks back in the
        // next. It follows the common clock, so tiles with equal durations pulse in step.
        tint(PingPong(Time::Seconds(), blinkDuration) / blinkDuration);
        co_await NextFrame();
    }
    // A share of 0 gives back the original colours exactly.
    tint(0);
    highlight_->SetActive(false);
}

Routine Zarn_Tile::SpawnBlink() {
    if (!responseParticle) co_return;
    responseParticle->sceneObject->SetActive(true);
    responseParticle->Play();
    // The effect plays until the local player's robot exists.
    co_await WaitUntil([] { return static_cast<bool>(Zarn_PlayerManager::S->I->playerRobot); });
    responseParticle->Stop();
    responseParticle->sceneObject->SetActive(false);
}

void Zarn_Tile::Fall() {
    if (tileType == TileType::pits || isAnimationPlay) return;
    // Set at once, because the tile turns into a pit only later, in TileFallEffectPlay. Until then
    // this flag keeps a second call from starting the fall again.
    isAnimationPlay = true;
    if (animator) {
        animator->Play("TileFall");
    } else {
        // Without an animator no clip makes these two calls, so they are made here in the same
        // order.
        TileFallEffectPlay();
        AnimationDoneCallback();
    }
}

// A coin or a repair kit stays, hovering over the pit.
void Zarn_Tile::TileFallEffectPlay() {
    Zarn_PrefabFactory::S->PlayEffect(Define::Effects::VFX_FallTile, Position() + kUp);
    DestroyModule();
    if (timebombInstance) timebombInstance->Destroy();
    ChangeTileType(TileType::pits);
}

void Zarn_Tile::AnimationDoneCallback() {
    isAnimationPlay = false;
}

void Zarn_Tile::ChangeTileType(TileType newType) {
    // Requests for other types are ignored, so a pit cannot be turned back.
    if (newType != TileType::pits) return;
    tileType = newType;
    sceneObject->Child("Pit")->SetActive(true);
}

void Zarn_Tile::OnTouchBegin() {
    if (const Ref<PhaseBase> phase = CurrentPhase()) phase->OnTouchTileBegin(this);
}

void Zarn_Tile::OnTouch() {
    if (const Ref<PhaseBase> phase = CurrentPhase()) phase->OnTouchTile(this);
}

void Zarn_Tile::OnTouchEnd() {
    if (const Ref<PhaseBase> phase = CurrentPhase()) phase->OnTouchTileEnd(this);
}
