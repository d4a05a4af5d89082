// The main menu and the notices, over the island.
#include "core/text/Strings.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/menu/MenuListGroupBase.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/Box2.h"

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
    }

    if (player.IsMobile() && !UIManager::IsPortraitScreen()) {
        // The locked column is longer than a landscape phone is high: it scrolls to its last entries.
        player.Step("locking the menu");
        player.Click("MenuButton");
        player.Click("Lock");
        player.WaitFor("Locked/Config");
        player.Look("menu_locked");
        const Vector2 low = Player::CenterOf(*player.Find("Locked/Column")) - Vector2(0, 200);
        player.Drag(low, low + Vector2(0, 400));
        player.Wait(0.5);
        player.Look("menu_locked_scrolled");
    }
    player.Step("going to the title");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
