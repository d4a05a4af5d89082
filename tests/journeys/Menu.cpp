// The main menu and the notices, over the island.
#include "core/text/Strings.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/menu/MenuContainer.h"
#include "logic/menu/MenuSystem.h"
#include "logic/notification/Notification.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/screens/menu/MenuStripGroup.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing {

namespace {

Box2 OnScreen(const Node& widget) {
    const Vector2 low = Player::PointOn(widget, {0, 0}), high = Player::PointOn(widget, {1, 1});
    // Touching edges are not a cover.
    return {glm::min(low, high) + Vector2(1), glm::max(low, high) - Vector2(1)};
}

/// A major notice that comes while the menu is open covers none of its entries: upright, it slid in over the first.
/// It waits for the menu to close, and the menu opens again for what follows.
void ExpectNoticeClearOfTheMenu(Player& player) {
    player.Step("a notice while the menu is open stands clear of its entries, and shows once it closes");
    UIManager::Alarm()->ShowNotify("A letter has come.", "alarm_memo", true, 3);
    player.Wait(0.8);
    player.Look("menu_notice");
    if (const Node* box = player.Find("AlarmGroup/Major/Box")) {
        const Box2 notice = OnScreen(*box);
        const Node* menu = UIManager::FindScript<MenuListGroupBase>()->GetNode();
        for (const UICollider* tapped : menu->GetAllInChildren<UICollider>()) {
            const Node& entry = *tapped->GetNode();
            // The shade around the menu, whose tap closes it, and the scrolling column behind the entries.
            if (entry.Name == "Outside" || entry.Name == "View" || !entry.IsActive()) continue;
            player.Expect(!notice.Overlaps(OnScreen(entry)), Concat("the notice clear of the menu's ", entry.Name));
        }
    }
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MoveToTitle");
    player.WaitFor("AlarmGroup/Major/Box");
    player.WaitUntilGone("AlarmGroup/Major/Box", 6);
    player.Click("MenuButton");
    player.WaitFor("MoveToTitle");
    player.Wait(0.5);
}

/// The entries of the locked column, in its order.
std::vector<MenuType> LockedEntries() {
    std::vector<MenuType> menus = MenuContainer::Menus();
    std::ranges::copy(MenuContainer::FixedMenus(), std::back_inserter(menus));
    return MenuHelper::Offered(menus);
}

/// The strip at one end of the locked column, looked up in the menu itself since a dark strip is not seen on the
/// screen.
const UIWidget& Strip(Player& player, std::string_view end) {
    Node& menu = *UIManager::FindScript<MenuListGroupBase>()->GetNode();
    const Node* strip = menu.Find(Concat("Locked/Strips/", end));
    player.Expect(strip != nullptr, Concat("a strip ", end, " of the locked column"));
    return *strip->Get<UIWidget>();
}

/// The menu whose news the entry shows: an entry that gathers menus shows that of the first of them.
MenuType NewsOf(MenuType entry) {
    return MenuContainer::HasChildren(entry) ? MenuHelper::Offered(MenuContainer::GetChildren(entry)).front() : entry;
}

/// A new menu whose entry is out of view lights the strip at that end of the column, in the colour of urgent news.
void ExpectStripLit(Player& player, std::string_view end, std::string_view where) {
    const UIWidget& strip = Strip(player, end);
    player.WaitUntil(Concat("the ", end, " strip lit for ", where), [&strip] { return strip.GetAlpha() > 0.99f; });
    const Color color = strip.GetNode()->Find("Glow")->Get<UISprite>()->GetColor();
    const Color urgent = Notification::GetTypeColor(NotificationType::Important);
    player.Expect(glm::distance(glm::vec3(color.r, color.g, color.b), glm::vec3(urgent.r, urgent.g, urgent.b)) < 0.01f,
                  Concat("the ", end, " strip in the colour of urgent news"));
}

void ExpectStripDark(Player& player, std::string_view end, std::string_view why) {
    const UIWidget& strip = Strip(player, end);
    player.WaitUntil(Concat("the ", end, " strip dark ", why), [&strip] { return strip.GetAlpha() < 0.01f; });
}

} // namespace

