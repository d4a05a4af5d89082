#include "actors/ai/GrazingPetManager.h"
#include "actors/pets/PetManager.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The pet screen's list, asked for on an island that is the player's own or another's.
class PetList : public GameSession {
protected:
    void LandOn(bool own) {
        Server->Welcome.Region.Id = "robins-cove";
        Server->Welcome.PersonalRegionId = own ? Server->Welcome.Region.Id : std::string("someone-elses");
        LogIn(ClusterMode::Online);
        // As on an island, where the pets' system runs from the landing on.
        ASSERT_TRUE(PetManager::Instance());
    }

    /// Asks for the list and answers it with one pet held and one grazing.
    void AskAndAnswer() {
        PetManager::GetPetList(
            {this, [this](const std::optional<Messages::PetsInfo>& info) { answered = info.has_value(); }});
        const auto request = Server->Expect<Messages::GetPetsInfo>();
        Messages::PetsInfo info{.GrazableCount = 2};
        info.Pets.Data.push_back({.EntityId = "held", .EntityType = 3001, .Name = std::string("Mossback")});
        info.GrazedPets.Data.push_back({.EntityId = "grazing", .EntityType = 3002, .Name = std::string("Tuft")});
        Server->Reply(request, info);
        ASSERT_TRUE(answered);
    }

    static const GrazingPetManager* Pasture() { return PetManager::Instance()->Grazing(); }

    bool answered = false;
};

// The screen's list stands for the pasture of the player's own island as it is now, so that a pet just put out to
// graze there wanders about at once; on another's island it tells nothing of the pasture that the player stands on.
TEST_F(PetList, OnThePlayersOwnIslandItsGrazingPetsAreThePastures) {
    LandOn(true);
    AskAndAnswer();
    ASSERT_TRUE(Pasture() && Pasture()->Pets());
    ASSERT_EQ(Pasture()->Pets()->size(), 1u);
    EXPECT_EQ(Pasture()->Pets()->front().EntityId, "grazing");
}

TEST_F(PetList, OnAnotherIslandThePastureIsLeftAlone) {
    LandOn(false);
    AskAndAnswer();
    EXPECT_FALSE(Pasture() && Pasture()->Pets() && !Pasture()->Pets()->empty());
}

} // namespace
} // namespace Tarvish::Testing
