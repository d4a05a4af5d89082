#include "WorldView.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "render/materials/MeshCloner.h"
#include "render/materials/Outline.h"
#include "render/particles/ParticleManager.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "render/shadows/ContactShadowManager.h"
#include "render/shadows/ContactShadowModel.h"
#include "render/shadows/PlaneShadows.h"
#include "render/shadows/ShadowBounds.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/toolkit/Interface.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish {
namespace {

using namespace Testing;
using testing::Each;

class CharacterLooksTest : public WorldView {
protected:
    CharacterLooksTest() { PlaneShadowManager::ChangeOption(ShadowOption::Normal); }

    static PlayerBehavior& AddPlayer(Vector3 position = {}, bool isMale = true) {
        PlayerBehavior& player = MakePlayer(isMale, position);
        player.GetNode()->GetOrAdd<PlaneShadows>();
        player.GetNode()->GetOrAdd<Outline>();
        RunFrames(3);
        return player;
    }

    /// How many of the character's active meshes are drawn with a shader.
    static int CopiesWith(const PlayerBehavior& player, std::string_view shader) {
        return std::ranges::count_if(
            player.GetNode()->GetAllInChildren<SkinnedMeshRenderer>(), [&](Renderer* renderer) {
                return renderer->SharedMaterial() && renderer->SharedMaterial()->Name == shader;
            });
    }
};

TEST_F(CharacterLooksTest, OnlyTheLocalPlayerKeepsTheFullShadowOnTheLowSetting) {
    PlayerBehavior& me = AddPlayer();
    PlayerBehavior& other = AddPlayer({200, 0, 0});
    PlayerBehavior::SetLocalPlayer(&me);
    const int meshes = MeshCloner::FindSources(*other.GetNode()).size();
    EXPECT_EQ(CopiesWith(other, "Tarvish/Custom/PlaneShadow"), meshes);

    PlaneShadowManager::ChangeOption(ShadowOption::Simple);
    RunFrames(3);
    EXPECT_EQ(CopiesWith(me, "Tarvish/Custom/PlaneShadow"), meshes);
    EXPECT_EQ(CopiesWith(other, "Tarvish/Custom/PlaneShadow"), 0);
    EXPECT_TRUE(other.GetNode()->GetInChildren<SpriteRenderer>());
    other.GetNode()->Get<PlaneShadows>()->SetVisible(false, VisibleObject::Mask::Inside);
    EXPECT_FALSE(other.GetNode()->GetInChildren<SpriteRenderer>());
}

// The player looks at their own character all the time: at the usual zoom it draws its lower detail, two finer than
// another figure of its size, and so does its outline, which must cover it; its shadow, a flat silhouette, draws as
// others' do.
TEST_F(CharacterLooksTest, TheLocalPlayerAndItsOutlineDrawFinerThanItsSizeGivesButNotItsShadow) {
    PlayerBehavior& me = AddPlayer({-100, 0, 0});
    PlayerBehavior& other = AddPlayer({100, 0, 0}, false);
    PlayerBehavior::SetLocalPlayer(&me);
    for (PlayerBehavior* player : {&me, &other}) {
        Dress(*player, 3);
        Outline& outline = *player->GetNode()->Get<Outline>();
        outline.SetVisible(true, VisibleObject::Mask::Render);
        outline.SetVisible(true);
    }
    RunFor(0.5);
    // The most steps coarser than its mesh that a renderer of the player's drawn with that shader draws, or of its own
    // parts without one.
    const auto coarsest = [&](const PlayerBehavior& player, std::string_view shader) {
        int most = -1;
        const std::vector<SkinnedMeshRenderer*> parts = MeshCloner::FindSources(*player.GetNode());
        for (SkinnedMeshRenderer* renderer : player.GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
            const Mesh* mesh = renderer->GetMesh().get();
            const bool copy = std::ranges::find(parts, renderer) == parts.end();
            if (!mesh || copy != !shader.empty() || (copy && renderer->SharedMaterial()->Name != shader)) continue;
            const Mesh* drawn = renderer->BuildGeometry(Main().GetCamera()).Shape;
            int step = 0;
            for (; mesh && mesh != drawn; mesh = mesh->LowerDetail.get()) ++step;
            most = std::max(most, step);
        }
        return most;
    };
    EXPECT_EQ(coarsest(other, ""), 3) << "another figure draws its tiny detail";
    EXPECT_EQ(coarsest(me, ""), 1) << "the player's own its lower one";
    EXPECT_EQ(coarsest(other, "Tarvish/Custom/Outline"), 3);
    EXPECT_EQ(coarsest(me, "Tarvish/Custom/FigureOutline"), 1);
    EXPECT_EQ(coarsest(other, "Tarvish/Custom/PlaneShadow"), 1) << "the small shadow";
    EXPECT_EQ(coarsest(me, "Tarvish/Custom/PlaneShadow"), 1);
}

TEST_F(CharacterLooksTest, TheProjectionFlattensAlongTheLight) {
    const Vector4 tip = PlaneShadowManager::Instance()->ProjectionMatrix() * Vector4(0, 80, 0, 1);
    EXPECT_LT(glm::distance(Vector3(tip) / tip.w, Vector3(60, 0, -3)), 0.5);
}

// A shadow off the screen costs its figure's vertices all the same: each is culled by where it lies, not by a box
// around its figure.
TEST_F(CharacterLooksTest, AShadowIsBoundedWhereItFallsOnTheGround) {
    PlayerBehavior& player = AddPlayer({1000, 0, 500});
    const Matrix4& flattening = PlaneShadowManager::Instance()->ProjectionMatrix();
    int shadows = 0;
    for (SkinnedMeshRenderer* copy : player.GetNode()->GetAllInChildren<SkinnedMeshRenderer>()) {
        if (!copy->SharedMaterial() || copy->SharedMaterial()->Name != "Tarvish/Custom/PlaneShadow") continue;
        ++shadows;
        const Bounds bounds = copy->WorldBounds();
        EXPECT_LT(bounds.Max.y, 10) << "flat on the ground";
        const auto& sources = MeshCloner::FindSources(*player.GetNode());
        const auto source = std::ranges::find_if(sources, [&](const SkinnedMeshRenderer* origin) {
            return origin->GetMesh() ? origin->GetMesh()->ShadowSilhouette() == copy->GetMesh() : !copy->GetMesh();
        });
        ASSERT_NE(source, sources.end()) << "a shadow draws the silhouette of its mesh's shadow shape";
        if (copy->GetMesh()) EXPECT_LT(copy->GetMesh()->VertexCount(), (*source)->GetMesh()->VertexCount()) << "welded";
        EXPECT_EQ(copy->Materials().size(), 1);
        for (const Vector3& corner : {(*source)->WorldBounds().Min, (*source)->WorldBounds().Max}) {
            const Vector4 fallen = flattening * Vector4(corner, 1);
            EXPECT_TRUE(bounds.Contains(Vector3(fallen) / fallen.w)) << "the shadow of each corner";
        }
    }
    EXPECT_GT(shadows, 0);
}

// A silhouette culls the faces of closed parts that are turned from the sun, which their other faces cover; laid on the
// ground, the figures' shadows must darken what every face of their shadow shapes did. Those are coarser than the
// figures, and without what is printed on them, but cover nearly what every face of the figures' own meshes would.
/// The plane shadow's shader drawing every face, whichever way it turns: a mesh laid flat with it covers all that the
/// mesh would.
std::shared_ptr<Material> EveryFaceShadow() {
    std::string everyFaceShadow = *Files::Read(ProjectRoot() / "content/shaders/effects/plane_shadow.shader");
    for (const auto& [from, to] : {std::pair{"/PlaneShadow", "/EveryFaceShadow"}, {"@cull back", "@cull off"}})
        everyFaceShadow.replace(everyFaceShadow.find(from), std::string_view(from).size(), to);
    WriteContent("shaders/every_face_shadow.shader", everyFaceShadow);
    const auto everyFace = Material::Create("Tarvish/Custom/EveryFaceShadow");
    everyFace->SetColor("_ShadowColor", PlaneShadowManager::Instance()->GetMaterial()->GetColor("_ShadowColor"));
    return everyFace;
}

int DifferingPixels(const Image& first, const Image& second) {
    int count = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) count += first.Pixel(x, y) != second.Pixel(x, y);
    }
    return count;
}

