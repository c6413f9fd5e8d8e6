/*
 * Chooses a translation file by the system language, reads its key and value pairs into a map, and
 * answers lookups from that map. A lookup that fails gives a visible text and records its key
 * until TakeMissingKeys empties the record.
 */
#include "foundation/managers/LocalizationManager.h"

#include "engine/platform/Application.h"
#include "foundation/managers/Managers.h"

namespace {

std::string WithLineBreaks(std::string text) {
    constexpr std::string_view kWritten = "\\n";
    // The data spells a line break as a backslash and an n. With "a\\nb" the match is at 1, two
    // characters become one, and the search goes on from 1, where the new break cannot match
    // again.
    for (std::size_t at = text.find(kWritten); at != std::string::npos; at = text.find(kWritten, at)) {
        text.replace(at, kWritten.size(), "\n");
    }
    return text;
}

}  // namespace

void LocalizationManager::Init() {
    switch (Application::SystemLanguage()) {
        case Language::German: fileName = "ger_Translation"; break;
        case Language::Korean: fileName = "kor_Translation"; break;
        default: fileName = "eng_Translation"; break;
    }
    LoadLocalizedText(fileName);
}

void LocalizationManager::LoadLocalizedText(const std::string& file) {
    localizedText_.clear();
    // Set before the file is read, so it means that a load was tried, not that any text was found.
    isReady_ = true;
    Log::Info("{}", file);

    const Ref<TextAsset> text = Managers::Resource().Load<TextAsset>("Data/Translation/" + file);
    if (!text || text->text.empty()) {
        Log::Error("Cannot find file!");
        return;
    }
    Within(file, [&] {
        const Json data = Json::Parse(text->text);
        for (const Json& item : data["items"].Items()) {
            // For a repeated key the first entry stays, as emplace does not overwrite.
            localizedText_.emplace(item["key"].AsString(), WithLineBreaks(item["value"].AsString()));
        }
    });
    Log::Info("Data loaded, dictionary contains: {} entries", localizedText_.size());
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) {
    const auto found = localizedText_.find(key);
    if (found != localizedText_.end()) return found->second;
    missingKeys_.emplace(key);
    return fmt::format("{}Input Key : {}", missingTextString, key);
}

std::set<std::string> LocalizationManager::TakeMissingKeys() {
    return std::exchange(missingKeys_, {});
}

// Returns one of its arguments by reference, so the result must not outlive them.
const std::string& InDeviceLanguage(const std::string& korean, const std::string& english, const std::string& german,
                                    const std::string& french) {
    switch (Application::SystemLanguage()) {
        case Language::Korean: return korean;
        case Language::German: return german;
        case Language::French: return french;
        default: return english;
    }
}
