#include "actors/model/materials/AnimationScrollTexture.h"
#include "actors/model/materials/AnimationSpriteSheet.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Testing::RunFor;

Node& Build(std::string_view xml) {
    Testing::WriteContent("surface.xml", xml);
    return *Templates::Instantiate("surface");
}

Vector2 OffsetOn(const Node& node) {
    return node.Get<Renderer>()->SharedMaterial()->TextureOffset("_MainTex");
}

TEST(AnimationScrollTexture, SlidesAgainstItsSpeedOnItsOwnMaterialAndWrapsWithinOneWidth) {
    Node& surface = Build(R"(<Node><MeshRenderer mesh="quad" material="Particle/materials/warp_streaks"/>
        <AnimationScrollTexture speed-x="0.5" speed-y="-0.25"/></Node>)");
    RunFor(1);
    EXPECT_NEAR(OffsetOn(surface).x, -0.5f, 0.03f);
    EXPECT_NEAR(OffsetOn(surface).y, 0.25f, 0.03f);
    RunFor(1.5);
    EXPECT_NEAR(surface.Get<AnimationScrollTexture>()->Offset().x, -0.25f, 0.05f);
    EXPECT_NEAR(OffsetOn(surface).y, 0.625f, 0.05f);
    // Others of the same look keep still.
    EXPECT_EQ(Material::Load("Particle/materials/warp_streaks")->TextureOffset("_MainTex"), Vector2(0));
}

TEST(AnimationSpriteSheet, RunsOverItsFramesAndRoundsTheSheetInItsTime) {
    Node& surface = Build(R"(<Node><MeshRenderer mesh="quad" material="Particle/materials/warp_motes"/>
        <AnimationSpriteSheet uv-x="4" uv-y="2" fps="24"/></Node>)");
    const auto& sheet = *surface.Get<AnimationSpriteSheet>();
    Testing::RunFrames(15); // six frames of the sheet, at a sixtieth of a second a frame
    // Frame six: the third of the lower row, the picture's rows counted up from its foot.
    EXPECT_NEAR(sheet.Offset().x, 0.5f, 0.01f);
    EXPECT_NEAR(sheet.Offset().y, 1 - 0.5f - 6.0f / 4 * 0.5f, 0.01f);
    EXPECT_EQ(surface.Get<Renderer>()->SharedMaterial()->TextureScale("_MainTex"), Vector2(0.25f, 0.5f));
    EXPECT_EQ(OffsetOn(surface), sheet.Offset());
    // Eight frames make a third of a second, and the sheet starts over.
    Testing::RunFrames(20);
    EXPECT_NEAR(sheet.Offset().x, 0.5f, 0.01f);
}

TEST(AnimationSpriteSheet, WithoutAMaterialTheFramesStillRun) {
    Node& surface = Build(R"(<Node><AnimationSpriteSheet uv-x="2" uv-y="1" fps="1"/></Node>)");
    RunFor(1.5);
    EXPECT_NEAR(surface.Get<AnimationSpriteSheet>()->Offset().x, 0.75f, 0.05f);
}

// The warp structures' glows move without a clip: the warphole's motes twinkle, the accelerator's light streams up.
TEST(MaterialAnimation, TheWarpStructuresGlowsMove) {
    for (const char* path : {"Models/Prop/facility/cargo_warphole", "Models/Prop/system/warp_accelerator"}) {
        SCOPED_TRACE(path);
        Node* structure = Templates::Instantiate(path);
        ASSERT_NE(structure, nullptr);
        Node* light = structure->Find("Motes") ? structure->Find("Motes") : structure->Find("Streaks");
        ASSERT_NE(light, nullptr);
        RunFor(0.1);
        const Vector2 before = OffsetOn(*light);
        RunFor(0.3);
        EXPECT_NE(OffsetOn(*light), before);
    }
}

} // namespace
} // namespace Tarvish
