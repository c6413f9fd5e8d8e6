/*
 * Builds cameras, models, particles, video and panels from JSON and checks what reaches the
 * screen. Some tests ask the camera or Frame::Capture for numbers, while others draw into an
 * Offscreen and look at the colours of a Shot. Changes of the window's size go through
 * Application::SetScreenSize before the picture is taken. Game time moves by Step, apart from
 * drawing, and several tests rely on that separation. The last test feeds FramePacer made-up times
 * and needs no engine.
 */
#include <gmock/gmock.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Frame.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using GraphicsTest = EngineTest;

// Compares x, y and z one by one, so the tolerance bounds each difference and not the distance
// between the points.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("is {}, {}, {}", arg.x, arg.y, arg.z);
    return glm::all(glm::epsilonEqual(Vector3(arg), Vector3(expected), static_cast<float>(tolerance)));
}

// A quad is drawn as two triangles, so 14 quads make 84 vertices. The count holds for scenes that
// draw nothing but quads.
std::size_t QuadsInView() {
    return Frame::Capture().vertices.size() / 6;
}

// A screenshot, read back from its file.
class Shot {
public:
    // The folder is local to the constructor, so the pixels are copied out before it goes. Going
    // through the file puts Save and ReadFile to the test as well.
    explicit Shot(Offscreen& screen) {
        const TempFolder folder;
        screen.Save(folder.Path() + "/shot.png");
        Texture picture;
        picture.ReadFile(folder.Path() + "/shot.png");
        size = {picture.Width(), picture.Height()};
        pixels_ = picture.Premultiplied({0, size.y});
    }

    // In fractions of the picture from its bottom left.
    Vector3 At(float x, float y) const {
        // Rows are stored from the top, hence 1 - y: in a picture of 1280 x 720, (0.45, 0.4) reads
        // column 576 of row 432. Keep x below 1 and y above 0, since y = 0 would give the row
        // after the last, where at() throws.
        const glm::ivec2 pixel = Vector2(x, 1 - y) * Vector2(size);
        const std::size_t i = std::size_t{4} * (pixel.y * size.x + pixel.x);
        return Vector3(pixels_.at(i), pixels_.at(i + 1), pixels_.at(i + 2)) / 255.0F;
    }

    glm::ivec2 size;

private:
    std::vector<std::uint8_t> pixels_;
};

TEST_F(GraphicsTest, ARayThroughAPointsPlaceOnScreenMeetsIt) {
    const Ref<Camera> camera = Build(R"({"position": [3, 9, -8], "rotation": [40, -20, 0],
        "components": {"Camera": {"viewport": [0.25, 0, 0.75, 0.9]}}})")
                                   ->Get<Camera>();
    const Vector3 point(1, 2, 3);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreen(point);
        const Ray ray = camera->ScreenToRay(onScreen);
        // The ray need not start at the camera, so the distance is measured from its own origin.
        // This meets the point only if the direction has unit length.
        EXPECT_THAT(ray.origin + ray.direction * Distance(ray.origin, point), IsNear(point, 0.001));

        const Vector4 clip = camera->Projection() * camera->View() * Vector4(point, 1);
        // The viewport starts at 0.25 * 1280 = 320 and is 960 wide, so clip space from -1 to 1
        // spans 480 pixels to either side of its middle.
        EXPECT_NEAR(320 + (clip.x / clip.w + 1) * 480, onScreen.x, 0.01) << "it is drawn elsewhere";
    }
}

TEST_F(GraphicsTest, EveryWindowShowsAllOfTheDesignedView) {
    const Ref<Camera> camera = Build(R"({"components": {"Camera": {}}})")->Get<Camera>();
    // The top right corner of the view at the designed size. In the narrower window it must still
    // touch the right edge, and in the wider one the top edge, so extra room is added around the
    // view and nothing is cut off.
    const Vector3 corner = camera->ScreenToRay({1280, 720}).origin;
    Application::SetScreenSize({1024, 768});
    EXPECT_NEAR(camera->WorldToScreen(corner).x, 1024, 0.1);
    Application::SetScreenSize({2000, 720});
    EXPECT_NEAR(camera->WorldToScreen(corner).y, 720, 0.1);
}

