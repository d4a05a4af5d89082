/*
 * Checks which animal types a learned skill level makes tameable, and how a damage recorder sums
 * up the local player's hits. The taming test builds a whole skill record for a level, applies it
 * through SkillSystem and then asks TameableHelper about types. The recorder test feeds Damaged
 * records by hand into a recorder of its own, then reads the counts and the text made from them.
 * It needs a local player to be set first, because hits are told apart by the attacker's id.
 */
#include "actors/player/PlayerBehavior.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "logic/combat/DamageRecorder.h"
#include "logic/combat/TameableHelper.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillTree.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/progression/Skills.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Shared::Battle::DamageEffects;

/// The animal-handling skill learned to that level: its first level names one small animal, its second two more.
Messages::Skills Learned(int level) {
    Messages::Skills skills{.SkillPoint = 10};
    skills.SkillList = {
        {.Category = Shared::Skill::Category::Survival, .SkillId = "animal_handling", .Levels = {{"__base__", level}}}};
    skills.Categories[Shared::Skill::Category::Survival] = {.Level = 10, .Exp = 0};
    return skills;
}

class Taming : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn();
        Yaml::Util::Loader::Load();
        // The levels take their rewards on the next frame.
        Testing::RunFrames(1);
    }
};

// The test expects level 1 to name the first type, level 2 the second, and no level the third.
constexpr int Tuftling = 2003, Mossback = 2001, Thorntail = 2004;

TEST_F(Taming, ALearnedLevelMakesItsAnimalsTameableAndTheLastLevelNamingOneUnlocksIt) {
    SkillSystem::Instance()->Apply(Learned(1));
    TameableHelper& helper = TameableHelper::Instance();
    EXPECT_TRUE(helper.IsTameableType(Tuftling));
    EXPECT_FALSE(helper.IsTameableType(Mossback)) << "named only by the level above";
    // The required level is known before it is learned: with only level 1 applied, Mossback is not
    // yet tameable but already answers with level 2. A type that no skill names gives null, so a
    // caller has to check before asking for the level.
    ASSERT_TRUE(helper.RequiredForTaming(Mossback));
    EXPECT_EQ(helper.RequiredForTaming(Mossback)->Level(), 2);
    EXPECT_EQ(helper.RequiredForTaming(Tuftling)->Level(), 1);
    EXPECT_FALSE(helper.IsTameableType(Thorntail));
    EXPECT_EQ(helper.RequiredForTaming(Thorntail), nullptr) << "no skill names it";

    SkillSystem::Instance()->Apply(Learned(2));
    EXPECT_TRUE(helper.IsTameableType(Mossback)) << "learning a level changes the next answer";
}

TEST_F(Taming, TheRecorderCountsOnlyThePlayersHitsAndEachEffectAlone) {
    PlayerBehavior& me = MakePlayer(true, {});
    me.EntityId = "me";
    PlayerBehavior::SetLocalPlayer(&me);
    DamageRecorder recorder;
    const auto hit = [](std::string attacker, int value, DamageEffects effects) {
        return Messages::Damaged{
            .VictimId = "wolf", .AttackerId = std::move(attacker), .Damage = {.Value = value, .Effects = effects}};
    };
    recorder.Add(hit("me", 10, DamageEffects::Critical));
    recorder.Add(hit("me", 0, DamageEffects::Critical));
    recorder.Add(hit("me", 5, DamageEffects::Critical | DamageEffects::KnockBack));
    recorder.Add(hit("me", 5, DamageEffects::Blow));
    recorder.Add(hit("someone", 99, DamageEffects::None));
    using Type = DamageRecorder::DamageRecordType;
    // The damage is 10 + 0 + 5 + 5 = 20 over four hits; the 99 belongs to another attacker and is
    // left out everywhere. The second hit is critical but worth 0, so it counts as the miss, and
    // the third joins two effects, so the first alone is the critical.
    EXPECT_EQ(recorder.Get(Type::Damage), 20);
    EXPECT_EQ(recorder.Get(Type::AttackCount), 4);
    EXPECT_EQ(recorder.Get(Type::MissCount), 1) << "a hit of nothing is a miss, whatever its effects";
    EXPECT_EQ(recorder.Get(Type::CriticalCount), 1) << "a critical knock-back is neither";
    EXPECT_EQ(recorder.Get(Type::FlinchCount), 0);
    EXPECT_EQ(recorder.Get(Type::BlowCount), 1);
    Testing::RunFor(2);
    // Three of four hits landed, which gives 75.0, and one of four was critical, which gives 25.0.
    // The seconds and the damage per second stay loose in the pattern because they follow the time
    // that really passed.
    EXPECT_THAT(recorder.GetResult(), testing::MatchesRegex("20 damage / 2\\.[0-9] sec\n4 atk, 1 miss, 1 crit\n"
                                                            "DPS: [0-9.]+ / Hit: 75\\.0 ?% / Crit: 25\\.0 ?%"));
    PlayerBehavior::SetLocalPlayer(nullptr);
}

} // namespace
} // namespace Tarvish::Testing
