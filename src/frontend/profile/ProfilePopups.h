// The player's own profile, another player's, and the choice of a profile picture.
#pragma once

#include <vector>

#include "foundation/Define.h"
#include "foundation/ui/UIBase.h"

// A nickname, a state message and five counts.
class ProfilePopup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;

protected:
    void Show(const Define::ProfileData& profile) const;
};

// Filled once, when it opens.
class MyProfile_Popup : public ProfilePopup {
public:
    void Init() override;
    void SetInfo() const;
};

class OtherPlayerProfile_Popup : public ProfilePopup {
public:
    // May be called as soon as the popup exists.
    void SetInfo(const Define::ProfileData& profile);
};

// A tap changes the lobby's picture at once, and leaves the popup open.
class ProfilePictureSetup_Popup : public UI_Popup {
public:
    std::vector<Ref<Button>> pictureBtns;

    void Init() override;
    void OnClose() override;
    void OnClickPictureItem(Ref<Button> button) const;

private:
    void ItemInit();
    void MarkChosen() const;
};
