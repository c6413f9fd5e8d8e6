/*
 * Manages which module cards a robot holds, using a fixed array in which an empty reference marks
 * a free slot. PutNewCardInCards fills a slot, SetOnActiveCard and SetOffActiveCard switch its
 * card, and DestroyCard empties it and hands the card to the deck. Cards are found by scanning the
 * array, either by identity through SlotOf or by kind through GetModuleCardByCardType.
 * PutNewCardInCards does not repeat the checks of IsCanEquip, so the limits on what may be held
 * together depend on asking that first.
 */
#include "robots/modules/Zarn_ModuleCardExcutor.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "match/Zarn_PlayerInfo.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/hud/Zarn_PlayerPanel.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

using CardRef = Ref<Zarn_ModuleCardBase>;

constexpr std::array kNotForComputers{Card::DUMMYGEAR, Card::HACKING, Card::TELEPORT, Card::STEERINGNOZZLE,
                                      Card::SAWBLADE};

bool IsSlot(int slot) {
    return slot >= 0 && slot < Zarn_ModuleCardExcutor::maxCardEquipSlot;
}

// The module buttons, if this is the robot that they steer.
Ref<Zarn_PlayerUI> ControlsOf(Ref<Zarn_Robot> robot) {
    return robot->IsLocal() ? Zarn_PlayerUI::S : nullptr;
}

void ShowIcon(Ref<Zarn_Robot> robot, int slot, Card card) {
    // A robot without a panel simply shows no icon, but playerInfo itself has to be set.
    if (const auto panel = robot->playerInfo->playerPanel) panel->ModuleIconChange(slot, card);
}

}  // namespace

REGISTER_TYPE(Zarn_ModuleCardExcutor, Component);

bool Zarn_ModuleCardExcutor::IsForComputers(Card card) {
    return std::ranges::count(kNotForComputers, card) == 0;
}

// An empty reference is refused before anything reads through it, and so is any card while both
// slots are taken, even if it is meant to replace one of them.
bool Zarn_ModuleCardExcutor::IsCanEquip(CardRef card) const {
    if (!card || IsSlotFull()) return false;
    if (Robot()->IsComputer() && !IsForComputers(card->card)) return false;
    return std::ranges::none_of(curEquipedCards, [&](CardRef held) {
        if (!held) return false;
        // The type is compared only for cards other than tactic ones. Holding a Movement card
        // rules out a second, different Movement card, while two different Tactic cards may sit
        // side by side.
        return held->card == card->card ||
               (card->moduleType != ModuleType::Tactic && held->moduleType == card->moduleType);
    });
}

// Without a target the card goes into the first free slot, and nothing happens when there is none.
// With a target the present occupant is removed first. The new card must not be empty, because it
// is used without a test.
void Zarn_ModuleCardExcutor::PutNewCardInCards(CardRef newCard, std::optional<int> targetSlot) {
    const std::optional<int> slot = targetSlot ? targetSlot : SlotOf(nullptr);
    if (!slot) return;
    // A free slot passes an empty reference here, which DestroyCard ignores. The bounds check of
    // at() also covers the unchecked accesses to the same slot below.
    DestroyCard(curEquipedCards.at(*slot));

    // Before the card is stored, so that one which counts as used on pickup does not take itself off again.
    newCard->OnPickupModule();
    curEquipedCards[*slot] = newCard;
    ShowIcon(Robot(), *slot, newCard->card);
    // A card that cannot be switched is shown as active from the start. A switchable one waits to
    // be switched on, except on a computer robot, where that happens right here.
    if (!newCard.As<IActiveModuleCard>()) {
        ShowActive(*slot, true);
    } else if (Robot()->IsComputer()) {
        SetOnActiveCard(newCard, *slot);
    }
    if (const auto controls = ControlsOf(Robot())) {
        controls->GetNewModule(newCard->card);
        controls->NewModuleEquip(newCard, *slot);
    }
}

void Zarn_ModuleCardExcutor::ForcedSetModule(int slotNumber, CardRef module, int moduleState) {
    if (!module || module->card == Card::NONE) return;
    // The pickup has to come first: it puts the card into its slot, and only then can the
    // requested state be applied. A state other than kOn or kOff leaves the card as the pickup
    // left it.
    Robot()->OnPickupNewModuleCard(module, slotNumber);
    if (moduleState == Zarn_ModuleCardBase::kOn) SetOnActiveCard(module, slotNumber);
    if (moduleState == Zarn_ModuleCardBase::kOff) SetOffActiveCard(slotNumber);
}

void Zarn_ModuleCardExcutor::SetOnActiveCard(CardRef card, int slotNum) {
    const auto switchable = card.As<IActiveModuleCard>();
    if (!IsSlot(slotNum) || !switchable) return;
    curEquipedCards[slotNum] = card;
    // Maps 0 to 1 and 1 to 0, which holds only as long as there are exactly two slots.
    const int otherSlot = 1 - slotNum;
    const auto other = curEquipedCards[otherSlot].As<IActiveModuleCard>();
    // Two switchable cards with the same activeTime are not left on together, so the other one
    // goes off before this one goes on. With different times both may stay on.
    if (other && other->activeTime == card->activeTime) SetOffActiveCard(otherSlot);
    switchable->SetOn();
    ShowSwitched(slotNum, true);
}

