/*
 * Pins down the shape of the menu tree, and how menus get enabled, announced and marked as newly
 * unlocked. The tree test reads MenuContainer alone; the others drive the MenuSystem singleton
 * inside a game session and set GameManager::ClusterMode first, because which menus are hidden
 * depends on that mode. Stored marks reach the system through the WelcomeReceived event.
 */
#include "logic/menu/MenuSystem.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "engine/scene/Frame.h"
#include "logic/menu/MenuContainer.h"
#include "net/messages/session/Session.h"
#include "support/client/GameSession.h"

namespace Tarvish::Testing {

namespace {

using MenuUnlocks = GameSession;

TEST(MenuTree, CategoriesStandForTheirChildren) {
    EXPECT_EQ(MenuContainer::Menus().size(), 25u);
    EXPECT_EQ(MenuContainer::Menus()[1], MenuType::Character);
    EXPECT_EQ(MenuContainer::GetParent(MenuType::Party), MenuType::CategorySocial);
    EXPECT_EQ(MenuContainer::GetParent(MenuType::Shop), std::nullopt);
    EXPECT_EQ(MenuContainer::GetParent(MenuType::CategoryToDo), std::nullopt);
    EXPECT_TRUE(MenuContainer::GetChildren(MenuType::Shop).empty());
    EXPECT_TRUE(MenuContainer::HasChildren(MenuType::CategoryCharacter));
    EXPECT_FALSE(MenuContainer::HasChildren(MenuType::Shop));
    // The flattened list holds 25 menus and no category; at the first depth a category takes one
    // place for its children, which leaves 17.
    EXPECT_EQ(MenuContainer::FirstDepthMenus().size(), 17u);
    using enum MenuType;
    // The order counts as well as the contents. The parentheses around the list keep its commas
    // from splitting the macro's arguments.
    EXPECT_EQ(
        MenuContainer::Menus(),
        (MenuContainer::List{CharacterOnMenu, Character,       LearningGuide, PlayerSelection, Music,  Skill,  Craft,
                             Inventory,       Connect,         Pet,           Market,          Estate, Shop,   Quest,
                             Faction,         MenuType::Event, PvpIsland,     Story,           Clan,   Social, Party,
                             Encyclopedia,    MusicOnMenu,     StoryOnMenu,   WarpShop}));
    EXPECT_EQ(MenuContainer::FixedMenus(),
              (MenuContainer::List{Mail, Config, Notice, OfficialCommunity, Offerwall, MoveToTitle}));
    // The screenshot, the timeline and the world map stand neither in the tree nor apart from it.
    for (const MenuType menu : {Screenshot, Timeline, WorldMap}) {
        EXPECT_EQ(std::ranges::count(MenuContainer::Menus(), menu), 0);
        EXPECT_EQ(std::ranges::count(MenuContainer::FixedMenus(), menu), 0);
    }
}

TEST_F(MenuUnlocks, AHiddenMenuStaysDisabledAndChangesAreAnnouncedOnce) {
    MenuSystem& menus = *MenuSystem::Instance();
    int updates = 0;
    menus.EnableMenuUpdated.Add(this, [&] { ++updates; });
    GameManager::ClusterMode = ClusterMode::Offline;
    for (const MenuType type : {MenuType::Craft, MenuType::Quest, MenuType::WorldMap}) menus.EnableMenu(type, true);
    // Quest is already enabled, so this repeat must not bring another announcement.
    menus.EnableMenu(MenuType::Quest, true, false);
    // Two menus became enabled but share one update; the second frame would show an announcement
    // that was raised again.
    Frame::Step(0.1);
    Frame::Step(0.1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(menus.IsEnabled(MenuType::Craft));
    EXPECT_TRUE(menus.IsEnabled(MenuType::Quest) && menus.IsEnabled(MenuType::WorldMap));

    // The answer follows the mode of the moment: Craft, kept disabled offline above, is not hidden
    // here.
    GameManager::ClusterMode = ClusterMode::Editable;
    EXPECT_FALSE(MenuSystem::IsHiddenMenu(MenuType::Craft));
    GameManager::ClusterMode = ClusterMode::Online;
    EXPECT_TRUE(MenuSystem::IsHiddenMenu(MenuType::MoveToTitle));
}

TEST_F(MenuUnlocks, MarksComeFromTheServersStorage) {
    // Two names set to false take 9 marks down to 7, and "market" is matched in spite of its case.
    // In the last case the unknown name voids the whole record, for Market alone would have left
    // 8.
    GameManager::ClusterMode = ClusterMode::Online;
    // The event entry stays disabled, and so unmarked, until the server runs a calendar.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 9}, {R"({"market": false, "Clan": false})", 7}, {R"({"Market": false, "Nonsense": true})", 9}};
    // One system serves all the cases, so each welcome must replace the marks of the one before:
    // the last goes from 7 back to 9.
    for (const auto& [stored, marks] : cases) {
        Messages::Welcome welcome;
        welcome.Storage.Data[MenuSystem::StorageKey] = Bytes(stored.begin(), stored.end());
        GameManager::Instance()->WelcomeReceived.Raise(welcome);
        MenuSystem::Instance()->EnableMenu(MenuType::Party, true);
        EXPECT_EQ(MenuSystem::Instance()->GetRecentlyUnlockedMenus().size(), marks) << stored;
    }
}

} // namespace

} // namespace Tarvish::Testing
