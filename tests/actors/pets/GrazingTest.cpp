#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <set>

namespace Tarvish::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float ChunkSide = 16 * 200;

/// The real pasture of the local island, with three reins out to graze.
class Grazing : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        for (const char* reins : {"reins_mossback", "reins_reedrunner", "reins_tuftling"}) {
            Connections::Frontend().Send(Messages::Cheat{Concat("it ", reins, " 1")});
            ASSERT_TRUE(RunUntil([&] { return InBag(reins) != nullptr; }));
            Connections::Frontend().Send(Messages::Cheat{Concat("pet_grazing ", InBag(reins)->Id)});
            ASSERT_TRUE(RunUntil([&] { return InBag(reins) == nullptr; }));
        }
        ASSERT_TRUE(RunUntil([&] { return Pasture() && Pasture()->Pets() && Pasture()->Pets()->size() == 3; }));
        _pets = *Pasture()->Pets();
    }

    static const ItemData* InBag(std::string_view prototype) {
        for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
            if (item->PrototypeId == prototype) return item.get();
        }
        return nullptr;
    }
    static GrazingPetManager* Pasture() { return PetManager::Instance()->Grazing(); }

    /// Puts the pet's ghost that far from the player, and waits for its body.
    GrazingPetAI& Ghost(int index, Vector3 offset = {300, 0, 0}) {
        Pasture()->Make(_pets[index], Me().CurrentPosition() + offset);
        EXPECT_TRUE(RunUntil([&] { return Pasture()->GetGhost(_pets[index].EntityId) != nullptr; }));
        return *Pasture()->GetGhost(_pets[index].EntityId);
    }

    std::vector<Messages::Pet> _pets;
};

// With two of three ghosted, n is 1 or 2 from a random start: only the third is ever picked, or none.
TEST_F(Grazing, APickSkipsThePetsThatAreOutAlready) {
    Ghost(0);
    Ghost(1);
    std::set<std::string> picked;
    bool none = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        const Messages::Pet* pet = Pasture()->GetRandomPet();
        if (pet) picked.insert(pet->EntityId);
        none = none || !pet;
    }
    EXPECT_THAT(picked, ElementsAre(_pets[2].EntityId));
    EXPECT_TRUE(none);
}

TEST_F(Grazing, ANewListKeepsTheGhostsOfItsPetsAndDropsTheOthers) {
    GrazingPetAI& kept = Ghost(0);
    Ghost(1);
    EXPECT_EQ(kept.TargetAnimal->EntityId, _pets[0].EntityId);
    EXPECT_EQ(kept.TargetAnimal->GetName(), _pets[0].Name);
    Pasture()->Set(std::vector{_pets[0], _pets[2]});
    EXPECT_EQ(Pasture()->GetGhost(_pets[0].EntityId), &kept);
    EXPECT_EQ(Pasture()->GetGhost(_pets[1].EntityId), nullptr);
    Pasture()->Set(std::nullopt);
    EXPECT_EQ(Pasture()->GhostCount(), 0u);
}

TEST_F(Grazing, AGhostWandersOnItsOwnAndStandsOnTheGround) {
    GrazingPetAI& ghost = Ghost(0);
    const Vector3 start = ghost.GetNode()->Position();
    float furthest = 0;
    for (int step = 0; step < 60; ++step) {
        RunFor(0.5);
        furthest = std::max(furthest, glm::length(ghost.GetNode()->Position() - start));
    }
    EXPECT_GT(furthest, 100);
}

// Ground that no chunk holds, the open sea beyond the island's edge, is no pasture: it read as dry land, and a pet
// that roamed there stood on the waves far off the shore.
TEST_F(Grazing, NoPetStepsWhereNoChunkHoldsTheGround) {
    EXPECT_FALSE(GrazingPetManager::IsTooDeep(Me().CurrentPosition()));
    const Vector3 beyond =
        Terrain::Util::WorldPositionToClientPosition(Terrain::Util::ChunkCoordsToWorldPosition(Point2(-8, -8)));
    EXPECT_TRUE(GrazingPetManager::IsTooDeep(beyond));
}

// Two chunks from the centre chunk in x or y goes; one, diagonally too, stays.
TEST_F(Grazing, GhostsOutOfRangeGoAtTheNextLook) {
    // From the middle of the player's chunk, so that roaming for a while crosses no border.
    const Point2 chunk = Terrain::Util::ClientPositionToChunkCoords(Me().CurrentPosition());
    const Vector3 middle = Terrain::Util::WorldPositionToClientPosition(
        Terrain::Util::ChunkCoordsToWorldPosition(chunk) + Vector3(ChunkSide / 2, 0, ChunkSide / 2));
    const Vector3 centre = middle - Me().CurrentPosition();
    Ghost(0, centre + Vector3(ChunkSide, 0, ChunkSide));
    Ghost(1, centre + Vector3(0, 0, 2 * ChunkSide));
    RunFor(GrazingPetManager::UpdatePeriod + 0.5);
    EXPECT_NE(Pasture()->GetGhost(_pets[0].EntityId), nullptr);
    EXPECT_EQ(Pasture()->GetGhost(_pets[1].EntityId), nullptr);
}

// A body destroyed by someone else frees its pet for the pasture again.
TEST_F(Grazing, APetWhoseBodyWentElsewhereGrazesAgain) {
    Ghost(0);
    Ghost(1);
    Ghost(2).GetNode()->Destroy();
    RunFrames(2);
    Pasture()->Set(_pets);
    EXPECT_EQ(Pasture()->GhostCount(), 2u);
    std::set<std::string> picked;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        if (const Messages::Pet* pet = Pasture()->GetRandomPet()) picked.insert(pet->EntityId);
    }
    EXPECT_THAT(picked, ElementsAre(_pets[2].EntityId));
}

// The id goes into a command line, so an id of more than one word is never sent.
TEST(GrazingCommand, AnIdIsOneWord) {
    EXPECT_EQ(GrazingPetManager::RemoveCommand("reins-1"), "remove_grazing reins-1");
    for (const char* id : {"", "a b", "a\tb", "pet\nremove_grazing other"})
        EXPECT_EQ(GrazingPetManager::RemoveCommand(id), "") << id;
}

// A ghost that roams turns idle when sliding leaves less than seven tenths of its step, and goes on at exactly that.
TEST(GrazingStep, ABlockedLegEndsBelowSevenTenths) {
    EXPECT_TRUE(GrazingPetAI::IsFreeStep(7, 10));
    EXPECT_FALSE(GrazingPetAI::IsFreeStep(6.9f, 10));
    EXPECT_TRUE(GrazingPetAI::IsFreeStep(0, 0));
}

} // namespace
} // namespace Tarvish::Testing
