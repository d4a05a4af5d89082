#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/PaidCurrencyInfoPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using Shared::Economy::Currency;

/// Every text that the shown widgets print, one list a widget, in their order.
std::vector<std::vector<std::string>> ShownTexts(const PaidCurrencyInfoPopup& popup) {
    std::vector<std::vector<std::string>> shown;
    for (const auto* widget : popup.GetNode()->GetAllInChildren<PaidCurrencyInfoWidget>()) {
        if (!widget->GetNode()->IsActive()) continue;
        auto& texts = shown.emplace_back();
        for (const auto* label : widget->GetNode()->GetAllInChildren<UILabel>()) texts.push_back(label->GetText());
    }
    return shown;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

/// The default popup splits coins and gems into what was paid for and what was given, and a second opening after
/// the first has closed names the same two again, not four.
TEST(PaidCurrencyInfo, CoinsAndGemsSplitIntoPaidAndFreeEachTimeItOpens) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    InventorySystem::Instance();
    // Whichever coin this platform keeps, it holds the same.
    Connections::Frontend().Handle(Messages::WalletUpdated{
        .Wallet = {.PaidBalances = {{Currency::MobileCoin, 1000}, {Currency::PcCoin, 1000}, {Currency::Gem, 30}},
                   .UnpaidBalances = {{Currency::MobileCoin, 300}, {Currency::PcCoin, 300}, {Currency::Gem, 5}}}});
    auto& popup = *UIManager::Popup()->Tooltip<PaidCurrencyInfoPopup>();
    for (int opening = 0; opening < 2; ++opening) {
        popup.DefaultSetting().Show();
        Frame::Step(0.1);
        ASSERT_TRUE(popup.IsVisible());
        const auto shown = ShownTexts(popup);
        ASSERT_EQ(shown.size(), 2u) << "opening " << opening;
        for (const char* text : {"1,300", "1,000", "300"}) EXPECT_TRUE(Holds(shown[0], text)) << text;
        for (const char* text : {"35", "30", "5"}) EXPECT_TRUE(Holds(shown[1], text)) << text;
        EXPECT_TRUE(Holds(shown[0], L10N::T::_("유료분")) && Holds(shown[0], L10N::T::_("무료분")));
        const auto* confirm = popup.GetNode()->GetInChildren<SelectableButton>();
        ASSERT_NE(confirm, nullptr);
        Click(*confirm->GetNode());
        Frame::Step(0.5);
        EXPECT_FALSE(popup.IsVisible()) << "its button closes it";
    }
}

} // namespace
} // namespace Tarvish::Testing
