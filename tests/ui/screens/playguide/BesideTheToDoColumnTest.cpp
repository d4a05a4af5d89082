// On the phone the to-do column stands flush with the screen's right edge and slides away over it. The minimap, the
// magnifier and the context actions move left by its width as it comes, every step of the way, the chat line gives up
// as much, and none of them lies over the column or its card, or off the screen, lying or upright.
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/interaction/InteractionMenuData.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "support/client/PhoneIsland.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/screens/hud/helpers/InteractionHelperGroupBase.h"
#include "ui/screens/interaction/ContextActionButtonBase.h"
#include "ui/screens/interaction/ContextActionButtonsBase.h"
#include "ui/screens/interaction/ContextActionGroupBase.h"
#include "ui/screens/map/MinimapGroupBase.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Tarvish::Testing {
namespace {

Box2 BoxOf(const Node& node) {
    return node.Get<UIRect>()->BoxIn(UIManager::GetUIRoot()->GetNode());
}

std::string Text(const Box2& box) {
    return Concat(box.Min.x, ",", box.Min.y, " to ", box.Max.x, ",", box.Max.y);
}

template <class Screen>
Node& InScreen(std::string_view path) {
    const auto* screen = UIManager::FindScript<Screen>();
    Node* node = screen ? screen->GetNode()->Find(path) : nullptr;
    if (!node) throw std::runtime_error(Concat(path, " missing"));
    return *node;
}

/// The phone's interface, lying or upright, with a card in the column and three context actions.
class BesideTheToDoColumn : public PhoneIsland {
protected:
    void SetUp() override {
        PhoneIsland::SetUp();
        Column = UIManager::FindScript<ToDoListGroupBase>();
        ASSERT_NE(Column, nullptr);
        auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
        card->Title = "섬의 하루";
        card->Icon = "todo_icon_npc_TheFirm";
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = todo->LocalText = "악보를 열어 보세요";
        card->ToDoList.push_back(std::move(todo));
        Logic::PlayGuide::ToDoListSystem::Instance()->Add(card, false);
        UIManager::FindScript<ContextActionGroupBase>()->ShowActions(
            {InteractionMenuData(InteractionData::Interaction::ToUpstair),
             InteractionMenuData(InteractionData::Interaction::WashBody),
             InteractionMenuData(InteractionData::Interaction::DrinkWater)});
        Pass(1.5);
    }

    /// Where each part of the HUD beside the column stands now.
    static std::map<std::string, Box2> Parts() {
        std::map<std::string, Box2> parts{
            {"minimap", BoxOf(InScreen<MinimapGroupBase>("Frame"))},
            // The warp rush's day and the time on the PvP island.
            {"label under the minimap", BoxOf(InScreen<MinimapGroupBase>("Frame/Bottom"))},
            {"magnifier", BoxOf(InScreen<InteractionHelperGroupBase>("Buttons/Frame"))},
        };
        int index = 0;
        for (const auto& button : UIManager::FindScript<ContextActionGroupBase>()
                                      ->GetNode()
                                      ->GetInChildren<ContextActionButtonsBase>()
                                      ->Buttons())
            if (button->IsShown()) parts.emplace(Concat("context action ", index++), BoxOf(*button->GetNode()));
        return parts;
    }
    /// The right end of the chat line's words.
    static float LineEnd() { return BoxOf(InScreen<BottomLeftMenuGroupBase>("LineChat/Line/Text")).Max.x; }

    void Fold(bool away) {
        Column->ShowVertical(!away);
        Pass(1);
    }

