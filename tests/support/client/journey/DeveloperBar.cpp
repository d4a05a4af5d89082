/*
 * Goes through the menu into the settings, flips the developer switch, closes them and waits for
 * the bar's commands.
 */
#include "support/client/journey/DeveloperBar.h"

namespace Tarvish::Testing::Road {

void ShowDeveloperBar(Player& player) {
    player.Click("MenuButton");
    player.Click("Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Click("hide_debug_ui/Knob");
    player.Wait(0.5);
    player.Click("ConfigGroup/Close");
    player.WaitFor("DevelopmentGroup/Commands");
}

} // namespace Tarvish::Testing::Road
