/*
 * Loads a sprite manager from a small XML template and checks how it resolves names. A name leads
 * to a collection path, and the position of the first group that lists this path gives the kind.
 * The single test writes the template before it instantiates the manager, then reads kinds,
 * collections and groups from that one instance.
 */
#include "world/sprites/SpriteManager.h"

#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarvish {
namespace {

using namespace Testing;

// Two groups where there are six kinds: "shared" is listed by both, "stray" by none.
constexpr const char* TwoGroups = R"(<Node><SpriteManager>
  <k-sprite-group-array>
    <Item HasShadow="true"><SpriteCollectionInfoList><Item SpriteCollectionPath="shared"/></SpriteCollectionInfoList></Item>
    <Item><SpriteCollectionInfoList><Item SpriteCollectionPath="puddles"/><Item SpriteCollectionPath="shared"/>
    </SpriteCollectionInfoList></Item>
  </k-sprite-group-array>
  <name-to-path-list>
    <Item Name="tuft" Path="shared"/><Item Name="pool" Path="stray"/><Item Name="pool" Path="puddles"/>
    <Item Name="lost" Path="stray"/>
  </name-to-path-list>
</SpriteManager></Node>)";

// "tuft" leads to "shared", which groups 0 and 1 both list, so group 0 decides and the answer is
// Grass. "pool" has two entries, and the later one, "puddles", is listed by group 1 alone.
TEST(SpriteManager, KnowsEachNameByTheFirstGroupThatListsItsCollection) {
    WriteContent("sprites.xml", TwoGroups);
    auto* manager = Templates::Instantiate<SpriteManager>("sprites");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->GetSpriteObjectType("tuft"), SpriteObjectType::Grass) << "the lower group of the two";
    EXPECT_EQ(manager->GetSpriteObjectType("pool"), SpriteObjectType::Puddle) << "a later entry of a name wins";
    EXPECT_EQ(manager->GetSpriteObjectType("lost"), SpriteObjectType::Unspecified) << "no group lists its path";
    EXPECT_EQ(manager->GetSpriteCollectionInfo("lost", true), nullptr);

    const SpriteCollectionInfo* tuft = manager->GetSpriteCollectionInfo("tuft", false);
    ASSERT_TRUE(tuft);
    EXPECT_EQ(tuft->LoadStatus, SpriteCollectionInfo::Status::NotLoaded) << "a look-up alone loads nothing";

    ASSERT_TRUE(manager->GetKSpriteGroup(SpriteObjectType::Tree)) << "the missing groups are made empty";
    EXPECT_TRUE(manager->GetKSpriteGroup(SpriteObjectType::Tree)->SpriteCollectionInfoList.empty());
    EXPECT_TRUE(manager->GetKSpriteGroup(SpriteObjectType::Grass)->HasShadow);
    // The two values that name no group differ: Unspecified gives null, while TypeCount throws.
    EXPECT_EQ(manager->GetKSpriteGroup(SpriteObjectType::Unspecified), nullptr);
    EXPECT_THROW(manager->GetKSpriteGroup(SpriteObjectType::TypeCount), std::out_of_range);
}

} // namespace
} // namespace Tarvish
