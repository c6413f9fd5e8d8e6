#include "match/tutorial/TutorialData.h"

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "foundation/managers/Managers.h"
#include "frontend/tutorial/TutorialExplaination_Popup.h"
#include "presentation/hud/Zarn_SpriteAnimationMSG.h"

REGISTER_TYPE(TutorialData, Component);

void TutorialData::Describe(Description<TutorialData>& type) {
    type.Field("datas", &TutorialData::datas);
}

void TutorialData::OnWake() {
    // One is left over when a tutorial was broken off.
    if (S) S->sceneObject->Destroy();
    S = this;
    sceneObject->MakePersistent();
}

Routine TutorialData::ExplainThrough(int lastIndex) {
    while (curTutorialIdx <= lastIndex) {
        // A round's first explanation would come up under the last round's banner, which hides what it points at.
        co_await WaitUntil([] { return Scenes::FindAll<Zarn_SpriteAnimationMSG>().empty(); });
        const auto loading =
            Managers::UI().ShowPopupUIAsync<TutorialExplaination_Popup>({}, /*isAddTop=*/true, /*ignoreBackBtn=*/true);
        co_await loading;
        const Ref<TutorialExplaination_Popup> popup = loading.Get();
        if (!popup) {
            co_await NextFrame();
            continue;
        }
        popup->SetWindow(datas.at(curTutorialIdx));
        co_await WaitUntil([this, popup] { return !isOnTutorialPopup || !popup; });
    }
}
