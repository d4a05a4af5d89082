// The PC's context action bar lines its buttons up left to right in the order of their keys, and stands centred on
// what it shows: a button that goes leaves no gap at either end.
#include "engine/scene/Frame.h"
#include "support/client/IslandSession.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

using InteractionData::Interaction;

class ContextBarRow : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        LandPastTheCurtain();
    }

    static void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
    }

    /// The screen x of the button of each action, in the order offered.
    static std::vector<float> Across(const ContextActionGroup_PC& bar, const std::vector<InteractionMenuData>& shown) {
        std::vector<float> across;
        for (const InteractionMenuData& action : shown) {
            int index = -1;
            const Node* button = bar.GetActionTransform(action.Action, index);
            if (button && button->IsActive()) across.push_back(ScreenCenterOf(*button).x);
        }
        return across;
    }
};

TEST_F(ContextBarRow, KeysRunLeftToRightAndTheRowStaysCentred) {
    auto& bar = *UIManager::FindScript<ContextActionGroup_PC>();
    const float middle = ScreenCenterOf(*bar.GetNode()->Find("Row")).x;
    // As the shallows offer at arrival, and then without the wash once the player has washed.
    const std::vector<InteractionMenuData> offered = {InteractionMenuData(Interaction::WarpToPort),
                                                      InteractionMenuData(Interaction::SearchWarphole),
                                                      InteractionMenuData(Interaction::WashBody)};
    for (const std::size_t count : {3u, 2u, 1u}) {
        const std::vector<InteractionMenuData> shown(offered.begin(),
                                                     offered.begin() + static_cast<std::ptrdiff_t>(count));
        bar.ShowActions(shown);
        Pass(1);
        const std::vector<float> across = Across(bar, shown);
        ASSERT_EQ(across.size(), count);
        EXPECT_TRUE(std::ranges::is_sorted(across)) << count << " buttons, the first key at the left";
        EXPECT_NEAR((across.front() + across.back()) / 2, middle, 1) << count << " buttons centred on the bar";
        Look("context_bar_row_PC_" + std::to_string(count));
    }
}

} // namespace
} // namespace Tarvish::Testing
