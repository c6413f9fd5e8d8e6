// The older title controller, which works with fixed panels instead of popups. No scene uses it.
#pragma once

#include <string>

#include "foundation/Common.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

class Zarn_TitleSceneManager : public Component {
public:
    static void Describe(Description<Zarn_TitleSceneManager>& type);

    static inline Ref<Zarn_TitleSceneManager> S;

    Ref<SceneObject> loginTypePanel, progressPanel, errorPanel, exitPanel, networkErrorPanel;
    Ref<SceneObject> startBtn, logoutBtn, loginBtn;
    Ref<ProgressBar> progressBar;
    // In the error panel.
    Ref<Label> infoLabel;

    void ShowLoginTypePanel(bool shown) { loginTypePanel->SetActive(shown); }
    void ShowProgressPanel(bool shown) { progressPanel->SetActive(shown); }
    void ShowStartBtn(bool shown) { startBtn->SetActive(shown); }
    void ShowLogoutBtn(bool shown) { logoutBtn->SetActive(shown); }
    void ShowLoginBtn(bool shown) { loginBtn->SetActive(shown); }

    void OnClickGoogleLoginBtn();
    void OnClickSignInWithAppleBtn();
    void OnClickLogoutBtn();
    // These two take the nickname's label. Only the first checks it.
    void OnClickCreateAccountBtn(Ref<Label> nickname);
    void SendSignUp(Ref<Label> nickname);
    // One more kind of the account's data has arrived.
    void AdvanceProgressBar();
    void OnClickStartBtn();
    void QuitWithoutInternet() { StartRoutine(CoQuitWithoutInternet()); }

private:
    void OnWake() override { S = this; }
    void OnStart() override;
    void OnFixedUpdate() override;
    Routine CoQuitWithoutInternet();

    bool hasStarted_ = false;
};
