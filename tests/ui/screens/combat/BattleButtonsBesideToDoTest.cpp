/*
 * Checks that the battle buttons shrink from the right by the width of the to-do column while it
 * slides in, keeping their left edge. The fixture installs the Android platform before it starts
 * the screens and takes it away afterwards. The test measures the buttons' world corners with the
 * column folded, one frame into its opening and after it has settled, then compares the three.
 */
#include "app/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "support/client/GameScreens.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Tarvish::Testing {
namespace {

/// The phone's battle buttons and its to-do column, which opens at the screen's right edge.
class BattleButtonsBesideToDo : public testing::Test {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        // A notice keeps the column open with no card in it.
        NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
        StartScreens({"playguide/ToDoListGroup", "playguide/todo_", "combat/CombatGroup"});
        Settle();
    }
    void TearDown() override { Platform::Install(nullptr); }

    // Thirty frames of 0.05 s make 1.5 s, time for the column's slide to end.
    static void Settle() {
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    }
    // Finds a part of a screen even while the screen is inactive. It throws when the screen, the
    // node or its UIRect is missing, since it returns a reference and has nothing to give back.
    template <class Screen>
    static const UIRect& Rect(std::string_view path) {
        const auto* screen = Scene::Find<Screen>(Inactive::Include);
        const Node* node = screen ? screen->GetNode()->Find(path) : nullptr;
        if (!node || !node->Get<UIRect>()) throw std::runtime_error(std::string(path) + " missing");
        return *node->Get<UIRect>();
    }
};

TEST_F(BattleButtonsBesideToDo, TheButtonsRightEdgeGivesWayToTheColumnStepByStep) {
    auto* column = Scene::Find<ToDoListGroupBase>(Inactive::Include);
    ASSERT_NE(column, nullptr);
    column->ShowVertical(false);
    Settle();
    const auto folded = Rect<CombatGroup>("Actions").WorldCorners();

    column->ShowVertical(true);
    Frame::Step(0.05);
    // Corner 2 lies on the right edge and corner 0 on the left. One frame of 0.05 s catches the
    // buttons between their folded and final widths, so a jump straight to the end would fail.
    const float halfway = Rect<CombatGroup>("Actions").WorldCorners()[2].x;
    EXPECT_LT(halfway, folded[2].x) << "the buttons start to give way as the column slides in";
    Settle();
    ASSERT_TRUE(column->GetNode()->Find("Column")->IsActive()) << "the column open";
    const auto buttons = Rect<CombatGroup>("Actions").WorldCorners();
    const auto columnCorners = Rect<ToDoListGroupBase>("Column").WorldCorners();
    EXPECT_GT(columnCorners[0].x, 0) << "the column in the right half of the screen";
    EXPECT_GT(halfway, buttons[2].x) << "and go on giving way until it stands";
    EXPECT_FLOAT_EQ(buttons[0].x, folded[0].x) << "the buttons' left edge stays";
    // If the right edge stood at 600 folded and the column is 250 wide, it has to stand at 350
    // now.
    EXPECT_FLOAT_EQ(folded[2].x - buttons[2].x, static_cast<float>(column->ColumnWidth()))
        << "the buttons' area gives up what the column covers";
    EXPECT_LE(buttons[2].x, columnCorners[0].x) << "the buttons clear of the column";
}

} // namespace
} // namespace Tarvish::Testing
