// The final rewards of a calendar: square cells as large as their area lets them be, in a row centred under the
// calendar on an upright phone and in a column from the top beside it otherwise.
#include "app/platform/Platform.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "support/client/GameScreens.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/AppendixRewardWidget.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/events/EventGroup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvish::Testing {
namespace {

using Logic::Events::CalenderReward;

struct Case {
    bool portrait;
    int width, height, rewards;
    int side;
    // The first cell's centre, from the centre of the area the cells stand in.
    Vector2 first;
    // Where the next cell stands from the one before.
    Vector2 step;
};

class AppendixRewards : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        if (GetParam().portrait) {
            Platform::Install(std::make_unique<Platform_Android>());
            Screen::SetResolution(720, 1280);
        }
        Yaml::Util::Loader::Load();
        Frame::Step(0.1);
        StartScreens({"events/"});
        EventGroup& screen = *UIManager::Open<EventGroup>();
        Frame::Step(0.1);
        Row = screen.GetNode()->GetInChildren<AppendixRewardWidget>(Inactive::Include);
        ASSERT_NE(Row, nullptr);
        Row->GetNode()->SetActive(true);
    }
    void TearDown() override { Platform::Install(nullptr); }

    AppendixRewardWidget* Row = nullptr;
};

TEST_P(AppendixRewards, CellsAreSquaresThatFitTheirArea) {
    const Case& sample = GetParam();
    ASSERT_EQ(UIManager::IsPortraitWidget(*Row->GetNode()), sample.portrait);
    // The area alone takes the sample's size, free of the screen's layout.
    auto& area = *Row->GetNode()->Find("Nodes")->Get<UIWidget>();
    area.SetAnchor(nullptr);
    area.SetDimensions(sample.width, sample.height);
    Row->Set(std::vector<CalenderReward>(static_cast<size_t>(sample.rewards)));
    ASSERT_EQ(Row->Count(), sample.rewards);
    for (int index = 0; index < sample.rewards; ++index) {
        const Node& cell = *Row->NodeAt(index)->GetNode();
        EXPECT_EQ(cell.Get<UIWidget>()->Width(), sample.side) << index;
        EXPECT_EQ(cell.Get<UIWidget>()->Height(), sample.side) << index;
        const Vector2 at = sample.first + sample.step * static_cast<float>(index);
        EXPECT_FLOAT_EQ(cell.LocalPosition().x, at.x) << index;
        EXPECT_FLOAT_EQ(cell.LocalPosition().y, at.y) << index;
    }
    const auto& title = *Row->GetNode()->Find("Title")->Get<UILabel>();
    EXPECT_NE(title.GetText().find("[size="), std::string::npos) << "the title stands with or without rewards";
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AppendixRewards,
    testing::Values(
        // Beside the calendar, a column from the top: 500 / 4 leaves cells of 125, narrower than the area.
        Case{false, 300, 500, 4, 125, {0, 250 - 62.5f}, {0, -125}},
        // One reward alone is as large as the narrower side allows.
        Case{false, 300, 500, 1, 300, {0, 250 - 150}, {}},
        // Under the calendar, a row centred in the area: the first cell 100 from its left edge.
        Case{true, 600, 100, 4, 100, {-300 + 100 + 50, 0}, {100, 0}},
        // No rewards, no cells; the title still shows.
        Case{false, 300, 500, 0, 0, {}, {}}),
    [](const auto& info) {
        return std::string(info.param.portrait ? "Upright" : "Beside") + std::to_string(info.param.rewards);
    });

} // namespace
} // namespace Tarvish::Testing
