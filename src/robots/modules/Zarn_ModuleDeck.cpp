/*
 * Holds the undealt module cards of a match and picks from them by weighted chance. OnStart fills
 * the deck from the templates, and SetModuleDeckSettingData selects the weights that later draws
 * use. Drawing only looks at a card: GetModuleFromDeck takes a copy out, and ReturnModuleCard puts
 * it back. All of these work on the one list of copies, so what has been taken out changes what
 * DrawRandomCard can give.
 */
#include "robots/modules/Zarn_ModuleDeck.h"

#include <algorithm>
#include <optional>

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "match/Zarn_GamePlayData.h"

namespace {

using CardRef = Ref<Zarn_ModuleCardBase>;

// OnStart builds the deck from these types alone, so a template of any other type would get no
// copies.
constexpr std::array kModuleTypes{ModuleType::Attack, ModuleType::Movement, ModuleType::Tactic};

// Nothing when no key has any weight.
template <class Key>
std::optional<Key> DrawWeighted(const std::map<Key, int>& weights) {
    int total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    // The ticket is counted down by each weight in key order. With weights 3 and 1 the total is 4:
    // tickets 0 to 2 fall below zero at the first key, and ticket 3 at the second. A key of weight
    // 0 is never chosen, because it cannot take the ticket below zero.
    int ticket = Random::Rules().Range(0, total);
    for (const auto& [key, weight] : weights) {
        ticket -= weight;
        if (ticket < 0) return key;
    }
    return std::nullopt;
}

Card CardOf(Ref<Template> prefab) {
    return prefab->Get<Zarn_ModuleCardBase>()->card;
}

}  // namespace

REGISTER_TYPE(ModuleDeckSettingData, DataAsset);
REGISTER_TYPE(Zarn_ModuleDeck, Component);

void ModuleDeckSettingData::Describe(Description<ModuleDeckSettingData>& type) {
    type.Field("mapType", &ModuleDeckSettingData::mapType)
        .Field("typeWeights", &ModuleDeckSettingData::typeWeights)
        .Field("cardWeights", &ModuleDeckSettingData::cardWeights);
}

void Zarn_ModuleDeck::Describe(Description<Zarn_ModuleDeck>& type) {
    type.Field("moduleDeckSettingDatas", &Zarn_ModuleDeck::moduleDeckSettingDatas)
        .Field("attackCardPrefabs", &Zarn_ModuleDeck::attackCardPrefabs)
        .Field("moveCardPrefabs", &Zarn_ModuleDeck::moveCardPrefabs)
        .Field("tacticCardPrefabs", &Zarn_ModuleDeck::tacticCardPrefabs);
}

void Zarn_ModuleDeck::OnWake() {
    S = this;
}

void Zarn_ModuleDeck::OnStart() {
    for (const ModuleType type : kModuleTypes) {
        for (const Ref<Template>& prefab : PrefabsOf(type)) {
            const int copies = CardOf(prefab) == Card::AMARGEDDON ? 1 : 2;
            for (int i = 0; i < copies; ++i)
                cards_.push_back(prefab->Instantiate(sceneObject)->Get<Zarn_ModuleCardBase>());
        }
    }
}

void Zarn_ModuleDeck::SetModuleDeckSettingData(Define::MapType mapType) {
    Zarn_GamePlayData::S->InitModuleUsedAndFrequencyUsedByEachRobot();
    for (const Ref<ModuleDeckSettingData>& setting : moduleDeckSettingDatas) {
        // The last match wins if a map is listed twice. Without a match the setting chosen earlier
        // stays in force.
        if (setting->mapType == mapType) curModuleDeckSetting = setting;
    }
}

ModuleType Zarn_ModuleDeck::GetRandomModuleType() const {
    const auto type = curModuleDeckSetting ? DrawWeighted(curModuleDeckSetting->typeWeights) : std::nullopt;
    // Attack is the answer both without a setting and when no type has any weight.
    return type.value_or(ModuleType::Attack);
}

