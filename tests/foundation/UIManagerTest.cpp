/*
 * Drives UIManager through the life of popups, screens and sub-items, and ends with the layer
 * queue and the network overlay. Templates are planted for each test, and an asynchronous request
 * needs a step before its piece exists. Popups are kept apart by name: a name that is open or on
 * its way is refused until it is closed or cleared. Closing takes effect in the stack first, and
 * the object is destroyed by a later step.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/ui/Zarn_DontDestroyPanel.h"
#include "foundation/ui/Zarn_UILayerManager.h"
#include "game/GameTest.h"
#include "support/Hand.h"

namespace {

// Missing has no child of that name in the template, so binding it has to fail. OnClose closes the
// popup itself, as the manager leaves that to the popup, and counts its calls to reveal a second
// one.
struct Test_Popup : UI_Popup {
    enum class Labels { Title, Missing };
    static inline int closings = 0;

    void BindLabels() { Bind<Label, Labels>(); }
    void OnClose() override {
        ++closings;
        ClosePopupUI();
    }
};
struct Main_UI : UI_Scene {};
struct Other_UI : UI_Scene {};

class UIManagerTest : public GameTest {
protected:
    UIManagerTest() {
        // The count is static and would otherwise carry over from the test before.
        Test_Popup::closings = 0;
        for (const std::string name : {"Popup/Test_Popup", "Popup/B", "Scene/Main_UI", "Scene/Other_UI", "SubItem/B"}) {
            AddContent("templates/UI/" + name + ".json",
                       R"({"children": [{"name": "Title", "components": {"Label": {}}}]})");
        }
    }

    // Steps once so that the load can arrive. The result is false when the request was refused,
    // and an empty name stands for the name of the type.
    Ref<Test_Popup> Show(const std::string& name = {}, bool isAddTop = true, bool ignoreBackBtn = false) {
        const Loading<Test_Popup> loading = ui.ShowPopupUIAsync<Test_Popup>(name, isAddTop, ignoreBackBtn);
        Step();
        return loading.Get();
    }
    static int Depth(Ref<Test_Popup> popup) { return popup->sceneObject->Get<Panel>()->depth; }

    UIManager& ui = Managers::UI();
};

TEST_F(UIManagerTest, APopupUnderTheTopKeepsItsPlaceAndItsName) {
    const Ref<Test_Popup> top = Show();
    EXPECT_EQ(Depth(top), 1000);
    // Going in underneath renumbers the stack: the new popup gets 1010 and the old one rises from
    // 1000 to 1011, so it still covers the new one.
    const Ref<Test_Popup> under = Show("B", /*isAddTop=*/false);
    EXPECT_EQ(Depth(top), 1011);
    EXPECT_EQ(Depth(under), 1010);
    EXPECT_EQ(ui.GetPopupUI<Test_Popup>(), top);

    ui.ClosePopupUI();
    // B is still open, so its name is refused. Closing took the popup above it, whose name is free
    // again on the next line.
    EXPECT_FALSE(Show("B"));
    EXPECT_EQ(Depth(Show()), 1020);
    EXPECT_FALSE(top);
}

TEST_F(UIManagerTest, ANameOnItsWayIsRefusedAndTheWaitEnds) {
    ui.ShowPopupUIAsync<Test_Popup>();
    const Loading<Test_Popup> refused = ui.ShowPopupUIAsync<Test_Popup>();
    // A refused request is neither valid nor pending, so a caller that waits for it does not wait
    // forever.
    EXPECT_FALSE(refused.IsValid() || refused.IsPending());
    Step();
    EXPECT_EQ(ui.GetPopupStack().size(), 1U);
}

TEST_F(UIManagerTest, EveryWayOfClosingRunsOnCloseOnce) {
    const std::function<void(Ref<Test_Popup>)> ways[] = {
        [](Ref<Test_Popup> popup) { popup->ClosePopupUI(), popup->ClosePopupUI(); },
        [&](auto) { ui.HandleBackKey(); },
        [&](auto) { ui.CloseAllPopupUI(); },
        [](auto) { Managers::Clear(); },
    };
    for (const auto& close : ways) {
        Test_Popup::closings = 0;
        const Ref<Test_Popup> popup = Show();
        close(popup);
        Step();
        EXPECT_EQ(Test_Popup::closings, 1);
        EXPECT_FALSE(popup);
    }
    // With no popup open the key is left to others. A popup that ignores the key still uses it up,
    // but stays open.
    EXPECT_FALSE(ui.HandleBackKey());
    Show({}, true, /*ignoreBackBtn=*/true);
    EXPECT_TRUE(ui.HandleBackKey());
    EXPECT_TRUE(ui.IsOnPopupUI("Test_Popup"));
}

