/*
 * Two popups around one benefit request: the alarm sends it when it closes, and the result popup
 * reads the outcome from the DataManager, so the outcome must be stored there before that popup
 * initialises.
 */
#include "shop/BenefitPopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "network/PacketTransmission.h"
#include "presentation/sound/Zarn_SoundManager.h"

namespace {

enum class Labels { Notice_Label };
enum class AlarmButtons { Get_Btn };
enum class ResultButtons { Confirm_Btn };

constexpr int kBenefitGiven = 0;

}  // namespace

REGISTER_TYPE(BenefitAlarm_Popup, UI_Popup);

void BenefitAlarm_Popup::Init() {
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, AlarmButtons>();
    GetLabel(Labels::Notice_Label)->SetText(Localized("BenefitAlarm_Popup_Notice"));
    // The button only closes the popup. The request is left to OnClose, so that a click does not
    // send it a second time.
    GetButton(AlarmButtons::Get_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void BenefitAlarm_Popup::OnClose() {
    PacketTransmission::SendRequestBenefit(EBenefitType::Pack1Battery);
}

REGISTER_TYPE(GetBenefit_Popup, UI_Popup);

void GetBenefit_Popup::Init() {
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, ResultButtons>();
    GetButton(ResultButtons::Confirm_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });

    const DataManager& data = Managers::Data();
    // For other benefit types the label keeps its text and no sound is played.
    if (data.CurrentGetBenefitType != EBenefitType::Pack1Battery) return;
    const bool isGiven = data.GetBenefitResult == kBenefitGiven;
    Zarn_SoundManager::Play(isGiven ? "sounds/interface/reward.ogg" : "sounds/interface/error.ogg");
    GetLabel(Labels::Notice_Label)
        ->SetText(Localized(isGiven ? "GetBenefit_Popup_Success_Battery" : "GetBenefit_Popup_Fail_Battery"));
}