/// Each shadow's copy that draws a part, with the part it is of.
std::vector<std::pair<SkinnedMeshRenderer*, const SkinnedMeshRenderer*>> ShadowsOfParts() {
    std::vector<std::pair<SkinnedMeshRenderer*, const SkinnedMeshRenderer*>> shadows;
    for (SkinnedMeshRenderer* copy : Scene::FindAll<SkinnedMeshRenderer>()) {
        if (!copy->SharedMaterial() || copy->SharedMaterial()->Name != "Tarvish/Custom/PlaneShadow") continue;
        if (!copy->GetMesh()) continue; // a part that is not worn
        const auto& sources = MeshCloner::FindSources(*copy->GetNode()->Parent());
        const auto source = std::ranges::find_if(sources, [&](const SkinnedMeshRenderer* origin) {
            return origin->GetMesh() && origin->GetMesh()->ShadowSilhouette() == copy->GetMesh();
        });
        if (source != sources.end()) shadows.emplace_back(copy, *source);
    }
    return shadows;
}

TEST_F(CharacterLooksTest, AFiguresShadowCoversWhatItsShadowShapeLaidFlatDoesAndNearlyWhatItsMeshesDo) {
    Display display;
    const std::shared_ptr<Material> everyFace = EveryFaceShadow();
    Controller().Target(Vector3(0, 90, 0)).SetZoom(1.7f);
    Build(R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; queue: 1000"/></Node>)");
    for (int i = 0; i < 4; ++i) {
        PlayerBehavior& player = AddPlayer(Vector3(110, 0, -110) * (i - 1.5f), i % 2 == 0);
        Dress(player, i);
        player.PlayMotionForcely(i % 2 == 0 ? "Barehand_Run" : "Emotion_Wave", 1, true);
    }
    display.Skip(0.3);
    // Held still, so that the pictures differ only in how the shadows are drawn.
    Time::SetScale(0);
    display.Shoot();
    const Image silhouettes = display.Shoot();

    std::vector<SkinnedMeshRenderer*> copies;
    for (SkinnedMeshRenderer* copy : Scene::FindAll<SkinnedMeshRenderer>()) {
        if (copy->SharedMaterial() && copy->SharedMaterial()->Name == "Tarvish/Custom/PlaneShadow")
            copies.push_back(copy);
    }
    const auto shadows = ShadowsOfParts();
    const auto layFlat = [&](bool shadowShapes) {
        for (const auto& [copy, source] : shadows) {
            const std::shared_ptr<Mesh>& mesh = source->GetMesh();
            copy->SetMesh(shadowShapes ? mesh->ShadowShape : mesh);
            copy->SetMaterials(std::vector(shadowShapes ? 1 : source->Materials().size(), everyFace));
        }
        return display.Shoot();
    };
    ASSERT_GT(shadows.size(), 8);
    ASSERT_EQ(shadows.size(),
              std::ranges::count_if(copies, [](const auto* copy) { return copy->GetMesh() != nullptr; }))
        << "each shadow draws what its source's mesh gives for it";
    ASSERT_TRUE(std::ranges::all_of(shadows, [](const auto& shadow) {
        return shadow.second->GetMesh()->ShadowShape != nullptr;
    })) << "every part of a figure has a shadow shape";
    const Image coarse = layFlat(true), full = layFlat(false);
    for (SkinnedMeshRenderer* copy : copies) copy->GetNode()->SetActive(false);
    const Image unshaded = display.Shoot();

    const int shaded = DifferingPixels(full, unshaded);
    EXPECT_GT(shaded, 4000) << "the shadows are in the picture";
    EXPECT_EQ(DifferingPixels(silhouettes, coarse), 0);
    EXPECT_LT(DifferingPixels(coarse, full), shaded / 16) << "of " << shaded;
    Time::SetScale(1);
}

