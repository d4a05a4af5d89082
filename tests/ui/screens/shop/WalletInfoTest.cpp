/*
 * Checks the tooltip text of the warp matter line in the wallet popup. The test opens the popup,
 * searches its lines for the one whose tooltip links to warp matter, then compares the positions
 * of the markup in that text.
 */
#include "ui/screens/shop/WalletInfo.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "support/client/GameScreens.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/WalletInfoPopup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The line of warp matter explains where it is found, and below it, dimmed beside a bar, how much of it the week
/// still gives.
TEST(WalletInfo, WarpMatterTellsTheWeeksRemainderDimmedAfterABar) {
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    InventorySystem::Instance();
    auto& popup = *UIManager::Popup()->Tooltip<WalletInfoPopup>();
    popup.Show();
    Frame::Step(0.1);
    std::string comment;
    for (const WalletInfo* line : popup.GetNode()->GetAllInChildren<WalletInfo>()) {
        std::string title, text;
        // Lines that are hidden or have no tooltip are passed over. The line is recognised by the
        // link in its text, so neither its title nor its place in the popup matters.
        if (line->GetNode()->IsActive() && line->GetTooltipText(title, text) &&
            text.find("ui://Shop/Category/warp_matter") != std::string::npos)
            comment = text;
    }
    ASSERT_FALSE(comment.empty()) << "a line of warp matter with its tooltip";
    const auto weak = comment.find("<weak>");
    // npos is the largest value of its type, so a missing bar fails the comparison with end, and a
    // missing closing tag fails the last one.
    const auto bar = comment.find("<bar/>");
    const auto end = comment.find("</weak>");
    ASSERT_NE(weak, std::string::npos) << comment;
    EXPECT_LT(weak, bar) << comment;
    EXPECT_LT(bar, end) << comment;
    EXPECT_LT(end, comment.find("<ref>")) << comment;
}

} // namespace
} // namespace Tarvish::Testing
