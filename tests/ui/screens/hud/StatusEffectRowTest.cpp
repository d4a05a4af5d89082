/*
 * Checks the rows of status effect icons on the HUD: their spacing at the start, the pet's effects
 * among the player's, and their place beside the other parts of the screen. The first two tests
 * build a row from the small layout below, and the last one looks at the row in the landed
 * player's own HUD. Effects arrive either set straight into StatusEffectSystem or as messages
 * handed to the frontend connection, and the icons are read after some frames have passed.
 */
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/status/StatusEffects.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/pets/PetCare.h"
#include "support/client/GameSession.h"
#include "support/client/IslandSession.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/status/StatusEffectIcon.h"
#include "ui/screens/hud/status/StatusEffectsControl.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tarvish::Testing {
namespace {

/// The row as the HUDs lay it out: icons cloned from one anchored to the row's corner.
constexpr auto Row = R"(
<Node size="400 100">
  <Node name="Effects" size="2 40" anchor="top-left 44 -16" pivot="top-left">
    <StatusEffectsControl status-type="Player" status-effect-base="Icon" count-per-line="6" widget-resizing="true"/>
    <Node name="Icon" extends="ui/hud/status_icon" pivot="top-left" anchor="top-left"/>
  </Node>
</Node>)";

class StatusEffectRow : public GameSession {};

TEST_F(StatusEffectRow, EffectsHeldWhenTheRowStartsStandSideBySide) {
    LogIn();
    // This session logs in without landing, so the local player is put in by hand for a row that
    // shows the player's effects.
    PlayerBehavior::SetLocalPlayer(&MakePlayer());
    // As at landing: the effects came with the welcome, before the HUD was made, so none of their icons flies in.
    StatusEffectSystem::Instance()->GetStatusEffects().SetStatusEffects(
        {{"hungry", "배고픔", "배가 출출하다.", "icon_se_satietylow"},
         {"thirst", "갈증", "목이 마르다.", "icon_se_waterlow"}});
    Node* root = MakeInterface(Row);
    // Only 0.15 seconds pass, so the icons have to stand in place from the start; the island test
    // below waits 4 seconds for icons that fly in.
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);

    auto& row = *root->FindDescendant("Effects")->Get<StatusEffectsControl>();
    const std::vector<StatusEffectIcon*> icons = row.StatusEffectIcons();
    ASSERT_EQ(icons.size(), 2u);
    // Measuring an icon settles its anchors, which is where a kept anchor would put it back.
    const float first = icons[0]->BoxIn(root).Min.x, second = icons[1]->BoxIn(root).Min.x;
    // The distance has no sign, so either icon may come first. It has to be one icon's width: two
    // icons left on the same corner would give 0, and a gap would give more than the width.
    EXPECT_NEAR(std::abs(second - first), icons[0]->Width(), 0.5f) << first << " and " << second;
}

class PetStatusRow : public IslandSession {};

TEST_F(PetStatusRow, ThePlayersRowAlsoShowsWhatTheirPetIsUnderInGreen) {
    Land();
    Node* root = MakeInterface(Row);
    auto& row = *root->FindDescendant("Effects")->Get<StatusEffectsControl>();
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Both pets get the same kind of effect and differ in the message's id, so whose pet it is
    // decides what the row shows.
    auto study = [&](const char* id) {
        return Messages::StatusEffect{
            .Id = id, .EffectId = "gathering_study", .Level = 1, .Since = now, .Until = now + 3600};
    };

    // Another player's pet is not ours to show.
    Messages::Pet stranger{.EntityId = "pet-2", .EntityType = 3001, .TamerEntityId = "someone-else"};
    // The pet appears before its effects are sent, so the entity they name is already known when
    // they arrive.
    Connections::Frontend().Handle(Messages::AppearPet{.EntityId = "pet-2", .EntityType = 2001, .PetData = stranger});
    Connections::Frontend().Handle(Messages::StatusEffects{.EntityId = "pet-2", ._StatusEffects = {study("s2")}});
    RunFor(0.5);
    EXPECT_THAT(row.StatusEffectIcons(), testing::IsEmpty());

    Messages::Pet mine{.EntityId = "pet-1", .EntityType = 3001, .TamerEntityId = Me().EntityId};
    Connections::Frontend().Handle(Messages::AppearPet{.EntityId = "pet-1", .EntityType = 2001, .PetData = mine});
    // Fatal, so that a row left empty further down cannot be mistaken for a pet that was never
    // taken as the player's own.
    ASSERT_EQ(PetManager::Instance()->GetPlayerPetId(), "pet-1");
    Connections::Frontend().Handle(Messages::StatusEffects{.EntityId = "pet-1", ._StatusEffects = {study("s1")}});
    RunFor(0.5);
    const std::vector<StatusEffectIcon*> icons = row.StatusEffectIcons();
    // The stranger's effect has not been removed, so a count of one also shows that it still stays
    // out of the row.
    ASSERT_EQ(icons.size(), 1u);
    // The icon's Id is the message's EffectId, the kind of effect, and not the message's own Id,
    // which is "s1" here.
    EXPECT_EQ(icons[0]->Data()->Id, "gathering_study");
    const Color tint = icons[0]->GetNode()->FindDescendant("Icon")->Get<UISprite>()->GetColor();
    EXPECT_EQ(tint, PresetColor::UILightGreen);
}

