/*
 * Checks how lists of status effects replace one another and how fatigue levels follow from a
 * gauge and its thresholds. A StatusEffects set compares each new list with the one it holds and
 * raises events for the differences. StatusEffectSystem keeps such lists by entity, applying the
 * local player's at once and holding those of others, when they come over the connection, until
 * their server time. The fatigue tests need no session: they fill a Fatigue by hand and read its
 * level or state.
 */
#include "logic/status/StatusEffects.h"
#include "app/GameManager.h"
#include "data/player/StatusEffects.h"
#include "data/util/Loader.h"
#include "logic/status/FatigueSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Logic::StatusEffect;
using Logic::StatusEffects;
using Shared::StatusEffect::EffectType;
using testing::ElementsAre;

class Effects : public testing::Test {
protected:
    // The templates are shared by the whole suite, and an effect whose id has none is left out of
    // a set, so they are loaded before the first test.
    static void SetUpTestSuite() { Yaml::Util::Loader::Load(); }

    static Messages::StatusEffect Effect(std::string id, int level = 1, int stacked = 1) {
        return {.EffectId = std::move(id), .Level = level, .Stacked = stacked};
    }

    // Additions and removals go into one vector so that their order relative to each other can be
    // checked. Updates are counted apart, because they are raised even when nothing was added or
    // removed.
    void Watch(StatusEffects& set) {
        set.StatusEffectAdded.Add(&Sandbox::Current(),
                                  [this](const std::string&, const std::string& id) { changes.push_back("+" + id); });
        set.StatusEffectRemoved.Add(&Sandbox::Current(),
                                    [this](const std::string&, const std::string& id) { changes.push_back("-" + id); });
        set.StatusEffectsUpdated.Add(&Sandbox::Current(), [this] { ++updates; });
    }

    std::vector<std::string> changes;
    int updates = 0;
};

TEST_F(Effects, ANewListReportsAdditionsBeforeRemovalsAndALevelChangeAsBoth) {
    StatusEffects set("me");
    Watch(set);
    set.SetStatusEffects("me", {Effect("well_fed"), Effect("wet"), Effect("unknown_effect")});
    EXPECT_THAT(changes, ElementsAre("+well_fed", "+wet")) << "One without a template is skipped";
    changes.clear();

    set.SetStatusEffects("me", {Effect("well_fed"), Effect("wet")});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(updates, 2) << "An unchanged list is still an update";

    // Effects match by id and level together, so well_fed at level 2 is new and well_fed at level
    // 1 is gone. Additions follow the new list from its start; removals run through the old one,
    // well_fed then wet, from its end.
    set.SetStatusEffects("me", {Effect("warmed"), Effect("well_fed", 2)});
    EXPECT_THAT(changes, ElementsAre("+warmed", "+well_fed", "-wet", "-well_fed"));
    changes.clear();

    // A list addressed to another entity leaves this set as it was.
    set.SetStatusEffects("someone else", {});
    EXPECT_EQ(set.List().size(), 2u);
    set.SetStatusEffects("me", {});
    EXPECT_THAT(changes, ElementsAre("-well_fed", "-warmed")) << "From the end of the list";
}

TEST_F(Effects, StacksShowInTheNameAndDetailsAreFoundByTypeAndKey) {
    StatusEffects set("me");
    // Three stacks put " (3)" behind the name, while a single stack adds nothing.
    auto fed = Effect("well_fed", 1, 3);
    fed.Effects = {{.Type = EffectType::Survival, .Key = "fatigue", .Value = 0.05f}};
    set.SetStatusEffects("me", {fed, Effect("wet", 1, 1)});
    // The names as the tables hold them, in whatever language they were first read in by this program.
    const auto named = [](const char* id) {
        return std::string(Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(id, 1)->Name);
    };
    EXPECT_EQ(set.List()[0].Name, named("well_fed") + " (3)");
    EXPECT_EQ(set.List()[1].Name, named("wet"));
    EXPECT_FLOAT_EQ(set.List()[0].GetDetail(EffectType::Survival, "fatigue"), 0.05f);
    // A detail the effect does not carry reads as 0 rather than failing.
    EXPECT_EQ(set.List()[0].GetDetail(EffectType::Survival, "life"), 0);
    EXPECT_EQ(set.List()[0].GetRemainTime(), 0);
    // The text shows sixty times the value, 0.05 as 3.00, and a value of 0 gives no text at all.
    EXPECT_THAT(StatusEffect::SurvivalText("fatigue", 0.05f), testing::HasSubstr("3.00"));
    EXPECT_EQ(StatusEffect::SurvivalText("life", 0), "");
}

