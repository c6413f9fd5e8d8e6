// The cards of a match: two copies of each, but one of AMARGEDDON. A copy is at any time in the deck, in a module box
// or in a robot's slot.
#pragma once

#include <map>
#include <vector>

#include "engine/content/Template.h"
#include "foundation/Define.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

// How likely each type and each card is on one map.
class ModuleDeckSettingData : public DataAsset {
public:
    static void Describe(Description<ModuleDeckSettingData>& type);

    Define::MapType mapType = Define::MapType::TwinCity;
    std::map<ModuleType, int> typeWeights;
    std::map<Card, int> cardWeights;
};

class Zarn_ModuleDeck : public Component {
public:
    static inline Ref<Zarn_ModuleDeck> S;

    static void Describe(Description<Zarn_ModuleDeck>& type);

    void SetModuleDeckSettingData(Define::MapType mapType);

    ModuleType GetRandomModuleType() const;
    // The copy stays in the deck. An exhausted type gives a card of another; only an empty deck gives nothing.
    Ref<Zarn_ModuleCardBase> DrawRandomCard(ModuleType moduleType) const;
    Ref<Zarn_ModuleCardBase> GetExistRandomModuleCard(ModuleType moduleType) const;
    // Draws among all cards of the type, and gives nothing when the deck has no copy of the one drawn.
    Ref<Zarn_ModuleCardBase> DrawRandomModuleCard(ModuleType moduleType) const;

    // Takes a copy out; empty when the deck holds none.
    Ref<Zarn_ModuleCardBase> GetModuleFromDeck(Card card);
    void ReturnModuleCard(Ref<Zarn_ModuleCardBase> moduleCard);
    // The first copy, which stays in the deck.
    Ref<Zarn_ModuleCardBase> GetModuleCard(Card card) const;
    Ref<Zarn_ModuleCardBase> SearchModuleFromDeck(Card card) const;
    bool IsHaveModuleCard(Card card) const { return static_cast<bool>(GetModuleCard(card)); }
    bool IsExistSpecificModuleInDeck(Ref<Zarn_ModuleCardBase> moduleCard) const;

    // A template's card is read with Get<Zarn_ModuleCardBase>().
    Ref<Template> GetModulePrefab(ModuleType moduleType, Card cardType) const;

    std::vector<Ref<ModuleDeckSettingData>> moduleDeckSettingDatas;
    Ref<ModuleDeckSettingData> curModuleDeckSetting;
    std::vector<Ref<Template>> attackCardPrefabs;
    std::vector<Ref<Template>> moveCardPrefabs;
    std::vector<Ref<Template>> tacticCardPrefabs;

private:
    void OnWake() override;
    void OnStart() override;

    const std::vector<Ref<Template>>& PrefabsOf(ModuleType moduleType) const;
    std::map<Card, int> WeightsOf(ModuleType moduleType) const;

    // The copies now in the deck, the longest there first.
    std::vector<Ref<Zarn_ModuleCardBase>> cards_;
};
