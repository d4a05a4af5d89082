/*
 * Checks how the particle manager loads effects, pools their instances, places them and takes them
 * back. An emission returns an id at once, while the instance may arrive some frames later, so
 * tests keep the id and ask for the node after running frames. Counting instances with the
 * inactive ones included tells reuse from new creation, and the live count tells what is still in
 * use. Later tests cover parents that are switched off or destroyed, gentle stopping, and the
 * whole particle content.
 */
#include "render/particles/ParticleManager.h"

#include "WorldView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/RibbonRenderer.h"
#include "render/particles/ParticleHelper.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr auto Ripple = "Particle/FX_WaterRipple_standing_01.prefab";
constexpr auto Leaves = "Particle/FX_Bush_Whack_01.prefab";

class ParticleManagerTest : public WorldView {
protected:
    static ParticleManager& Manager() { return *ParticleManager::Instance(); }
    // Inactive instances are counted too, so one resting in the pool still shows up here.
    static size_t InstanceCount() { return Scene::FindAll<ParticleHelper>(Inactive::Include).size(); }

    // Gives null when the id no longer has an instance, whether it failed to load, was stopped or
    // lost its parent.
    static Node* Loaded(int id) {
        RunFrames(2);
        return Manager().GetParticleIfLoaded(id);
    }
};

TEST_F(ParticleManagerTest, EmissionsThatRaceTheFirstLoadShareOnePool) {
    // No frame runs between these calls, so the caching and the three emissions all come before
    // the first load has finished.
    ParticleManager::Cache(Leaves);
    const int stopped = ParticleManager::Emit(Leaves, {});
    const int first = ParticleManager::Emit(Leaves, {});
    const int second = ParticleManager::Emit(Leaves, {10, 0, 0});
    int actions = 0;
    // Adds one only if the instance already stands at x = 10, so the action has to run after
    // placement, and exactly once.
    Manager().RegisterAction(second, {&Manager(), [&](Node* instance) { actions += instance->Position().x == 10; }});
    ParticleManager::Stop(stopped);
    EXPECT_NE(Loaded(first), Loaded(second));
    EXPECT_EQ(actions, 1);
    // The emission stopped before loading made no instance, and neither did the caching.
    EXPECT_EQ(InstanceCount(), 2);

    // Both effects end in this time and return to the pool, so the next two emissions reuse them
    // and the count stays at two.
    RunFor(1.2);
    ParticleManager::Emit(Leaves, {});
    ParticleManager::Emit(Leaves, {});
    EXPECT_EQ(InstanceCount(), 2);
    EXPECT_EQ(Manager().LiveCount(), 2);
}

TEST_F(ParticleManagerTest, AnEffectThatCannotLoadLeavesNothingBehind) {
    EXPECT_EQ(ParticleManager::Emit("", {}), ParticleManager::InvalidId);
    const int id = ParticleManager::Emit("Particle/Unknown.prefab", {});
    // A path that cannot be loaded still gets a valid id, because the failure shows only when the
    // load is tried. An empty path is refused at once.
    EXPECT_NE(id, ParticleManager::InvalidId);
    EXPECT_FALSE(Loaded(id));
    EXPECT_EQ(Manager().LiveCount(), 0);
    // A missing asset is a fault of the content, and said so.
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("Particle/Unknown.prefab"));
    ParticleManager::Stop(id);
}

TEST_F(ParticleManagerTest, AFullPoolTakesBackItsOldestUnlessTheRequestIsUnlimited) {
    Manager().SetPoolSize(Ripple, 2);
    // Scaled to 3 so that the check after reuse can tell whether the scale was set back to 1.
    const int oldest = ParticleManager::Emit(Ripple, {}, {}, Vector3(3));
    Node* reused = Loaded(oldest);
    Loaded(ParticleManager::Emit(Ripple, {}));
    EXPECT_EQ(Loaded(ParticleManager::Emit(Ripple, {})), reused);
    EXPECT_EQ(reused->LocalScale(), Vector3(1));
    // The oldest id lost its node to the third emission. Stopping it now, even at once, must not
    // switch off the new owner's effect.
    ParticleManager::Stop(oldest, true);
    EXPECT_TRUE(reused->IsActive());

    ParticleManager::DoEmit({.Path = Ripple, .Limit = false});
    EXPECT_EQ(InstanceCount(), 3);
}

