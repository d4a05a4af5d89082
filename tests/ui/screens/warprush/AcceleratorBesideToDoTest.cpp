// The phone's warp accelerator panel and the glow round the minimap keep out of the way of the to-do column at the
// screen's right edge: the glow moves left with the minimap, and the panel stands across the screen from them.
#include "app/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoColumnFollower.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Tarvish::Testing {
namespace {

void Settle() {
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
}

Box2 BoxOf(const Node& node) {
    return node.Get<UIRect>()->BoxIn(UIManager::GetUIRoot()->GetNode());
}

/// The phone held upright (true) or lying.
class AcceleratorBesideToDo : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Shown.emplace(GetParam() ? 720 : 1280, GetParam() ? 1280 : 720);
        // A notice keeps the column open with no card in it.
        NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
        StartScreens({"playguide/ToDoListGroup", "playguide/todo_", "warpaccelerator/WarpAcceleratorHud"});
        Column = Scene::Find<ToDoListGroupBase>(Inactive::Include);
        ASSERT_NE(Column, nullptr);
        auto* glow = Scene::Find<ToDoColumnFollower>(Inactive::Include);
        ASSERT_NE(glow, nullptr);
        glow->GetNode()->SetActive(true);
        Hud = glow->GetNode()->Parent();
        Hud->GetInParents<UIBase>()->Open();
        Settle();
    }
    void TearDown() override {
        Shown.reset();
        Platform::Install(nullptr);
    }

    std::optional<Display> Shown;
    ToDoListGroupBase* Column = nullptr;
    Node* Hud = nullptr;
};

TEST_P(AcceleratorBesideToDo, ThePanelAndTheGlowKeepClearOfTheColumn) {
    Column->ShowVertical(false);
    Settle();
    const Box2 panelAway = BoxOf(*Hud->Find("Panel")), glowAway = BoxOf(*Hud->Find("Border"));

    Column->ShowVertical(true);
    Settle();
    ASSERT_TRUE(Column->GetNode()->Find("Column/Icons")->IsActive()) << "the column open";
    const Box2 panel = BoxOf(*Hud->Find("Panel")), glow = BoxOf(*Hud->Find("Border"));
    const auto width = static_cast<float>(Column->ColumnWidth());
    EXPECT_FLOAT_EQ(glow.Min.x, glowAway.Min.x - width) << "the glow goes with the minimap";

    // A glow that goes and comes again takes its place by the column again.
    Hud->Find("Border")->SetActive(false);
    Settle();
    Hud->Find("Border")->SetActive(true);
    Settle();
    EXPECT_FLOAT_EQ(BoxOf(*Hud->Find("Border")).Min.x, glow.Min.x) << "the glow shown again beside the column";
    EXPECT_FLOAT_EQ(panel.Min.x, panelAway.Min.x) << "the panel stays at the left";
    const float halfWidth = static_cast<float>(UIManager::ScreenWidth()) / 2;
    EXPECT_GE(panel.Min.x, -halfWidth) << "the panel on the screen";
    EXPECT_FALSE(panel.Overlaps(BoxOf(*Column->GetNode()->Find("Column")))) << "the panel clear of the column";
    const Box2 card =
        Box2::Around(BoxOf(*Column->GetNode()->Find("Column")).Max - Vector2(width + 150, 180), Vector2(300, 360));
    EXPECT_FALSE(panel.Overlaps(card)) << "and of where the column's card hangs";
}

// A light runs clockwise round the glow: its brightest corner moves on from one moment to the next.
TEST_P(AcceleratorBesideToDo, ALightRunsRoundTheGlow) {
    const auto& glow = *Hud->Find("Border")->Get<UIWidget>();
    const auto brightest = [&] {
        const auto& colors = glow.Geometry.Cols;
        const auto at = std::ranges::max_element(colors, {}, [](const Color& color) { return color.g; });
        return Vector2(glow.Geometry.Verts.at(static_cast<std::size_t>(at - colors.begin())));
    };
    ASSERT_GT(glow.Geometry.VertexCount(), 4);
    const Vector2 before = brightest();
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.05);
    EXPECT_GT(glm::distance(brightest(), before), 50) << "a second later the light stands elsewhere on the rim";
}

INSTANTIATE_TEST_SUITE_P(Phone, AcceleratorBesideToDo, testing::Bool(),
                         [](const auto& info) { return info.param ? "Upright" : "Lying"; });

} // namespace
} // namespace Tarvish::Testing
