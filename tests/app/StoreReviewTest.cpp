#include "app/StoreReview.h"

#include "net/messages/structures/Storage.h"
#include "support/client/GameSession.h"

namespace Tarvish::Testing {
namespace {

class StoreReviewTest : public GameSession {
    void SetUp() override {
        StoreReview::InstallEvent();
        GameSession::SetUp();
    }
};

TEST_F(StoreReviewTest, AReviewOnAnotherDeviceCounts) {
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

} // namespace
} // namespace Tarvish::Testing
