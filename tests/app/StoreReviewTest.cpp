/*
 * Checks that a store review is remembered, whether another device stored it or it was made here.
 * Log-in delivers the server's stored items, so what a test puts into the welcome has to be there
 * before LogIn. Going to rate sets the flag at once and sends a storage item, and a yes to the
 * guide's question reaches the same end.
 */
#include "app/StoreReview.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/files/AppData.h"
#include "core/json/Json.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class StoreReviewTest : public GameSession {
    void SetUp() override {
        // Installed before the session is set up, so that the event is in place when the session
        // starts.
        StoreReview::InstallEvent();
        GameSession::SetUp();
    }
    void TearDown() override {
        // The cluster mode is static and outlives the test, so it is put back for the next one.
        GameManager::ClusterMode = ClusterMode::Online;
        GameSession::TearDown();
    }
};

TEST_F(StoreReviewTest, AReviewOnAnotherDeviceCounts) {
    // A zero value still counts as a review.
    Server->Welcome.Storage.Data["store_review"] = {0};
    LogIn();
    EXPECT_TRUE(StoreReview::IsAlreadyReviewed());
}

TEST_F(StoreReviewTest, GoingToRateIsStoredOnTheServer) {
    LogIn();
    EXPECT_FALSE(StoreReview::IsAlreadyReviewed());
    StoreReview::GoToRateUrl();
    EXPECT_TRUE(StoreReview::IsAlreadyReviewed());
    const auto stored = Server->Expect<Messages::SetStorageItem>();
    EXPECT_EQ(stored.Key, "store_review");
    EXPECT_FALSE(stored.Value.empty());
}

TEST_F(StoreReviewTest, TheGuideAsksOnlyWhereThereIsAStoreToRateInAndAYesOpensIt) {
    // Static because a local class cannot use the function's automatic variables; a repeated run
    // would find the old entries, hence the clear below.
    static std::vector<std::string> opened;
    struct Browsing : Platform_Desktop {
        void ShowWeb(std::string_view, std::string_view url) override { opened.emplace_back(url); }
    };
    opened.clear();
    Platform::Install(std::make_unique<Browsing>());
    LogIn();
    GameManager::ClusterMode = ClusterMode::Online;
    using Logic::PlayGuide::GuideRole;
    using Logic::PlayGuide::PlayGuideSystem;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.Initialize(GuideRole::Rural, {}, false);
    guide.BeginGuide();

    StoreReview::Request();
    EXPECT_EQ(guide.GetCurrentEvent()->Name, "blank") << "no store page is configured";
    EXPECT_EQ(Preferences::GetString("last_store_review"), "") << "the day is not spent on a question not asked";

    JsonValue addresses;
    addresses.Set("StoreReviewUrl", "https://store.test/tarvish/review");
    ASSERT_TRUE(AppData::WriteAllBytes("addresses.json", addresses.ToString()));
    StoreReview::Request();
    ASSERT_EQ(guide.GetCurrentEvent()->Name, "store_review_ask");
    guide.NotifyQuizAnswered("store_review_ask", 1);
    guide.CompleteCurrentEvent();
    EXPECT_THAT(opened, testing::ElementsAre("https://store.test/tarvish/review"));
    EXPECT_TRUE(StoreReview::IsAlreadyReviewed());
    // Other storage items may come first, so messages are read until this key turns up.
    std::string key;
    while (key != "store_review") key = Server->Expect<Messages::SetStorageItem>().Key;
}

} // namespace
} // namespace Tarvish::Testing