TEST_F(UIManagerTest, WhatArrivesAfterItsSceneOrParentIsReleased) {
    const Loading<Test_Popup> late = ui.ShowPopupUIAsync<Test_Popup>();
    ui.ShowSceneUIAsync<Main_UI>();
    // Clears while a popup and a screen are still loading. The sub-item below loses its parent in
    // the same way.
    ui.Clear();
    const Ref<SceneObject> parent = SceneObject::Create("List");
    ui.MakeSubItemAsync<Test_Popup>(parent, "B");
    parent->Destroy();
    // The step in here lets the late pieces arrive as well. It asks for the same name as the first
    // request, so clearing must have freed that name.
    const Ref<Test_Popup> fresh = Show();

    EXPECT_TRUE(late.IsDone() && !late.Get());
    EXPECT_EQ(ui.GetPopupStack(), std::vector<Ref<UI_Popup>>{fresh});
    EXPECT_EQ(Scenes::FindAll<UIBase>().size(), 1U);
    EXPECT_EQ(Scenes::Find("Main_UI"), nullptr);
}

TEST_F(UIManagerTest, BuiltInPiecesAreMadeAtOnce) {
    const Ref<Test_Popup> top = Show("B");
    // No step is taken: without Async the popup exists when the call returns.
    const Ref<Test_Popup> bottom = ui.ShowPopupUI<Test_Popup>();
    ASSERT_TRUE(bottom);
    EXPECT_EQ(ui.GetPopupStack(), (std::vector<Ref<UI_Popup>>{top, bottom}));
    EXPECT_EQ(ui.MakeSubItem<Main_UI>(top->sceneObject, "B")->sceneObject->Parent(), top->sceneObject);
    EXPECT_FALSE(ui.MakeSubItem<Main_UI>(nullptr, "Absent"));

    ui.CloseAllPopupUI();
    Step();
    EXPECT_FALSE(top || bottom);
}

TEST_F(UIManagerTest, ScreensStack) {
    ui.ShowSceneUIAsync<Main_UI>();
    ui.ShowSceneUIAsync<Other_UI>();
    Show();
    // Showing a screen closes the popups that were open over the one before.
    const Ref<Main_UI> main = ui.ShowSceneUI<Main_UI>();
    EXPECT_TRUE(ui.GetPopupStack().empty());
    const Ref<Other_UI> other = ui.ShowSceneUI<Other_UI>();
    // Shown again while already in front. One close below leads back to Main_UI, so no second
    // entry was stacked.
    ui.ShowSceneUI<Other_UI>();
    // Main_UI is covered by the other screen, so closing it changes nothing.
    ui.CloseSceneUI(main);
    EXPECT_TRUE(other->sceneObject->IsActive() && !main->sceneObject->IsActive());

    ui.CloseSceneUI(other);
    EXPECT_EQ(ui.GetSceneUI<Main_UI>(), main);
    // Main_UI is the last screen and stays open.
    ui.CloseSceneUI();
    EXPECT_TRUE(main->sceneObject->IsActive() && !other->sceneObject->IsActive());
}

TEST_F(UIManagerTest, BindFindsChildrenAndReportsTheMissing) {
    const Ref<Test_Popup> popup = Show();
    popup->BindLabels();
    EXPECT_EQ(popup->GetLabel(Test_Popup::Labels::Title)->sceneObject->name, "Title");
    EXPECT_FALSE(popup->GetLabel(Test_Popup::Labels::Missing));
    // Only labels were bound, so asking for the same entry as a scene object finds nothing.
    EXPECT_FALSE(popup->GetSceneObject(Test_Popup::Labels::Title));
    EXPECT_EQ(ui.TakeFailedBindings(), std::vector<std::string>{"Test_Popup/Missing"});
}

TEST_F(UIManagerTest, LayersLeaveByDepthThenByArrival) {
    const auto layers = SceneObject::Create("Layers")->Add<Zarn_UILayerManager>();
    for (const auto& [name, depth] : {std::pair{"a", 5}, {"b", 9}, {"c", 5}}) {
        const Ref<SceneObject> window = SceneObject::Create(name);
        window->Add<Panel>()->depth = depth;
        layers->Enqueue(window);
        // Each window is queued twice but must come out once. The greater depth leaves first, so b
        // leads, and a precedes c because it came earlier at the same depth.
        layers->Enqueue(window);
    }
    std::string order;
    while (const Ref<SceneObject> window = layers->Dequeue()) order += window->name;
    EXPECT_EQ(order, "bac");
}

TEST_F(UIManagerTest, TheNetworkOverlayOutlivesACopyAndQuitsWithoutInternet) {
    Hand hand([this] { Step(); });
    StartServices();
    Step();
    EXPECT_EQ(Scenes::FindAll<Zarn_NetworkErrorPanel>(Inactive::Include).size(), 1U);
    Zarn_DontDestroyPanel::S->OnDisconnected();
    // A disconnection alone shows no message. It does after the network was reported unstable, as
    // happens next.
    EXPECT_FALSE(Hand::Sees("Confirm_Btn"));

    Zarn_DontDestroyPanel::S->NetworkErrorHandle(NetworkErrorType::InternetInstable);
    Step();
    Zarn_DontDestroyPanel::S->OnDisconnected();
    EXPECT_EQ(hand.Read("Msg_Label"), "No internet connection");
    hand.Tap("Confirm_Btn");
    EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
