#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoCheckBoxControl.h"
#include "ui/screens/playguide/ToDoIconNode.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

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

// More cards than the column has room for: their icons stay on the screen, under the notice, and scroll; the one
// chosen is scrolled into sight, with its card beside it.
TEST_P(ToDoColumn, MoreCardsThanTheColumnHoldsScrollAndTheChosenOneComesIntoSight) {
    std::vector<std::shared_ptr<Logic::PlayGuide::ToDoCollection>> cards;
    for (int index = 0; index < 14; ++index) {
        auto& card = *cards.emplace_back(std::make_shared<Logic::PlayGuide::ToDoCollection>());
        card.Title = Concat("섬의 하루 ", index + 1);
        card.Icon = "todo_icon_npc_TheFirm";
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = todo->LocalText = Concat("쉴 곳에서 쉬어 보세요 ", index + 1);
        card.ToDoList.push_back(std::move(todo));
        Logic::PlayGuide::ToDoListSystem::Instance()->Add(cards.back(), true);
    }
    Column->ShowVertical(true);
    Column->SelectNode(0, false);
    Settle();

    const Node* root = UIManager::GetUIRoot()->GetNode();
    const Box2 screen = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen)->BoxIn(root);
    Node& list = *Column->GetNode()->Find("Column/Icons/List");
    const Box2 view = list.Get<UIWidget>()->BoxIn(root);
    const Box2 notice = Column->GetNode()->Find("Column/Icons/Notice")->Get<UIWidget>()->BoxIn(root);
    EXPECT_GE(view.Min.y, screen.Min.y) << "the icons' list ends on the screen";
    EXPECT_LE(view.Max.y, notice.Min.y + 0.5f) << "under the notice";
    EXPECT_GT(list.Get<QWidgetScrollView>()->MaxOffset(), 0) << "the icons scroll";

    const auto iconOf = [&](int index) -> const Node& {
        for (const ToDoIconNode* icon : list.GetAllInChildren<ToDoIconNode>())
            if (icon->Collection() == cards.at(index)) return *icon->GetNode();
        throw std::runtime_error(Concat("no icon for card ", index));
    };
    const auto boxOf = [&](int index) { return iconOf(index).Get<UIWidget>()->BoxIn(root); };
    const auto inSight = [&](int index) {
        const Box2 icon = boxOf(index);
        return icon.Min.y >= view.Min.y - 0.5f && icon.Max.y <= view.Max.y + 0.5f;
    };
    const auto cardBesideIcon = [&](int index) {
        const Box2 card = Column->GetNode()->Find("Column/Detail")->Get<UIWidget>()->BoxIn(root);
        return std::abs(card.Max.y - boxOf(index).Max.y);
    };
    EXPECT_TRUE(inSight(0)) << "the first icon in sight";
    EXPECT_FALSE(inSight(13)) << "the last out of sight";
    const float firstCardFromIcon = cardBesideIcon(0);

    Column->SelectNode(13, false);
    Settle();
    EXPECT_TRUE(inSight(13)) << "the chosen last icon scrolled into sight";
    EXPECT_FALSE(inSight(0)) << "and the first out of it";
    EXPECT_NEAR(cardBesideIcon(13), firstCardFromIcon, 1) << "its card beside it, as the first one's was";

    // A finger drags the icons back towards the first.
    const float atTheEnd = list.Get<QWidgetScrollView>()->CurrentOffset();
    Drag(ScreenCenterOf(iconOf(12)), {0, -200});
    Release();
    Settle();
    EXPECT_LT(list.Get<QWidgetScrollView>()->CurrentOffset(), atTheEnd - 100) << "dragged back up the list";
    EXPECT_FALSE(inSight(13));
    // Its icon out of sight, the card waits at the list's foot rather than follow it off the screen.
    const Box2 card = Column->GetNode()->Find("Column/Detail")->Get<UIWidget>()->BoxIn(root);
    EXPECT_LE(card.Max.y, view.Max.y + 0.5f) << "the card's top beside the list";
    EXPECT_GE(card.Max.y, view.Min.y - 0.5f) << "the card's top beside the list";
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ToDoColumn, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mobile" : "PC"; });

} // namespace
} // namespace Tarvish::Testing
