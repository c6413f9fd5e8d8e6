/*
 * Exercises the services reached through Managers, along with the settings, the configuration and
 * the web clock. Most tests plant content, make a request and then step frames by hand, because
 * loads, fades and destruction finish on later frames. A Ref that turns false is the sign that its
 * object is gone. Tests that need other engine options restart the engine with them, and the web
 * clock is pointed at the fixture's own server.
 */
#include <thread>

#include "engine/ui/Label.h"
#include "foundation/options/Configuration.h"
#include "foundation/options/GameOption.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/options/WebTime.h"
#include "frontend/popups/Fade_Popup.h"
#include "game/GameTest.h"

namespace {

using ManagersTest = GameTest;

TEST_F(ManagersTest, PoolsHandOutTheLastCopyOnceAndGrow) {
    AddContent("test/Spark.json", "{}");
    const Ref<Template> spark = Content::Load<Template>("test/Spark");
    PoolManager& pools = Managers::Pool();
    const Ref<Poolable> first = pools.Pop(spark);
    EXPECT_TRUE(first->IsUsing && first->sceneObject->IsActive() && !first->sceneObject->Parent());
    // Four copies wait under the root beside the one handed out, so the first pop stocked the pool
    // with five. A copy in use has no parent.
    EXPECT_EQ(Scenes::Find("@Pool_Root/Spark_Root")->Children().size(), 4U);

    pools.Push(first);
    // The second push must do nothing. If it stored the copy again, two later pops would hand out
    // the same object.
    pools.Push(first);
    EXPECT_FALSE(first->IsUsing || first->sceneObject->IsActive());
    EXPECT_EQ(pools.Pop(spark), first);
    // Four copies are left after first is taken again, so six pops use those up and force the pool
    // to make two more. None of them may be first, which is still in use.
    for (int i = 0; i < 6; ++i) EXPECT_NE(pools.Pop(spark), first);

    pools.Clear();
    // The copy was out while the pool was cleared, so there is no pool to take it back. It has to
    // be destroyed instead, which shows after the next step.
    pools.Push(first);
    Step();
    EXPECT_FALSE(first);
}

// Plays the scene that is being left. It reports its loading as finished straight away, and its
// Clear notes whether the fade had fully covered the view by then. The notes are static because
// the object itself is destroyed with its scene.
struct LeavingScene : BaseScene {
    static inline std::vector<std::string> clearedIn;

    void Clear() override {
        const Ref<Fade_Popup> fade = Managers::UI().GetPopupUI<Fade_Popup>();
        clearedIn.push_back(fade && fade->IsDone ? "the dark" : "view");
        Managers::Clear();
    }
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
};

TEST_F(ManagersTest, ASceneChangeFadesThenClearsThenLoads) {
    AddContent("scenes/Shop.json", R"({"children": [{"name": "Counter"}]})");
    LeavingScene::clearedIn.clear();
    const auto leaving = SceneObject::Create("Leaving")->Add<LeavingScene>();
    leaving->SceneType = Define::Scene::Lobby;
    const Ref<Managers> managers = Managers::Instance();
    // Both are held from before the change to show that they outlive the scene.
    const Ref<Zarn_PlayerData> player = Player();

    const Time::FrameNumber start = Time::Frame();
    Managers::Scene().LoadSceneAsync(Define::Scene::GameScene);
    Step(10);
    // Replaces the request made ten steps earlier while the fade is still running. GameScene is
    // given no content in this test.
    Managers::Scene().LoadSceneAsync(Define::Scene::Shop);
    ASSERT_TRUE(StepUntil([&] { return !leaving; }));
    // Measured from the first request, so the second one must not start the fade again.
    EXPECT_NEAR(Time::Since(start), 1.05, 0.06);
    // A single entry means that two requests led to one clearing, and that it happened behind the
    // finished fade.
    EXPECT_EQ(LeavingScene::clearedIn, std::vector<std::string>{"the dark"});
    Step(120);
    EXPECT_TRUE(Scenes::Find("Counter") && managers && player);
    EXPECT_TRUE(Managers::UI().GetPopupStack().empty());
}

TEST_F(ManagersTest, TheSceneAskedForLastArrivesHoweverLateItWasAsked) {
    AddContent("scenes/Shop.json", R"({"children": [{"name": "Counter"}]})");
    AddContent("scenes/Lobby.json", R"({"children": [{"name": "Stage"}]})");
    // Around the end of the fade, when the first scene is read and brought in.
    for (int frames = 58; frames < 70; ++frames) {
        Managers::Scene().LoadSceneAsync(Define::Scene::Shop);
        Step(frames);
        // Comes 58 to 69 steps after the first request, one offset per round, so that it falls
        // before, during and after the switch. Whatever the moment, Lobby must win and the fade
        // must not be left open.
        Managers::Scene().LoadSceneAsync(Define::Scene::Lobby);
        Step(150);
        EXPECT_TRUE(Scenes::Find("Stage") && Managers::UI().GetPopupStack().empty()) << frames;
    }
    Managers::Scene().LoadScene(Define::Scene::Shop);
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::Find("Counter")); }));
}

TEST_F(ManagersTest, AnObjectThatArrivesAfterItsOwnerIsGoneIsReleased) {
    auto owner = std::make_unique<Object>();
    const auto loading = Managers::Resource().InstantiateAsync("Hud/ScoreBoard", owner.get(),
                                                               [](Ref<SceneObject> /*board*/) { ADD_FAILURE(); });
    // The owner goes while the load is under way. The load must still finish, but without calling
    // back, and the board that it made must not stay in the scene.
    owner.reset();
    Step();
    EXPECT_TRUE(loading.IsDone());
    EXPECT_FALSE(Scenes::Find("ScoreBoard"));
}

