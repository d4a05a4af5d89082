/*
 * Plays battle, landing, prop, water, firefly, injury, fog and trail effects in a running test
 * scene and checks what they leave showing; effect selection and voxel meshes are checked without
 * the scene fixture. Where effects are compared by name, a test changes some state or sends an
 * event, lets frames or seconds pass, and then reads the sorted names of the live effects. The
 * waits matter, because effects start and finish over frames rather than at the call. Several
 * tests change state shared by the whole process, such as the hour, the player id, the handset or
 * the prologue flag, so what one leaves set can reach the next.
 */
#include "WorldView.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/app/Handset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "logic/statue/VoxelStatue.h"
#include "net/messages/combat/Combat.h"
#include "render/effects/DamageEffectManager.h"
#include "render/effects/DamagedEffect.h"
#include "render/effects/InjuryEffectEmitter.h"
#include "render/effects/IntegratedEffect.h"
#include "render/effects/LandingEffectManager.h"
#include "render/effects/PlaneTrail.h"
#include "render/effects/VoxelMeshBuilder.h"
#include "render/particles/Firefly.h"
#include "render/particles/ParticleHelper.h"
#include "render/particles/ParticleManager.h"
#include "render/particles/WaterRipple.h"
#include "support/client/Players.h"
#include "world/environment/TimeGauge.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using namespace Shared::Battle;
using Shared::Region::Biome;
using Depth = TerrainWater::WaterDepthLevel;
using testing::ElementsAre;
using testing::IsEmpty;

class EffectsTest : public WorldView {
protected:
    // Four frames pass before a test body begins, so the scene is already running when the first
    // effect is asked for.
    EffectsTest() { RunFrames(4); }

    /// The names of the effects that are showing, sorted.
    static std::vector<std::string> Showing() {
        // Effects asked for just before this call need frames to start. Time therefore moves on
        // with each call, which counts in tests that measure delays.
        RunFrames(2);
        std::vector<std::string> names;
        for (const ParticleHelper* helper : Scene::FindAll<ParticleHelper>()) {
            // A helper can stay in the scene after its particles have ended, so finding it is not
            // enough. Duplicates are kept: two live copies of one effect give its name twice.
            if (helper->IsAlive()) names.push_back(helper->GetNode()->Name);
        }
        // ElementsAre compares in order, so the names expected by the tests must be written in
        // sorted order too.
        std::ranges::sort(names);
        return names;
    }

    // Passes the same hour twice and then advances by zero, so the new hour takes effect without
    // any time going by.
    static void SetHour(float hour) {
        TimeGauge::SetTimeZone(hour, hour);
        TimeGauge::Advance(0);
    }
};

// Selection tries the table for the water depth first, then the one for the biome, then the
// defaults. A biome that has an entry without items ends the search with null instead of falling
// through to the defaults.
TEST(IntegratedEffectTest, DepthComesBeforeBiomeAndAnEmptyEntryIsFinal) {
    WriteContent("step.xml", R"(<IntegratedEffect>
        <defaultEffects><Item particle="rare" weight="1"/><Item particle="usual" weight="3"/></defaultEffects>
        <effectsByBiome><Item key="River"><Item particle="bank"/></Item><Item key="Tundra"/></effectsByBiome>
        <waterDepthEffects><Item key="Swim"><Item particle="water"/></Item></waterDepthEffects>
        <lavaDepthEffects><Item key="Swim"><Item particle="lava"/></Item></lavaDepthEffects></IntegratedEffect>)");
    const auto effect = IntegratedEffect::Load("step");
    const auto choose = [&](Biome biome, Depth depth) {
        const EffectSet* set = effect->SelectEffectSet(biome, depth);
        return set ? set->Particle.Path : "none";
    };
    // The same depth, Swim, has an entry in both depth tables; the Lava biome decides that the
    // lava one is read.
    EXPECT_EQ(choose(Biome::Lava, Depth::Swim), "lava");
    EXPECT_EQ(choose(Biome::River, Depth::Swim), "water");
    // Foot has no entry in the water table, so the choice falls back to the River entry.
    EXPECT_EQ(choose(Biome::River, Depth::Foot), "bank");
    EXPECT_EQ(choose(Biome::Tundra, Depth::Land), "none");
    int usual = 0;
    for (int i = 0; i < 1000; ++i) usual += choose(Biome::Invalid, Depth::Land) == "usual";
    // The weights 1 and 3 give "usual" three chances in four, or 750 of 1000. The standard
    // deviation is about 14, so a margin of 50 leaves room for chance but would still catch an
    // even split.
    EXPECT_NEAR(usual, 750, 50);
}

