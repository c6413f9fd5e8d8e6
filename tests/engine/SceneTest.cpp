/*
 * Checks the order of component life-cycle calls, and with it handles, routines, delays, scene
 * loads, poses, templates and asset counting. Tracer writes its callbacks into one shared trace,
 * frames advance only through Step, and TakeTrace hands over what has gathered since it was last
 * called. Exceptions thrown inside a frame do not reach the test; they are collected from
 * Failures::Take instead.
 */
#include <gmock/gmock.h>

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Shared by the tracers, the routines and Local, so that one list shows how their events
// interleave. It outlives a single test.
std::vector<std::string> trace;

// Leaves the trace empty, so an expectation covers only what happened since the previous call.
std::vector<std::string> TakeTrace() {
    return std::exchange(trace, {});
}

class Tracer : public Component {
public:
    // Makes the members known by name, so that JSON content can set peer and number.
    static void Describe(Description<Tracer>& type) {
        type.Field("peer", &Tracer::peer).Field("number", &Tracer::number).Operation("Note", &Tracer::Note);
    }

    void Note(const std::string& what) { trace.push_back(sceneObject->name + " " + what); }

    Ref<Tracer> peer;
    int number = 0;
    std::function<void()> onUpdate;

private:
    // Reads the peer's number during waking, which shows whether the other object's fields were
    // already set by then.
    void OnWake() override { Note(peer ? "wake, peer " + std::to_string(peer->number) : "wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};
REGISTER_TYPE(Tracer, Component);

class SceneTest : public EngineTest {
protected:
    // Steps once so that waking, enabling and starting are over, then drops their notes. A test
    // that uses it sees only what it causes itself.
    Ref<Tracer> Started(const std::string& name) {
        const Ref<Tracer> tracer = SceneObject::Create(name)->Add<Tracer>();
        Step();
        TakeTrace();
        return tracer;
    }
};

// Shows when a routine's frame is freed.
struct Local {
    ~Local() { trace.emplace_back("freed"); }
};

// The function is taken by value because a coroutine copies such parameters into its frame. A
// reference to the caller's temporary would dangle after the first wait.
Routine ActThenWait(std::function<void()> act) {
    const Local local;
    co_await NextFrame();
    act();
    trace.emplace_back("acted");
    co_await NextFrame();
    trace.emplace_back("went on");
}

Routine Nested(std::function<void()> act) {
    co_await ActThenWait(act);
    trace.emplace_back("outer went on");
}

TEST_F(SceneTest, FieldsComeBeforeWakingAndWakingBeforeEnabling) {
    // Drops whatever an earlier test may have left in the shared trace.
    TakeTrace();
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "A", "components": {"Tracer": {"peer": "B"}}},
        {"name": "B", "components": {"Tracer": {"number": 7}}},
        {"name": "C", "active": false, "components": {"Tracer": {}}}]})");
    // A wakes before B and yet reads 7, so fields are set throughout the tree before anything
    // wakes. Enabling begins only when both have woken, and the inactive C stays silent.
    EXPECT_THAT(TakeTrace(), ElementsAre("A wake, peer 7", "B wake", "A enable", "B enable"));
    Step();
    root->Child("C")->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("A start", "B start", "C wake", "C enable"));
}

TEST_F(SceneTest, AHandleReadsEmptyFromTheEndOfTheFrameEvenWhenItsSlotIsUsedAgain) {
    const Ref<Tracer> target = Started("Target");
    const Ref<Tracer> user = Started("User");
    target->sceneObject->Destroy();
    // Destroy takes effect at the end of the frame, so the handle can still be used in this
    // update.
    user->onUpdate = [&] { target->Note("used"); };
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("Target used", "Target disable", "Target destroy"));

    const Ref<Tracer> later = SceneObject::Create("Later")->Add<Tracer>();
    later->onUpdate = [&] { later->Note("updated"); };
    EXPECT_FALSE(target);
    Step();
    // The update of User still runs and now goes through an empty handle. That failure is recorded
    // under its name, and Later must be updated all the same.
    EXPECT_THAT(Failures::Take(), ElementsAre(HasSubstr("Tracer update on User")));
    EXPECT_EQ(TakeTrace().back(), "Later updated");
}

