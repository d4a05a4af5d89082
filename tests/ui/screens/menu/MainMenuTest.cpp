#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/scene/LayerHelper.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "engine/window/Screen.h"
#include "logic/factions/FactionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuSystem.h"
#include "logic/notification/NotificationContainer.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/masking/BlurMaskingGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuStripGroup.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/screens/shop/PromotionBannerWidget.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

namespace {

// Ten steps of 0.1 pass one second in all, which gives animations and timers time to finish.
void Settle() {
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.1);
}

/// Where a node is drawn, in screen pixels.
Box2 ScreenBoxOf(const Node& node) {
    const Box2 local = node.Get<UIRect>()->LocalBox();
    const Vector2 a = NodeSpace::ToScreen(node, local.Min), b = NodeSpace::ToScreen(node, local.Max);
    // Sorts the two projected corners on each axis, so Min is the lower one whichever way the
    // projection turns them.
    return {glm::min(a, b), glm::max(a, b)};
}

// Boxes that share an edge still count as inside.
bool Inside(const Box2& inner, const Box2& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

class MainMenu : public testing::Test {
protected:
    // Takes away the platform that Start may have installed, so that a later test does not run as
    // a mobile one.
    ~MainMenu() override { Platform::Install(nullptr); }

    /// Only four of the menu's screens exist: the bag, and three empty ones, with the `others` named.
    static void Start(bool mobile, std::initializer_list<const char*> others = {}) {
        // The platform goes in before the screens start, so that they are already built for it.
        if (mobile) Platform::Install(std::make_unique<Platform_Android>());
        StartScreens({"menu/", "masking/", "inventory/"});
        std::vector<const char*> names{"SkillGroup", "QuestGroup", "MusicEditorGroup"};
        names.insert(names.end(), others);
        for (const char* name : names) {
            // Each empty screen becomes a sibling of the menu and gets the name by which the menu
            // is to find it.
            Node* screen = Templates::Instantiate("ui/frames/fullscreen", Menu().GetNode()->Parent());
            screen->Name = name;
            screen->Get<UIBase>()->Init(UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen));
        }
        // The list is refreshed only now that the added screens exist, since it offers an entry
        // according to whether there is a screen behind it.
        Menu().RefreshMenuList();
        Settle();
    }
    static MenuListGroupBase& Menu() { return *UIManager::FindScript<MenuListGroupBase>(); }
    static void Tap(const Node& node) {
        Click(node);
        Settle();
    }
    // Taps the entry's own node, so the entry has to be on show: a category must be opened before
    // one of its children is chosen.
    static void Choose(MenuType type) { Tap(*Ref(Menu().GetMenuItem(type))->GetNode()); }
    // The key goes down and up before a frame passes, then the frames run. One call is one
    // keystroke and never a held key.
    static void Press(KeyCode key) {
        SetKey(key, true);
        SetKey(key, false);
        Settle();
    }
    // Gives "" when no screen is open, so comparing with "" asserts that everything is closed.
    static std::string Current() { return UIBase::HasOpenedUI() ? UIBase::CurrentUI()->GetNode()->Name : ""; }
};

TEST_F(MainMenu, OffersWhatExistsAndComesBackWhenItsScreenCloses) {
    Start(true);
    Tap(Named("MenuButton"));
    // Neither the pet screen nor any screen of the social category was started, so the entry and
    // the whole category stay out of the list.
    EXPECT_FALSE(Menu().IsMenuVisible(MenuType::Pet));
    EXPECT_FALSE(Menu().IsMenuVisible(MenuType::CategorySocial));
    const auto banners = Named("Banners").GetAllInChildren<PromotionBannerWidget>();
    ASSERT_EQ(banners.size(), 1u);
    // The music editor's banner, with its picture.
    const Node* picture = banners[0]->GetNode()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->IsActive());
    EXPECT_EQ(picture->Get<UISprite>()->GetSpriteName(), "instrument_banner");
    Choose(MenuType::CategoryToDo);
    Choose(MenuType::Quest);
    EXPECT_EQ(Current(), "QuestGroup");
    EXPECT_FALSE(Menu().IsOpened());

    // The first Escape closes the quest screen and brings back the list it was chosen from; the
    // second closes the list itself.
    Press(KeyCode::Escape);
    EXPECT_TRUE(Menu().IsOpened());
    Press(KeyCode::Escape);
    EXPECT_FALSE(Menu().IsOpened());
    // With the list closed, this button alone leads back to the screen that was opened last.
    Tap(Named("Repeat"));
    EXPECT_EQ(Current(), "QuestGroup");
}

