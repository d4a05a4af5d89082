/*
 * Checks the rows of the vouchers popup: what the count button of each voucher does, and how a row
 * grows to fit its time left. Both tests load the data, start the popup and message box screens
 * and create the inventory before they open the popup. The first fills the wallet and lets the
 * popup list what is held, while the second names the vouchers to list. A frame is stepped after
 * Show before the rows are read.
 */
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/ShopVouchersPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The balloon ticket is the voucher that leads to a port: its count is a button with an arrow, which on a town
/// island asks before warping the player to the nearest port. Other vouchers show an inert count.
TEST(Vouchers, TheBalloonTicketLeadsToThePortAndTheOthersOnlyCount) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/", "messagebox/"});
    InventorySystem::Instance();
    Connections::Frontend().Handle(Messages::WalletUpdated{.Wallet = {.Vouchers = {{"balloon", 2}, {"revive", 1}}}});
    const auto before = GameManager::Region;
    // The current region decides what a click on the balloon ticket does, so it is set before the
    // popup opens.
    GameManager::Region = std::make_shared<Region>(Shared::Region::Role::Rural);

    auto& popup = *UIManager::Popup()->Tooltip<ShopVouchersPopup>();
    popup.Show(std::nullopt);
    Frame::Step(0.1);
    std::vector<SelectableButton*> counts;
    // Rows that are not active are passed over, so the size checked below is the number of
    // vouchers on view.
    for (auto* row : popup.GetNode()->GetAllInChildren<VoucherWidget>())
        if (row->GetNode()->IsActive()) counts.push_back(row->GetNode()->GetInChildren<SelectableButton>());
    ASSERT_EQ(counts.size(), 2u);
    // The order of the rows is not assumed. The wallet holds 2 balloon tickets and 1 revive, so
    // the button with a "2" in its text is the balloon's and the other one is revive's.
    SelectableButton* balloon = counts[0]->GetText().find("2") != std::string::npos ? counts[0] : counts[1];
    SelectableButton* revive = balloon == counts[0] ? counts[1] : counts[0];
    EXPECT_NE(balloon->GetText().find("icon_arrow_right"), std::string::npos) << balloon->GetText();
    EXPECT_FALSE(balloon->IsDisabled());
    EXPECT_EQ(revive->GetText().find("icon_arrow_right"), std::string::npos) << revive->GetText();
    EXPECT_TRUE(revive->IsDisabled());

    // Raises the button's click event directly, without a pointer, then gives the message box a
    // frame to appear.
    balloon->Clicked.Raise();
    Frame::Step(0.1);
    EXPECT_TRUE(UIManager::GetMessageBox()->IsShow()) << "a town island asks before going to the port";
    GameManager::Region = before;
}

/// A voucher that runs out shows its time left on a taller row, below the description rather than over it.
TEST(Vouchers, ARowMakesRoomForItsTimeLeft) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/", "messagebox/"});
    InventorySystem::Instance();
    auto& popup = *UIManager::Popup()->Tooltip<ShopVouchersPopup>();
    // The order of the ids matters: rows[0] is read below as revive, with its short description,
    // and rows[1] as warp_rush, the one with time left.
    popup.Show(std::vector<std::string>{"revive", "warp_rush"});
    Frame::Step(0.1);
    std::vector<VoucherWidget*> rows;
    for (auto* row : popup.GetNode()->GetAllInChildren<VoucherWidget>())
        if (row->GetNode()->IsActive()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    const auto height = [](VoucherWidget* row) { return row->GetNode()->Get<UIWidget>()->Height(); };
    // The exact figure pins the minimum height, so the taller second row is measured against a
    // known base.
    EXPECT_EQ(height(rows[0]), 115) << "a short description keeps the least height";
    EXPECT_GT(height(rows[1]), height(rows[0]));
    const auto* description = rows[1]->GetNode()->FindDescendant("Description")->Get<UIWidget>();
    const auto* expiry = rows[1]->GetNode()->FindDescendant("Expiry")->Get<UIWidget>();
    ASSERT_TRUE(expiry->GetNode()->IsActive());
    // With y growing upwards, corner 0 is at the bottom of the description and corner 1 at the top
    // of the expiry. The two may touch but not overlap.
    EXPECT_GE(description->WorldCorners()[0].y, expiry->WorldCorners()[1].y) << "the time left sits below the text";
}

} // namespace
} // namespace Tarvish::Testing