TEST_F(SceneTest, UpdatesKeepTheOrderOfCreationWhileComponentsComeAndGo) {
    const std::vector tracers{Started("A"), Started("B"), Started("C")};
    // Being enabled again must not send A to the back: it has to run before B to switch it off in
    // time. B therefore notes no update, and C may disable itself while the updates are being
    // walked through.
    tracers[0]->SetEnabled(false);
    tracers[0]->SetEnabled(true);
    tracers[0]->onUpdate = [&] { tracers[1]->SetEnabled(false); };
    tracers[1]->onUpdate = [&] { tracers[1]->Note("updated"); };
    tracers[2]->onUpdate = [&] { tracers[2]->SetEnabled(false); };
    TakeTrace();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("B disable", "C disable"));
}

TEST_F(SceneTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    // Each act ends the routine's owner in a different way. Destroying waits for the end of the
    // frame, so "acted" comes before "T disable", while deactivating disables at once. In the
    // first three cases the frame is freed at the next wait, without "went on". Disabling only the
    // component does not stop its routines, so the last case runs through to the outer one.
    const struct {
        std::function<void(Ref<Tracer>)> act;
        std::vector<std::string> expected;
    } cases[] = {
        {[](auto own) { own->sceneObject->Destroy(); }, {"acted", "T disable", "T destroy", "freed"}},
        {[](auto own) { own->sceneObject->SetActive(false); }, {"T disable", "acted", "freed"}},
        {[](auto own) { own->StopAllRoutines(); }, {"acted", "freed"}},
        {[](auto own) { own->SetEnabled(false); }, {"T disable", "acted", "went on", "freed", "outer went on"}},
    };
    for (const auto& test : cases) {
        const Ref<Tracer> tracer = Started("T");
        const RoutineHandle routine = tracer->StartRoutine(Nested([&] { test.act(tracer); }));
        Step(3);
        EXPECT_EQ(TakeTrace(), test.expected);
        EXPECT_FALSE(routine.IsPending());
    }
}

TEST_F(SceneTest, AFailingRoutineEndsWithThoseThatAwaitIt) {
    // The call through an empty handle throws before "acted" is noted. Unwinding frees the inner
    // frame, and the outer routine ends with it instead of going on, which leaves a single failure
    // to report.
    Started("T")->StartRoutine(Nested([] { Ref<Tracer>()->Note("never"); }));
    Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("freed"));
    EXPECT_THAT(Failures::Take(), ElementsAre(HasSubstr("empty")));
}

TEST_F(SceneTest, DelaysAreWholeFramesAndEndWithTheirOwner) {
    const Ref<Tracer> kept = Started("Kept");
    const Ref<Tracer> gone = Started("Gone");
    // A delay of 0.1 seconds is due on the sixth step, so five steps pass without a call. The
    // callback of Gone is dropped along with its owner.
    kept->CallAfter(0.1F, [&] { kept->Note("called"); });
    gone->CallAfter(0.1F, [] { trace.emplace_back("wrongly called"); });
    gone->Destroy();
    Step(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("Gone disable", "Gone destroy"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("Kept called"));
}

TEST_F(SceneTest, AHeldBackSceneReplacesAllButThePersistent) {
    AddContent("Next.json", R"({"children": [{"name": "New", "components": {"Tracer": {}}}]})");
    Started("Old");
    const Ref<Tracer> kept = Started("Kept");
    kept->sceneObject->MakePersistent();
    // Called after the new objects are enabled but before they start, as the expected order below
    // shows.
    Scenes::Loaded().Add(kept, [&](const std::string& scene) { kept->Note("saw " + scene); });

    const SceneLoad load = Scenes::Load("Next", SceneMode::Single, Activation::HeldBack);
    Step(5);
    // A held back load gets as far as kReady and stays there; the old scene is untouched until
    // activation is allowed.
    EXPECT_EQ(load.Progress(), SceneLoad::kReady);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    load.AllowActivation();
    Step(2);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Old disable", "Old destroy", "New wake", "New enable", "Kept saw Next", "New start"));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePose) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5);
    EXPECT_LT(Distance(EulerAngles(Euler(20, 250, 40)), {20, 250, 40}), 1e-2);

    const Ref<SceneObject> parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = Build(R"({"position": [5, 2, 3]})");
    // The child lies 4 along x from the parent, which is the parent's forward after a turn of 90
    // degrees, and scale 2 halves it to (0, 0, 2). Moving the parent to the origin then puts the
    // child at 4 along x.
    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5);
    parent->SetLocalPosition(kZero);
    EXPECT_LT(Distance(child->Position(), {4, 0, 0}), 1e-5);
}

