// On the phone a held context action tells what it does beside the finger: just above the button upright, and just
// beside it towards the middle of the screen lying, where the row stands at the bottom right.
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Frame.h"
#include "support/client/PhoneIsland.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Writes a box as its two corners, such as "10,20 to 50,90", for the failure messages.
std::string Text(const Box2& box) {
    return Concat(box.Min.x, ",", box.Min.y, " to ", box.Max.x, ",", box.Max.y);
}

class ContextActionTooltip : public PhoneIsland {
protected:
    // The test ends with the button still held, and a failed assertion leaves its body early, so
    // the finger is lifted here, before the base fixture closes the session.
    void TearDown() override {
        Release();
        PhoneIsland::TearDown();
    }
};

TEST_P(ContextActionTooltip, StandsBesideTheHeldButton) {
    auto* bar = UIManager::FindScript<ContextActionGroup>();
    ASSERT_NE(bar, nullptr);
    bar->ShowActions({InteractionMenuData(InteractionData::Interaction::DrinkWater),
                      InteractionMenuData(InteractionData::Interaction::WashBody)});
    Pass(1);
    // GetActionTransform also writes an index through this argument; only the returned node is
    // used.
    int index = -1;
    Node* button = bar->GetActionTransform(InteractionData::Interaction::DrinkWater, index);
    ASSERT_TRUE(button && button->IsActive());
    // The pointer is moved first, so that the press begins on the button.
    MoveMouse(ScreenCenterOf(*button));
    SetKey(KeyCode::Mouse0, true);
    Pass(0.5);
    const auto* tooltip = UIManager::Popup()->FindMadeTooltip<ActionTooltipBase>();
    ASSERT_TRUE(tooltip && tooltip->State() == TooltipBase::VisibleState::Show) << "the held action's tooltip";

    const Node* root = UIManager::GetUIRoot()->GetNode();
    // Both boxes are in the UI root's space, where y grows upwards, so above means a larger y.
    const Box2 held = button->Get<UIWidget>()->BoxIn(root);
    const Box2 told = tooltip->Widget().BoxIn(root);
    if (Upright()) {
        // A gap of 10, give or take 12: with the button's top at 100, the tooltip's lower edge may
        // lie from 98 to 122. The overlap check further down rejects the low end, where the two
        // would cover each other.
        EXPECT_NEAR(told.Min.y, held.Max.y + 10, 12) << "just above the button: " << Text(told);
    } else {
        EXPECT_NEAR(told.Max.x, held.Min.x - 10, 12) << "just left of the button: " << Text(told);
        // The tooltip's lower edge has to be below the button's top, so it cannot float above the
        // row.
        EXPECT_LT(told.Min.y, held.Max.y) << "level with the button: " << Text(told);
    }
    EXPECT_FALSE(told.Overlaps(held)) << "clear of the finger on the button";
    Look(Upright() ? "context_action_tooltip_Upright" : "context_action_tooltip_Lying");
}

// Runs the test twice, once for each way of holding the phone.
INSTANTIATE_TEST_SUITE_P(Phone, ContextActionTooltip, testing::Bool(), PhoneIsland::Held);

} // namespace
} // namespace Tarvish::Testing