TEST_F(ManagersTest, TranslationFiles) {
    // In this raw string the JSON holds an escaped backslash followed by n, so the parser yields
    // two characters and the loader has to turn them into a line break. Of two entries with the
    // same key, the first wins.
    AddContent("resources/Data/Translation/Test.json",
               R"({"items": [{"key": "a", "value": "1\\n2\\n"}, {"key": "a", "value": "later"}]})");
    Managers::Localization().LoadLocalizedText("Test");
    EXPECT_EQ(Localized("a"), "1\n2\n");
    EXPECT_EQ(Localized("b"), "Localized text not foundInput Key : b");
    // The failed lookup of b was recorded; the successful one of a was not.
    EXPECT_EQ(Managers::Localization().TakeMissingKeys(), std::set<std::string>{"b"});
}

TEST_F(ManagersTest, LabelsFollowTheDeviceLanguage) {
    // French has its own text on the label but gets the English one by key, so the two components
    // differ in what they fall back on. Only the first entry spells out std::tuple; the others
    // take their type from it.
    for (const auto& [language, translated, own] : {std::tuple{Language::Korean, "인터넷 없음", "k"},
                                                    {Language::German, "Keine Internetverbindung", "g"},
                                                    {Language::French, "No internet connection", "f"}}) {
        EngineOptions options = DefaultOptions();
        options.language = language;
        // The language is an engine option, so each round needs a restart before it builds its
        // labels.
        Restart(options);
        const auto byKey = Build(R"({"components": {"Label": {}, "LocalizedText": {"key": "Network_NoInternet"}}})");
        const auto byText = Build(R"({"components": {"Label": {},
            "Zarn_LabelLanguage": {"kor": "k", "eng": "e", "german": "g", "french": "f"}}})");
        Step();
        EXPECT_EQ(byKey->Get<Label>()->Text(), translated);
        EXPECT_EQ(byText->Get<Label>()->Text(), own);
    }
}

TEST_F(ManagersTest, TheDataFolderKeepsVolumesAndOverridesTheConfiguration) {
    const TempFolder folder;
    folder.Write("configuration.json", R"({"server": "10.1.2.3", "ads": {"mediationKey": "k"}})");
    EngineOptions options = DefaultOptions();
    options.dataFolder = folder.Path();
    Restart(options);
    Configuration& configuration = Configuration::Get();
    EXPECT_EQ(configuration.serverAddress, "10.1.2.3");
    // The file names neither the port nor the other ad entry. Both keep their defaults, so the
    // file is merged member by member, also inside ads.
    EXPECT_EQ(configuration.serverPort, 10002);
    EXPECT_EQ(configuration.ads.at("mediationKey"), "k");
    EXPECT_TRUE(configuration.ads.contains("rewardedAdUnitId"));
    // A port is required and must be a whole number from 1 to 65535 with nothing after it.
    for (const char* wrong : {"", "example.org", "1.2.3.4:", "1.2.3.4:0", "1.2.3.4:65536", "1.2.3.4:5x"}) {
        EXPECT_FALSE(configuration.SetServer(wrong)) << wrong;
    }
    EXPECT_TRUE(configuration.SetServer("localhost:7") && configuration.IsServerOnLoopback());
    EXPECT_EQ(Configuration::Get().serverPort, 7);

    StartServices();
    GameOption::S->OnChangedMusicVolume(0.25F);
    // The same folder is used again, so the music volume can only have come back from disk. The
    // sound volume was not touched and stays at 1.
    Restart(options);
    StartServices();
    EXPECT_EQ(GameOption::S->MusicVolume(), 0.25F);
    EXPECT_EQ(Settings::GetFloat(SettingKey::kSoundVolume), 1);
    // Leaves the temporary folder before it goes out of scope.
    Restart(DefaultOptions());
}

TEST_F(ManagersTest, WebTimeIsTheDateHeaderOrElseTheDeviceClock) {
    Configuration::Get().webTimeAddress = fmt::format("http://127.0.0.1:{}/", server.Port());
    {
        const std::string answer =
            "HTTP/1.1 200 OK\r\nDate: Tue, 15 Nov 1994 08:12:31 GMT\r\nContent-Length: 0\r\n\r\n";
        // The answer is sent from a second thread because the request below blocks until it
        // arrives. The thread is declared after the text that it refers to, so it is joined before
        // that text is destroyed.
        const std::jthread web([&] { server.Send(Bytes(answer.begin(), answer.end())); });
        EXPECT_EQ(Zarn::Time::GetGoogleDateTime(), DateTime::Local(784887151));
    }

    const LogRecorder log;
    {
        // An older form of the header, which is not the one that the time is read from.
        const std::string answer =
            "HTTP/1.1 200 OK\r\nDate: Tuesday, 15-Nov-94 08:12:31 GMT\r\nContent-Length: 0\r\n\r\n";
        server.HangUp();
        const std::jthread web([&] { server.Send(Bytes(answer.begin(), answer.end())); });
        const auto asked = std::chrono::steady_clock::now();
        const DateTime now = DateTime::Now();
        EXPECT_LE(std::abs(Zarn::Time::GetGoogleDateTime().SecondsSince(now)), 1);
        // Before the time-out: the answer came, and its date was not believed.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
        EXPECT_EQ(log.Count("Error Get google server Time"), 1);
    }

    // This time nobody answers.
    const DateTime before = DateTime::Now();
    // The clock is read only after the wait for an answer has run out, so the result may lie up to
    // five seconds after the moment noted before the call.
    EXPECT_NEAR(Zarn::Time::GetGoogleDateTime().SecondsSince(before), 1, 4);
    EXPECT_EQ(log.Count("Error Get google server Time"), 2);
}

}  // namespace