// At the usual distance, some 135 pixels tall, a figure draws its tiny detail and casts its shadow from the still
// coarser shape, with fewer sides and rows and without what stands only a unit or two off the body (ears, a nose, a
// buckle): the shadows lie about as its tiny detail's would, laid flat, their edges a pixel in or out here and there.
TEST_F(CharacterLooksTest, ASmallFiguresShadowCoversNearlyWhatItsDrawnDetailLaidFlatDoes) {
    Display display;
    const std::shared_ptr<Material> everyFace = EveryFaceShadow();
    Controller().Target(Vector3(0, 90, 0));
    Build(R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; queue: 1000"/></Node>)");
    constexpr int Figures = 16;
    std::vector<PlayerBehavior*> players;
    for (int i = 0; i < Figures; ++i) {
        PlayerBehavior& player = AddPlayer(
            Vector3(static_cast<float>(i % 4) - 1.5f, 0, static_cast<float>(i / 4) - 1.5f) * 150.f, i % 2 == 0);
        Dress(player, i);
        player.PlayMotionForcely(i % 3 == 0 ? "Barehand_Run" : "Emotion_Wave", 1, true);
        players.push_back(&player);
    }
    display.Skip(0.3);
    EXPECT_THAT(players, Each(ShownAt(std::pair(1.2f, 1.64f)))) << "as small as at the usual distance";
    Time::SetScale(0);
    display.Shoot();
    const Image small = display.Shoot("figures_small_shadows");

    const auto shadows = ShadowsOfParts();
    ASSERT_GT(shadows.size(), Figures);
    for (const auto& [copy, source] : shadows) {
        copy->SetMesh(source->GetMesh());
        copy->SetMaterials(std::vector(source->Materials().size(), everyFace));
    }
    const Image drawnDetail = display.Shoot();
    for (const auto& [copy, source] : shadows) copy->GetNode()->SetActive(false);
    const Image unshaded = display.Shoot();

    const int shaded = DifferingPixels(drawnDetail, unshaded);
    EXPECT_GT(shaded, 8000) << "the shadows are in the picture";
    EXPECT_LT(DifferingPixels(small, drawnDetail), shaded / 7) << "of " << shaded;
    Time::SetScale(1);
}

