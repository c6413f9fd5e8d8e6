// Builds scenes and templates with no display, lets them run, and saves what they look like.
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>

#include "app/startup/Startup.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

using Triple = std::array<float, 3>;

struct Flags {
    EngineOptions engine;
    std::vector<std::string> addresses;
    std::vector<std::string> extraRoots;
    std::string out;
    // One entry with the value 30, not thirty entries: the braces pick the vector's list
    // constructor.
    std::vector<int> frames{30};
    std::string state;
    std::optional<Triple> eye;
    Triple target{0, 1, 0};
    float fieldOfView = 30;
    bool looksOnly = false;
    int timedFrames = 0;
};

Vector3 AsVector(const Triple& numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

// Leaves the engine's own components running and removes the game's.
void KeepLooksOnly(Ref<SceneObject> root) {
    for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
        const Component& instance = *component;
        // In the Itanium C++ ABI a class in the namespace engine has a type name such as
        // "N6engine8AnimatorE", where 6 is the length of "engine". A class outside any namespace
        // gives "6Rotate" and is removed. The name is taken from the dereferenced component,
        // because a Ref would only tell its own type.
        if (!std::string_view(typeid(instance).name()).starts_with("N6engine")) component->Destroy();
    }
}

// Makes one object from an address. A template comes back asleep, which lets Show strip components
// or add a panel before it wakes the object. A .glb file has no template, so an object is made for
// it and given an Animator.
Ref<SceneObject> Build(const std::string& address) {
    if (!address.ends_with(".glb")) return Content::Load<Template>(address)->InstantiateAsleep();
    const Ref<SceneObject> object = SceneObject::Create(address);
    BuildModel(*object, address);
    object->Add<Animator>();
    return object;
}

void Show(Engine& engine, const Flags& flags) {
    std::vector<Ref<SceneObject>> built;
    for (const std::string& address : flags.addresses) {
        // With --looks-only a scene goes through Build like a template, because KeepLooksOnly
        // needs its root object in hand.
        if (!flags.looksOnly && Content::FileOf(address).find("/scenes/") != std::string::npos) {
            // The first scene loads as Single, and those after it are added to it, so that several
            // addresses end up in one picture.
            const SceneLoad load =
                Scenes::Load(address, Scenes::ActiveName().empty() ? SceneMode::Single : SceneMode::Additive);
            while (load.IsPending()) engine.Step();
        } else {
            built.push_back(Build(address));
        }
    }
    if (flags.looksOnly) {
        std::ranges::for_each(built, KeepLooksOnly);
        engine.Step();
    }
    for (const Ref<SceneObject>& object : built) {
        // Loading a later scene steps the engine, so an object built earlier may be gone by the
        // time it is shown.
        if (!object) continue;
        // A widget is given a Panel when nothing in its tree has one. Sleeping children must be
        // included in both searches, since the object has not been woken yet.
        if (object->GetInChildren<Widget>(Inactive::Include) && !object->GetInChildren<Panel>(Inactive::Include)) {
            object->Add<Panel>();
        }
        object->SetActive(true);
    }
    for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) {
        // Animators without the state are left as they are, so one name can be used on a mixed
        // scene.
        if (animator->HasState(flags.state)) animator->Play(flags.state);
    }
}

void PlaceCamera(const Flags& flags) {
    // Without --eye the scene's own camera stays untouched, and then --target and --fov have no
    // effect. Nor is a camera made when no renderer is running. Otherwise the main camera is
    // reused, or a new one is made and placed at 4, 6, 8 unless --eye says otherwise.
    if (!flags.eye && (Camera::Main() || Renderer::Running().empty())) return;
    const Ref<Camera> camera = Camera::Main() ? Camera::Main() : SceneObject::Create("Camera")->Add<Camera>();
    camera->fieldOfView = flags.fieldOfView;
    camera->sceneObject->SetPosition(AsVector(flags.eye.value_or(Triple{4, 6, 8})));
    camera->sceneObject->LookAt(AsVector(flags.target));
}