JOURNEY(menu) {
    Road::ReachIsland(player);

    player.Step("reading notices");
    UIManager::SystemMsg("The water is too deep here.");
    UIManager::Alarm()->ShowNotify("A memo has turned up.", "alarm_memo", true);
    UIManager::Alarm()->ShowNotify("Mina has come ashore.", "friends_add", false);
    player.Wait(0.6);
    player.Look("notices");
    player.WaitFor("'too deep'");
    player.WaitUntilGone("'too deep'");

    player.Step("opening the menu over a notice, which makes way for it and comes back once the menu closes");
    // A notice without a key takes the place of the one that shows, and its time.
    UIManager::Alarm()->ShowNotify("A memo has turned up.", "alarm_memo", true, 20);
    player.WaitFor("AlarmGroup/Major/'A memo'");
    player.Click("MenuButton");
    player.WaitFor("MoveToTitle");
    player.WaitUntilGone("AlarmGroup/Major/Box", 2);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("MoveToTitle");
    player.WaitFor("AlarmGroup/Major/'A memo'");

    player.Step("opening the menu");
    player.Click("MenuButton");
    player.WaitFor("MoveToTitle");
    player.WaitUntilGone("AlarmGroup/Major/Box", 2);
    player.Wait(0.5);
    player.Look("menu");
    player.Expect(!player.Find("Notice"), "no entry of the online service");
    ExpectNoticeClearOfTheMenu(player);
    if (!player.IsMobile()) {
        // Offline the character has an entry of its own, which names the key that opens it all the same.
        const Node& key = player.WaitFor("CharacterOnMenu/Key/Caption");
        player.Expect(key.Get<UILabel>()->GetText() == "P" && player.Find("CharacterOnMenu/Key"),
                      Concat("the character entry to name its key, not '", key.Get<UILabel>()->GetText(), "'"));
    }

    player.Step("going to the settings and back");
    const auto heard = std::make_shared<std::vector<std::string>>();
    Audio::Posted().Add(&player, [heard](std::string_view event) { heard->emplace_back(event); });
    player.Click("Config");
    player.WaitFor("ConfigGroup/Title/Close");
    // Three sounds at once would be a harsh burst: the entry's click and the screen's opening are enough.
    player.Expect(
        *heard == std::vector<std::string>{"ui_click_tab", "ui_open"},
        Concat("choosing an entry to sound its click and the screen opening, not ", Strings::Join(*heard, ", ")));
    player.Click("ConfigGroup/Title/Close");
    player.WaitFor("Repeat");

    if (!player.IsMobile()) {
        player.Step("opening the character by its key and closing it again");
        player.Press(KeyCode::P);
        player.WaitFor("CharacterInfoGroup/Title/Close");
        player.Press(KeyCode::P);
        player.WaitUntilGone("CharacterInfoGroup/Title/Close");

        player.Step("stepping to the next menu screen and back by the title bar's keys");
        player.Press(KeyCode::P);
        player.WaitFor("CharacterInfoGroup/Title/Close");
        const auto stripShown = [] {
            const auto* strip = UIManager::FindScript<TitleBarMenuGroup>();
            return strip && strip->IsOpened();
        };
        player.WaitUntil("the title bar's strip", stripShown);
        // The equipment's two tabs name their own keys, [ and ], not those of the strip, which change the screen.
        const std::string keys =
            Concat(player.Read("Modes/Presets/Key/Caption"), player.Read("Modes/Look/Key/Caption"));
        player.Expect(keys == "[]", Concat("the equipment's tabs to name the keys [ and ], not '", keys, "'"));
        const UIBase* character = UIBase::CurrentUI();
        player.Press(KeyCode::E);
        player.WaitUntil("the next screen of the strip", [character] {
            const UIBase* current = UIBase::CurrentUI();
            return current && current != character && current->Anchor() == AnchorType::Fullscreen;
        });
        player.Expect(!character->IsOpened(), "the character screen closed for the next one");
        player.WaitUntil("the title bar's strip over the next screen", stripShown);
        player.Look("title_bar_next");
        player.Press(KeyCode::Q);
        player.WaitUntil("the character screen again", [character] { return UIBase::CurrentUI() == character; });
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("CharacterInfoGroup/Title/Close");
        player.WaitUntil("no strip without a menu screen", [&] { return !stripShown(); });
    }

    if (player.IsMobile() && !UIManager::IsPortraitScreen()) {
        // The locked column is longer than a landscape phone is high: it scrolls to its last entries.
        player.Step("locking the menu");
        player.Click("MenuButton");
        player.Click("Lock");
        player.WaitFor("Locked/Config");
        player.Look("menu_locked");
        const std::vector<MenuType> entries = LockedEntries();
        ExpectStripDark(player, "Below", "while no entry has news");

        player.Step("news of the last entry, below the column's end, lights the strip there");
        MenuSystem::Instance()->SetRecentlyUnlocked(NewsOf(entries.back()), true);
        ExpectStripLit(player, "Below", "the last entry");
        player.Look("menu_locked_below");
        MenuSystem::Instance()->SetRecentlyUnlocked(NewsOf(entries.back()), false);
        ExpectStripDark(player, "Below", "once the news is seen");

        player.Step("news of the first entry lights the strip above once the column scrolls past it");
        MenuSystem::Instance()->SetRecentlyUnlocked(NewsOf(entries.front()), true);
        player.Wait(0.3);
        ExpectStripDark(player, "Above", "while the first entry is in view");
        const Vector2 low = Player::CenterOf(*player.Find("Locked/Column")) - Vector2(0, 200);
        player.Drag(low, low + Vector2(0, 400));
        player.Wait(0.5);
        player.Look("menu_locked_scrolled");
        ExpectStripLit(player, "Above", "the first entry, scrolled out");
        MenuSystem::Instance()->SetRecentlyUnlocked(NewsOf(entries.front()), false);
        ExpectStripDark(player, "Above", "once the news is seen");
        // The column went back to its start with the news: its last entries come into view again.
        player.Drag(low, low + Vector2(0, 400));
        player.Wait(0.5);
    }
    player.Step("going to the title");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
