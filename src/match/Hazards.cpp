/*
 * Plays the sudden-death hazards as routines: each starts its sounds and effects, acts on the
 * tiles and then waits until the action has run out. The target comes from the caller as a value,
 * a lane, a collapse or a tile, and small helpers turn it into the tiles concerned. Settle is a
 * separate step for afterwards, which lets the robots rest before it clears blinking, attackers
 * and push roles.
 */
#include "match/Hazards.h"

#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "arena/camera/CameraMovement.h"
#include "arena/hazards/Zarn_Ballista.h"
#include "arena/hazards/Zarn_PitMonster.h"
#include "engine/graphics/ParticleSystem.h"
#include "foundation/managers/PoolManager.h"
#include "match/Playfield.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"

namespace {

constexpr const char* kAlarmSound = "Assets/_SFX/ZARN_Soundsource_20200623/suddendeath_alram.mp3";
constexpr const char* kBallistaSound = "Assets/_SFX/ZARN_Soundsource_20200623/suddendeath_Balista_Sound.wav";
constexpr const char* kCollapseSound = "Assets/_SFX/ZARN_Soundsource_20200623/suddendeath_factory.mp3";
constexpr const char* kSatelliteSound = "Assets/_SFX/ZARN_Soundsource_20200623/suddendeath_Satlite.wav";

constexpr float kAlarmSeconds = 2.5F;
constexpr float kBlinkPeriod = 0.5F;
constexpr int kRowLanes = 7;
constexpr float kBeamChargeSeconds = 1.9F;
constexpr float kBeamSeconds = 2.5F;
constexpr float kBeamHeight = 26;

// Null for a tile without a pitMonster object. Inactive children are searched too, so a monster
// that is switched off is still found.
Ref<Zarn_PitMonster> MonsterOf(Ref<Zarn_Tile> pit) {
    return pit->pitMonster ? pit->pitMonster->GetInChildren<Zarn_PitMonster>(Inactive::Include) : nullptr;
}

// From the second tile to the far end, and then the first.
TileList TilesOfLane(int lane) {
    constexpr int kSide = Zarn_ArenaSetter::kSide;
    const bool isRow = lane < kRowLanes;
    // Tile indices are row * kSide + column. Lane 2 is row 3 and runs from 3 * kSide up to 3 *
    // kSide + kSide - 1; lane 7 is column 1 and runs from the last row down to index 1.
    const int line = isRow ? lane + 1 : lane - kRowLanes + 1;
    const int start = isRow ? line * kSide : (kSide - 1) * kSide + line;
    const int end = isRow ? start + kSide - 1 : line;
    TileList tiles = Zarn_ArenaSetter::S->GetTiles(start, end);
    tiles.push_back(Zarn_ArenaSetter::S->GetTileByIdx(start));
    return tiles;
}

}  // namespace

namespace Hazards {

Routine Announce() {
    Zarn_SoundManager::Play(kAlarmSound);
    Zarn_GMUI::S->guidePanel->ShowSpriteAnimationMSG(GuideMSGType::SuddenDeath, true);
    co_await WaitSeconds(kAlarmSeconds);
}

Routine WakePitMonster(int value) {
    const TileList pits = Zarn_ArenaSetter::S->GetSuddenDeathTile(value);
    for (const Ref<Zarn_Tile>& pit : pits) MonsterOf(pit)->MonsterTargetSearchAnimationStart();
    // The search has to end before the attack starts. The lambda may hold pits by reference,
    // because the list lives in the routine's frame across the waits.
    co_await WaitUntil([&] { return !IsAnyMonsterActive(pits); });

    // The value that chose the pits also chooses the direction, so equal values lead to the same
    // choice of arguments here.
    for (const Ref<Zarn_Tile>& pit : pits) MonsterOf(pit)->DoAttack(pit->GetRobotDirectionInRandomAdjecentTiles(value));
    co_await WaitUntil(
        [&] { return SimulationObserver::Instance->IsAllRobotBehaviourFlagOff() && !IsAnyMonsterActive(pits); });
}

bool IsAnyMonsterActive(const TileList& monsterTile) {
    // Search and attack both count as active, which lets WakePitMonster use this one test for both
    // of its waits.
    return std::ranges::any_of(monsterTile, [](const Ref<Zarn_Tile>& pit) {
        const Ref<Zarn_PitMonster> monster = MonsterOf(pit);
        return monster->isSearchActive || monster->isMonsterActive;
    });
}

void CallOffPitMonsters() {
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        // The loop covers the whole board, so tiles without a monster have to be skipped here.
        if (const Ref<Zarn_PitMonster> monster = MonsterOf(tile)) monster->ForcedCancel();
    }
}