TEST_F(GraphicsTest, AModelKeepsItsHandednessAndPlaysItsClips) {
    const Ref<SceneObject> robot =
        Build(R"({"model": "models/robots/Zarn_Origin.glb", "layer": "Robot", "components": {"Animator": {}}})");
    const Ref<SceneObject> rightHand = robot->Descendant("Dummy_R_Hand");
    EXPECT_EQ(rightHand->layer, robot->layer);
    const Vector3 atRest = rightHand->Position();
    // A model mirrored on loading would have its right hand at a negative x.
    EXPECT_GT(atRest.x, 0);

    robot->Get<Animator>()->Play("Attack");
    Step(25);
    robot->Get<Animator>()->Pose();
    EXPECT_GT(rightHand->Position().z, atRest.z);
}

TEST_F(GraphicsTest, ATemplateChangesTheMaterialsOfItsOwnCopyOnly) {
    const Ref<SceneObject> red = Build(R"({"model": "models/effects/Shard.glb",
        "children": [{"name": "Shard", "components": {"MeshRenderer": {"material": {"color": "#FF0000"}}}}]})");
    // The child in the description has the name of a node in the model and is merged with it; a
    // second renderer would mean that it was added beside it.
    ASSERT_EQ(red->GetAllInChildren<Renderer>().size(), 1U);
    EXPECT_EQ(red->GetInChildren<Renderer>()->MainMaterial().color, kRed);
    EXPECT_EQ(Build(R"({"model": "models/effects/Shard.glb"})")->GetInChildren<Renderer>()->MainMaterial().color,
              kWhite);
}

TEST_F(GraphicsTest, DamagedFilesAreMistakesInContent) {
    const std::string model = *Files::Read(Content::FileOf("models/effects/Shard.glb"));
    // Half of a model under three names: the first is a model cut short, while the other two do
    // not even begin as their kind of file should.
    for (const char* path : {"cut.glb", "cut.png", "cut.ogv"}) AddContent(path, model.substr(0, model.size() / 2));
    EXPECT_THROW(Content::Load<Model>("cut.glb"), ContentError);
    EXPECT_THROW(Content::Load<Texture>("cut.png"), ContentError);
    EXPECT_THROW(Content::Load<VideoClip>("cut.ogv"), ContentError);
}

