/*
 * Checks small rules of combat that need no game session: when two entity wrappers count as the
 * same, when a fighter is dead, which damage results are misses, how long an action stays blocked
 * and which clip a knock-back plays. Fighter is a minimal damageable entity over a scene node, and
 * Action builds the table row that a BattleAction wraps; the tests set values on these and read
 * the answers directly.
 */
#include "actors/animation/PlayerAnimationCondition.h"
#include "core/time/Times.h"
#include "engine/scene/Node.h"
#include "logic/combat/BattleAction.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/DamageableEntity.h"
#include "logic/combat/DamagedProcesser.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::Combat::BattleAction;
using Shared::Battle::DamageDirection;
using Shared::Battle::DamageResult;

/// A fighter with a life and nothing else.
class Fighter : public DamageableEntity {
public:
    // With no life given the gauge is a default one, which is not the same as a gauge at 0: the
    // first counts as alive, the second as dead.
    explicit Fighter(Node& node, std::optional<float> life = {})
        : DamageableEntity(&node), _life(life ? Gauge::Constant(100, 0, *life) : Gauge()) {}
    // Apart from GetLife, the overrides give fixed placeholder answers; the tests below read a
    // fighter's identity and life, not its shape or place.
    float XRadius() const override { return 0; }
    float YRadius() const override { return 0; }
    ProjectileController* GetProjectileController() const override { return nullptr; }
    Vector3 GetCurrentPosition() const override { return {}; }
    Vector3 GetInteractionPosition() const override { return {}; }
    std::string GetEntityId() const override { return "fighter"; }
    int GetEntityTypeId() const override { return 0; }
    Gauge GetLife() const override { return _life; }
    std::string GetName() const override { return {}; }
    int GetLevel() const override { return 0; }
    void AddGaugeUpdateDelegate() override {}
    void RemoveGaugeUpdateDelegate() override {}
    Node* GetBodyPartTransform(Shared::Battle::BodyPart, bool, Vector3) const override { return nullptr; }
    void OnTakeDamage(const Messages::Damage&, const Ptr&) override {}

protected:
    float CalcHeight() override { return 0; }

private:
    Gauge _life;
};

TEST(DamageableEntities, AWrapperOfADestroyedObjectCountsAsNoneAndEachWrapperIsItsOwn) {
    Node* body = Node::Create("Body");
    // Reading the next id does not use it up: the first wrapper gets this very number.
    const int next = BaseDerivedEntity::NextInstanceId();
    auto first = std::make_shared<Fighter>(*body);
    auto second = std::make_shared<Fighter>(*body);
    EXPECT_EQ(first->InstanceId(), next);
    EXPECT_EQ(second->InstanceId(), next + 1) << "Natural objects and fighters draw from one counter";
    EXPECT_TRUE(IsPresent(first));
    EXPECT_FALSE(SameEntity(first, second)) << "Two wrappers of one object are not the same one";
    EXPECT_TRUE(SameEntity(first, first));
    EXPECT_FALSE(SameEntity(first, nullptr));

    // The node goes at once while the shared pointers keep both wrappers alive, so a wrapper
    // without its object can be examined.
    body->DestroyNow();
    EXPECT_FALSE(IsPresent(first));
    EXPECT_TRUE(SameEntity(first, nullptr));
    // A gone wrapper equals null from either side, yet SameEntity is not transitive: first equals
    // null and null equals second, but first does not equal second.
    EXPECT_TRUE(SameEntity(nullptr, second));
    EXPECT_FALSE(SameEntity(first, second)) << "Two gone wrappers keep their own identities";
}

TEST(DamageableEntities, OnlyAGaugeAtZeroOrBelowIsDeath) {
    Node* body = Node::Create("Body");
    EXPECT_TRUE(Fighter(*body).IsAlive()) << "Without a life gauge";
    // Half a point of life is still life; the value is not rounded down before the test.
    EXPECT_TRUE(Fighter(*body, 0.5f).IsAlive());
    EXPECT_FALSE(Fighter(*body, 0).IsAlive());
}