void Zarn_ModuleCardExcutor::SetOffActiveCard(int slotNum) {
    if (!IsEquipCardInSlot(slotNum)) return;
    curEquipedCards[slotNum]->activeType = Zarn_ModuleCardBase::kOff;
    ShowSwitched(slotNum, false);
}

// A card that is in no slot is ignored, so a second call for the same card neither returns it
// twice nor disturbs the HUD.
void Zarn_ModuleCardExcutor::DestroyCard(CardRef card) {
    const std::optional<int> slot = card ? SlotOf(card) : std::nullopt;
    if (!slot) return;
    card->SetOff();
    // The slot number was looked up beforehand, since SlotOf could no longer find the card after
    // this.
    curEquipedCards[*slot] = nullptr;
    Zarn_ModuleDeck::S->ReturnModuleCard(card);

    if (const auto cheatPanel = Feedback::CheatPanel())
        cheatPanel->NoticeLostModuleCard(Robot()->PlayerNumber(), card->card);
    if (const auto controls = ControlsOf(Robot())) controls->UnEquipModuleCard(*slot);
    ShowIcon(Robot(), *slot, Card::NONE);
    ShowActive(*slot, false);
}

void Zarn_ModuleCardExcutor::DestroyCard(Card card) {
    DestroyCard(GetModuleCardByCardType(card));
}

void Zarn_ModuleCardExcutor::DestroyCardAll() {
    // Free slots need no test here, and DestroyCard only blanks elements of the fixed array, so
    // the loop is not disturbed.
    for (const CardRef card : curEquipedCards) DestroyCard(card);
}

void Zarn_ModuleCardExcutor::UseCard(Card card, MSG2DEventType message) {
    const CardRef held = GetModuleCardByCardType(card);
    // A robot without the card also produces no feed message.
    if (!held) return;
    held->OnUseCard();
    Feedback::Feed(message, Robot()->PlayerNumber());
}

bool Zarn_ModuleCardExcutor::ExcuteExtraCard() {
    for (const CardRef card : curEquipedCards) {
        if (const auto extra = card.As<Zarn_ExtraModuleCard>(); extra && extra->isCanUse) {
            extra->Activated();
            return true;
        }
    }
    return false;
}

bool Zarn_ModuleCardExcutor::IsHaveModuleCard(Card card) const {
    const CardRef held = GetModuleCardByCardType(card);
    const auto extra = held.As<Zarn_ExtraModuleCard>();
    // GetModuleCardByCardType still returns an extra card that is not ready, so the two methods
    // can disagree about the same slot.
    return held && (!extra || extra->isCanUse);
}

CardRef Zarn_ModuleCardExcutor::GetModuleCardByCardType(Card card) const {
    for (const CardRef& held : curEquipedCards) {
        if (held && held->card == card) return held;
    }
    return nullptr;
}

std::vector<CardRef> Zarn_ModuleCardExcutor::GetCurEquipNormalCards() const {
    std::vector<CardRef> cards;
    for (const CardRef& held : curEquipedCards) {
        // The choice rests on skillType, whereas SetOnActiveCard tests for IActiveModuleCard, so a
        // new switchable card has to satisfy both.
        if (held && held->skillType == SkillType::Active) cards.push_back(held);
    }
    return cards;
}

bool Zarn_ModuleCardExcutor::IsSlotFull() const {
    return !SlotOf(nullptr);
}

bool Zarn_ModuleCardExcutor::IsEquipCardInSlot(int slotNum) const {
    return IsSlot(slotNum) && curEquipedCards[slotNum];
}

bool Zarn_ModuleCardExcutor::IsCanUseThisCard(CardRef card, BehaviourType type) {
    return card->behaviourType == type;
}

Ref<Zarn_Robot> Zarn_ModuleCardExcutor::Robot() const {
    return sceneObject->Get<Zarn_Robot>();
}

// Compares references, not kinds of card. Passing an empty reference therefore finds the first
// free slot, which is how IsSlotFull and PutNewCardInCards use it.
std::optional<int> Zarn_ModuleCardExcutor::SlotOf(CardRef card) const {
    for (int slot = 0; slot < maxCardEquipSlot; ++slot) {
        if (curEquipedCards[slot] == card) return slot;
    }
    return std::nullopt;
}

void Zarn_ModuleCardExcutor::ShowActive(int slot, bool active) const {
    if (const auto panel = Robot()->playerInfo->playerPanel) panel->moduleActiveEffects.at(slot)->SetActive(active);
}

void Zarn_ModuleCardExcutor::ShowSwitched(int slot, bool on) const {
    if (const auto controls = ControlsOf(Robot())) controls->moduleBtns.at(slot)->isActive = on;
    ShowActive(slot, on);
}
