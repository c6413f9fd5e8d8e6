// The first scene of every run: the connection, the consent, the download and the music, and then the sign-in screen.
#pragma once

#include <cstdint>

#include "engine/content/RemoteContent.h"
#include "foundation/managers/BaseScene.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine
class Exit_Popup;
class TermsOfServicePanel;

class TitleScene : public BaseScene {
public:
    // The steps that are done.
    struct Loads {
        enum : int { None = 0, CheckDLCSize = 1 << 0, DLC = 1 << 1, SceneUI = 1 << 2, All = (1 << 3) - 1 };
    };

    static void Describe(Description<TitleScene>& type);

    Ref<TermsOfServicePanel> TOS_Popup;
    Ref<SceneObject> dlcDownPopup;
    // Says that the download, or finding out its size, has failed. The start-up goes on beneath it.
    Ref<SceneObject> dlcFailedPopup;
    Ref<ProgressBar> progressbar;
    Ref<Label> downloadPercentLabel, dlcSizeLabel;

    Ref<Exit_Popup> exitPopup;
    // The download that runs, or ran last.
    RemoteContent::Download dlcDownHandle;
    int loads = Loads::None;
    // In bytes.
    std::int64_t dlcSize = 0;
    bool isStartDownloadDLC = false;

    void Init() override;
    void Clear() override;
    float Progress() const override { return ShareOf(loads, Loads::All); }
    bool IsDone() const override { return loads == Loads::All; }

    void OnClickDownloadDlcButton();
    void CloseDownloadFailedNotice();
    void TutorialSkip() const;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void ToggleExitPopup();
    void ReadDeveloperKeys() const;

    Routine StartUp();
    Routine QueryDownloadSize();
    Routine Download();
    Routine CoRunProgressAnimation(RemoteContent::Download handle);
    Routine StartMusic();
};