TEST_F(Effects, TheLocalPlayersListAppliesAtOnceAndAGoneEntitysListIsDropped) {
    GameManager::PlayerId = "me";
    StatusEffectSystem::Instance();
    RunFrames(1);
    auto& system = *StatusEffectSystem::Instance();
    EXPECT_EQ(system.GetStatusEffects("pet"), nullptr);
    // No frame is run between setting and reading: the player's own list does not wait.
    system.SetStatusEffects({.EntityId = "me", ._StatusEffects = {Effect("wet")}});
    EXPECT_NE(system.GetStatusEffect("wet"), nullptr);
    system.SetStatusEffects({.EntityId = "pet", ._StatusEffects = {Effect("wet")}});
    system.RemoveEffects("pet");
    EXPECT_EQ(system.GetStatusEffects("pet"), nullptr);
}

TEST_F(Effects, ListsOfAnotherEntityThatFallDueTogetherLeaveTheNewest) {
    GameManager::PlayerId = "me";
    StatusEffectSystem::Instance();
    RunFrames(1);
    auto& system = *StatusEffectSystem::Instance();
    auto& frontend = Connections::Frontend();
    // Both messages carry the same time, so they fall due together, and the order of their arrival
    // has to decide which list stays.
    const Network::PacketHeader now{.Time = frontend.GetBufferedServerTime()};
    frontend.Handle(Messages::StatusEffects{.EntityId = "pet", ._StatusEffects = {Effect("wet")}}, now);
    frontend.Handle(Messages::StatusEffects{.EntityId = "pet", ._StatusEffects = {Effect("warmed")}}, now);
    EXPECT_EQ(system.GetStatusEffects("pet"), nullptr) << "Another entity's list waits for its time";
    RunFor(0.5);
    ASSERT_NE(system.GetStatusEffects("pet"), nullptr);
    EXPECT_NE(system.GetStatusEffect("pet", "warmed"), nullptr);
    EXPECT_EQ(system.GetStatusEffect("pet", "wet"), nullptr);
    system.RemoveEffects("pet");
}

// One row of the level table: the two thresholds, the gauge's value on a scale of 0 to 100, and
// the level expected.
struct FatigueCase {
    float Caution;
    float Danger;
    float Value;
    FatigueSystem::FatigueLevel Level;
};

class FatigueLevels : public testing::TestWithParam<FatigueCase> {};

TEST_P(FatigueLevels, FollowTheThresholdsOfThePlayer) {
    const auto [caution, danger, value, expected] = GetParam();
    Logic::Fatigue fatigue;
    // The thresholds go in as whole numbers, and -1 stands for one that is not set.
    fatigue.SetGauge(Gauge::Constant(100, 0, value), static_cast<int>(caution), static_cast<int>(danger));
    std::array<float, 4> terms{};
    EXPECT_EQ(FatigueSystem::LevelOf(fatigue, terms), expected);
}

using Level = FatigueSystem::FatigueLevel;
// Thresholds are inclusive: 80 of 80 is already Danger. Between 60 and 80, a value of 65 is a
// Warning but 75 is BeforeDanger, and with caution at 75 the value 75 goes straight to
// BeforeDanger. With both unset only the full gauge counts, so 99 is Normal and 100 is Danger.
INSTANTIATE_TEST_SUITE_P(Fatigue, FatigueLevels,
                         testing::Values(FatigueCase{60, 80, 0, Level::Normal}, FatigueCase{60, 80, 65, Level::Warning},
                                         FatigueCase{60, 80, 75, Level::BeforeDanger},
                                         FatigueCase{60, 80, 80, Level::Danger},
                                         FatigueCase{75, 80, 75, Level::BeforeDanger},
                                         FatigueCase{-1, -1, 99, Level::Normal},
                                         FatigueCase{-1, -1, 100, Level::Danger}));

// Value and maximum are both 0 here, and that must not be taken for a full gauge, which would be
// Danger.
TEST(Fatigue, WithoutAGaugeItIsNormalAndEmpty) {
    Logic::Fatigue fatigue;
    std::array<float, 4> terms{};
    EXPECT_EQ(FatigueSystem::LevelOf(fatigue, terms), Level::Normal);
    EXPECT_EQ(fatigue.GetState(), Logic::Fatigue::State::Normal);
    EXPECT_EQ(fatigue.Get(), 0);
    EXPECT_EQ(fatigue.Max(), 0);
}

TEST(Fatigue, StatesReadTheThresholds) {
    Logic::Fatigue fatigue;
    fatigue.SetGauge(Gauge::Constant(100, 0, 70), 60, 80);
    EXPECT_EQ(fatigue.GetState(), Logic::Fatigue::State::Warning);
    fatigue.SetGauge(Gauge::Constant(100, 0, 80), 60, 80);
    EXPECT_EQ(fatigue.GetState(), Logic::Fatigue::State::Danger);
    // Unset thresholds fall back to the gauge's maximum, so both read 100 afterwards.
    fatigue.SetGauge(Gauge::Constant(100, 0, 80), -1, -1);
    EXPECT_EQ(fatigue.Danger, 100);
    EXPECT_EQ(fatigue.Warning, 100);
}

} // namespace
} // namespace Tarvish