TEST_F(CharacterLooksTest, AnOutlineFadesInOnceNothingHidesIt) {
    PlayerBehavior& player = AddPlayer();
    Outline& outline = *player.GetNode()->Get<Outline>();
    outline.SetVisible(false, VisibleObject::Mask::Render);
    outline.SetVisible(true);
    RunFor(0.5);
    EXPECT_EQ(CopiesWith(player, "Tarvish/Custom/Outline"), 0);

    outline.SetVisible(true, VisibleObject::Mask::Render);
    RunFor(0.25);
    EXPECT_NEAR(outline.CurrentAlpha(), 0.5, 0.05);
    EXPECT_GT(CopiesWith(player, "Tarvish/Custom/Outline"), 0);
    outline.SetVisible(false);
    outline.SkipFade();
    EXPECT_EQ(CopiesWith(player, "Tarvish/Custom/Outline"), 0);
}

TEST_F(CharacterLooksTest, AContactShadowFollowsTheFeetUntilItsTargetIsTooHigh) {
    PlayerBehavior& player = AddPlayer({300, 0, 100});
    const Ref shadow = ContactShadowManager::Instance()->Create(player.GetNode(), false, true);
    const Ref stray = ContactShadowManager::Instance()->Create(Node::Create("No feet"));
    RunFrames(2);
    EXPECT_FALSE(stray);
    EXPECT_LT(glm::distance(shadow->GetNode()->Position(), Vector3(300, 0, 100)), 20);
    shadow->ShadowRemoveHeight = -1;
    RunFor(0.4);
    EXPECT_FALSE(shadow);
}

