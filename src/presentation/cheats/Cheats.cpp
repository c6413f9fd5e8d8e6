/*
 * Carries out the cheats for both panels, Cheat_Popup and Zarn_CheatPanel. Each function takes the
 * player it should change, and a null player changes nothing. Cards and health go through RobotOf
 * to the robot, while points are set on the player.
 */
#include "presentation/cheats/Cheats.h"

#include "match/Zarn_PlayerInfo.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace Cheats {
namespace {

// Cheat_Popup looks these names up among its Buttons and Zarn_CheatPanel compares them with object
// names, so the spelling must match exactly, down to the small f in "Crossfire".
constexpr CardButton kCardButtons[] = {
    {Card::REPULSIONBLAST, "RepulsionBlast"},
    {Card::STEERINGNOZZLE, "SteeringNozzle"},
    {Card::TELEPORT, "Teleport"},
    {Card::CROSSFIRE, "Crossfire"},
    {Card::GRENADES, "Grenade"},
    {Card::PERNERATE, "Pernerate"},
    {Card::POWERBEAM, "PowerBeam"},
    {Card::SAWBLADE, "SawBlade"},
    {Card::SHOCKWAVE, "ShockWave"},
    {Card::ANCHOR, "Anchor"},
    {Card::BOMB, "Bomb"},
    {Card::SHIELD, "Shield"},
    {Card::DODGE, "Dodge"},
    {Card::HACKING, "Hacking"},
    {Card::TIMEBOMB, "TimeBomb"},
    {Card::DOUBLEATTACK, "DoubleAttack"},
    {Card::DUMMYGEAR, "DummyGear"},
    {Card::AMARGEDDON, "Amargeddon"},
    {Card::EMP, "EMP"},
};

Ref<Zarn_Robot> RobotOf(Ref<Zarn_PlayerInfo> player) {
    return player ? player->GetRobot() : nullptr;
}

}  // namespace

std::span<const CardButton> CardButtons() {
    return kCardButtons;
}

bool GiveCard(Ref<Zarn_PlayerInfo> player, Card card) {
    const Ref<Zarn_Robot> robot = RobotOf(player);
    const Ref<Zarn_ModuleCardBase> inDeck = Zarn_ModuleDeck::S->GetModuleCard(card);
    // All the checks use the card while it is still in the deck. GetModuleFromDeck is called only
    // when they pass.
    if (!robot || !inDeck || !robot->moduleCardExcutor->IsCanEquip(inDeck)) return false;
    robot->OnPickupNewModuleCard(Zarn_ModuleDeck::S->GetModuleFromDeck(card));
    return true;
}

void TakeCard(Ref<Zarn_PlayerInfo> player, Card card) {
    if (const Ref<Zarn_Robot> robot = RobotOf(player)) robot->moduleCardExcutor->DestroyCard(card);
}

void ChangeHealth(Ref<Zarn_PlayerInfo> player, bool up) {
    const Ref<Zarn_Robot> robot = RobotOf(player);
    if (!robot) return;
    // Health is counted in hits taken, so up removes one. At 0 hits up would give -1 and is
    // refused; at kFatalHits - 1 down would reach the fatal count and is refused as well.
    const int hits = robot->HitCount() + (up ? -1 : 1);
    if (hits >= 0 && hits < Zarn_Robot::kFatalHits) robot->SetHitCount(hits);
}

void ChangePoints(Ref<Zarn_PlayerInfo> player, bool up) {
    if (player) player->SetVictoryPoint(player->VictoryPoint() + (up ? 1 : -1));
}

}  // namespace Cheats