TEST_F(EffectsTest, AHitShowsItsOutcomeAndOnlyTheAttackersDeviceVibrates) {
    // Static because a member function of a local class cannot use the function's automatic
    // variables. It outlives the test body, hence the reset below before the handset is installed.
    static int vibrations;
    struct Buzzer : Handset {
        bool Vibrate(float) override { return ++vibrations; }
    };
    vibrations = 0;
    Handset::Install(std::make_unique<Buzzer>());
    GameManager::PlayerId = "me";
    const auto play = [](const char* attacker, DamageResult result, int value, DamageEffects effects = {}) {
        // A second passes first so that the effects of the previous hit are over and the result
        // holds this hit alone.
        RunFor(1);
        DamageEffectManager::PlayDamageEffectSet(attacker, {.Result = result, .Value = value, .Effects = effects}, {});
        return Showing();
    };
    EXPECT_THAT(play("me", DamageResult::Hit, 10, DamageEffects::Critical),
                ElementsAre("FX_Hit_01", "FX_Hit_Critical_01"));
    EXPECT_THAT(play("wolf", DamageResult::Countered, 1), ElementsAre("FX_Hit_01"));
    EXPECT_THAT(play("me", DamageResult::AutoGuarded, 10), ElementsAre("FX_Hit_Blocked_01"));
    // An evaded hit shows nothing, even with the Critical flag that added a second effect to the
    // first hit.
    EXPECT_THAT(play("me", DamageResult::Evaded, 0, DamageEffects::Critical), IsEmpty());
    // One vibration in total for four hits, three of them by "me": being the attacker is not
    // enough when the hit is guarded or evaded.
    EXPECT_EQ(vibrations, 1);
    // The handset and the player id are global, so both are cleared for the tests that follow.
    Handset::Install(nullptr);
    GameManager::PlayerId.clear();
}

TEST_F(EffectsTest, LandingEffectsGoByGroundAndSize) {
    const LandingEffectManager& manager = *LandingEffectManager::Instance();
    constexpr auto Large = LandingEffectManager::ParticleSize::Large;
    EXPECT_EQ(manager.GetEffectSet(Biome::Desert, Large)->Particle.Path, "Particle/FX_Dust_Large_01.prefab");
    EXPECT_EQ(manager.GetEffectSet(Biome::Lake, Large)->Sound.Path, "splash");
    EXPECT_FALSE(manager.GetEffectSet(Biome::Invalid, Large));
    // A number cast to a biome gets null, just as Invalid does, so callers have to check the
    // result before using it.
    EXPECT_FALSE(manager.GetEffectSet(static_cast<Biome>(16), Large));
}

TEST_F(EffectsTest, APropPlaysItsParticlesAfterTheirDelays) {
    auto* prop = Build(R"(<Node><DamagedEffect><destroyedEffects><Particles>
        <Item value="Particle/FX_Wet_01"/><Item value="Particle/FX_Prop_FireFly_01" delay="0.5"/>
        </Particles></destroyedEffects></DamagedEffect></Node>)")
                     ->Get<DamagedEffect>();
    prop->PlayDestoryed();
    // The two frames run by Showing are far shorter than the half second of delay, so the firefly
    // is still waiting here.
    EXPECT_THAT(Showing(), ElementsAre("FX_Wet_01"));
    RunFor(0.55);
    EXPECT_THAT(Showing(), ElementsAre("FX_Prop_FireFly_01", "FX_Wet_01"));
    // With the last delayed particle played, the component has switched itself off.
    EXPECT_FALSE(prop->IsEnabled());
}