TEST_F(MainMenu, ACategoryFoldsOnASecondTapAndAnotherOneTakesItsPlace) {
    Start(true);
    // An entry that was never built and one that is inactive both count as not shown.
    const auto shown = [](MenuType type) {
        const MenuWidget* entry = Menu().GetMenuItem(type);
        return entry && entry->GetNode()->IsActive();
    };
    Tap(Named("MenuButton"));
    Choose(MenuType::CategoryToDo);
    EXPECT_TRUE(shown(MenuType::Quest));
    Choose(MenuType::CategoryToDo);
    EXPECT_FALSE(shown(MenuType::Quest)) << "the open category folds away";
    EXPECT_TRUE(Menu().IsOpened()) << "and the list stays";

    Choose(MenuType::CategoryToDo);
    Choose(MenuType::CategoryCharacter);
    EXPECT_TRUE(shown(MenuType::Music));
    EXPECT_FALSE(shown(MenuType::Quest)) << "one category is open at a time";
}

TEST_F(MainMenu, ACategoryOpensLevelWithItsEntryAndScrollsWhereItsRoomIsTooShort) {
    Start(true, {"FactionGroup"});
    Tap(Named("MenuButton"));
    Choose(MenuType::CategoryToDo);
    const Node& category = *Ref(Menu().GetMenuItem(MenuType::CategoryToDo))->GetNode();
    Node& first = *Ref(Menu().GetMenuItem(MenuType::Quest))->GetNode();
    // The column is two levels above an entry. Its name also tells the side it opens on, which
    // picks the matching room below.
    Node* column = first.Parent() ? first.Parent()->Parent() : nullptr;
    ASSERT_TRUE(column && column->Name.ends_with("Children")) << "the category's entries in a column of their own";
    const Box2 placed = ScreenBoxOf(*column);
    EXPECT_NEAR(placed.Max.y, ScreenBoxOf(category).Max.y, 1) << "level with the category";
    const float entries = placed.Size().y;
    ASSERT_GT(entries, ScreenBoxOf(first).Size().y) << "more entries than one";

    // A room lower than the entries, as a short screen would leave: the column fills it, and scrolls.
    auto& room = Named<UIWidget>(column->Name.starts_with("Left") ? "LeftRoom" : "RightRoom");
    const Box2 roomBefore = ScreenBoxOf(*room.GetNode());
    // Raises the room's bottom edge until half the entries' height is left. With a room of 600 and
    // entries of 200 the edge rises by 600 - 100 = 500, which leaves 100, too little for the
    // entries.
    room.BottomAnchor.Absolute += roomBefore.Size().y - entries / 2;
    room.ResetAndUpdateAnchors();
    // Measured again after the anchors are updated, so the checks below compare with the room as
    // it really came out.
    const Box2 short_ = ScreenBoxOf(*room.GetNode());
    // The first tap folds the category and the second opens it again, so the column is laid out
    // anew against the lowered room.
    Choose(MenuType::CategoryToDo);
    Choose(MenuType::CategoryToDo);
    const Box2 scrolled = ScreenBoxOf(*column);
    EXPECT_NEAR(scrolled.Size().y, short_.Size().y, 1) << "as tall as its room";
    EXPECT_NEAR(scrolled.Min.y, short_.Min.y, 1) << "ending at the room's bottom";
    EXPECT_TRUE(column->FindDescendant("View")->Get<UIScrollView>()->ShouldMoveVertically())
        << "its entries scroll within it";
}

TEST_F(MainMenu, LockingKeepsTheListAndPushesTheHudAside) {
    Start(true);
    const UIWidget& hud = *UIRootAnchor::GetRootAnchor(AnchorType::Base);
    // The width before the lock is the reference: locking must take exactly the pinned panel's
    // width from it, and unlocking must give all of it back.
    const int width = hud.Width();
    Tap(Named("MenuButton"));
    Tap(Named("Lock"));
    EXPECT_TRUE(Preferences::GetBool("menu_lock"));
    EXPECT_EQ(hud.Width(), width - Named<UIWidget>("Locked").Width());
    Choose(MenuType::Skill);
    EXPECT_EQ(Current(), "SkillGroup");

    // Closes the skill screen, so that the pin can be tapped. Unlocking then leaves the list open
    // and only ends the pinning.
    Press(KeyCode::Escape);
    Tap(Named("Unlock"));
    EXPECT_TRUE(Menu().IsOpened());
    EXPECT_EQ(hud.Width(), width);
}

