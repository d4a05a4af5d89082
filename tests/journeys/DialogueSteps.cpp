#include "journeys/DialogueSteps.h"

#include "engine/input/KeyCode.h"
#include "support/client/journey/Player.h"

namespace Tarvish::Testing {

void PressOnDialogue(Player& player) {
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(player.WaitFor("Main/Touch")));
    else
        player.Press(KeyCode::Space);
}

void HearOut(Player& player) {
    player.WaitFor("Talk/Box/Text");
    for (int line = 0; line < 8 && player.Find("Talk/Box/Text"); ++line) {
        player.Wait(TypedOut);
        PressOnDialogue(player);
        player.Wait(0.3);
    }
    player.WaitUntilGone("Talk/Box/Text");
}

} // namespace Tarvish::Testing
