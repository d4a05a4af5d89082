/*
 * Fires stones, arrows and bolts through a ProjectileController and follows them until they hit,
 * miss or vanish. A test arms the controller, which loads the projectile's model, then gives it a
 * target, shoots, and lets time pass with Fly. The controller moves nothing by itself in these
 * tests: Fly calls UpdateProjectiles after each frame. Distances and speeds are chosen so that the
 * arrival times are easy to work out, and the waits fall clearly before or after them.
 */
#include "actors/projectiles/ProjectileController.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/templates/Templates.h"
#include "logic/combat/DamageableEntity.h"
#include "net/messages/players/Appearance.h"
#include "render/effects/DamageEffectManager.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Shared::Battle::BodyPart;

/// A body to shoot at: it stands where its node is, with a given radius and life.
class Dummy : public DamageableEntity {
public:
    Dummy(Node* node, float radius) : DamageableEntity(node), Radius(radius) {}

    float Radius;
    // GetLife reads this on each call, so a test can kill the target in mid-run by setting it to
    // zero.
    float Life = 100;

    float XRadius() const override { return Radius; }
    float YRadius() const override { return Radius / 2; }
    ProjectileController* GetProjectileController() const override { return nullptr; }
    Vector3 GetCurrentPosition() const override { return SceneObject()->Position(); }
    Vector3 GetInteractionPosition() const override { return GetCurrentPosition(); }
    std::string GetEntityId() const override { return "dummy"; }
    int GetEntityTypeId() const override { return 2001; }
    Gauge GetLife() const override { return Gauge::Constant(100, 0, Life); }
    std::string GetName() const override { return "Dummy"; }
    int GetLevel() const override { return 1; }
    void AddGaugeUpdateDelegate() override {}
    void RemoveGaugeUpdateDelegate() override {}
    Node* GetBodyPartTransform(BodyPart, bool, Vector3) const override { return SceneObject(); }
    void OnTakeDamage(const Messages::Damage&, const Ptr&) override {}

protected:
    float CalcHeight() override { return 100; }
};

class Projectiles : public testing::Test {
protected:
    Projectiles() {
        AssetBundleManager::Instance()->Initialize();
        Templates::Instantiate("render/effects");
        Shooter->SetPosition({0, 100, 0});
    }

    /// Arms the controller with a set of that type, changed as given, and waits for its model.
    void Arm(ProjectileController& controller, ProjectileType type, float speed) {
        // The type's name is its text form here, so the controller has to find the same enum value
        // again from the string.
        controller.SetWeaponData({.Projectile = std::string(EnumName(type)), .ProjectileSpeed = speed});
        Testing::RunFrames(3);
        ASSERT_TRUE(controller.HasTemplate());
    }

    /// Runs the game for that long, moving the controller's projectiles on each frame as their shooter would.
    static void Fly(ProjectileController& controller, double seconds) {
        const double until = Time::Now() + seconds;
        // The body runs at least once, so a flight of zero seconds advances the game by exactly
        // one frame. The curved shot relies on this to sample each frame.
        do {
            Testing::RunFrames(1);
            controller.UpdateProjectiles();
        } while (Time::Now() < until);
    }

    std::shared_ptr<Dummy> Target(Vector3 at, float radius = 40) {
        Node* body = Node::Create("Target");
        body->SetPosition(at);
        return std::make_shared<Dummy>(body, radius);
    }

    // Shooter has to be declared before Hand, since members are initialised in that order and Hand
    // takes it as its parent. Moving the shooter moves the hand along.
    Node* Shooter = Node::Create("Shooter");
    Node* Hand = Node::Create("Hand", Shooter);
};

TEST_F(Projectiles, ACurvedShotArcsOverItsDistanceInTime) {
    DamageEffectManager::Instance()->ProjectileSets[ProjectileType::Stone].CurvedTrajectoryHeightRatio = 0.1f;
    ProjectileController controller(Hand, Shooter);
    Arm(controller, ProjectileType::Stone, 500);
    // The peak below is read as an absolute height, so the shot starts from zero instead of the
    // fixture's 100.
    Shooter->SetPosition({0, 0, 0});
    controller.SetTarget(Vector3(1000, 0, 0), false);
    controller.ShootProjectile();
    ASSERT_EQ(controller.Projectiles().size(), 1u) << "releasing uncharged charges and releases at once";
    const Projectile& stone = *controller.Projectiles().front();
    float highest = 0;
    // 1,000 units at 500 a second take two seconds. The loop stops at 1.9, and the further 0.2
    // carries the stone past its arrival.
    const double until = Time::Now() + 1.9;
    while (Time::Now() < until) {
        Fly(controller, 0);
        highest = std::max(highest, stone.Arrow->Position().y);
    }
    EXPECT_LT(stone.HitTime, 0) << "still flying short of two seconds";
    EXPECT_NEAR(highest, 245, 5) << "2.45 times the distance times the height ratio";
    Fly(controller, 0.2);
    EXPECT_GT(stone.HitTime, 0);
}