TEST_F(MainMenu, UprightAPinnedMenuOpensAndClosesAsAnyAndIsPinnedAgainLyingDown) {
    Start(true);
    const UIWidget& hud = *UIRootAnchor::GetRootAnchor(AnchorType::Base);
    Tap(Named("MenuButton"));
    Tap(Named("Lock"));
    ASSERT_TRUE(Menu().IsMenuLocked());

    // Held upright the pinned menu gives the narrow screen back: the list opens from its button and closes.
    Screen::SetResolution(720, 1280);
    Settle();
    // The saved preference and the lock in force are separate: upright, the preference stays true
    // while IsMenuLocked is false. Clearing the preference here would lose the pin when the screen
    // lies down again.
    EXPECT_TRUE(Preferences::GetBool("menu_lock"));
    EXPECT_FALSE(Menu().IsMenuLocked());
    EXPECT_FALSE(Named("Locked").IsActive());
    const int uprightWidth = hud.Width();
    EXPECT_EQ(uprightWidth, 720);
    Tap(Named("MenuButton"));
    ASSERT_TRUE(Menu().IsOpened());
    const Node& close = *Ref(Named("Portrait").Find("Close"));
    ASSERT_TRUE(close.IsActive());
    // The close button lies on the screen, clear of the fixed entries; the upright list has no pin.
    EXPECT_TRUE(Inside(ScreenBoxOf(close), Box2{{0, 0}, {720, 1280}}));
    EXPECT_FALSE(ScreenBoxOf(close).Overlaps(ScreenBoxOf(*Ref(Named("Portrait").Find("Fixed")))));
    EXPECT_EQ(Named("Portrait").Find("Lock"), nullptr);
    Tap(close);
    EXPECT_FALSE(Menu().IsOpened());

    // Lying down again, it is pinned at the edge as it was left.
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    Settle();
    EXPECT_TRUE(Menu().IsMenuLocked());
    EXPECT_EQ(hud.Width(), Screen::DefaultResolution.Width - Named<UIWidget>("Locked").Width());
    // Turning the screen never touched the saved choice; the player's own unlocking clears it.
    Tap(Named("Unlock"));
    EXPECT_FALSE(Preferences::GetBool("menu_lock"));
}

// Upright, a full screen opened while the strip under it had nothing to offer makes room for it once it has.
TEST_F(MainMenu, UprightAFullScreenMakesRoomForTheStripWhenItsEntriesCome) {
    Start(true, {"WorkshopGroup"});
    MenuSystem& menus = *MenuSystem::Instance();
    const std::vector<MenuType> types = EnumValues<MenuType>();
    // Every entry is disabled before the screen is turned, so the strip has nothing to offer when
    // the workshop opens. The workshop is opened directly, not through the menu.
    for (const MenuType type : types) menus.EnableMenu(type, false, false);
    Settle();
    Screen::SetResolution(720, 1280);
    Settle();
    Named("WorkshopGroup").Get<UIBase>()->Open();
    Settle();
    const auto* strip = UIManager::FindScript<PortraitBottomMenuGroup>();
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(strip->IsOpened());
    const UIWidget& full = *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    // The bottom edge of the full screen without a strip, kept as the level it must rise from and
    // return to.
    const float floor = ScreenBoxOf(*full.GetNode()).Min.y;

    for (const MenuType type : types) menus.EnableMenu(type, true, false);
    Settle();
    ASSERT_TRUE(strip->IsOpened());
    const Box2 stripBox = ScreenBoxOf(*Ref(strip->GetNode()->Find("Strip")));
    // The full screen must rise by the strip's height, and its bottom must also meet the strip's
    // top. Together the two checks rule out both a gap and an overlap.
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, floor + stripBox.Size().y, 0.5f)
        << "the screen fills under the strip";
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, stripBox.Max.y, 0.5f);

    // And it takes the room back when they go.
    for (const MenuType type : types) menus.EnableMenu(type, false, false);
    Settle();
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, floor, 0.5f);
    // The resolution outlasts the test, so the default is put back for the tests that follow.
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    Settle();
}

