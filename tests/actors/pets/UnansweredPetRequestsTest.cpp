#include "actors/pets/PetManager.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "support/client/GameSession.h"

#include <functional>
#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// A pet's request whose outcome comes as an appearance rather than as its reply still waits for that reply: the
// player who renamed a pet or cancelled a taming is told when the server stays silent, as with any other request.
TEST_F(GameSession, PetRequestsThatTheServerLeavesUnansweredAreTold) {
    LogIn(ClusterMode::Online);
    const struct {
        const char* Request;
        std::function<void()> Send;
    } cases[] = {
        {"a rename from the pet's ring",
         [this] {
             PetManager::RenamePet("mossy", "Moss");
             EXPECT_EQ(Server->Expect<Messages::RenamePet>().Name, "Moss");
         }},
        {"a taming cancelled",
         [this] {
             PetManager::CancelDomestication("pen", {3, 4}, "reins");
             Server->Expect<Messages::CancelDomestication>();
         }},
        {"food put in for a taming",
         [this] {
             PetManager::PutItemsForDomestication("pen", {3, 4}, "reins", {"berry"});
             Server->Expect<Messages::PutItemsForDomestication>();
         }},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.Request);
        EXPECT_EQ(TimesToldUnanswered(request.Send), 1);
    }
}

} // namespace
} // namespace Tarvish::Testing
