/*
 * Lays castaways on tiles and follows them from their fallen pose to their removal. The entity
 * type decides whether one is exhausted or dead, and the tile settles pose and costume. Removal
 * then either hides the node at once or starts a rescue, in which the person walks off before the
 * node goes inactive. The poses and walks need the player's clips, so these are loaded before a
 * person is made. The last test covers how a person's portrait follows the costume key.
 */
#include "actors/naturals/RescueTarget.h"
#include "actors/animals/HumanBehavior.h"
#include "actors/model/costume/CostumableModel.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>

namespace Tarvish {
namespace {

constexpr uint16_t Exhausted = 10034, Dead = 10035, Unlisted = 10001;

/// The player's clips, which a person borrows, as the title loads them.
void LoadPlayerClips() {
    AssetBundleManager& assets = *AssetBundleManager::Instance();
    assets.Initialize();
    assets.PrecacheAssets();
    ASSERT_TRUE(Testing::RunUntil([&] { return assets.IsPrecachedAssetsReady(); }));
}

class Castaway : public testing::Test {
protected:
    void SetUp() override { LoadPlayerClips(); }

    // The entity's type and tile are set before its id, and the id given here also reaches the
    // person on the target's node.
    RescueTarget& LayOn(Point2 tile, uint16_t type, const char* model = "Models/NPC/Rescue/survivor_male") {
        auto* target = Templates::Instantiate<RescueTarget>(model);
        target->SetEntity("", type, tile);
        target->UpdateEntityId("castaway");
        return *target;
    }
    static HumanBehavior& Person(RescueTarget& target) { return *target.GetNode()->Get<HumanBehavior>(); }
};

TEST_F(Castaway, ItsActTypeComesFromItsEntityTypeAndIsDeadWhenUnlisted) {
    EXPECT_EQ(LayOn({60, 70}, Exhausted).GetActType(), RescueTarget::ActType::Exausted);
    EXPECT_EQ(LayOn({60, 70}, Dead).GetActType(), RescueTarget::ActType::Dead);
    EXPECT_EQ(LayOn({60, 70}, Unlisted).GetActType(), RescueTarget::ActType::Dead);
}

TEST_F(Castaway, OneTileGivesOnePoseAndOneCostume) {
    RescueTarget& first = LayOn({61, 72}, Exhausted);
    RescueTarget& again = LayOn({61, 72}, Exhausted);
    Testing::RunFrames(2);
    EXPECT_EQ(Person(first).LastMotionName(), Person(again).LastMotionName());
    // Guards the comparison above, which two empty names would pass too.
    EXPECT_NE(Person(first).LastMotionName(), "");
    const CostumableModel& model = *Person(first).GetCostumableModel();
    EXPECT_EQ(model.GetCostumeName(CostumeType::Body),
              Person(again).GetCostumableModel()->GetCostumeName(CostumeType::Body));
    EXPECT_EQ(Person(first).EntityId, "castaway");
    EXPECT_EQ(Person(first).EntityTypeId, Exhausted);
}

TEST_F(Castaway, OnlyTheExhaustedGetUpAndOnlyWhenTheServerTakesThemAway) {
    // Rescue needs both an exhausted type and a removal that is not fast. In the other cases the
    // node is inactive as soon as OnRemoved returns.
    struct Case {
        uint16_t Type;
        bool FastRemove;
        bool Rescued;
    } cases[] = {{Exhausted, false, true}, {Exhausted, true, false}, {Dead, false, false}, {Unlisted, false, false}};
    for (const auto& [type, fastRemove, rescued] : cases) {
        RescueTarget& target = LayOn({62, 74}, type);
        Testing::RunFrames(2);
        target.OnRemoved(fastRemove);
        EXPECT_EQ(target.IsBeingRescued(), rescued) << type << fastRemove;
        EXPECT_EQ(target.GetNode()->IsActive(), rescued) << type << fastRemove;
    }
}

TEST_F(Castaway, TheRescuedWalkAboutEighteenHundredUnitsInTenSecondsAndGo) {
    RescueTarget& target = LayOn({63, 76}, Exhausted, "Models/NPC/Rescue/survivor_female");
    Testing::RunFrames(2);
    HumanBehavior& person = Person(target);
    target.OnRemoved(false);
    // Distance and time count from the first tired step, so whatever precedes the walk is left out
    // of both.
    ASSERT_TRUE(Testing::RunUntil([&] { return person.LastMotionName() == "Barehand_Walk_Tired"; }));
    const Vector3 from = person.CurrentPosition();
    Testing::RunFor(5);
    EXPECT_TRUE(target.GetNode()->IsActive());
    // Now 10.5 seconds into the walk, half a second past its end. The node is inactive but not
    // destroyed, so the person's position can still be read: 1800 units in ten seconds is 180 a
    // second, and the tolerance of 60 is a third of a second's walk.
    Testing::RunFor(5.5);
    EXPECT_FALSE(target.GetNode()->IsActive());
    EXPECT_NEAR(glm::length(person.CurrentPosition() - from), 1800, 60);
}

TEST_F(Castaway, EveryFallenPoseLiesOnTheGround) {
    Testing::Display display;
    Testing::MakeCamera({0, 40, 0}, 900);
    std::map<std::string, RescueTarget*> poses;
    // Tries tile after tile until six different poses have turned up, odd x giving a man and even
    // x a woman. The limit of 200 ends the search if fewer exist, and the size check below then
    // fails.
    for (int x = 40; poses.size() < 6 && x < 200; ++x) {
        RescueTarget& target =
            LayOn({x, 50}, Exhausted, x % 2 ? "Models/NPC/Rescue/survivor_male" : "Models/NPC/Rescue/survivor_female");
        // The map keeps the first target for each pose; a repeat is destroyed so that it does not
        // lie in the picture.
        if (!poses.emplace(Person(target).LastMotionName(), &target).second) target.GetNode()->Destroy();
    }
    ASSERT_EQ(poses.size(), 6u);
    int index = 0;
    for (const auto& [pose, target] : poses) {
        // Sets the poses out in two rows of three, in the order of their names: index 4 gives x =
        // 260 - 1 * 260 = 0 and z = 1 * 300 - 150 = 150.
        target->GetNode()->SetPosition({260 - index % 3 * 260, 0, index / 3 * 300 - 150});
        ++index;
    }
    display.Skip(0.5);
    display.Shoot("castaway_poses");
    for (const auto& [pose, target] : poses) {
        const Node* head = Person(*target).GetBodyPartTransform(Shared::Battle::BodyPart::Head);
        // Measured from the target's own node, so the limit of 45 holds wherever the grid has put
        // it.
        EXPECT_LT(head->Position().y - target->GetNode()->Position().y, 45) << pose;
    }
}

TEST(HumanPortrait, FollowsTheCostumeKeyAndIsBuiltAgainOnlyForAnotherKey) {
    LoadPlayerClips();
    auto* person = Templates::Instantiate<HumanBehavior>("Models/NPC/Rescue/survivor_male");
    // A cast to a reference throws on a mismatch, so a person of another kind fails the test here.
    auto& chatter = dynamic_cast<ChatableHuman&>(person->GetChatableBase());
    EXPECT_EQ(HumanBehavior::KeyOf(""), 0);
    EXPECT_EQ(HumanBehavior::KeyOf("castaway"), HumanBehavior::KeyOf("castaway"));
    const PortraitArgument atFirst = chatter.GetPortraitArgument(PortraitEmotion::Sad);
    person->LoadCostume(0);
    EXPECT_EQ(chatter.PortraitKey(), 0);
    // The emotions differ on purpose: Type must depend on neither the emotion nor a reload with
    // key 0.
    EXPECT_EQ(chatter.GetPortraitArgument(PortraitEmotion::Smile).Type, atFirst.Type);
    person->LoadCostume(5);
    EXPECT_EQ(chatter.PortraitKey(), 5);
    EXPECT_TRUE(chatter.IsMale());
}

} // namespace
} // namespace Tarvish
