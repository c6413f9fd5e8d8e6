#include "engine/graphics/Frame.h"
#include "foundation/Define.h"
#include "game/GameTest.h"

namespace {

using EffectsTest = GameTest;

// These stay until the code that took them hands them back.
bool IsLasting(std::string_view name) {
    return name == "VFX_SHIELD" || name.starts_with("VFX_Powerbeam") || name.starts_with("VFX_RobotSpark");
}

TEST_F(EffectsTest, EachShowsSomethingAndAllButTheLastingEndSoon) {
    Build(R"({"position": [0, 0, -100], "components": {"Camera": {"clear": "Nothing"}}})");
    for (const EnumMember& member : EnumMembers<Define::Effects>()) {
        if (!member.name.starts_with("VFX_")) continue;
        SCOPED_TRACE(member.name);
        const Ref<SceneObject> effect = Content::Load<Template>("templates/Effects/" + member.name)->Instantiate();
        ASSERT_TRUE(effect->Get<Poolable>());
        Step(6);
        // The beam's body has no points until a beam gives it some.
        EXPECT_EQ(Frame::Capture().passes.empty(), member.name == "VFX_PowerbeamBody");
        EXPECT_NE(StepUntil([&] { return !effect || !effect->IsActive(); }, 2), IsLasting(member.name));
        if (effect) effect->Destroy();
        Step();
    }
}

}  // namespace
