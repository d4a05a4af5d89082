#include "actors/ObjectIdentifier.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Where players may not fight each other, nobody's pet is a foe: neither one whose master is out of sight nor one
// that waits in a cage; a wild animal is, and in the prologue there are no allies at all.
TEST(PetAlly, APetIsAnAllyWherePlayersMayNotFightWhoeverItsMaster) {
    const auto region = GameManager::Region;
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Safehouse);
    Node* caged = Node::Create("caged");
    caged->Add<AnimalBehavior>();
    caged->Add<PetAI>();
    Node* wild = Node::Create("wild");
    wild->Add<AnimalBehavior>();

    EXPECT_TRUE(ObjectIdentifier::IsAlly(caged)) << "a pet without a master in sight";
    EXPECT_FALSE(ObjectIdentifier::IsAlly(wild));
    EXPECT_FALSE(ObjectIdentifier::IsAlly(static_cast<const Node*>(nullptr)));
    GameManager::IsPrologueMode = true;
    EXPECT_FALSE(ObjectIdentifier::IsAlly(caged)) << "no allies in the prologue";
    GameManager::IsPrologueMode = false;

    caged->DestroyNow();
    wild->DestroyNow();
    GameManager::Region = region;
}

} // namespace
} // namespace Tarvish::Testing
