/*
 * Steps a spoken dialogue forward line by line: each turn waits for the text to type out, presses
 * on, and looks again whether the box is still there. The reading variant collects the lines on
 * the way, for ReadLine to search afterwards.
 */
#include "journeys/DialogueSteps.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "support/client/journey/Player.h"

#include <algorithm>

namespace Tarvish::Testing {

void PressOnDialogue(Player& player) {
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(player.WaitFor("Main/Touch")));
    else
        player.Press(KeyCode::Space);
}

void HearOut(Player& player) {
    player.WaitFor("Talk/Box/Text");
    // Eight turns at most, so a box that never closes ends in the wait below, not in an endless
    // loop.
    for (int line = 0; line < 8 && player.Find("Talk/Box/Text"); ++line) {
        player.Wait(TypedOut);
        PressOnDialogue(player);
        player.Wait(0.3);
    }
    player.WaitUntilGone("Talk/Box/Text");
}

std::vector<std::string> HearOutReading(Player& player, std::string_view shot) {
    std::vector<std::string> read;
    player.WaitFor("Talk/Box/Text");
    for (int line = 0; line < 8 && player.Find("Talk/Box/Text"); ++line) {
        player.Wait(TypedOut);
        // The box may have closed during the wait, so it is looked up again before its text is
        // read.
        if (!player.Find("Talk/Box/Text")) break;
        read.push_back(player.Read("Talk/Box/Text"));
        if (!shot.empty()) player.Look(Concat(shot, "_", line + 1));
        PressOnDialogue(player);
        player.Wait(0.3);
    }
    player.WaitUntilGone("Talk/Box/Text");
    return read;
}

bool ReadLine(const std::vector<std::string>& read, std::string_view sourceText) {
    const std::string shown = L10N::T::_(sourceText);
    return std::ranges::any_of(read, [&](const std::string& line) { return Strings::Contains(line, shown); });
}

} // namespace Tarvish::Testing
