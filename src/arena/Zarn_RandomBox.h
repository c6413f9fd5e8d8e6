// The pick-up that holds a module card. Its colour tells the card's type, and it pulses while it lies on the board.
#pragma once

#include <map>

#include "engine/graphics/Material.h"
#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class MeshRenderer;
}

class Zarn_ModuleCardBase;

class Zarn_RandomBox : public Component {
public:
    static void Describe(Description<Zarn_RandomBox>& type);

    std::map<ModuleType, Material> boxMaterials;
    Ref<MeshRenderer> r;
    // Out of the deck while the box holds it.
    Ref<Zarn_ModuleCardBase> moduleInBox;
    ModuleType moduleType = ModuleType::Attack;

    // Takes the card out of the deck. When the deck has none, the box stays empty.
    void SpecificInit(Card card);
    // Clears the tile and goes back to the pool. Pass false when a robot keeps the card.
    void DestroyModule(bool isNeedReturnToModuleDeck);
    Routine Positioning();

private:
    void OnFixedUpdate() override;
};