// Upright, the room under a full screen is the strip's only while the strip shows: hidden under a screen that hides
// the others, as the camera's does, or closed, the full screen reaches the bottom of the display.
TEST_F(MainMenu, UprightAFullScreenReachesTheBottomWhileTheStripIsHiddenOrClosed) {
    Start(true, {"WorkshopGroup"});
    Screen::SetResolution(720, 1280);
    Settle();
    const UIWidget& full = *UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    const auto* strip = UIManager::FindScript<PortraitBottomMenuGroup>();
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, 0, 0.5f) << "no strip under no screen";

    auto& workshop = *Named("WorkshopGroup").Get<UIBase>();
    workshop.Open();
    Settle();
    ASSERT_TRUE(strip->IsOpened() && strip->IsVisible());
    const float stripTop = ScreenBoxOf(*Ref(strip->GetNode()->Find("Strip"))).Max.y;
    EXPECT_GT(stripTop, 0);
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, stripTop, 0.5f) << "the screen stands on the strip";

    // Matches every controller but the workshop's, so the strip is hidden while the full screen
    // above it stays.
    const auto others = [&](const VisibleController& controller) { return controller.GetNode() != workshop.GetNode(); };
    VisibleController::Hide(others, true, "Test");
    Settle();
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, 0, 0.5f) << "the hidden strip keeps no room";
    // Undone with the same filter and the same key as the hiding, so that exactly what was hidden
    // comes back.
    VisibleController::Hide(others, false, "Test");
    Settle();
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, stripTop, 0.5f) << "the strip shown again has its room back";

    workshop.Close();
    Settle();
    EXPECT_FALSE(strip->IsOpened());
    EXPECT_NEAR(ScreenBoxOf(*full.GetNode()).Min.y, 0, 0.5f) << "the closed strip keeps no room";
    Screen::SetResolution(Screen::DefaultResolution.Width, Screen::DefaultResolution.Height);
    Settle();
}

TEST_F(MainMenu, KeysOpenTheListAndGoFromScreenToScreen) {
    Start(false);
    Press(KeyCode::Tab);
    EXPECT_TRUE(Menu().IsOpened());
    Choose(MenuType::Inventory);
    Press(KeyCode::E);
    EXPECT_EQ(Current(), "QuestGroup");
    Press(KeyCode::E);
    EXPECT_EQ(Current(), "MusicEditorGroup");
    Press(KeyCode::I);
    EXPECT_EQ(Current(), "InventoryGroup");
    Press(KeyCode::I);
    EXPECT_EQ(Current(), "");

    // Disabling the entry also bars its screen: Open returns false even when it is called on the
    // screen directly and not through the menu.
    MenuSystem::Instance()->EnableMenu(MenuType::Inventory, false);
    EXPECT_FALSE(MenuHelper::GetScript(MenuType::Inventory)->Open());
}

TEST_F(MainMenu, AScreenThatRefusesToOpenIsNotOfferedAgain) {
    Start(false);
    const Node& repeat = *Named<UIWidget>("Repeat").GetNode();
    UIBase& quests = *MenuHelper::GetScript(MenuType::Quest);
    // The screen closes itself as soon as it reports that it opened, which stands for a screen
    // that turns the player away. Nothing is left open, so there is nothing to repeat.
    quests.OnOpenSucceed.Add(&quests, [&quests] { quests.Close(); });
    Press(KeyCode::J);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(repeat.IsActive()) << "the key";
    Press(KeyCode::Tab);
    Choose(MenuType::Quest);
    EXPECT_FALSE(repeat.IsActive()) << "the menu's entry";

    // Opening and closing the bag brings the button out, which proves that the checks above did
    // not pass merely because it never shows.
    Press(KeyCode::I);
    Press(KeyCode::I);
    EXPECT_TRUE(repeat.IsActive()) << "a screen that opened";
}

TEST_F(MainMenu, OnThePcTheButtonMakesWayForAFullScreenAndTheKeyStillOpensTheList) {
    Start(false);
    const Node& button = *Named<UIWidget>("MenuButton").GetNode();
    Press(KeyCode::Tab);
    Choose(MenuType::Inventory);
    Press(KeyCode::E);
    ASSERT_EQ(Current(), "QuestGroup");
    EXPECT_FALSE(button.IsActiveSelf());
    // The list can be opened and closed over the quest screen, and neither closes that screen: it
    // takes the Escape below to do so.
    Press(KeyCode::Tab);
    EXPECT_TRUE(Menu().IsOpened());
    Press(KeyCode::Tab);
    EXPECT_FALSE(Menu().IsOpened());
    Press(KeyCode::Escape);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(button.IsActiveSelf());
}