TEST_F(EffectsTest, EachRippleKeepsToItsOwnWater) {
    WaterRipple river("Particle/FX_WaterRipple_Moving_01.prefab", true);
    WaterRipple still("Particle/FX_WaterRipple_standing_01.prefab", false);
    const auto standIn = [&](Biome biome, Depth depth) {
        // Both ripples are told the same ground and depth, so the flag given to their constructors
        // must decide which one answers.
        for (WaterRipple* ripple : {&river, &still}) ripple->Process(biome, depth, {10, -40, 20});
        // Long enough for the ripple of the previous ground to fade, as otherwise both names would
        // be listed.
        RunFor(1.5);
        return Showing();
    };
    EXPECT_THAT(standIn(Biome::River, Depth::Foot), ElementsAre("FX_WaterRipple_Moving_01"));
    EXPECT_THAT(standIn(Biome::SandBeach, Depth::Waist), ElementsAre("FX_WaterRipple_standing_01"));
    EXPECT_THAT(standIn(Biome::SandBeach, Depth::Land), IsEmpty());
}

TEST_F(EffectsTest, FirefliesNeedTheNightAndTheSetting) {
    Firefly::ChangeFireflyOption(false);
    SetHour(12);
    Node::Create("By day")->Add<Firefly>();
    // Lets the first firefly start while it is still noon, before the hour changes.
    RunFrames(2);
    SetHour(23);
    Node::Create("By night")->Add<Firefly>();
    EXPECT_THAT(Showing(), IsEmpty());
    Firefly::ChangeFireflyOption(true);
    // Two fireflies exist and it is 23 o'clock for both, yet the name appears once: the one that
    // started at noon does not join in when the setting is turned on.
    EXPECT_THAT(Showing(), ElementsAre("FX_Prop_FireFly_01"));
    Firefly::ChangeFireflyOption(false);
    // Turning the setting off lets the particles already in the air live out their time, so the
    // check waits for them.
    RunFor(6.1);
    EXPECT_THAT(Showing(), IsEmpty());
}

TEST_F(EffectsTest, OnlyTheTargetsInjuriesShowAndOnlyAnAnimals) {
    auto& target = *Templates::Instantiate<AnimalBehavior>("Models/Animals/tuftling");
    target.EntityId = "raptor";
    InjuryEffectEmitter emitter;
    emitter.SetTarget(&target);
    // Two events that must be dropped come before the one that counts: an injury of another
    // entity, and a status of the target that is no injury.
    emitter.StatusEffectAdded("other", "head_injury");
    emitter.StatusEffectAdded("raptor", "hungry");
    emitter.StatusEffectAdded("raptor", "leg_injury");
    EXPECT_THAT(Showing(), ElementsAre("FX_UIEffect_PartsBroken_Leg_01"));

    PlayerBehavior& rival = MakePlayer();
    rival.EntityId = "rival";
    emitter.SetTarget(&rival);
    emitter.StatusEffectAdded("rival", "head_injury");
    EXPECT_THAT(Showing(), ElementsAre("FX_UIEffect_PartsBroken_Leg_01")) << "a player targeted breaks no parts";
}

TEST_F(EffectsTest, FogThickensAtSunsetWhileItsTintBlends) {
    SetHour(12);
    auto* fog = Templates::Instantiate<ParticleSystem>("Particle/FX_Fog_Water");
    const float dayRate = fog->Rate;
    SetHour(23);
    // Read before any frame has run, so the rate must change at once for fog that already exists.
    // The tint is checked only after 1.5 seconds, when its blend has arrived.
    EXPECT_GT(fog->Rate, dayRate);
    RunFor(1.5);
    EXPECT_NEAR(fog->SharedMaterial()->GetColor("_TintColor").a, 0.6, 0.01);
}

TEST_F(EffectsTest, TheLightCirclesTheViewOnceADay) {
    const auto lightAt = [](float hour) {
        SetHour(hour);
        RunFrames();
        return Vector3(ShaderGlobals().GetVector("_WorldLightVector"));
    };
    // Opposite hours cancel the part of the light that circles, leaving the view direction. With f
    // along the view and p across it, the two lights are f + p and f - p; their sum is 2f, and
    // their dot product is zero only when f and p are equally long, which puts the light 45
    // degrees off the view.
    EXPECT_LT(glm::distance(glm::normalize(lightAt(0) + lightAt(12)), Main().GetNode()->Forward()), 0.001);
    EXPECT_NEAR(glm::dot(lightAt(0), lightAt(12)), 0, 0.001);
    EXPECT_LT(glm::distance(lightAt(0), lightAt(23.999f)), 0.001) << "a whole day brings it round";

    // The prologue's scenes are lit as they were composed, whatever the hour.
    GameManager::IsPrologueMode = true;
    EXPECT_LT(glm::distance(lightAt(6), lightAt(18)), 0.001);
    EXPECT_LT(glm::distance(lightAt(6), lightAt(0)), 0.001);
    GameManager::IsPrologueMode = false;
}

