#include "logic/memos/MemoSystem.h"

#include "app/GameManager.h"
#include "net/messages/session/Session.h"
#include "support/client/GameSession.h"

namespace Tarvish::Testing {
namespace {

using MemoType = MemoSystem::MemoType;
using StoredMemos = GameSession;

TEST_F(StoredMemos, AWelcomeBringsBackTheClientsOwnSetsAndNoneOfAnUnknownType) {
    const std::string stored =
        R"({"Memo": {"Memos": [{"Key": 0, "Value": [0, -1]}, {"Key": 7, "Value": [0]}, {"Key": 100, "Value": [0]}]}})";
    Messages::Welcome welcome;
    welcome.Storage.Data[std::string(MemoSystem::StorageKey)] = Bytes(stored.begin(), stored.end());
    GameManager::Instance()->WelcomeReceived.Raise(welcome);

    const MemoSystem& memos = *MemoSystem::Instance();
    EXPECT_TRUE(memos.IsCollected(MemoType::Fiction, 0));
    EXPECT_FALSE(memos.IsCollected(MemoType::Fiction, -1));
    // The server's own types come from the server, and a type that this client has not is kept by nobody.
    EXPECT_FALSE(memos.IsCollected(MemoType::Collect, 0));
    EXPECT_FALSE(memos.IsCollected(static_cast<MemoType>(7), 0));
}

} // namespace
} // namespace Tarvish::Testing