TEST_F(Projectiles, ArrowsStickInTheLivingLongerAndMissesVanishOnArrival) {
    ProjectileController controller(Hand, Shooter);
    Arm(controller, ProjectileType::Arrow, 2000);
    const auto living = Target({600, 100, 0});
    controller.ChargedProjectile();
    ASSERT_TRUE(controller.Charged());
    controller.SetTarget(living, BodyPart::Body, false);
    controller.ShootProjectile();
    EXPECT_FALSE(controller.Charged());
    // This copy keeps the record readable after the controller has dropped it from its list.
    const std::shared_ptr<Projectile> hit = controller.Projectiles().front();
    Fly(controller, 0.5);
    ASSERT_GT(hit->HitTime, 0);
    EXPECT_EQ(hit->Arrow->Parent(), living->SceneObject()) << "it sticks in the body";
    EXPECT_FALSE(hit->Missed) << "the hit that it was aimed with";
    // The arrow needs 600 / 2000 = 0.3 s to arrive, so after 9.5 s in all it has been stuck for
    // about 9.2: under the ten seconds for the living, over the five for the dead.
    Fly(controller, 9);
    EXPECT_TRUE(hit->Arrow) << "ten seconds in a living target";
    living->Life = 0;
    Fly(controller, 0.2);
    EXPECT_FALSE(hit->Arrow) << "five in a dead one, and those have passed";

    // The last argument marks the shot as a miss although it has a target. No charging comes
    // first, as shooting uncharged does both.
    controller.SetTarget(Target({-600, 100, 0}), BodyPart::Body, true);
    controller.ShootProjectile();
    const std::shared_ptr<Projectile> missed = controller.Projectiles().back();
    Fly(controller, 0.5);
    EXPECT_TRUE(controller.Projectiles().empty()) << "a miss goes as soon as it arrives";
    EXPECT_FALSE(missed->Arrow);
}

TEST_F(Projectiles, ATargetGivenJustAfterAnUntargetedShotGoesToTheArrowInFlight) {
    ProjectileController controller(Hand, Shooter);
    Arm(controller, ProjectileType::Arrow, 1000);
    // Without a target the arrow is sent to a point MissDistance away, which gives it something to
    // fly to until a target turns up.
    controller.ShootProjectile();
    const std::shared_ptr<Projectile> flying = controller.Projectiles().front();
    ASSERT_TRUE(flying->MissedTargetPos);
    EXPECT_NEAR(glm::length(*flying->MissedTargetPos - flying->BeginPos), ProjectileController::MissDistance, 1);
    Fly(controller, 0.3);
    const auto late = Target({0, 100, 500});
    controller.SetTarget(late, BodyPart::Head, false);
    EXPECT_TRUE(flying->HasTarget());
    EXPECT_FALSE(controller.Target()) << "the next shot keeps no target";
    Fly(controller, 1);
    EXPECT_GT(flying->HitTime, 0);

    // The same target now comes after 0.6 s instead of 0.3. The time allowed for handing one to a
    // flying arrow lies between the two.
    controller.ShootProjectile();
    Fly(controller, 0.6);
    controller.SetTarget(late, BodyPart::Head, false);
    EXPECT_FALSE(controller.Projectiles().back()->HasTarget()) << "too late for that one";
    EXPECT_TRUE(controller.Target()) << "it waits for the next shot";
}

TEST_F(Projectiles, AStructureReleasesNothingWithoutATarget) {
    // No shooter is passed here, unlike in the other tests, and an untargeted shot then drops its
    // bolt instead of sending it off as a miss.
    ProjectileController turret(Hand);
    Arm(turret, ProjectileType::TurretBow, 1500);
    turret.ChargedProjectile();
    ASSERT_TRUE(turret.Charged());
    turret.ShootProjectile();
    EXPECT_FALSE(turret.Charged()) << "the bolt is dropped";
    EXPECT_TRUE(turret.Projectiles().empty());
    // 300 units at 1,500 a second.
    EXPECT_FLOAT_EQ(turret.EstimateLaunchingTime(300), 0.2f);
}

TEST_F(Projectiles, AnArrowInABigBodySitsFartherOut) {
    const auto small = Target({}, 50), big = Target({}, 100), huge = Target({}, 400);
    // The scale does not grow evenly with the radius: 50 more units add 0.25, yet the next 300 add
    // only another 0.25. No target at all gives the plain scale.
    EXPECT_FLOAT_EQ(Projectile::CalcArrowScaleAtPinned(small.get()), 1);
    EXPECT_FLOAT_EQ(Projectile::CalcArrowScaleAtPinned(big.get()), 1.25f);
    EXPECT_FLOAT_EQ(Projectile::CalcArrowScaleAtPinned(huge.get()), 1.5f);
    EXPECT_FLOAT_EQ(Projectile::CalcArrowScaleAtPinned(nullptr), 1);

    ProjectileController controller(Hand, Shooter);
    Arm(controller, ProjectileType::Arrow, 3000);
    controller.SetTarget(Target({300, 100, 0}, 100), BodyPart::Body, false);
    controller.ShootProjectile();
    Fly(controller, 0.3);
    const Node* child = controller.Projectiles().front()->Arrow->FindDescendant("arrow");
    ASSERT_TRUE(child);
    // A radius of 100 gives the scale 1.25 checked above, and the arrow's offset is a hundred
    // times that.
    EXPECT_NEAR(child->LocalPosition().z, 125, 0.01);
}

} // namespace
} // namespace Tarvish
