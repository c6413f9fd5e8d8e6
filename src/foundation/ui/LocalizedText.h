// Components that put translated text on screen without code.
#pragma once

#include <string>

#include "foundation/Common.h"

// Shows the text of a key in its object's label. Under a text list, it also adds the text to the list.
class LocalizedText : public Component {
public:
    static void Describe(Description<LocalizedText>& type);

    std::string key;

    void ReloadText();

private:
    void OnStart() override;
    void OnEnable() override;

    bool isInit_ = false;
};

// The editing aid for LocalizedText. Keys are plain fields in content, so it has nothing to do.
class LocalizedTextEditor {};

// Adds the text of a key to its object's text list.
class TextListAssist : public Component {
public:
    static void Describe(Description<TextListAssist>& type);

    std::string key;

private:
    void OnStart() override;
};

// Shows one of four texts of its own in its object's label.
class Zarn_LabelLanguage : public Component {
public:
    static void Describe(Description<Zarn_LabelLanguage>& type);

    bool useDelayedTranslate = false;
    std::string kor, eng, german, french;

    void Init();

private:
    void OnStart() override;
};