class StatusEffectsOnTheIsland : public IslandSession {};

// A node's box on the screen. Local y grows upwards and screen y downwards, so the converted
// corners can change places: (10, 90) and (50, 20) become a box from (10, 20) to (50, 90). Without
// the reordering, Overlaps and the edge checks would work on an inverted box.
Box2 ScreenBoxOf(const Node& node) {
    const Box2 local = node.Get<UIRect>()->LocalBox();
    const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

// On the PC the rows stood under the gauges, where the to-do column's card lies over them.
TEST_F(StatusEffectsOnTheIsland, TheRowsLeaveTheToDoColumnClear) {
    Land();
    // Waits at most 30 rounds of half a second, 15 seconds in all, and stops as soon as the
    // curtain is gone.
    for (int tries = 0; tries < 30 && UIManager::IsLoadingCurtain(); ++tries) RunFor(0.5);
    auto card = std::make_shared<Logic::PlayGuide::ToDoCollection>();
    card->Title = "섬의 하루";
    card->Icon = "todo_icon_npc_TheFirm";
    auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
    todo->Key = todo->LocalText = "저녁이 될 때까지 섬을 천천히 둘러보고 쉴 곳을 찾아 쉬어 보세요";
    card->ToDoList.push_back(std::move(todo));
    Logic::PlayGuide::ToDoListSystem::Instance()->Add(card, true);
    std::vector<Logic::StatusEffect> held;
    // The number makes the ids differ, hungry0 to hungry7, so these count as eight effects and not
    // as one repeated.
    for (int n = 0; n < 8; ++n) held.push_back({Concat("hungry", n), "배고픔", "배가 출출하다.", "icon_se_satietylow"});
    StatusEffectSystem::Instance()->GetStatusEffects().SetStatusEffects(held);
    auto& column = *UIManager::FindScript<ToDoListGroupBase>();
    column.ShowVertical(true);
    // Each new effect flies from the player to its place in the row first.
    RunFor(4);

    // The column's icon and card, and the gauges beside which the rows stand.
    const std::vector<Box2> columnBoxes{
        ScreenBoxOf(*column.GetNode()->Find("Column/Icons/List/View/Icon")),
        ScreenBoxOf(*column.GetNode()->Find("Column/Detail")),
        ScreenBoxOf(*UIManager::FindTransform("PlayerHudGroup")->FindDescendant("Gauges"))};
    // With the card closed, its box would say nothing about what covers the screen, and the
    // overlap checks could pass for the wrong reason.
    ASSERT_TRUE(column.GetNode()->Find("Column/Detail")->IsActive());
    const auto& row =
        *UIManager::FindTransform("PlayerHudGroup")->FindDescendant("Effects")->Get<StatusEffectsControl>();
    // Also keeps the loop below from passing over an empty or partly filled row.
    ASSERT_EQ(row.StatusEffectIcons().size(), 8u);
    for (const StatusEffectIcon* icon : row.StatusEffectIcons()) {
        const Box2 box = ScreenBoxOf(*icon->GetNode());
        for (const Box2& other : columnBoxes)
            EXPECT_FALSE(box.Overlaps(other))
                << box.Min.x << "," << box.Min.y << " to " << box.Max.x << "," << box.Max.y;
        // The right 360 pixels are left to the minimap: on a screen 1280 wide, an icon may reach
        // 920 at most.
        EXPECT_LE(box.Max.x, Screen::Width() - 360.0f) << "clear of the minimap at the top right";
        EXPECT_GE(box.Min.y, 0) << "under the screen's top edge";
    }
    Look("status_effects_beside_the_gauges");
}

} // namespace
} // namespace Tarvish::Testing
