/*
 * Loads a robot by type and skin, ties it to its player and tile, and hands the map's favoured
 * robot type a card. Spawn returns before the robot exists, and GiveStarterCards sees only the
 * robots on the board at that moment, so it has to come after the loads are done.
 */
#include "match/RobotSpawning.h"

#include <array>

#include "arena/Zarn_PrefabFactory.h"
#include "foundation/managers/Managers.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerInfo.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

// One row per map. The module type is kept beside the card because the deck is asked for both.
struct StarterCard {
    RobotType robotType;
    ModuleType moduleType;
    Card card;
};

// In the order of Define::MapType.
constexpr std::array<StarterCard, 4> kStarterCards{{
    {RobotType::Rorev, ModuleType::Attack, Card::SAWBLADE},
    {RobotType::Rirorar, ModuleType::Movement, Card::DODGE},
    {RobotType::Divezo, ModuleType::Tactic, Card::SHIELD},
    {RobotType::Zarn, ModuleType::Attack, Card::PERNERATE},
}};

}  // namespace

Loading<SceneObject> RobotSpawning::Spawn(Ref<Zarn_PlayerInfo> player, Ref<Zarn_Tile> tile) {
    // Settled before the load because the skin is part of the path: robot type Zarn with a skin X
    // loads "Robots/Zarn/Zarn_X".
    player->skinType = Zarn_PrefabFactory::SkinTypeDecisionByRobotType(player->robotType, player->skinType);
    Loading<SceneObject> loading = Managers::Resource().InstantiateAsync(
        fmt::format("Robots/{0}/{0}_{1}", EnumName(player->robotType), EnumName(player->skinType)));
    // Player and tile are captured by value, since the callback can run after Spawn has returned.
    loading.Then(player, [player, tile](Ref<SceneObject> robot) {
        player->playerRobot = robot;
        robot->GetOrAdd<Zarn_Robot>()->Init(player, tile);
    });
    return loading;
}

void RobotSpawning::GiveStarterCards(Define::MapType map) {
    // The map's value is the row: 2 selects Divezo and SHIELD. A value past the table makes at()
    // throw instead of reading beyond it.
    const StarterCard& starter = kStarterCards.at(static_cast<std::size_t>(map));
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        if (robot->playerInfo->robotType != starter.robotType) continue;
        const Ref<Template> original = Zarn_ModuleDeck::S->GetModulePrefab(starter.moduleType, starter.card);
        const Ref<Zarn_ModuleCardBase> card = original->Instantiate()->Get<Zarn_ModuleCardBase>();
        card->isNeedReturnToDeck = false;
        robot->OnPickupNewModuleCard(card);
    }
}