// The second round captures a frame after each step and must give the same numbers as the first.
// The root's own particles have no life, so IsAlive on it has to answer for its child too.
TEST_F(GraphicsTest, ParticlesDoNotDependOnHowOftenTheyAreDrawn) {
    Build(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    const Ref<SceneObject> effect = Build(R"({"components": {"ParticleSystem": {"life": 0}}, "children": [
        {"name": "Puffs", "components": {"ParticleSystem": {"delay": 0.5, "burst": 4, "rate": 10, "duration": 0.95}}}]})");
    const Ref<ParticleSystem> root = effect->Get<ParticleSystem>();
    for (const bool drawn : {false, true}) {
        for (int frame = 0; frame < 87; ++frame) {
            Step();
            if (drawn) QuadsInView();
        }
        // Frame 87 is 1.45 seconds, the delay of 0.5 plus the duration of 0.95. By then the burst
        // gave 4 and the rate gave 10, at 0, 0.1 and so on to 0.9, and none has reached its life
        // of one second.
        EXPECT_EQ(QuadsInView(), 14U);
        // The effect lasts 0.5 + 0.95 + 1 = 2.45 seconds, or 147 frames. This stops at 146 and the
        // next step at 148, one frame to either side.
        Step(59);
        EXPECT_TRUE(root->IsAlive());
        Step(2);
        EXPECT_FALSE(root->IsAlive());
        EXPECT_EQ(QuadsInView(), 0U);
        // Switching it off and on starts the effect afresh for the second round.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

TEST_F(GraphicsTest, AStoppedLoopDiesOut) {
    Build(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    const auto system =
        Build(R"({"components": {"ParticleSystem": {"loop": true, "rate": 10}}})")->Get<ParticleSystem>();
    // A long run, to show that the count stays level at rate times life, 10 * 1. The 3 frames over
    // 100 seconds put the check midway between two births, which are 6 frames apart, so rounding
    // cannot tip it.
    Step(6003);
    EXPECT_EQ(QuadsInView(), 10U);
    system->Stop();
    // Half a second later, those born from 99.6 to 100.0 seconds are left, which makes 5.
    Step(30);
    EXPECT_EQ(QuadsInView(), 5U);
    Step(31);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(GraphicsTest, AVideoEndsOnGameTimeAndIsDecodedOnlyToBeDrawn) {
    const auto player = Build(R"({"components": {"VideoPlayer": {"clip": "video/intro.ogv"}}})")->Get<VideoPlayer>();
    int endings = 0;
    player->finished.Add(player, [&] { ++endings; });
    Step(60);
    // No frame was captured so far, so the picture is still one pixel wide although a second of
    // the clip has passed. Capturing one brings it to the clip's own width.
    EXPECT_EQ(player->Picture()->Width(), 1);
    Frame::Capture();
    EXPECT_EQ(player->Picture()->Width(), player->clip->width);

    // With the 60 frames already stepped, this comes to one frame before the clip's end.
    Step(static_cast<int>(Time::FramesFor(player->clip->seconds)) - 61);
    EXPECT_EQ(endings, 0);
    Step(100);
    EXPECT_EQ(endings, 1);
}

TEST_F(GraphicsTest, CamerasAndPanelsStackByDepthAndOnlyCamerasAreGraded) {
    // Both plates come from this one template and differ in depth, colour and left edge. Blue lies
    // below the camera's depth of 1, green above it.
    AddContent("Plate.json", R"({"parameters": {"depth": 0, "color": null, "anchor": null},
        "components": {"Panel": {"depth": "$depth"}, "Anchor": "$anchor", "Sprite": {"sprite": "White", "color": "$color"}}})");
    Build(R"({"extends": "Plate", "with": {"depth": 0, "color": "#0000FF", "anchor": {"fill": 0}}})");
    Build(R"({"extends": "Plate", "with": {"depth": 2, "color": "#00FF00", "anchor": {"fill": 0, "left": 960}}})");
    // Clears nothing, so the blue plate shows wherever this camera draws nothing. It sees the
    // Showroom layer alone, which keeps the quad of size 100 out of the picture.
    Build(R"({"position": [0, 0, -5], "components": {"PostProcessVolume": {},
        "Camera": {"depth": 1, "clear": "Nothing", "orthographic": true, "layers": ["Showroom"]}}})");
    Build(
        R"({"layer": "Showroom", "position": [0, 2, 0], "components": {"QuadRenderer": {"size": 4, "color": "#FF0000"}}})");
    Build(R"({"components": {"QuadRenderer": {"size": 100}}})");

    Offscreen screen;
    for (const Vector2& size : {Vector2(1280, 720), Vector2(1024, 768)}) {
        Application::SetScreenSize(size);
        const Shot shot(screen);
        EXPECT_EQ(Vector2(shot.size), size);
        // The red quad reaches from the middle of the picture upwards, so a point at 0.4 lies
        // below it on blue, and one at 0.6 lies on it. At 0.55 across, the green plate covers the
        // red.
        EXPECT_THAT(shot.At(0.45F, 0.4F), IsNear(Vector3(0, 0, 1), 0.02));
        EXPECT_THAT(shot.At(0.45F, 0.6F), IsNear(Vector3(1, 0, 0), 0.02));
        EXPECT_THAT(shot.At(0.55F, 0.6F), IsNear(Vector3(0, 1, 0), 0.02));
    }

    // Grading turns the camera's red into a grey of 0.3. The blue plate shows through the same
    // camera and must keep its colour.
    PostProcessVolume::Running().front()->colorGrading = {true, -100};
    const Shot grey(screen);
    EXPECT_THAT(grey.At(0.45F, 0.6F), IsNear(Vector3(0.3F), 0.02));
    EXPECT_THAT(grey.At(0.45F, 0.4F), IsNear(Vector3(0, 0, 1), 0.02));
}

// The test scene that shows every kind of drawing at once: a lit robot that walks, sparks, and widgets in both scripts
// above and below it. SHOWCASE_DIR keeps its pictures for a person to look at.
TEST_F(GraphicsTest, TheShowcaseStacksAWalkingRobotSparksAndBothScriptsAtEverySize) {
    Content::AddRoot(ZARN_TEST_CONTENT);
    const SceneLoad load = Scenes::Load("scenes/Showcase");
    ASSERT_TRUE(StepUntil([&] { return !load.IsPending(); }));
    const Ref<SceneObject> hand = Scenes::Find("Robot")->Descendant("Dummy_R_Hand");
    ASSERT_TRUE(hand);
    const Ref<Animator> animator = Scenes::Find("Robot")->Get<Animator>();
    // Poses before both readings, so the two positions belong to their own frames and can be
    // compared.
    animator->Pose();
    const Vector3 before = hand->Position();
    Step(40);
    animator->Pose();
    EXPECT_GT(glm::distance(hand->Position(), before), 0.01F) << "the robot stands still";
    EXPECT_TRUE(Scenes::FindFirst<ParticleSystem>()->IsAlive());

    Offscreen screen;
    const char* keep = std::getenv("SHOWCASE_DIR");
    for (const Vector2& size : {Vector2(1280, 720), Vector2(1024, 768)}) {
        Application::SetScreenSize(size);
        if (keep) screen.Save(fmt::format("{}/showcase-{}x{}.png", keep, size.x, size.y));
        const Shot shot(screen);
        EXPECT_EQ(Vector2(shot.size), size);
        // A spot at the bottom centre stands for the background. The grid over the middle then
        // needs one point whose colour is far from it.
        const Vector3 backdrop = shot.At(0.5F, 0.02F);
        float farthest = 0;
        for (float x = 0.4F; x < 0.6F; x += 0.02F) {
            for (float y = 0.4F; y < 0.7F; y += 0.02F)
                farthest = std::max(farthest, glm::distance(shot.At(x, y), backdrop));
        }
        EXPECT_GT(farthest, 0.5F) << "no robot in the middle";
        // A row through each line of text crosses bright glyphs on the dark card.
        for (const char* line : {"Latin", "Hangul"}) {
            const Rect area = Ui::ScreenRect(Scenes::Find(line));
            float brightest = 0;
            for (float x = area.min.x; x < area.max.x; x += 1) {
                const Vector3 pixel = shot.At(x / size.x, area.Center().y / size.y);
                // Takes the weakest channel, so a pixel counts as bright only when it is close to
                // white; pure red would give 0.
                brightest = std::max(brightest, std::min({pixel.r, pixel.g, pixel.b}));
            }
            EXPECT_GT(brightest, 0.7F) << line << " text is not drawn";
        }
    }
}

TEST_F(GraphicsTest, APictureDrawnSmallShowsTheMeanOfItsPixelsAndLargeShowsEach) {
    Build(R"({"position": [0, 0, -5], "components": {"Camera": {"orthographic": true, "clear": "Color",
        "background": "#000000"}}})");
    // Red and blue squares of two pixels, 64 pixels wide.
    std::array<Texture, 2> pictures;
    for (Texture& picture : pictures) picture.ReadFile(ZARN_TEST_CONTENT "/pictures/Checks.png");
    // 72 pixels to the unit: one is drawn at a seventh of its size, the other at twice.
    const Ref<SceneObject> small = Build(R"({"components": {"QuadRenderer": {"size": [0.125, 0.125]}}})");
    const Ref<SceneObject> large =
        Build(R"({"position": [-3, 0, 0], "components": {"QuadRenderer": {"size": [2, 2]}}})");
    // The materials hold plain pointers, so the pictures have to outlive the drawing.
    small->Get<QuadRenderer>()->MainMaterial().texture = &pictures[0];
    large->Get<QuadRenderer>()->MainMaterial().texture = &pictures[1];

    Offscreen screen;
    const Shot shot(screen);
    const auto pixel = [&](Vector2 centre, int dx, int dy) {
        return shot.At(centre.x + static_cast<float>(dx) / shot.size.x,
                       centre.y + static_cast<float>(dy) / shot.size.y);
    };
    // The small quad is 0.125 * 72 = 9 pixels wide, so two pixels to either side of its centre are
    // still inside it. Each covers about 7 x 7 pixels of the picture and should be an even mix;
    // picking a single one would give pure red or blue.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const Vector3 mean = pixel({0.5F, 0.5F}, dx, dy);
            EXPECT_NEAR(mean.r, 0.5F, 0.1F) << dx << ", " << dy;
            EXPECT_NEAR(mean.b, 0.5F, 0.1F) << dx << ", " << dy;
        }
    }
    float reddest = 0;
    float bluest = 0;
    // Three units to the left are 216 pixels, which puts the centre at column 424 of 1280.
    const Vector2 largeCentre(0.5F - 3 * 72.0F / shot.size.x, 0.5F);
    for (int d = -20; d <= 20; ++d) {
        const Vector3 check = pixel(largeCentre, d, d / 2);
        reddest = std::max(reddest, check.r - check.b);
        bluest = std::max(bluest, check.b - check.r);
    }
    EXPECT_GT(reddest, 0.8F);
    EXPECT_GT(bluest, 0.8F);
}

