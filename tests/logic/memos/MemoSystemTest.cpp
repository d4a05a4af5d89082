#include "logic/memos/MemoSystem.h"

#include "app/GameManager.h"
#include "data/progress/Memos.h"
#include "data/util/Loader.h"
#include "net/messages/progression/Encyclopedia.h"
#include "net/messages/session/Session.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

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

TEST_F(StoredMemos, EveryShippedNoteOfTheServersKindsTakesItsPlaceInANumberedSeries) {
    // The encyclopedia lists these notes by series, a title followed by a number; one whose title does not end so
    // would stand alone under a broken name, as none of none.
    Yaml::Util::Loader::Cached = false;
    Yaml::Util::Loader::Load();
    ASSERT_EQ(Yaml::Util::Loader::LoadState(), Yaml::Util::Loader::State::Succees);
    const MemoSystem& memos = *MemoSystem::Instance();
    for (const MemoType type : Yaml::MemosYaml::MemoTypes) {
        const Yaml::MemoGroup* table = Yaml::MemosYaml::Instance()->GetSubMemoFromType(type);
        ASSERT_NE(table, nullptr);
        for (const auto& [number, memo] : *table)
            EXPECT_GE(memos.SubMemoIndexOf(type, number - 1), 0) << std::string(memo.name);
        for (const Submemo& series : *memos.GetSubMemos(type)) EXPECT_FALSE(series.Indexes.empty()) << series.Title;
    }
}

TEST_F(StoredMemos, TheServerCountsItsNotesFromOneAndOnlyItsOwnKinds) {
    Yaml::Util::Loader::Load();
    LogIn(ClusterMode::Online);
    MemoSystem& memos = *MemoSystem::Instance();
    std::vector<std::pair<MemoType, int>> heard;
    memos.MemoCollected.Add(this, [&](MemoType type, int index) { heard.emplace_back(type, index); });

    Server->Push(Messages::MemoCollected{.MemoType = Shared::Memo::MemoType::Collect, .Number = 3});
    Server->Push(Messages::MemoCollected{.MemoType = Shared::Memo::MemoType::Faction, .Number = 0});
    Server->Push(Messages::MemoCollected{.MemoType = Shared::Memo::MemoType::Invalid, .Number = 1});
    EXPECT_TRUE(memos.IsCollected(MemoType::Collect, 2));
    EXPECT_FALSE(memos.IsCollected(MemoType::Collect, 3));
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(MemoType::Collect, 2)));
}

} // namespace
} // namespace Tarvish::Testing