TEST(DamageableEntities, ACounterIsAHitForTheShotAndAnAutomaticCounterAMiss) {
    // Countered and AutoCountered fall on different sides, and Invalid counts as not missed.
    for (const auto result : {DamageResult::Hit, DamageResult::Countered, DamageResult::Invalid})
        EXPECT_FALSE(DamageableEntity::IsMissed(result)) << EnumName(result);
    for (const auto result : {DamageResult::Guarded, DamageResult::Dodged, DamageResult::Missed, DamageResult::Evaded,
                              DamageResult::AutoGuarded, DamageResult::AutoDodged, DamageResult::AutoCountered})
        EXPECT_TRUE(DamageableEntity::IsMissed(result)) << EnumName(result);
}

// The row carries cooldown 3 and stamina 10, so an override shows as a different number. Passing a
// condition makes the action a follow-up to another one.
Yaml::PlayerAction Action(std::string id, std::optional<Yaml::ActionActiveCondition> condition = {}) {
    Yaml::PlayerAction row;
    row.Id = std::move(id);
    row.Meta.Cooldown = 3;
    row.Meta.Stamina = 10;
    row.Meta.Motion = "Barehand_Attack";
    row.Meta.ActiveCondition = std::move(condition);
    return row;
}

TEST(BattleActions, TheServerOverridesTheTableAndAFollowUpStartsExpired) {
    BattleAction plain(Action("punch"));
    EXPECT_FALSE(plain.ActivatedUntil.has_value());
    EXPECT_EQ(plain.Cooldown(), 3);
    plain.SetCooldown(0.5f);
    // Zero is a real override, not a sign of a missing value: stamina goes from the table's 10 to
    // 0.
    plain.SetStamina(0);
    EXPECT_EQ(plain.Cooldown(), 0.5f);
    EXPECT_EQ(plain.Stamina(), 0);
    EXPECT_EQ(plain.PlaybackRate(), 1);
    plain.SetMotion("Novice_Dodge");
    EXPECT_EQ(plain.Motion(), "Novice_Dodge");

    const BattleAction followUp(
        Action("riposte", Yaml::ActionActiveCondition{
                              .ActiveType = Shared::Battle::ActiveType::UseAction, .Value = "punch", .Duration = 2}));
    // An action without a condition has no ActivatedUntil at all; here it is set, but to a time
    // long past, so the follow-up starts out expired.
    EXPECT_EQ(followUp.ActivatedUntil, 0.0);
    EXPECT_TRUE(followUp.IsActivatedBy("punch"));
    EXPECT_FALSE(followUp.IsActivatedBy("riposte"));
}

TEST(BattleActions, DeactivationLastsUntilTheLaterOfCooldownAndProhibition) {
    BattleAction action(Action("punch"));
    // Taken once, so that the sums compared below are exactly equal.
    const double now = Times::ServerNow();
    EXPECT_FALSE(action.GetDeactivateUntil().has_value());
    action.CooldownUntil = now + 3;
    EXPECT_EQ(action.GetDeactivateUntil(), now + 3);
    action.ProhibitedUntil = now + 5;
    EXPECT_EQ(action.GetDeactivateUntil(), now + 5);
    // With 3 and 5 ahead the later one, 5, counted; a cooldown already over leaves the 5 of the
    // prohibition.
    action.CooldownUntil = now - 1;
    EXPECT_EQ(action.GetDeactivateUntil(), now + 5) << "A prohibition alone";
}

TEST(DamageProcessing, AKnockBackPlaysTheClipOfItsSideAndWeapon) {
    using Processer = Logic::Combat::DamagedProcesser;
    // KnockBackClip is given the framework as a plain int, so the enum value is cast.
    const auto framework = [](WeaponFramework value) { return static_cast<int>(value); };
    // The clip name joins a weapon family and a side letter. Bare hands share the Onehand clips
    // and a lance the Twohand ones, while front, back, left and right give S, N, E and W; Left
    // with TWOHAND is thus Twohand_Damage_E.
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Front, framework(WeaponFramework::BAREHAND)),
              "Onehand_Damage_S");
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Back, framework(WeaponFramework::ONEHAND)), "Onehand_Damage_N");
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Left, framework(WeaponFramework::TWOHAND)), "Twohand_Damage_E");
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Front, framework(WeaponFramework::LANCE)), "Twohand_Damage_S");
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Right, framework(WeaponFramework::CHAINSAW)),
              "Chainsaw_Damage_W");
    EXPECT_EQ(Processer::KnockBackClip(DamageDirection::Invalid, framework(WeaponFramework::ONEHAND)), "")
        << "No side, no reaction";
}

} // namespace
} // namespace Tarvish
