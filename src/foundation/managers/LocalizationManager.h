// The game's texts in the device's language. They are written in content/text/, from which the build assembles one
// translation file per language.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

class LocalizationManager {
public:
    // The start of the text that stands for an unknown key.
    static constexpr std::string_view missingTextString = "Localized text not found";

    // Loads the file of the device's language.
    void Init();
    void LoadLocalizedText(const std::string& file);
    bool GetIsReady() const { return isReady_; }

    // For an unknown key, a text that says so.
    std::string GetLocalizedValue(std::string_view key);
    bool Has(std::string_view key) const { return localizedText_.contains(key); }
    // The unknown keys that were asked for since the last call. Each is a defect, and tests fail on them.
    std::set<std::string> TakeMissingKeys();

    // The file that Init chose.
    std::string fileName;

private:
    std::map<std::string, std::string, std::less<>> localizedText_;
    std::set<std::string> missingKeys_;
    bool isReady_ = false;
};

// Picks among texts that are written out per language, as the data tables have them.
const std::string& InDeviceLanguage(const std::string& korean, const std::string& english, const std::string& german,
                                    const std::string& french);
