/*
 * Checks the times that PetSkillStates keeps for a pet's active skills: reserving, using, cooling
 * down, and what survives when the pet or its skill list is replaced. The data tables are loaded
 * first, since the length of a cool-down is read from them.
 */
#include "actors/pets/PetSkillStates.h"
#include "data/util/Loader.h"
#include "net/Connection.h"
#include "net/Connections.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Shared::Pet::SkillRank;

Messages::Pet WithSkills(std::string id, std::vector<Messages::PetActiveSkill> skills) {
    Messages::Pet pet{.EntityId = std::move(id)};
    pet.Statistics.AvailableActiveSkill = std::move(skills);
    return pet;
}

TEST(PetSkillStates, FollowThePetAndCoolDownAfterAUse) {
    Yaml::Util::Loader::Load();
    PetSkillStates states;
    int changes = 0;
    // Only three of the calls below may raise this: the three Set() calls that hand over a pet.
    // Reserving, using and cancelling stay silent.
    states.PetChanged.Add(Forever(), [&] { ++changes; });
    states.Set(WithSkills("mossy", {{"sprint", SkillRank(10)}, {"dash", SkillRank(10)}}));
    ASSERT_NE(states.GetState("sprint"), nullptr);

    states.Reserved("sprint");
    EXPECT_TRUE(states.GetState("sprint")->ReservedAt);
    states.Used("sprint");
    const auto* sprint = states.GetState("sprint");
    // Asserted rather than expected, because both optionals are dereferenced below.
    ASSERT_TRUE(sprint->UsedAt && sprint->ReactivatedAt);
    // A use ends the reservation that came before it.
    EXPECT_FALSE(sprint->ReservedAt);
    EXPECT_NEAR(*sprint->ReactivatedAt - *sprint->UsedAt, 90, 0.01) << "the table's cool-down";
    states.Used("dash");
    EXPECT_FALSE(states.GetState("dash")->ReactivatedAt) << "no table row, no cool-down";

    // The same pet with another list keeps the times of what remains and drops the rest.
    states.Set(WithSkills("mossy", {{"sprint", SkillRank(12)}, {"leap", SkillRank(10)}}));
    EXPECT_TRUE(states.GetState("sprint")->UsedAt);
    // The kept times don't hold back the new data: the rank goes from 10 to 12.
    EXPECT_EQ(states.GetState("sprint")->Rank, SkillRank(12));
    EXPECT_FALSE(states.GetState("leap")->UsedAt);
    EXPECT_EQ(states.GetState("dash"), nullptr);

    states.Set(WithSkills("other", {{"sprint", SkillRank(10)}}));
    EXPECT_FALSE(states.GetState("sprint")->UsedAt) << "another pet starts afresh";
    // An id without a state must be passed over quietly.
    states.Canceled("unknown");
    states.Set(std::nullopt);
    EXPECT_EQ(states.GetState("sprint"), nullptr);
    EXPECT_EQ(changes, 3) << "no news for no pet";
}

} // namespace
} // namespace Tarvish
