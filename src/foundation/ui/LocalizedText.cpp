/*
 * Puts translated text on labels and into text lists when components start. LocalizedText and
 * TextListAssist look their text up by key, while Zarn_LabelLanguage carries its own strings and
 * picks one by the device's language.
 */
#include "foundation/ui/LocalizedText.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/managers/Managers.h"

REGISTER_TYPE(LocalizedText, Component);
void LocalizedText::Describe(Description<LocalizedText>& type) {
    type.Field("key", &LocalizedText::key);
}

void LocalizedText::ReloadText() {
    // The templates that many screens extend leave the key empty where code sets the text.
    if (key.empty()) return;
    if (const Ref<Label> label = sceneObject->Get<Label>()) label->SetText(Localized(key));
}

void LocalizedText::OnStart() {
    ReloadText();
    isInit_ = true;
    const Ref<TextList> list = Util::FindParent<TextList>(sceneObject);
    // Added here and not in ReloadText, which runs again at later enables and would repeat the
    // entry in the list.
    if (list && !key.empty()) list->Add(Localized(key));
}

void LocalizedText::OnEnable() {
    // An enable before OnStart is left to OnStart. Later ones look the key up again, so a text
    // that was hidden shows the current translation.
    if (isInit_) ReloadText();
}

REGISTER_TYPE(TextListAssist, Component);
void TextListAssist::Describe(Description<TextListAssist>& type) {
    type.Field("key", &TextListAssist::key);
}

void TextListAssist::OnStart() {
    // Needs a TextList on this same object; parents are not searched.
    sceneObject->Get<TextList>()->Add(Localized(key));
}

REGISTER_TYPE(Zarn_LabelLanguage, Component);
void Zarn_LabelLanguage::Describe(Description<Zarn_LabelLanguage>& type) {
    type.Field("useDelayedTranslate", &Zarn_LabelLanguage::useDelayedTranslate)
        .Field("kor", &Zarn_LabelLanguage::kor)
        .Field("eng", &Zarn_LabelLanguage::eng)
        .Field("german", &Zarn_LabelLanguage::german)
        .Field("french", &Zarn_LabelLanguage::french);
}

void Zarn_LabelLanguage::Init() {
    sceneObject->Get<Label>()->SetText(InDeviceLanguage(kor, eng, german, french));
}

void Zarn_LabelLanguage::OnStart() {
    constexpr float kDelaySeconds = 0.2F;
    if (useDelayedTranslate) {
        // Init reads the strings when the delay ends, so changes made to them in the first 0.2
        // seconds still show.
        CallAfter(kDelaySeconds, [this] { Init(); });
    } else {
        Init();
    }
}
