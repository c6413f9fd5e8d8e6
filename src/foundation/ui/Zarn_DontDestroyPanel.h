// The overlay that tells of connection trouble, above every scene.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

enum class NetworkErrorType { InternetNonReachable, InternetInstable, Resolved };

class Zarn_NetworkErrorPanel : public Component {
public:
    static void Describe(Description<Zarn_NetworkErrorPanel>& type);
    static inline Ref<Zarn_NetworkErrorPanel> S;

    Ref<Button> confirmButton;
    Ref<Label> msgLabel;

    void ShowErrorMsg(NetworkErrorType errorType);
    // The button quits the game.
    void InternetNonReachable();
    // The button does nothing.
    void InternetInstable();
    void ErrorResolved();

private:
    void OnWake() override;
};

// Keeps the overlay across scene loads.
class Zarn_DontDestroyPanel : public Component {
public:
    static void Describe(Description<Zarn_DontDestroyPanel>& type);
    static inline Ref<Zarn_DontDestroyPanel> S;

    Ref<Zarn_NetworkErrorPanel> ErrorPanel;

    void NetworkErrorHandle(NetworkErrorType errorType);
    // Turns an overlay that is shown into "no internet"; a hidden one stays hidden.
    void OnDisconnected();
    void OnPressDownDisconnectConfirmBtn();

private:
    void OnWake() override;
};
