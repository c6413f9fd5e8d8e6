/*
 * Starts screens and popups and keeps the widgets that they bind. OnStart skips Init when isInit
 * is already set, so a screen that was set up before its first frame is not set up twice. Popups
 * and scenes differ here in the sort flag that they hand to SetCanvas.
 */
#include "foundation/ui/UIBase.h"

#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"

REGISTER_TYPE(UIBase, Component);

void UIBase::OnStart() {
    if (!isInit) Init();
}

void UIBase::KeepBinding(std::type_index kind, std::type_index enumeration, const EnumMember& member,
                         Ref<Object> found) {
    if (found) {
        objects_.push_back({kind, enumeration, member.value, found});
        return;
    }
    Log::Warning("Failed to bind @ {}", member.name);
    Managers::UI().NoteFailedBinding(sceneObject->name + "/" + member.name);
}

Ref<Object> UIBase::Bound(std::type_index kind, std::type_index enumeration, int member) const {
    // The first match wins, so after a second Bind of the same kind and enumeration the older
    // entry still answers.
    for (const Binding& binding : objects_) {
        if (binding.member == member && binding.kind == kind && binding.enumeration == enumeration)
            return binding.object;
    }
    return nullptr;
}

REGISTER_TYPE(UI_Popup, UIBase);
void UI_Popup::Describe(Description<UI_Popup>& type) {
    type.Operation("ClosePopupUI", &UI_Popup::ClosePopupUI);
}

void UI_Popup::Init() {
    isInit = true;
    Managers::UI().SetCanvas(sceneObject, /*sort=*/true);
}

void UI_Popup::ClosePopupUI() {
    Managers::UI().ClosePopupUI(this);
}

REGISTER_TYPE(UI_Scene, UIBase);

void UI_Scene::Init() {
    isInit = true;
    Managers::UI().SetCanvas(sceneObject, /*sort=*/false);
}
