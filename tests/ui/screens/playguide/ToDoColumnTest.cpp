#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/notices/WebEventSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/messages/session/Options.h"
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
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Cards = std::vector<std::shared_ptr<Logic::PlayGuide::ToDoCollection>>;

/// The column on either interface, with the returner's notice that came while the island loaded.
class ToDoColumn : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) Platform::Install(std::make_unique<Platform_Android>());
        StartScreens({"playguide/ToDoListGroup", "playguide/todo_", "popups/"});
        // As the game hears of it: from the system that the screens listen to, once they do.
        NoticeSystem::Instance()->UpdateNotice({.Url = "https://notice.example/latest"});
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
    /// That many cards of one to-do each, in the column, which stands open.
    static Cards AddCards(int count) {
        Cards cards;
        for (int index = 0; index < count; ++index) {
            auto& card = *cards.emplace_back(std::make_shared<Logic::PlayGuide::ToDoCollection>());
            card.Title = Concat("섬의 하루 ", index + 1);
            card.Icon = "todo_icon_npc_TheFirm";
            auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
            todo->Key = todo->LocalText = Concat("쉴 곳에서 쉬어 보세요 ", index + 1);
            card.ToDoList.push_back(std::move(todo));
            Logic::PlayGuide::ToDoListSystem::Instance()->Add(cards.back(), true);
        }
        return cards;
    }
    Node& IconOf(const Cards& cards, int index) const {
        for (ToDoIconNode* icon : Column->GetNode()->GetAllInChildren<ToDoIconNode>())
            if (icon->Collection() == cards.at(index)) return *icon->GetNode();
        throw std::runtime_error(Concat("no icon for card ", index));
    }
    static Box2 BoxOf(const Node& node) { return node.Get<UIWidget>()->BoxIn(UIManager::GetUIRoot()->GetNode()); }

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

TEST_P(ToDoColumn, TheWebEventsButtonGoesWhenTheServiceTurnsItsPageOff) {
    // The page's address comes from here, not from a gateway asked again as the option turns on.
    const ClusterMode mode = std::exchange(GameManager::ClusterMode, ClusterMode::Offline);
    const auto allow = [](bool on) {
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::WebEventEnabeldKey), .Value = on});
        Settle();
    };
    allow(true);
    WebEventSystem::Instance()->UpdateEvents(WebEventSystem::Events{{"harvest", "https://events.example/harvest"}});
    if (Shows("Tab")) Column->ShowVertical(true);
    Settle();
    EXPECT_TRUE(Shows("Column/Icons/WebEvent"));
    allow(false);
    EXPECT_FALSE(Shows("Column/Icons/WebEvent")) << "no button that would open nothing";
    allow(true);
    EXPECT_TRUE(Shows("Column/Icons/WebEvent")) << "the page known before comes back";
    GameManager::ClusterMode = mode;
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
    const Cards cards = AddCards(14);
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

    const auto iconOf = [&](int index) -> const Node& { return IconOf(cards, index); };
    const auto boxOf = [&](int index) { return BoxOf(iconOf(index)); };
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

// Cards that the column has room for stand where they are, whichever is chosen, as they did before the column could
// scroll: a player who goes for the world beside the column a moment after a card was chosen meets no icon or card
// that has moved over it.
TEST_P(ToDoColumn, CardsThatFitStandStillWhicheverIsChosen) {
    const Cards cards = AddCards(3);
    Column->ShowVertical(true);
    Settle();
    auto* list = Column->GetNode()->Find("Column/Icons/List")->Get<QWidgetScrollView>();
    EXPECT_EQ(list->MaxOffset(), 0) << "nothing to scroll";

    const Box2 notice = BoxOf(*Column->GetNode()->Find("Column/Icons/Notice"));
    const Box2 first = BoxOf(IconOf(cards, 0));
    const Box2 second = BoxOf(IconOf(cards, 1));
    EXPECT_NEAR(notice.Min.y - first.Max.y, first.Min.y - second.Max.y, 0.5f)
        << "the first card's icon as far under the notice as the next is under it";
    for (const int chosen : {0, 2, 1}) {
        Column->SelectNode(chosen, false);
        // Mid-glide as well as at rest.
        for (int frame = 0; frame < 30; ++frame) {
            Frame::Step(0.05);
            for (int index = 0; index < 3; ++index)
                ASSERT_NEAR(BoxOf(IconOf(cards, index)).Max.y, first.Max.y + (second.Max.y - first.Max.y) * index, 0.5f)
                    << "icon " << index << " where it stood, with card " << chosen << " chosen, frame " << frame;
            const Box2 card = BoxOf(*Column->GetNode()->Find("Column/Detail"));
            ASSERT_NEAR(card.Max.y, BoxOf(IconOf(cards, chosen)).Max.y, 1) << "the card level with its icon";
        }
    }
}

// The icons' list takes no press or hover of its own: between the icons, beside them and under the last, the
// pointer is over the world, whose picking and ring it goes to; on an icon it is the icon's.
TEST_P(ToDoColumn, BetweenTheIconsThePointerIsOverTheWorld) {
    const Cards cards = AddCards(4);
    Column->ShowVertical(true);
    Settle();
    const Node& first = IconOf(cards, 0);
    const Node& last = IconOf(cards, 3);
    const Box2 box = first.Get<UIWidget>()->LocalBox();
    const Box2 list = BoxOf(*Column->GetNode()->Find("Column/Icons/List"));
    ASSERT_LT(list.Min.x, BoxOf(first).Min.x - 4) << "the list reaches beside the icons";
    ASSERT_GT(list.Max.x, BoxOf(first).Max.x + 4);
    ASSERT_LT(list.Min.y, BoxOf(last).Min.y - 8) << "and under the last";
    const struct {
        const char* Where;
        const Node& Icon;
        Vector2 At;
    } empty[] = {{"between the first two icons", first, {box.Center().x, box.Min.y - 4}},
                 {"beside the first icon", first, {box.Max.x + 4, box.Center().y}},
                 {"beside it on the other hand", first, {box.Min.x - 4, box.Center().y}},
                 {"under the last icon", last, {box.Center().x, box.Min.y - 8}}};
    for (const auto& [where, icon, at] : empty) {
        const Vector2 onScreen = NodeSpace::ToScreen(icon, at);
        EXPECT_EQ(EventCamera::Raycast(onScreen), nullptr) << "nothing of the interface " << where;
        MoveMouse(onScreen);
        EXPECT_FALSE(EventCamera::IsOverUI()) << "the pointer over the world " << where;
    }

    const Node* over = EventCamera::Raycast(ScreenCenterOf(first));
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over == &first || over->IsUnder(&first)) << "the icon under the pointer, not " << over->Path();
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ToDoColumn, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mobile" : "PC"; });

} // namespace
} // namespace Tarvish::Testing
