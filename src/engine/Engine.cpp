/*
 * Opens the services in the constructor, drives them through one fixed order per frame in Step,
 * and closes them in the destructor. Other threads reach the main thread through a queue behind a
 * mutex, which Step empties near the start of a frame. Components run in fixed, frame and late
 * passes, each followed by the routines waiting for that point.
 */
#include "engine/Engine.h"

#include <mutex>
#include <random>

#include "engine/audio/Mixer.h"
#include "engine/content/Content.h"
#include "engine/content/RemoteContent.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/SecureStore.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// The lock covers just the swap, so posted work may itself call Post without a deadlock. What it
// posts then runs in the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    Content::detail::Reset();
    for (const std::string& root : options.contentRoots) Content::AddRoot(root);
    RemoteContent::detail::Open(options.dataFolder);
    Application::detail::Begin(options.language, options.screenSize, options.dataFolder);
    Settings::detail::Open(options.dataFolder.empty() ? "" : options.dataFolder + "/settings.json");
    SecureStore::detail::Open(options.dataFolder, options.useKeyring);

    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Random::Rules() = Random(seed);
    // The complement gives the second generator its own sequence while one seed still fixes both,
    // so draws for looks do not shift those for the rules.
    Random::Looks() = Random(~seed);
    if (options.useSoundDevice) Mixer::Open();
}

Engine::~Engine() {
    // Comes before Clear, while the components still exist to be told.
    World::ReportQuit();
    World::Clear();
    RoutineScheduler::Clear();
    Scenes::detail::Reset();
    Settings::detail::SaveChanges();
    Http::detail::CancelAll();
    // Work still waiting is dropped without being run.
    TakePosted();
    Mixer::Close();
    Ui::detail::Reset();
    Input::detail::Reset();
    Content::detail::Reset();
}

void Engine::Step() {
    // Posted work stays queued during a pause and runs in the first frame after it.
    if (Application::IsPaused()) return;
    Time::detail::Advance();
    Input::detail::BeginFrame();
    Ui::detail::DeliverInput();
    for (const auto& work : TakePosted()) Guarded("posted work", work);
    Content::detail::CompleteLoads();

    World::Run(World::Update::Fixed);
    PhysicsWorld::ReportNewContacts();
    RoutineScheduler::Resume(detail::ResumePoint::AfterFixedUpdate);

    World::Run(World::Update::Frame);
    World::RunDueCalls();
    RoutineScheduler::Resume(detail::ResumePoint::AfterUpdate);

    World::Run(World::Update::Late);
    RoutineScheduler::Resume(detail::ResumePoint::EndOfFrame);

    // Waits until all three passes and their routines are done, so an object doomed during the
    // frame is not destroyed under them.
    World::DestroyDoomed();
    Scenes::detail::ActivateReadyScenes();
    Settings::detail::SaveChanges();
}

void Engine::Post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

}  // namespace engine