// Puts the frame number before the extension, padded to three digits: "out/a.png" at frame 30
// becomes "out/a-030.png", and at frame 1200 "out/a-1200.png".
std::string Numbered(const std::filesystem::path& path, int frame) {
    return path.parent_path() / fmt::format("{}-{:03}{}", path.stem().string(), frame, path.extension().string());
}

// Needs at least one frame, because it reads the first time and divides by the count; Preview
// checks that. The wall clock runs around Draw alone, while the processor time covers the whole
// loop, steps included, summed over the threads of the process.
void TimeDrawing(Engine& engine, Offscreen& screen, int frames) {
    std::vector<double> times;
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < frames; ++i) {
        engine.Step();
        // Marks the picture as out of date, so that Draw has work to do on every round.
        screen.Invalidate();
        const auto start = std::chrono::steady_clock::now();
        screen.Draw();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // The times are sorted, so the first is the best. With an even count the median is the upper
    // of the two middle ones: of 4 times, the one at index 2.
    fmt::print("a drawn frame: {:.1f} ms at best, {:.1f} ms median, {:.1f} ms of all cores\n", times.front(),
               times[times.size() / 2],
               1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / frames);
}

int Preview(Flags flags) {
    // Set before the engine is built, so that warnings from its construction are printed too.
    Log::SetObserver([](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
    });
    flags.engine.contentRoots = Startup::ContentRoots();
    std::ranges::copy(flags.extraRoots, std::back_inserter(flags.engine.contentRoots));
    // A fixed seed, so that repeated runs start from the same random numbers and their pictures
    // can be compared.
    flags.engine.seed = 1;
    Engine engine(flags.engine);
    Offscreen screen;
    Show(engine, flags);

    // The engine only runs forward, so the frames are visited in rising order. For 60,10 it runs
    // 10 steps and saves, then runs 50 more and saves again. A repeated number runs no further
    // steps and writes the same file again.
    std::ranges::sort(flags.frames);
    int played = 0;
    for (const int frame : flags.frames) {
        for (; played < frame; ++played) engine.Step();
        PlaceCamera(flags);
        // A single picture keeps the exact name given by --out; only a list gets numbers.
        screen.Save(flags.frames.size() == 1 ? flags.out : Numbered(flags.out, frame));
    }
    if (flags.timedFrames > 0) TimeDrawing(engine, screen, flags.timedFrames);
    // Failures gathered while the scenes ran make the exit code fail, although the pictures have
    // been written by then.
    return Failures::Take().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    Flags flags;
    CLI::App app("Saves a picture of scenes, templates and models.", "zarn-preview");
    app.add_option("address", flags.addresses, "What to build, such as scenes/Rome or models/props/Coin.glb")
        ->required();
    app.add_option("--out", flags.out, "The picture to write")->type_name("PNG")->required();
    Startup::AddScreenFlags(app, flags.engine);
    app.add_option("--frames", flags.frames, "Game frames to run first; a list gives numbered pictures")
        ->delimiter(',');
    app.add_flag("--looks-only", flags.looksOnly, "Leave out the game's own components");
    app.add_option("--state", flags.state, "The state for animators to play");
    app.add_option("--eye", flags.eye, "Put the camera here")->delimiter(',')->type_name("X,Y,Z");
    app.add_option("--target", flags.target, "What that camera looks at")->delimiter(',')->type_name("X,Y,Z");
    app.add_option("--fov", flags.fieldOfView, "That camera's field of view");
    app.add_option("--content", flags.extraRoots, "A further content folder")->type_name("DIR");
    app.add_option("--time", flags.timedFrames, "Then draw this many frames and print how long they take");
    return Startup::RunCommand(app, argc, argv, [&] { return Preview(flags); });
} catch (const std::exception& error) {
    return Startup::Failure("zarn-preview", error);
}