TEST_F(GraphicsTest, TheVignetteTintsTheEdgesOnly) {
    Build(R"({"components": {"Camera": {"clear": "Color", "background": "#000000"},
        "PostProcessVolume": {"vignette": {"active": true, "color": "#FF0000", "intensity": 0.5}}}})");
    Offscreen screen;
    const Shot shot(screen);
    // The background is black, so any red comes from the vignette.
    EXPECT_THAT(shot.At(0.5F, 0.5F), IsNear(kZero, 0.01));
    EXPECT_GT(shot.At(0.02F, 0.02F).r, 0.5F);
}

TEST_F(GraphicsTest, OnlyAChangedPictureIsDrawn) {
    Build(R"({"position": [0, 0, -5], "components": {"Camera": {}}})");
    const Ref<SceneObject> seen = Build(R"({"model": "models/effects/Shard.glb"})");
    const Ref<SceneObject> behind = Build(R"({"model": "models/effects/Shard.glb", "position": [0, 0, -20]})");
    Texture texture;
    texture.Create(1, 1);
    seen->GetInChildren<Renderer>()->MainMaterial().texture = &texture;

    Offscreen screen;
    EXPECT_TRUE(screen.Draw());
    Step();
    // The camera at -5 looks towards the shard at 0, which leaves this one at its back. Moving it
    // changes nothing in view, so Draw reports that it did not draw.
    behind->SetPosition({1, 0, -20});
    EXPECT_FALSE(screen.Draw());
    seen->SetPosition(kRight);
    EXPECT_TRUE(screen.Draw());
    // The material still points to the same texture, so the change of its contents has to be
    // noticed by itself.
    texture.Write(0, 0, 1, 1, std::array<std::uint8_t, 4>{255, 0, 0, 255});
    EXPECT_TRUE(screen.Draw());
    EXPECT_FALSE(screen.Draw());
}

TEST(FramePacer, SlowDrawingRunsMoreFramesAndAStallIsNotMadeUp) {
    FramePacer::Clock::time_point now;
    FramePacer pacer(now);
    int frames = 0;
    // 70 ms are 4.2 frames, so the fraction must be carried from call to call: 100 calls make 7
    // seconds, or 420 frames. Rounding down each time would give 400.
    for (int i = 0; i < 100; ++i) frames += pacer.TakeDueFrames(now += 70ms);
    EXPECT_NEAR(frames, 7 * 60, 1);
    EXPECT_EQ(pacer.TakeDueFrames(now), 0);
    EXPECT_EQ(pacer.TakeDueFrames(now += 1h), FramePacer::kMostFramesAtOnce);
    // What the hour holds beyond the limit is dropped and does not come due in later calls.
    EXPECT_EQ(pacer.TakeDueFrames(now), 0);
}

}  // namespace
