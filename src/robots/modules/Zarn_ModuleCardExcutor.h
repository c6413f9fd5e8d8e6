// A robot's two card slots. Every change is passed on to the HUD; whatever is refused simply changes nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "robots/modules/Zarn_ModuleCardBase.h"

enum class MSG2DEventType;

class Zarn_ModuleCardExcutor : public Component {
public:
    static constexpr int maxCardEquipSlot = 2;
    using Slots = std::array<Ref<Zarn_ModuleCardBase>, maxCardEquipSlot>;

    static bool IsForComputers(Card card);
    // At most one attack card, one movement card, and no card twice.
    bool IsCanEquip(Ref<Zarn_ModuleCardBase> card) const;
    // Robots take cards through Zarn_Robot::OnPickupNewModuleCard, which calls this.
    void PutNewCardInCards(Ref<Zarn_ModuleCardBase> newCard, std::optional<int> targetSlot = std::nullopt);
    void ForcedSetModule(int slotNumber, Ref<Zarn_ModuleCardBase> module, int moduleState);

    void SetOnActiveCard(Ref<Zarn_ModuleCardBase> card, int slotNum);
    void SetOffActiveCard(int slotNum);

    // The card goes back to the deck.
    void DestroyCard(Ref<Zarn_ModuleCardBase> card);
    void DestroyCard(Card card);
    void DestroyCardAll();

    // Spends a passive card that has just taken effect, and says so in the feed.
    void UseCard(Card card, MSG2DEventType message);
    // Fires the first extra card that is ready.
    bool ExcuteExtraCard();

    // An extra card counts only once it is ready.
    bool IsHaveModuleCard(Card card) const;
    Ref<Zarn_ModuleCardBase> GetModuleCardByCardType(Card card) const;
    const Slots& GetCurEquipCards() const { return curEquipedCards; }
    // The cards that can be switched.
    std::vector<Ref<Zarn_ModuleCardBase>> GetCurEquipNormalCards() const;
    bool IsSlotFull() const;
    bool IsEquipCardInSlot(int slotNum) const;
    static bool IsEquipCardInSlot(Ref<Zarn_ModuleCardBase> card) { return static_cast<bool>(card); }
    static bool IsCanUseThisCard(Ref<Zarn_ModuleCardBase> card, BehaviourType type);

    Slots curEquipedCards;

private:
    Ref<Zarn_Robot> Robot() const;
    std::optional<int> SlotOf(Ref<Zarn_ModuleCardBase> card) const;
    void ShowActive(int slot, bool active) const;
    void ShowSwitched(int slot, bool on) const;
};