TEST_F(EffectsTest, ACutoffFollowsTimeOnItsOwnMaterial) {
    Node* node =
        Build(R"(<Node><ParticleSystem material="Particle/materials/dot"/><CutoffFadeInOut duration="1"/></Node>)");
    RunFor(0.26);
    // After 0.26 of a one-second fade the cutoff is near 1 - 0.26 = 0.74. The loaded asset keeps
    // 0, so the fade writes to a copy and other users of the material are not changed.
    EXPECT_NEAR(node->Get<Renderer>()->SharedMaterial()->GetFloat("_Cutoff"), 0.75, 0.02);
    EXPECT_EQ(Material::Load("Particle/materials/dot")->GetFloat("_Cutoff"), 0);
}

// A bank of fog comes in thinning away less and less, over real seconds, rather than standing there whole at once.
TEST_F(EffectsTest, FogThickensInAsItComes) {
    Node* fog = Templates::Instantiate("Particle/FX_Fog_Water");
    ASSERT_NE(fog, nullptr);
    RunFor(1);
    const auto cutoff = [&] { return fog->Get<Renderer>()->SharedMaterial()->GetFloat("_Cutoff"); };
    EXPECT_NEAR(cutoff(), 0.75f, 0.05f);
    RunFor(4);
    // Compared exactly: once the fade is over, the value rests at zero and does not run below it.
    EXPECT_EQ(cutoff(), 0);
}

TEST_F(EffectsTest, ATrailFillsInAFastSwing) {
    auto* trail = Node::Create("Trail")->Add<PlaneTrail>();
    for (const float x : {0, 1, 2, 37}) {
        trail->GetNode()->SetPosition({x, 0, 0});
        RunFrames();
    }
    // Four frames leave six points, more than one a frame, so the jump from 2 to 37 has been
    // filled with points in between.
    EXPECT_EQ(trail->Points().size(), 2 + 3 + 1);
}

TEST_F(EffectsTest, ABakedTrailIsLaidAroundItsCharacterFromItsStartTime) {
    PlayerBehavior& player = MakePlayer();
    player.TurnToYaw(90, true);
    auto* trail = Node::Create("Trail")->Add<PlaneTrail>();
    trail->Option = PlaneTrail::FixOption::Baked;
    trail->TipTransform = Node::Create("Tip");
    trail->TipTransform->SetLocalPosition({0, 100, 0});
    // Three key times, then three positions, then three identity rotations. Playback starts at
    // 0.5, the second key, whose position is (0, 50, 40).
    const TrailBaker::TrailData swing{
        {0, 0.5f, 0.9f}, {0, 50, 30, 0, 50, 40, 0, 50, 50}, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}};
    trail->SetBaked(std::make_shared<TrailBaker::TrailData>(swing), &player, 10, 0.5f);
    RunFrames();
    ASSERT_EQ(trail->Points().size(), 2);
    // Turning the character by 90 degrees carries z = 40 over to x = 40. The near edge lies 10
    // along the blade, at 50 + 10 = 60, and the far edge at the tip, 50 + 100 = 150. The tolerance
    // takes in the path covered during the frame, which runs at 10 units in 0.4 seconds.
    EXPECT_LT(glm::distance(trail->Points()[1].Position, Vector3(40, 60, 0)), 2);
    EXPECT_LT(glm::distance(*trail->Points()[1].Position2, Vector3(40, 150, 0)), 2);
}

