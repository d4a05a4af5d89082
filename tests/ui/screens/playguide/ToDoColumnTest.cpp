#include "app/platform/Platform.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "support/client/GameScreens.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoCheckBoxControl.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tarvish::Testing {
namespace {

/// The column on either interface, with the returner's notice that came while the island loaded.
class ToDoColumn : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
        StartScreens({"playguide/ToDoListGroup", "playguide/todo_", "popups/"});
        Column = Scene::Find<ToDoListGroupBase>(Inactive::Include);
        ASSERT_NE(Column, nullptr);
        Settle();
    }
    void TearDown() override { Platform::Install(nullptr); }

    static void Settle() {
        for (int frame = 0; frame < 30; ++frame) Frame::Step(0.05);
    }
    /// Shows on screen: active all the way up.
    bool Shows(std::string_view path) const {
        const Node* node = Column->GetNode()->Find(path);
        return node && node->IsActive();
    }

    ToDoListGroupBase* Column = nullptr;
};

TEST_P(ToDoColumn, ANoticeAloneShowsAndTheColumnGoesWithIt) {
    // On the PC the column that was up as the screen started folds behind its tab, with the notice in it.
    if (Shows("Tab")) {
        Column->ShowVertical(true);
        Settle();
    }
    EXPECT_TRUE(Shows("Column/Icons/Notice")) << "the notice, with no card beside it";

    NoticeSystem::Instance()->SetRead();
    Settle();
    EXPECT_FALSE(Shows("Column/Icons/Notice"));
    EXPECT_FALSE(Shows("Column/Icons")) << "nothing left to show";
    EXPECT_FALSE(Shows("Tab")) << "no tab with nothing behind it";
}

TEST_P(ToDoColumn, AToDoThatWrapsFitsItsCardAndADoneOneIsTicked) {
    auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
    card->Title = "섬의 하루";
    card->Icon = "todo_icon_npc_TheFirm";
    for (const auto& [text, done] :
         {std::pair{"악보를 열어 보세요", false},
          std::pair{"저녁이 될 때까지 섬을 천천히 둘러보고 쉴 곳을 찾아 쉬어 보세요", true}}) {
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = text;
        todo->LocalText = text;
        todo->IsCompleted = done;
        card->ToDoList.push_back(std::move(todo));
    }
    Logic::PlayGuide::ToDoListSystem::Instance()->Add(card, true);
    Column->ShowVertical(true);
    Settle();

    const Node* list = Column->GetNode()->Find("Column/Detail/List");
    ASSERT_NE(list, nullptr);
    const float listBottom = list->Get<UIWidget>()->BoxIn(list).Min.y;
    const auto rows = list->GetAllInChildren<ToDoCheckBoxControl>();
    ASSERT_EQ(rows.size(), 2u);
    // The last row is the one that the list's end cut.
    Node& wrapped = *rows[1]->GetNode();
    const UILabel& text = *wrapped.Find("Text")->Get<UILabel>();
    ASSERT_GT(text.PrintedSize().y, 30) << "the last to-do wraps onto a second line";
    for (const ToDoCheckBoxControl* row : rows) {
        const Box2 lines = row->GetNode()->Find("Text")->Get<UILabel>()->BoxIn(list);
        EXPECT_GE(lines.Min.y, listBottom - 0.5f) << "a to-do's last line inside the list";
    }
    // The list's clip cuts at its edges, and fades none of the first row, whose top is its own.
    const UIPanel& view = *list->GetInChildren<UIScrollView>()->GetNode()->Get<UIPanel>();
    const float listTop = list->Get<UIWidget>()->BoxIn(list).Max.y;
    const float firstTop = rows[0]->GetNode()->Get<UIWidget>()->BoxIn(list).Max.y;
    EXPECT_LE(firstTop, listTop - view.SoftEdge().y + 0.5f) << "the first to-do's top in the list's faded edge";
    EXPECT_TRUE(wrapped.Find("Box/Tick")->IsActive()) << "the done to-do's box ticked";
    EXPECT_FALSE(wrapped.Find("Box/Off")->IsActive());
    EXPECT_TRUE(rows[0]->GetNode()->Find("Box/Off")->IsActive());
}

