/*
 * Fills a pooled box with a card, colours it by the card's type, lets it pulse, and later clears
 * it off the board. Zarn_Tile::SetModule calls SpecificInit once the box is in place;
 * DestroyModule undoes that on the tile, the board's count and, if asked, the deck.
 */
#include "arena/Zarn_RandomBox.h"

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/graphics/Renderer.h"
#include "foundation/managers/PoolManager.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

// The glow rises and falls between these, by this much a second.
constexpr float kDimmest = 0.4F;
constexpr float kBrightest = 2;
constexpr float kPulseSpeed = 1.2F;

}  // namespace

REGISTER_TYPE(Zarn_RandomBox, Component);

void Zarn_RandomBox::Describe(Description<Zarn_RandomBox>& type) {
    type.Field("boxMaterials", &Zarn_RandomBox::boxMaterials).Field("renderer", &Zarn_RandomBox::r);
}

void Zarn_RandomBox::OnFixedUpdate() {
    // The swing is 1.6 wide, so at 1.2 a second one rise takes about 1.33 seconds.
    const float glow = kDimmest + PingPong(Time::Seconds() * kPulseSpeed, kBrightest - kDimmest);
    r->MainMaterial().emission = {glow, glow, glow};
}

void Zarn_RandomBox::SpecificInit(Card card) {
    moduleInBox = Zarn_ModuleDeck::S->GetModuleFromDeck(card);
    if (!moduleInBox) return;
    moduleType = moduleInBox->moduleType;
    if (const auto material = boxMaterials.find(moduleType); material != boxMaterials.end()) {
        r->MainMaterial() = material->second;
    }
}

// Finds the tile by the box's own position, so the box must still lie there. The pool gets it
// last, when nothing here needs it any more.
void Zarn_RandomBox::DestroyModule(bool isNeedReturnToModuleDeck) {
    const Ref<Zarn_Tile> tile = Zarn_ArenaSetter::S->GetTile(sceneObject->Position());
    if (isNeedReturnToModuleDeck) Zarn_ModuleDeck::S->ReturnModuleCard(moduleInBox);
    tile->SetModuleInstance(nullptr);
    tile->tileInModuleType = Card::NONE;
    --Zarn_ArenaSetter::S->numOfModule;
    Zarn_PrefabFactory::S->PushObject(sceneObject->Get<Poolable>());
}

Routine Zarn_RandomBox::Positioning() {
    co_await NextFrame();
}
