// Asks for the two consents without which the game does not start.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class TermsOfServicePanel : public Component {
public:
    static void Describe(Description<TermsOfServicePanel>& type);

    Ref<Toggle> TOSToggle, PCToggle;
    Ref<Button> confirmBtn;
    bool isConfirmed = false;

    bool IsReadyToStart() const;
    void OnToggleChangeValue() const;
    // Stores the consent and destroys the panel.
    void OnClickConfirmBtn();

private:
    void OnStart() override { OnToggleChangeValue(); }
};