TEST(VoxelMeshBuilderTest, BuildsTheVisibleFacesAndShadesNooks) {
    VoxelStatue statue{std::vector<uint8_t>(8), {2, 2, 2}, {Colors::White}};
    const auto mesh = VoxelMeshBuilder::Make(nullptr, statue);
    // A statue without voxels still gives a mesh, only an empty one, which later calls fill again
    // in place.
    EXPECT_EQ(mesh->VertexCount(), 0);

    statue.SetVoxel(1, 0, 1, 1);
    VoxelMeshBuilder::Make(mesh, statue);
    // A lone voxel has three faces of two triangles: 3 * 6 = 18 indices.
    EXPECT_EQ(mesh->Triangles().size(), 18);
    EXPECT_FLOAT_EQ(mesh->Colors()[4].r, 0.9f);
    statue.SetVoxel(1, 1, 1, 1);
    // Two stacked voxels would have six faces, but the upper one hides the top of the lower,
    // leaving five.
    EXPECT_EQ(VoxelMeshBuilder::Make(mesh, statue)->VertexCount(), 5 * 4);

    for (const auto& [x, y, z] : {std::tuple(0, 1, 1), {1, 1, 0}, {0, 0, 0}}) statue.SetVoxel(x, y, z, 1);
    VoxelMeshBuilder::Make(mesh, statue);
    // Cell (0, 0, 0) comes first in the mesh although it was set last. Its top corner at (1, 1, 1)
    // touches three filled cells of the layer above, (1, 1, 0), (0, 1, 1) and (1, 1, 1), and is
    // darkened to half.
    EXPECT_EQ(mesh->Positions()[2], Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(mesh->Colors()[2].r, 0.5f);
}

TEST(VoxelMeshBuilderTest, ACellShowsItsUpLeftAndBackFacesEachInItsOwnLight) {
    const Color glass{1, 0.5f, 0.2f, 0.5f};
    VoxelStatue statue{std::vector<uint8_t>(27), {3, 3, 3}, {Colors::White, glass}};
    // Voxel values count from one, as zero is empty, so 2 picks the second colour, the glass.
    statue.SetVoxel(1, 1, 1, 2);
    const auto mesh = VoxelMeshBuilder::Make(nullptr, statue);
    ASSERT_EQ(mesh->VertexCount(), 12);
    // Each quad uses its four vertices as 0, 1, 2 and 2, 3, 0, shifted by four for the next quad.
    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8));
    for (int quad = 0; quad < 3; ++quad) {
        for (const auto& [corner, uv] :
             {std::pair(0, Vector2(0, 0)), {1, Vector2(0, 1)}, {2, Vector2(1, 1)}, {3, Vector2(1, 0)}})
            EXPECT_EQ(Vector2(mesh->Uv(0, quad * 4 + corner)), uv) << quad << " " << corner;
    }
    EXPECT_THAT(std::vector(mesh->Positions().begin(), mesh->Positions().begin() + 4),
                ElementsAre(Vector3(1, 2, 1), Vector3(1, 2, 2), Vector3(2, 2, 2), Vector3(2, 2, 1)));
    EXPECT_THAT(std::vector(mesh->Positions().begin() + 8, mesh->Positions().end()),
                ElementsAre(Vector3(1, 1, 1), Vector3(1, 2, 1), Vector3(2, 2, 1), Vector3(2, 1, 1)));

    // The corner counts the cell itself where it is the cell's far top corner: one filled neighbour leaves it lit.
    for (const auto [vertex, shade] : {std::pair(0, 1.0f), {2, 1.0f}, {4, 0.9f}, {8, 0.8f}}) {
        // Shade scales the colour but works the other way on alpha: at 0.8 the glass has red 0.8,
        // green 0.4 and alpha 1 - 0.5 * 0.8 = 0.6.
        const Color color = mesh->Colors()[vertex];
        EXPECT_NEAR(color.r, shade, 1e-5f) << vertex;
        EXPECT_NEAR(color.g, 0.5f * shade, 1e-5f) << vertex;
        EXPECT_NEAR(color.a, 1 - 0.5f * shade, 1e-5f) << vertex << ": more opaque than the colour where shaded";
    }

    // One neighbour of the up face's far corner filled besides the cell itself: a quarter darker.
    statue.SetVoxel(1, 2, 2, 1);
    VoxelMeshBuilder::Make(mesh, statue);
    // The added voxel brings quads of its own, so this first makes sure that vertex 2 is still the
    // glass cell's corner.
    EXPECT_EQ(mesh->Positions()[2], Vector3(2, 2, 2));
    EXPECT_NEAR(mesh->Colors()[2].r, 0.75f, 1e-5f);
}

} // namespace
} // namespace Tarvish