Routine FireBallista(int lane) {
    const bool isRow = lane < kRowLanes;
    const TileList tiles = TilesOfLane(lane);
    // The lane blinks before the bolt is fetched, so the warning shows even when there is no bolt
    // and the routine ends early.
    Playfield::Threaten(tiles, kBlinkPeriod);

    const Ref<SceneObject> bolt = Zarn_PrefabFactory::S->PopObject(Define::Objects::Ballista);
    if (!bolt) co_return;
    // A lane without a launch point makes at() throw.
    const Vector3 launchPoint = Zarn_ArenaSetter::S->ballistaLaunchPoints.at(lane)->Position();
    bolt->SetPosition(launchPoint);
    bolt->Get<Zarn_Ballista>()->Init(isRow ? kRight : kBack, tiles);
    Zarn_SoundManager::Play(kBallistaSound);

    // The boom appears about halfway along the tile list, raised by the launch point's height:
    // with nine tiles it takes index 4.
    const Vector3 middle = tiles[tiles.size() / 2]->Position() + kUp * launchPoint.y;
    const Ref<SceneObject> boom = Zarn_PrefabFactory::S->PlayEffect(Define::Effects::VFX_BallistaSonicBoom, middle);
    if (boom) boom->SetRotation(isRow ? kNoRotation : Euler(0, 90, 0));
    // The bolt has finished when it is either destroyed or merely switched off, so both are
    // checked.
    co_await WaitUntil([bolt] { return !bolt || !bolt->IsActive(); });
}

const TileList& TilesOf(Collapse collapse) {
    return collapse == Collapse::First ? Zarn_ArenaSetter::S->fallTiles1 : Zarn_ArenaSetter::S->fallTiles2;
}

Routine CollapseFloor(Collapse collapse) {
    Zarn_SoundManager::Play(kCollapseSound);
    // The sound arrives in the next frame.
    co_await NextFrame();
    for (const Ref<Zarn_Tile>& tile : TilesOf(collapse)) tile->Fall();
    co_await WaitUntil([collapse] { return Zarn_ArenaSetter::S->IsAllTileAnimationDone(TilesOf(collapse)); });
    // The starting tiles change only after the falling animations are done.
    MoveStartTilesInward(collapse);
}

void MoveStartTilesInward(Collapse collapse) {
    const Ref<Zarn_PlayerManager> players = Zarn_PlayerManager::S;
    for (const Ref<Zarn_PlayerInfo>& player : players->curPlayerList) {
        // The enum's number is passed on, 1 for the first collapse and 2 for the second.
        players->RuhrgebietChangeStartingTiles(player->playerNumber, static_cast<int>(collapse));
    }
}

Routine FireSatellite(Ref<Zarn_Tile> target) {
    Zarn_SoundManager::Play(kSatelliteSound);
    // The beam follows the sound by 1.9 seconds and the routine ends 2.5 seconds after the strike,
    // 4.4 seconds in all.
    co_await WaitSeconds(kBeamChargeSeconds);

    const Ref<SceneObject> beam =
        Zarn_PrefabFactory::S->PlayEffect(Define::Effects::VFX_Satelitebeam, target->Position() + kUp * kBeamHeight);
    if (beam) beam->GetInChildren<ParticleSystem>()->Play();
    Playfield::LocalRig()->SetShakeType(CameraShakeType::Satlite);
    Playfield::LocalRig()->CameraShake();

    const TileList struck = Playfield::WithNeighbours(target);
    Playfield::Threaten(struck, kBlinkPeriod);
    for (const Ref<Zarn_Tile>& tile : struck) {
        if (const Ref<Zarn_Robot> robot = tile->GetRobotInTile()) {
            // The attack carries the struck robot's own player number, so no other player is named
            // in it.
            robot->GetDamage(AttackInfo(robot->PlayerNumber(), 1, CameraShakeType::Satlite, Card::NONE));
        }
    }
    co_await WaitSeconds(kBeamSeconds);
    // The effect may have ended during the wait. Only one that still exists and is active is
    // handed back, so it is not returned twice.
    if (beam && beam->IsActive()) Zarn_PrefabFactory::S->PushEffect(beam->Get<Poolable>());
}

Routine Settle() {
    // Rest comes first, so that nothing is cleared under a robot still in motion. The blinking is
    // then stopped and waited out before the push roles are reset.
    co_await Playfield::WaitUntilRobotsRest();
    Playfield::StopBlinking();
    Playfield::ForgetAttackers();
    co_await Playfield::WaitUntilNoTileBlinks();
    Playfield::ResetPushRoles();
    co_await Playfield::WaitUntilNobodyActs();
}

}  // namespace Hazards