TEST_F(MainMenu, AnAddedItemShowsLaterAndLeadsToTheBag) {
    Start(false);
    ItemData stone;
    stone.Id = "stone";
    // Raises the event alone, without putting an item into the bag, because the button follows the
    // announcement.
    InventorySystem::Instance()->ItemAdded.Raise(stone);
    Settle();
    // Settle passes one second, so the item must still be hidden after one and on show after two.
    // This delay keeps the button from appearing at once.
    EXPECT_FALSE(Named("LastItem").IsActive());
    Settle();
    Tap(Named("LastItem"));
    EXPECT_EQ(Current(), "InventoryGroup");
}

TEST_F(MainMenu, TheBlurMaskKeepsAButtonSharpUntilItIsTouched) {
    Start(false);
    auto& mask = *UIManager::FindScript<BlurMaskingGroup>();
    const UIWidget& button = Named<UIWidget>("MenuButton");
    int finishes = 0;
    mask.AddObject(button.GetNode());
    // The object, the way of closing and the lock time are all set before Open, which starts the
    // mask with them.
    mask.CloseMethod = BlurMaskingGroup::CloseTouchObject::Masking;
    mask.CloseLockTimer = 0.5f;
    mask.Open({&mask, [&] { ++finishes; }});
    // Close is refused while the lock of 0.5 runs. The frames after it pass one second, so the
    // lock is over before the clicks below.
    EXPECT_FALSE(mask.Close());
    Settle();
    // The button is kept sharp by being drawn in a panel on the layer above the blur.
    EXPECT_EQ(button.Panel()->GetNode()->Layer, LayerHelper::UIOverLayer());

    // A click away from the button leaves the mask open; only the tap on the button itself ends
    // it, and the callback runs once.
    ClickAt({600, 400});
    EXPECT_TRUE(mask.IsOpened());
    Tap(*button.GetNode());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(button.GetDrawPanel(), nullptr);
}

TEST(MenuBadges, ACategoryShowsTheBadgesOfItsEnabledChildrenAndIsBuiltAfreshAfterAReset) {
    StartScreens({"menu/", "factions/"});
    MenuSystem& menus = *MenuSystem::Instance();
    // All children of the category are disabled first and only the faction is enabled again, so a
    // badge on the category can come from nowhere else.
    for (const MenuType type : MenuContainer::GetChildren(MenuType::CategoryToDo)) menus.EnableMenu(type, false, false);
    menus.EnableMenu(MenuType::Faction, true, false);
    FactionSystem::Instance()->Badge.SetOn(true);
    // The category's badge is gathered from its children here, so it has to be refreshed after an
    // entry is enabled or disabled.
    MenuHelper::RefreshCategoryMenuNotification();
    const Notification* badge = MenuHelper::GetNotification(MenuType::CategoryToDo);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->On()) << "A faction that has something to give marks the to-do category";

    // The faction's own badge stays on. Only its entry is disabled, which must be enough to take
    // it out of the category's.
    menus.EnableMenu(MenuType::Faction, false, false);
    MenuHelper::RefreshCategoryMenuNotification();
    EXPECT_FALSE(MenuHelper::GetNotification(MenuType::CategoryToDo)->On()) << "Its children are all disabled";

    menus.EnableMenu(MenuType::Faction, true, false);
    // No refresh follows the reset, so the request itself has to gather the badge anew. The
    // notification is also asked for again and not read through the earlier pointer, which may not
    // outlive the reset.
    GameManager::Reset.Raise();
    EXPECT_TRUE(MenuHelper::GetNotification(MenuType::CategoryToDo)->On()) << "The first request builds it again";

    EXPECT_EQ(MenuHelper::GetScript(MenuType::Notice), nullptr);
    EXPECT_EQ(MenuHelper::GetScript(MenuType::Connect), nullptr);
    // Opening an entry that has no screen must do nothing and must not fail on the null script.
    MenuHelper::Open(MenuType::Notice);
    MenuHelper::Open(MenuType::Connect);
    EXPECT_FALSE(UIBase::HasOpenedUI()) << "Neither has a screen to open";
}

} // namespace

} // namespace Tarvish::Testing