    ToDoListGroupBase* Column = nullptr;
};

TEST_P(BesideTheToDoColumn, TheHudMovesAsideByTheColumnsWidthAndNothingCoversIt) {
    const float halfWidth = static_cast<float>(UIManager::ScreenWidth()) / 2;
    const float halfHeight = static_cast<float>(UIManager::ScreenHeight()) / 2;
    const auto width = static_cast<float>(Column->ColumnWidth());
    ASSERT_GT(width, 0);

    Fold(true);
    ASSERT_TRUE(Column->GetNode()->Find("Tab")->IsActive()) << "the tab that brings the column back";
    const Box2 tab = BoxOf(*Column->GetNode()->Find("Tab"));
    EXPECT_FLOAT_EQ(tab.Max.x, halfWidth) << "the tab at the screen's right edge: " << Text(tab);
    EXPECT_GE(BoxOf(*Column->GetNode()->Find("Column")).Min.x, halfWidth) << "the column slid away over the edge";
    const auto away = Parts();
    const float lineAway = LineEnd();
    ASSERT_GE(away.size(), 6u) << "three context actions beside the minimap, its label and the magnifier";

    // A tenth of a second into the slide, the parts beside it have moved by part of its width.
    Column->ShowVertical(true);
    Frame::Step(0.05);
    Frame::Step(0.05);
    const float partWay = away.at("minimap").Min.x - Parts().at("minimap").Min.x;
    EXPECT_GT(partWay, 0) << "the minimap starts to move with the column";
    EXPECT_LT(partWay, width) << "and has not gone all the way yet";

    Pass(1);
    ASSERT_TRUE(Column->GetNode()->Find("Column/Icons")->IsActive());
    ASSERT_TRUE(Column->GetNode()->Find("Column/Detail")->IsActive()) << "the card of the column's to-dos";
    const Box2 strip = BoxOf(*Column->GetNode()->Find("Column"));
    const Box2 card = BoxOf(*Column->GetNode()->Find("Column/Detail"));
    EXPECT_FLOAT_EQ(strip.Max.x, halfWidth) << "the column flush with the screen's right edge: " << Text(strip);
    EXPECT_FLOAT_EQ(strip.Size().x, width);
    EXPECT_FLOAT_EQ(strip.Min.y, -halfHeight + (Upright() ? 80.f : 18.f))
        << "the column's foot clear of the chat line upright and of the screen's foot lying";
    EXPECT_LE(card.Max.x, strip.Min.x + 16) << "the card hangs left of the icons: " << Text(card);
    EXPECT_GE(card.Min.x, -halfWidth) << "the card on the screen: " << Text(card);
    EXPECT_FALSE(Column->GetNode()->Find("Tab")->IsActive()) << "no tab while the column stands";
    const Box2 icons = BoxOf(*Column->GetNode()->Find("Column/Icons/List/View/Icon"));

    for (const auto& [name, box] : Parts()) {
        EXPECT_FLOAT_EQ(box.Min.x, away.at(name).Min.x - width) << "the " << name << " moved left by the column";
        EXPECT_FLOAT_EQ(box.Min.y, away.at(name).Min.y) << "the " << name << " at its height";
        EXPECT_FALSE(box.Overlaps(icons)) << "the " << name << " clear of the column: " << Text(box);
        EXPECT_FALSE(box.Overlaps(card)) << "the " << name << " clear of the card: " << Text(box);
        EXPECT_GE(box.Min.x, -halfWidth) << "the " << name << " on the screen: " << Text(box);
        EXPECT_LE(box.Max.y, halfHeight) << "the " << name << " on the screen: " << Text(box);
    }
    EXPECT_FLOAT_EQ(LineEnd(), lineAway - width) << "the chat line's words give up the column's width";
    // The player walks on and the bar offers other actions: they stand where the bar has moved to.
    UIManager::FindScript<ContextActionGroupBase>()->ShowActions(
        {InteractionMenuData(InteractionData::Interaction::WashBody)});
    Pass(0.5);
    EXPECT_FLOAT_EQ(Parts().at("context action 0").Min.x, away.at("context action 0").Min.x - width)
        << "a new offer beside the column too";
    const Box2 line = BoxOf(InScreen<BottomLeftMenuGroupBase>("LineChat"));
    EXPECT_FALSE(line.Overlaps(strip)) << "the chat line clear of the column: " << Text(line);
}

// Turning the phone moves the corner that the minimap and the bar rest by: they are read again there.
TEST_P(BesideTheToDoColumn, AfterTurningThePhoneTheyRestByTheNewCorner) {
    Fold(false);
    Screen::SetResolution(ScreenSize.y, ScreenSize.x);
    Pass(1);
    const auto shown = Parts();
    Fold(true);
    const auto width = static_cast<float>(Column->ColumnWidth());
    for (const auto& [name, box] : Parts())
        EXPECT_FLOAT_EQ(shown.at(name).Min.x, box.Min.x - width) << "the " << name << " beside the column";
    const float halfWidth = static_cast<float>(UIManager::ScreenWidth()) / 2;
    EXPECT_NEAR(Parts().at("minimap").Max.x, halfWidth - 100, 1) << "the minimap back by the new corner";
}

INSTANTIATE_TEST_SUITE_P(Phone, BesideTheToDoColumn, testing::Bool(), PhoneIsland::Held);

} // namespace
} // namespace Tarvish::Testing