TEST_F(SceneTest, TemplatesExtendEachOtherThroughTheirParameters) {
    AddContent("Base.json", R"({"parameters": {"inner": 1, "unset": null},
        "children": [{"name": "Inner", "components": {"Tracer": {"number": "$inner", "peer": "$unset"}}}]})");
    AddContent("Middle.json", R"({"extends": "Base", "children": [{"name": "Extra", "components": {"Tracer": {}}}]})");
    // The 5 given to One passes through Middle to a parameter of Base. A null component removes
    // the inherited one, and the path One/Extra reaches into a template's child. Both branches
    // contain an Inner, so the peer in Two must be the one from its own branch.
    const Ref<SceneObject> root = Build(R"({"children": [
        {"name": "One", "extends": "Middle", "with": {"inner": 5}},
        {"name": "Two", "extends": "Middle", "children": [{"name": "Extra", "components": {"Tracer": {"peer": "Inner"}}}]},
        {"name": "One/Extra", "components": {"Tracer": null}}]})");
    EXPECT_EQ(root->Child("One/Inner")->Get<Tracer>()->number, 5);
    EXPECT_FALSE(root->Child("One/Extra")->Get<Tracer>());
    EXPECT_EQ(root->Child("Two/Extra")->Get<Tracer>()->peer, root->Child("Two/Inner")->Get<Tracer>());
}

TEST_F(SceneTest, AMistakeInContentNamesItsFileAndFieldAndLeavesNothingBehind) {
    AddContent("Loop.json", R"({"extends": "Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "components": {"Tracer": {"number": "x"}}}]})", "/A: Tracer: number: expected"},
        {R"({"components": {"Tracer": {"peer": "Nobody"}}})", "peer: no object is named Nobody"},
        {R"({"components": {"Tracer": {"nmber": 1}}})", "nmber: no such field"},
        {R"({"components": {"Nothing": {}}})", "no component class is named Nothing"},
        {R"({"extends": "Loop"})", "extends itself"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Build(test.first); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test/Built"), HasSubstr(test.second))));
    }
    // In the first case the object A is named before the mistake is met, so a failed build must
    // also remove what it had begun.
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(SceneTest, ALoadCompletesLaterSkipsAnOwnerThatIsGoneAndIsCounted) {
    AddContent("note.txt", "hello");
    const Ref<Tracer> gone = Started("Gone");
    const Ref<Tracer> kept = Started("Kept");
    gone->Destroy();
    const Loading<TextAsset> first = Content::LoadAsync<TextAsset>("note.txt");
    first.Then(kept, [&](Ref<TextAsset> note) { kept->Note(note->text); });
    EXPECT_TRUE(first.IsPending());
    // Loads the same file a second time for an owner that is gone: the callback is skipped but the
    // load still counts. Disabling Kept limits this to one run; another would raise the count to
    // three.
    kept->onUpdate = [&] {
        Content::LoadAsync<TextAsset>("note.txt").Then(gone, [](auto) { trace.emplace_back("wrongly called"); });
        kept->SetEnabled(false);
    };
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("Kept hello", "Kept disable", "Gone disable", "Gone destroy"));

    // Two loads need two releases, so the asset survives the first.
    Content::Release(first.Get());
    EXPECT_TRUE(first.Get());
    Content::Release(first.Get());
    EXPECT_FALSE(first.Get());
}

}  // namespace
