/*
 * Checks how the coin transfer popup accepts, limits or refuses an amount. The fixture starts the
 * popup screens and gives the wallet its balance through the frontend connection's handler; the
 * test then enters amounts and reads back both the stored amount and the label.
 */
#include "ui/screens/shop/TransferCoinPopup.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "support/client/GameScreens.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarvish::Testing {
namespace {

using Shared::Economy::Currency;

class CoinTransfer : public testing::Test {
protected:
    void SetUp() override {
        StartScreens({"popups/"});
        // The session's bag and wallet, which take the record.
        InventorySystem::Instance();
        // The balance lies above the largest 32-bit int, so an amount can be affordable and still
        // too large to send.
        Connections::Frontend().Handle(
            Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Currency::MobileCoin, 3'000'000'500}}}});
    }

    static TransferCoinPopup& Popup() { return *Ref(UIManager::Popup()->Tooltip<TransferCoinPopup>()); }
    static std::string Shown() {
        return Popup().GetNode()->Find("Content/Choose/Amount/Text")->Get<UILabel>()->GetText();
    }
};

TEST_F(CoinTransfer, TheAmountShownIsTheAmountSentAndRefusalsLeaveNone) {
    constexpr int Most = std::numeric_limits<int>::max();
    // 3,000,000,000 is within the balance of 3,000,000,500, so it is accepted, but stored as
    // 2,147,483,647.
    EXPECT_TRUE(Popup().CheckCoinAmountValidity(3'000'000'000));
    EXPECT_EQ(Popup().CoinAmount(), Most) << "the wire carries 32 bits";
    // Searching backwards from position 0 can only match at the start, so the label may carry more
    // text after the number.
    EXPECT_EQ(Shown().rfind("2147483647", 0), 0u)
        << "the label shows what will be sent, not what was typed: " << Shown();

    EXPECT_FALSE(Popup().CheckCoinAmountValidity(0));
    EXPECT_EQ(Popup().CoinAmount(), 0);
    // A valid 25 comes before the refusal, so the 0 that follows shows that the refusal cleared a
    // stored amount.
    EXPECT_TRUE(Popup().CheckCoinAmountValidity(25));
    EXPECT_FALSE(Popup().CheckCoinAmountValidity(4'000'000'000)) << "more than the wallet holds";
    EXPECT_EQ(Popup().CoinAmount(), 0);
}

} // namespace
} // namespace Tarvish::Testing