TEST(ShadowBoundsTest, GivesThePointOfTheQuarterTurn) {
    ShadowBounds table;
    table.Infos = {{"Tower", {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}, {"Tower", {{9, 0, 0}}}};
    Mesh mesh;
    EXPECT_EQ(table.GetExpandTarget(mesh, {}), Vector3());
    mesh.Name = "Tower";
    for (const auto& [yaw, x] : {std::pair(0, 1), {89, 1}, {90, 2}, {180, 3}, {270, 0}, {360, 1}})
        EXPECT_EQ(table.GetExpandTarget(mesh, FromEuler({0, yaw, 0})).x, x) << yaw;
}

// The picture is for looking at; the test makes sure that each thing in it is drawn.
TEST_F(CharacterLooksTest, FiguresParticlesAndKoreanTextShareAScene) {
    Display display;
    TimeGauge::SetTimeZone(12, 12);
    TimeGauge::Advance(0);
    Controller().Target(Vector3(0, 90, 0)).SetZoom(1.7f);
    Build(
        R"(<Node scale="9000"><MeshRenderer mesh="plane" material="shader: Tarvish/Unlit; _Color: #7fa650; queue: 1000"/></Node>)");
    std::vector<PlayerBehavior*> players;
    for (int i = 0; i < 4; ++i) {
        players.push_back(&AddPlayer(Vector3(110, 0, -110) * (i - 1.5f), i % 2 == 0));
        players.back()->TurnToYaw(200, true);
        Dress(*players.back(), i);
    }
    display.Skip(0.5);
    const Image bare = display.Shoot();

    constexpr Color Rim{1, 0.3f, 0};
    Outline& outline = *players[0]->GetNode()->Get<Outline>();
    outline.SetColor(Rim);
    outline.SetVisible(true);
    players[1]->PlayMotionForcely("Emotion_Wave", 1, true);
    players[2]->SetIsIndoor(true);
    Node* blinking = Build(
        R"(<Node active="false"><Blinker blink-shader="Tarvish/Custom/Blink" blink-gradation="Particle/textures/soft" blink-curve="0.6"/></Node>)");
    players[3]->GetNode()->SetParent(blinking);
    players[3]->GetNode()->Root()->SetActive(true);
    MakeInterface(
        R"(<Node size="800 60" position="0 290"><UILabel text="섬에 오신 것을 환영합니다 · Welcome" font-size="36"/></Node>)"); // check-texts: skip
    ParticleManager::Emit("Particle/FX_WaterRipple_standing_01", {-200, 0, -60});
    ParticleManager::Emit("Particle/LeafParticle", {0, 200, 200});
    display.Skip(0.4);
    ParticleManager::Emit("Particle/Tree_Crash_01", {-50, 0, -260});
    ParticleManager::Emit("Particle/Prefabs/Tarvish_01/05_UIEffect/FX_UIEffect_PartsBroken_Leg_01", {230, 160, -230});
    display.Skip(0.2);
    ParticleManager::Emit("Particle/FX_Hit_01", {-260, 160, 230});
    display.Skip(0.07);

    const Image picture = display.Shoot("figures_particles_text");
    EXPECT_GT(CountPixels(picture, Rim, 0.12f), CountPixels(bare, Rim, 0.12f) + 500);
    EXPECT_GT(CountPixels(picture, Colors::White, 0.15f), CountPixels(bare, Colors::White, 0.15f) + 2000);
}

} // namespace
} // namespace Tarvish
