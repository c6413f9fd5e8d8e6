// What the windows and notices of friends and rooms have in common.
#pragma once

#include <functional>
#include <string>

#include "foundation/managers/Managers.h"
#include "foundation/ui/UIBase.h"

class SocialPopup : public UI_Popup {
public:
    // Opens a T on top, and hands it over ready for use. Nothing happens while one is open already.
    template <class T>
    static void Open(Ref<Object> owner, std::function<void(Ref<T>)> use) {
        Managers::UI().ShowPopupUIAsync<T>(owner, [use](Ref<T> popup) { use(Ready(popup)); });
    }
    // The T that is open, ready for use, or empty.
    template <class T>
    static Ref<T> Shown() {
        return Ready(Managers::UI().GetPopupUI<T>());
    }

    void Redraw() const;

protected:
    // A sentence of the game's language, with a player's nickname in the place that it keeps for it ("{}").
    static std::string AboutPlayer(const std::string& sentence, const std::string& nickname);

private:
    // A message can reach a popup before its first frame.
    template <class T>
    static Ref<T> Ready(Ref<T> popup) {
        if (popup && !popup->isInit) popup->Init();
        return popup;
    }
};

// One sentence, and a button that closes it.
class SocialNotice : public SocialPopup {
public:
    void Init() override;

protected:
    void ShowSuccess(const std::string& sentence) const;
    void ShowFailure(const std::string& sentence) const;
    virtual void OnConfirm() {}
};