TEST_P(ToDoColumn, ATitleOfTwoLinesPushesTheToDosBelowIt) {
    auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
    card->Title = "저녁이 될 때까지 섬을 천천히 둘러보고 쉴 곳을 찾기";
    card->Icon = "todo_icon_npc_TheFirm";
    auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
    todo->Key = todo->LocalText = "악보를 열어 보세요";
    card->ToDoList.push_back(std::move(todo));
    Logic::PlayGuide::ToDoListSystem::Instance()->Add(card, true);
    Column->ShowVertical(true);
    Settle();

    Node* detail = Column->GetNode()->Find("Column/Detail");
    ASSERT_NE(detail, nullptr);
    const UILabel& title = *detail->Find("Header/Title")->Get<UILabel>();
    ASSERT_GT(title.PrintedSize().y, 40) << "the title wraps onto a second line";
    const Box2 lines = title.BoxIn(detail);
    const Box2 list = detail->Find("List")->Get<UIWidget>()->BoxIn(detail);
    EXPECT_LE(list.Max.y, lines.Min.y + 0.5f) << "the to-dos start below the title's last line";
    EXPECT_GE(list.Min.y, detail->Get<UIWidget>()->BoxIn(detail).Min.y) << "the card reaches below its to-dos";
}

// A to-do's hint, shown on a click on it, stands beside the card and its fold button, not over their edge.
TEST_P(ToDoColumn, AToDosHintStandsBesideTheCard) {
    auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
    card->Title = "첫 건축";
    card->Icon = "todo_icon_npc_TheFirm";
    auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
    todo->Key = todo->LocalText = "건축물을 하나 지어 보세요";
    const std::string hintText = todo->Tooltip = "고른 건축물을 놓을 자리에 두고 확인을 누릅니다.";
    card->ToDoList.push_back(std::move(todo));
    Logic::PlayGuide::ToDoListSystem::Instance()->Add(card, true);
    Column->ShowVertical(true);
    Settle();

    const Node* detail = Column->GetNode()->Find("Column/Detail");
    ASSERT_NE(detail, nullptr);
    const auto rows = detail->GetAllInChildren<ToDoCheckBoxControl>();
    ASSERT_EQ(rows.size(), 1u);
    rows[0]->GetNode()->Get<Selectable>()->Clicked.Raise();
    Settle();
    const auto* hint = Scene::Find<GuideTooltip>();
    ASSERT_TRUE(hint && hint->IsVisible()) << "the hint shows";
    const Node* root = UIManager::GetUIRoot()->GetNode();
    const UILabel& words = *hint->GetNode()->Find("Comment")->Get<UILabel>();
    ASSERT_EQ(words.GetText(), hintText);
    const Box2 lines = words.BoxIn(root);
    // Beyond the card's outer edge: its right on the PC, its left on the phone, where the card hangs left of the
    // icons at the screen's right edge.
    const auto beyond = [&](const Node& node) {
        const Box2 box = node.Get<UIWidget>()->BoxIn(root);
        return GetParam() ? lines.Max.x <= box.Min.x : lines.Min.x >= box.Max.x;
    };
    EXPECT_TRUE(beyond(*detail)) << "the hint's words past the card's edge";
    const Node* fold = Column->GetNode()->Find("Column/Fold");
    ASSERT_NE(fold, nullptr);
    if (fold->IsActive()) EXPECT_TRUE(beyond(*fold)) << "and past the fold button";
    const float halfWidth = static_cast<float>(UIManager::ScreenWidth()) / 2;
    EXPECT_GE(lines.Min.x, -halfWidth) << "the words on the screen";
    EXPECT_LE(lines.Max.x, halfWidth) << "the words on the screen";
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ToDoColumn, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mobile" : "PC"; });

} // namespace
} // namespace Tarvish::Testing
