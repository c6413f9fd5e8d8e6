/*
 * Shows connection trouble on an overlay whose owner outlives scene loads. NetworkErrorHandle
 * activates the overlay and passes the error type on, which sets the text and the button or hides
 * the overlay again. The confirm button leads back to the persistent panel, which quits the
 * application.
 */
#include "foundation/ui/Zarn_DontDestroyPanel.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/SingleInstance.h"

REGISTER_TYPE(Zarn_NetworkErrorPanel, Component);
void Zarn_NetworkErrorPanel::Describe(Description<Zarn_NetworkErrorPanel>& type) {
    type.Field("confirmButton", &Zarn_NetworkErrorPanel::confirmButton)
        .Field("msgLabel", &Zarn_NetworkErrorPanel::msgLabel);
}

void Zarn_NetworkErrorPanel::OnWake() {
    // Each copy that wakes overwrites S, so S need not be the panel that ErrorPanel refers to.
    S = this;
    sceneObject->SetActive(false);
}

void Zarn_NetworkErrorPanel::ShowErrorMsg(NetworkErrorType errorType) {
    switch (errorType) {
        case NetworkErrorType::InternetNonReachable: return InternetNonReachable();
        case NetworkErrorType::InternetInstable: return InternetInstable();
        case NetworkErrorType::Resolved: return ErrorResolved();
    }
}

void Zarn_NetworkErrorPanel::InternetNonReachable() {
    msgLabel->SetText(Localized("Network_NoInternet"));
    confirmButton->SetEnabled(true);
    // Handlers add up, so the old ones go first; otherwise showing this error twice would leave
    // two on the button.
    confirmButton->onClick.Clear();
    confirmButton->onClick.Add(this, [] { Zarn_DontDestroyPanel::S->OnPressDownDisconnectConfirmBtn(); });
}

void Zarn_NetworkErrorPanel::InternetInstable() {
    msgLabel->SetText(Localized("Network_Reconnecting"));
    confirmButton->SetEnabled(false);
    confirmButton->onClick.Clear();
}

void Zarn_NetworkErrorPanel::ErrorResolved() {
    sceneObject->SetActive(false);
}

REGISTER_TYPE(Zarn_DontDestroyPanel, Component);
void Zarn_DontDestroyPanel::Describe(Description<Zarn_DontDestroyPanel>& type) {
    type.Field("ErrorPanel", &Zarn_DontDestroyPanel::ErrorPanel)
        .Operation("OnPressDownDisconnectConfirmBtn", &Zarn_DontDestroyPanel::OnPressDownDisconnectConfirmBtn);
}

void Zarn_DontDestroyPanel::OnWake() {
    ClaimPersistentInstance(S, this);
}

void Zarn_DontDestroyPanel::NetworkErrorHandle(NetworkErrorType errorType) {
    // Activation comes first because Resolved hides the object again; in the other order a
    // resolved error would leave the overlay on screen.
    ErrorPanel->sceneObject->SetActive(true);
    ErrorPanel->ShowErrorMsg(errorType);
}

void Zarn_DontDestroyPanel::OnDisconnected() {
    // Not the panel that woke last: that may have been a later copy's, which has gone with it.
    ErrorPanel->ShowErrorMsg(NetworkErrorType::InternetNonReachable);
}

void Zarn_DontDestroyPanel::OnPressDownDisconnectConfirmBtn() {
    Application::Quit();
}
