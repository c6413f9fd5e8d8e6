// Holds all of content/ against the code, so that a mistake shows here and not when a player gets to it.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/JsonFiles.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "foundation/ui/LocalizedText.h"
#include "game/GameTest.h"
#include "presentation/sound/Zarn_SoundManager.h"

using testing::IsEmpty;

namespace {

// Adds to the set it is given, and goes down through the children, because a nested object can
// extend a template as well as the root can.
void CollectExtended(const Json& object, std::set<std::string>& extended) {
    if (object["extends"].IsString()) extended.insert(object["extends"].AsString());
    for (const Json& child : object["children"].Items()) CollectExtended(child, extended);
}

// Scenes, and the templates that stand by themselves. Pieces are checked where they are used.
std::vector<std::string> WholeTemplates() {
    std::vector<std::string> addresses;
    for (const char* folder : {"templates/", "scenes/", "resources/"}) {
        for (const std::string& address : Content::AddressesUnder(folder)) {
            const bool isJson = Content::FileOf(address).ends_with(".json") && !address.starts_with("resources/Data/");
            // Files with a type are data assets rather than templates, as in
            // EveryDataAssetAndSoundLoads.
            if (isJson && !JsonFiles::At(address).Has("type")) addresses.push_back(address);
        }
    }
    // A template may be extended by one that comes earlier or later in the list, so all are
    // searched before any is dropped.
    std::set<std::string> extended;
    for (const std::string& address : addresses) CollectExtended(JsonFiles::At(address), extended);
    std::erase_if(addresses, [&](const std::string& address) { return extended.contains(address); });
    return addresses;
}

// What the first group of the pattern matches, anywhere in the game's code.
std::set<std::string> FoundInCode(const std::string& start, const std::regex& pattern) {
    std::set<std::string> found;
    const std::filesystem::path source = std::filesystem::path(EngineTest::DefaultOptions().contentRoots[0]) / "../src";
    for (const auto& file : std::filesystem::recursive_directory_iterator(source)) {
        const std::string text = file.is_regular_file() ? Files::Read(file.path()).value() : "";
        // The plain search finds the places to try, and goes on from at + 1, so several on one
        // line are all found.
        for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
            // With no newline after it, the count is npos - at, which substr cuts to the end of
            // the text. A call spread over two lines is not matched across the break.
            const std::string line = text.substr(at, text.find('\n', at) - at);
            std::smatch match;
            // match_continuous ties the match to the place found, so a call that does not fit
            // cannot borrow a later one on its line.
            if (std::regex_search(line, match, pattern, std::regex_constants::match_continuous)) found.insert(match[1]);
        }
    }
    return found;
}

EngineOptions In(Language language) {
    EngineOptions options = EngineTest::DefaultOptions();
    options.language = language;
    return options;
}

class ContentInLanguage : public GameTest, public testing::WithParamInterface<Language> {
protected:
    // The language goes in with the engine's options, before the test body runs, and is not
    // switched afterwards.
    ContentInLanguage() : GameTest(In(GetParam())) {}
};

TEST_P(ContentInLanguage, EveryTemplateBuildsAndItsTextsFit) {
    const std::vector<std::string> addresses = WholeTemplates();
    // Without a known scene to look for, a search that found nothing would pass.
    ASSERT_THAT(addresses, testing::Contains("scenes/GameScene"));
    for (const std::string& address : addresses) {
        Guarded(address, [&] {
            const Ref<SceneObject> root = Content::Load<Template>(address)->InstantiateAsleep();
            for (const Ref<Animator>& animator : root->GetAllInChildren<Animator>(Inactive::Include)) animator->Check();
            for (const Ref<LocalizedText>& text : root->GetAllInChildren<LocalizedText>(Inactive::Include)) {
                // The objects are asleep, so the test puts in the translated text itself, and
                // TextFlaws judges the words of this language. A label without a key keeps the
                // text from its template.
                if (!text->key.empty()) text->sceneObject->Get<Label>()->SetText(Localized(text->key));
            }
            EXPECT_THAT(Ui::TextFlaws(root), IsEmpty()) << address;
            root->Destroy();
        });
        Step();
    }
}

TEST_P(ContentInLanguage, EveryKeyInTheCodeIsTranslated) {
    // Takes literal keys: Localized("Yes") gives Yes, while Localized(text->key) is passed over,
    // because no quote follows the bracket.
    const std::set<std::string> keys = FoundInCode("Localized(", std::regex(R"re(Localized\("([^"]+)"\))re"));
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) EXPECT_TRUE(Managers::Localization().Has(key)) << key;
}

// Runs both tests above once for each language, six in all, named by the language.
INSTANTIATE_TEST_SUITE_P(Languages, ContentInLanguage,
                         testing::Values(Language::English, Language::Korean, Language::German),
                         [](const auto& instance) { return EnumName(instance.param); });

using ContentTest = GameTest;

TEST_F(ContentTest, EveryDataAssetAndSoundLoads) {
    for (const std::string& address : Content::AddressesUnder("data/")) {
        const Json& json = JsonFiles::At(address);
        if (json.IsObject() && json.Has("type")) Guarded(address, [&] { Content::Load<DataAsset>(address); });
    }
    for (const std::string& address : Content::AddressesUnder("sounds/")) {
        EXPECT_GT(Content::Load<AudioClip>(address)->Seconds(), 0) << address;
    }
}

TEST_F(ContentTest, EveryAddressInTheCodeAndTheCatalogueExists) {
    // The last character may not be a slash and no { may occur, so folders and format strings are
    // left out: "Assets/A/B" is taken, "Assets/A/" and "Assets/A/{}" are not.
    std::set<std::string> addresses = FoundInCode("\"Assets/", std::regex(R"re("(Assets/[^"{]*[^"{/])")re"));
    ASSERT_FALSE(addresses.empty());
    for (const std::string& file : Content::AddressesUnder("catalogue/")) {
        for (const Json::Member& named : JsonFiles::At(file)["addresses"].Members()) addresses.insert(named.first);
    }
    for (const std::string& address : addresses) EXPECT_TRUE(Content::Exists(address)) << address;
}

// The maps' music and ambiences are named in pieces, so no address above holds them whole.
TEST_F(ContentTest, EveryMapHasItsMusicAndAllButTokyoTheirAmbience) {
    if (!Zarn_SoundManager::S) Content::Load<Template>("templates/Core/SoundManager")->Instantiate();
    const Ref<Zarn_SoundManager> sound = Zarn_SoundManager::S;
    for (const MapType map : {MapType::TwinCity, MapType::Rome, MapType::Ruhrgebiet, MapType::Tokyo}) {
        SCOPED_TRACE(EnumName(map));
        sound->ChangeBGM(map);
        EXPECT_TRUE(StepUntil([&] { return sound->bgm->clip && sound->bgm->IsPlaying(); }, 5));
        Step(2);
        // Tests both ways: Tokyo must have no ambience, and the other three must have one.
        EXPECT_EQ(sound->environmentSound->clip != nullptr, map != MapType::Tokyo);
    }
}

}  // namespace
