// The main menu and the notices, over the island.
#include "journeys/Journey.h"
#include "support/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"

namespace Tarvish::Testing {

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

    player.Step("opening the menu");
    player.Click("MenuButton");
    player.WaitFor("MoveToTitle");
    player.Wait(0.5);
    player.Look("menu");
    player.Expect(!player.Find("Notice"), "no entry of the online service");

    player.Step("going to the settings and back");
    player.Click("Config");
    player.Click("ConfigGroup/Title/Close");
    player.WaitFor("Repeat");

    if (player.IsMobile() && !UIManager::IsPortraitScreen()) {
        player.Step("locking the menu");
        player.Click("MenuButton");
        player.Click("Lock");
        player.WaitFor("Locked/Config");
        player.Look("menu_locked");
    }

    player.Step("going to the title");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
