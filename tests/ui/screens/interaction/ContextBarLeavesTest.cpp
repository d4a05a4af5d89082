// A context action's tooltip goes with its button: walking off what offered the action, with the pointer resting on
// the button or a finger holding it, leaves no tooltip behind; on both interfaces.
#include "actors/player/PlayerBehavior.h"
#include "app/platform/Platform.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Frame.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/ContextActionButtonsBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

bool TooltipShown() {
    const PopupGroup* holder = UIManager::Popup();
    const auto* tooltip = holder ? holder->FindMadeTooltip<ActionTooltipBase>() : nullptr;
    return tooltip && tooltip->State() == TooltipBase::VisibleState::Show;
}

/// On the PC's interface (true) or the phone's.
class ContextBarLeaves : public IslandSession, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        IslandSession::SetUp();
        LandPastTheCurtain();
    }
    void TearDown() override {
        Release();
        IslandSession::TearDown();
        Platform::Install(nullptr);
    }

    static ContextActionGroupBase& Bar() {
        if (auto* touch = UIManager::FindScript<ContextActionGroup>()) return *touch;
        return *UIManager::FindScript<ContextActionGroup_PC>();
    }
};

TEST_P(ContextBarLeaves, TheTooltipOfAnActionGoesWithItsButton) {
    // As a house offers its own menu to a player who stands in it.
    Bar().ShowActions({InteractionMenuData(InteractionData::Interaction::InteractionArtifact)});
    Pass(1);
    int index = -1;
    Node* button = Bar().GetActionTransform(InteractionData::Interaction::InteractionArtifact, index);
    ASSERT_TRUE(button && button->IsActive());
    MoveMouse(ScreenCenterOf(*button));
    if (!GetParam()) SetKey(KeyCode::Mouse0, true);
    Pass(0.5);
    ASSERT_TRUE(TooltipShown()) << "the button's tooltip, which tells what it does";
    // The player walks on, and the bar offers what the new tile offers.
    GoTo(Me().CurrentTile() + Point2(6, 0));
    Pass(0.5);
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(TooltipShown());
    Look(GetParam() ? "context_bar_left_PC" : "context_bar_left_Phone");
    if (!GetParam()) {
        Release();
        Pass(0.3);
        EXPECT_FALSE(TooltipShown()) << "after the finger leaves the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(, ContextBarLeaves, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "PC" : "Phone"; });

} // namespace
} // namespace Tarvish::Testing
