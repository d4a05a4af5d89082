// On the PC the quick button that shows the item just found names itself and its key under a resting pointer, as the
// buttons beside it do.
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ButtonInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/menu/MenuListGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Runs small steps until at least the given time has passed, so that delays and fades move on as
// they do in play.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class QuickButtonHints : public IslandSession {};

TEST_F(QuickButtonHints, TheLastItemFoundNamesItselfAndItsKey) {
    LandPastTheCurtain();
    const Inventory& bag = InventorySystem::Instance()->PlayerInventory();
    ASSERT_FALSE(bag.Items.empty());
    // Announces an item that is already in the bag, so the bag itself stays as it was.
    InventorySystem::Instance()->ItemAdded.Raise(*bag.Items.front());
    // The button shows a found item only after a delay, so the test waits before it looks for it.
    Pass(2);
    Node* button = UIManager::FindScript<MenuListGroup_PC>()->GetNode()->Find("QuickArea/Quick/LastItem");
    ASSERT_TRUE(button && button->IsActive()) << "the item just found on its button";
    MoveMouse(ScreenCenterOf(*button));
    // The pointer has to rest for a moment before the hint comes up.
    Pass(0.5);
    const auto* hint = UIManager::Popup()->FindTooltip<ButtonInfoTooltip>();
    ASSERT_TRUE(hint && hint->State() == TooltipBase::VisibleState::Show) << "a hint under the resting pointer";
    std::string words;
    // Joins the texts of all the hint's labels, so the name and the key may stand in separate
    // ones.
    for (const UILabel* label : hint->GetNode()->GetAllInChildren<UILabel>()) words += label->GetText() + "\n";
    // The expected words pass through the same translation as the interface, so the check does not
    // depend on the language in use.
    EXPECT_TRUE(Strings::Contains(words, L10N::T::_("방금 얻은 아이템 보기"))) << words;
    EXPECT_TRUE(Strings::Contains(words, "Z")) << words;
    Look("last_item_hint_PC");
}

} // namespace
} // namespace Tarvish::Testing
