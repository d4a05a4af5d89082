#include "actors/pets/PetManager.h"
#include "engine/base/Time.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <functional>
#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class UnansweredPetRequests : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        // In the connection's handler's place, which tells the player that the server did not answer.
        Connections::Frontend().On<Messages::TimedOut>(this, [this] { ++told; });
        // What the landing asked and the scripted server leaves unanswered is given up first.
        WaitOutTheReplyTime();
    }

    void WaitOutTheReplyTime() {
        Time::Advance(Network::Connection::ReplySeconds + 1);
        RunFor(0.1);
    }

    int told = 0;
};

// A pet's request whose outcome comes as an appearance rather than as its reply still waits for that reply: the
// player who renamed a pet or cancelled a taming is told when the server stays silent, as with any other request.
TEST_F(UnansweredPetRequests, AreToldToThePlayerWhenTheServerStaysSilent) {
    const struct {
        const char* Request;
        std::function<void()> Send;
        std::function<void()> Heard;
    } cases[] = {
        {"a rename from the pet's ring", [] { PetManager::RenamePet("mossy", "Moss"); },
         [this] { Server->Expect<Messages::RenamePet>(); }},
        {"a taming cancelled", [] { PetManager::CancelDomestication("pen", {3, 4}, "reins"); },
         [this] { Server->Expect<Messages::CancelDomestication>(); }},
        {"food put in for a taming", [] { PetManager::PutItemsForDomestication("pen", {3, 4}, "reins", {"berry"}); },
         [this] { Server->Expect<Messages::PutItemsForDomestication>(); }},
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.Request);
        told = 0;
        request.Send();
        request.Heard();
        WaitOutTheReplyTime();
        EXPECT_EQ(told, 1);
    }
}

} // namespace
} // namespace Tarvish::Testing