TEST_F(ParticleManagerTest, PlacesDecalsForwardEffectsAndChasers) {
    // A ground decal keeps its x and z, while its height is replaced: 90 becomes 5.
    EXPECT_EQ(
        Loaded(ParticleManager::DoEmit({.Path = Ripple, .Position = {1, 90, 2}, .GroundDecal = true}))->Position(),
        Vector3(1, 5, 2));
    const Node* forward = Loaded(ParticleManager::DoEmit({.Path = Ripple, .ComeForwardToCamera = true}));
    // The effect was placed at the origin, so its position is the pull itself: 500 units against
    // the view direction.
    EXPECT_LT(glm::distance(forward->Position(), Main().GetNode()->Forward() * -500.f), 0.01);

    Node* body = Node::Create("Body");
    Node* hand = Node::Create("Hand", body);
    body->SetRotation(FromEuler({0, 90, 0}));
    const Node* chaser = Loaded(ParticleManager::DoEmit(
        {.Path = Ripple, .Position = {0, 0, 10}, .FollowingParent = body, .ChasingTarget = hand}));
    hand->SetPosition({0, 50, 0});
    RunFrames();
    // The offset turns with the followed parent and is added to the chased target: (0, 0, 10)
    // turned by 90 degrees is (10, 0, 0), and the hand at (0, 50, 0) makes it (10, 50, 0).
    EXPECT_LT(glm::distance(chaser->Position(), Vector3(10, 50, 0)), 0.01);
}

TEST_F(ParticleManagerTest, ALevelUpStandsBeforeTheCameraByItsOwnRuleAndOnlyOnce) {
    constexpr auto LevelUp = "Particle/FX_LevelUp_01.prefab";
    Node* body = Node::Create("Body");
    body->SetPosition({100, 0, 40});
    const Vector3 before = body->Position() - Main().GetNode()->Forward() * ParticleManager::TowardCameraDistance;
    EXPECT_LT(glm::distance(Loaded(ParticleManager::Emit(body, LevelUp))->Position(), before), 0.01);
    const Node* asked =
        Loaded(ParticleManager::DoEmit({.Path = LevelUp, .Position = body->Position(), .ComeForwardToCamera = true}));
    EXPECT_LT(glm::distance(asked->Position(), before), 0.01) << "the manager's own pull is not added to the rule's";
}

TEST_F(ParticleManagerTest, AnEffectOnADeactivatedParentGoesHomeUnlessItHasBeenTakenAgain) {
    Node* body = Node::Create("Body");
    const int id = ParticleManager::Emit(body, Ripple);
    Node* instance = Loaded(id);
    EXPECT_EQ(instance->Parent(), body);
    body->SetActive(false);
    EXPECT_FALSE(Loaded(id));
    EXPECT_TRUE(instance->IsUnder(Manager().GetNode()));

    body->SetActive(true);
    ParticleManager::Emit(body, Ripple);
    // No frame runs before the next emission, so the instance is taken again while its return to
    // the pool may still be due. That return must then leave it active.
    body->SetActive(false);
    EXPECT_EQ(Loaded(ParticleManager::Emit(Ripple, {})), instance);
    EXPECT_TRUE(instance->IsActive());

    body->SetActive(true);
    ParticleManager::Emit(body, Ripple);
    // The effect is destroyed along with its parent, so the pool must not hand out the dead node
    // afterwards.
    body->DestroyNow();
    EXPECT_TRUE(Loaded(ParticleManager::Emit(Ripple, {})));
}

TEST_F(ParticleManagerTest, StoppingGentlyLetsTheParticlesFinish) {
    const int id = ParticleManager::Emit(Ripple, {});
    const auto* helper = Loaded(id)->Get<ParticleHelper>();
    ParticleManager::Stop(id);
    RunFor(0.5);
    // After a gentle stop the particles already out are alive at 0.5 seconds and gone by 1.5.
    EXPECT_TRUE(helper->IsAlive());
    RunFor(1);
    EXPECT_FALSE(helper->IsAlive());
}

TEST_F(ParticleManagerTest, EveryEffectOfTheContentShowsSomethingAndEndsWhenStopped) {
    for (const std::string& name : Templates::List("Particle")) {
        if (Templates::Original(name)->Get<RibbonRenderer>()) continue; // A trail shows only while it is swung.
        const int id = ParticleManager::Emit(name, {0, 100, 0});
        const Node* instance = Loaded(id);
        ASSERT_TRUE(instance) << name;
        // One renderer with both a material and some geometry is enough, since an effect may have
        // children that draw nothing at this moment.
        EXPECT_TRUE(std::ranges::any_of(instance->GetAllInChildren<Renderer>(), [](Renderer* renderer) {
            return renderer->SharedMaterial() && renderer->BuildGeometry(Main().GetCamera()).Shape;
        })) << name;
        ParticleManager::Stop(id);
    }
    // The effects were stopped gently, so the wait has to outlast the longest-lived particles
    // among them.
    RunFor(11);
    EXPECT_TRUE(std::ranges::none_of(Scene::FindAll<ParticleHelper>(), &ParticleHelper::IsAlive));
}

} // namespace
} // namespace Tarvish
