// The pick-up that holds a module card. Its colour tells the card's type, and it pulses while it lies on the board.
#pragma once

#include <vector>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class MeshRenderer;
}

class Zarn_ModuleCardBase;

class Zarn_RandomBox : public Component {
public:
    static void Describe(Description<Zarn_RandomBox>& type);

    // Out of the deck while the box holds it.
    Ref<Zarn_ModuleCardBase> moduleInBox;

    // Takes the card out of the deck. When the deck has none, the box stays empty.
    void SpecificInit(Card card);
    // Clears the tile and goes back to the pool. Pass false when a robot keeps the card.
    void DestroyModule(bool isNeedReturnToModuleDeck);
    Routine Positioning();
};