CardRef Zarn_ModuleDeck::DrawRandomCard(ModuleType moduleType) const {
    const auto drawHeld = [this](std::map<Card, int> weights) {
        // The weights came in by value, so striking out the cards that are not in the deck leaves
        // the setting itself intact.
        std::erase_if(weights, [this](const auto& entry) { return !IsHaveModuleCard(entry.first); });
        return GetModuleCard(DrawWeighted(weights).value_or(Card::NONE));
    };
    CardRef card = drawHeld(WeightsOf(moduleType));
    if (!card && curModuleDeckSetting) card = drawHeld(curModuleDeckSetting->cardWeights);
    // The last resort after the cards of the type and then all weighted cards of the map: the copy
    // that has been in the deck longest, whatever its type or weight.
    return card || cards_.empty() ? card : cards_.front();
}

CardRef Zarn_ModuleDeck::GetExistRandomModuleCard(ModuleType moduleType) const {
    return DrawRandomCard(moduleType);
}

CardRef Zarn_ModuleDeck::DrawRandomModuleCard(ModuleType moduleType) const {
    return GetModuleCard(DrawWeighted(WeightsOf(moduleType)).value_or(Card::NONE));
}

CardRef Zarn_ModuleDeck::GetModuleFromDeck(Card card) {
    const CardRef copy = SearchModuleFromDeck(card);
    // Removes this one copy by identity, so a second copy of the same card stays. When none was
    // found, the empty reference matches nothing in the list.
    std::erase(cards_, copy);
    return copy;
}

void Zarn_ModuleDeck::ReturnModuleCard(CardRef moduleCard) {
    // A copy listed twice could be dealt to two holders at once, hence the check for its presence.
    // It goes to the back, while searches start at the front, so the copy that stayed behind is
    // dealt before the returned one.
    if (moduleCard && moduleCard->isNeedReturnToDeck && !IsExistSpecificModuleInDeck(moduleCard))
        cards_.push_back(moduleCard);
}

CardRef Zarn_ModuleDeck::GetModuleCard(Card card) const {
    return card == Card::NONE ? nullptr : SearchModuleFromDeck(card);
}

CardRef Zarn_ModuleDeck::SearchModuleFromDeck(Card card) const {
    const auto found = std::ranges::find_if(cards_, [card](CardRef copy) { return copy->card == card; });
    return found == cards_.end() ? nullptr : *found;
}

bool Zarn_ModuleDeck::IsExistSpecificModuleInDeck(CardRef moduleCard) const {
    // Another copy of the same card does not count here, only this very object.
    return std::ranges::count(cards_, moduleCard) > 0;
}

Ref<Template> Zarn_ModuleDeck::GetModulePrefab(ModuleType moduleType, Card cardType) const {
    for (const Ref<Template>& prefab : PrefabsOf(moduleType)) {
        if (CardOf(prefab) == cardType) return prefab;
    }
    Log::Error("GetModulePrefab Error");
    return nullptr;
}

const std::vector<Ref<Template>>& Zarn_ModuleDeck::PrefabsOf(ModuleType moduleType) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::vector<Ref<Template>> kNone;
    switch (moduleType) {
        case ModuleType::Attack: return attackCardPrefabs;
        case ModuleType::Movement: return moveCardPrefabs;
        case ModuleType::Tactic: return tacticCardPrefabs;
        default: return kNone;
    }
}

std::map<Card, int> Zarn_ModuleDeck::WeightsOf(ModuleType moduleType) const {
    if (!curModuleDeckSetting) return {};
    std::map<Card, int> weights = curModuleDeckSetting->cardWeights;
    std::erase_if(weights, [&](const auto& entry) {
        // CardOf serves as the projection: each template is turned into its card before the
        // comparison. Cards without a template of this type drop out, and the remaining weights
        // keep their values.
        return std::ranges::count(PrefabsOf(moduleType), entry.first, CardOf) == 0;
    });
    return weights;
}
