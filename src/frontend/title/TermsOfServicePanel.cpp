/*
 * Keeps the confirm button disabled until both toggles are on; confirming stores the agreement and
 * removes the panel.
 */
#include "frontend/title/TermsOfServicePanel.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "foundation/options/LocalSettings.h"

REGISTER_TYPE(TermsOfServicePanel, Component);
void TermsOfServicePanel::Describe(Description<TermsOfServicePanel>& type) {
    type.Field("TOSToggle", &TermsOfServicePanel::TOSToggle)
        .Field("PCToggle", &TermsOfServicePanel::PCToggle)
        .Field("confirmBtn", &TermsOfServicePanel::confirmBtn)
        .Operation("OnToggleChangeValue", &TermsOfServicePanel::OnToggleChangeValue)
        .Operation("OnClickConfirmBtn", &TermsOfServicePanel::OnClickConfirmBtn);
}

bool TermsOfServicePanel::IsReadyToStart() const {
    return TOSToggle->IsOn() && PCToggle->IsOn();
}

void TermsOfServicePanel::OnToggleChangeValue() const {
    // Also runs from OnStart, so the button fits the toggles' initial state; one on and one off
    // leaves it disabled.
    confirmBtn->SetEnabled(IsReadyToStart());
}

void TermsOfServicePanel::OnClickConfirmBtn() {
    // The title's start-up polls this flag, and takes a vanished panel as consent too.
    isConfirmed = true;
    Settings::SetInt(SettingKey::kTosAgreement, 1);
    sceneObject->Destroy();
}
