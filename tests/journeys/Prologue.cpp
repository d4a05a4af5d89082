// The prologue as a new player meets it: the card, the conductor's pages, the menu's settings and its skip, the movie,
// and the creation screen.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "ui/toolkit/text/UILabel.h"

#include <ctime>

namespace Tarvish::Testing {
namespace {

constexpr const char* GuideText = "Main/Talk/Box/Text";

std::string ShownText(Player& player, std::string_view widget) {
    return player.WaitFor(widget).Get<UILabel>()->GetText();
}

/// Lets the page type out, then moves on as a player would: a tap on the box, or the space key on a PC.
void NextPage(Player& player) {
    player.Wait(2.5);
    if (player.IsMobile()) {
        player.Click("Main/Touch");
    } else {
        player.Press(KeyCode::Space);
    }
    player.Wait(0.3);
}

} // namespace

JOURNEY(prologue) {
    Road::PressStart(player);
    player.Step("the card names the place and this year");
    const std::time_t now = std::time(nullptr);
    const std::string year = std::to_string(std::localtime(&now)->tm_year + 1900);
    player.WaitFor("PrologueCurtain/Year");
    player.Wait(1);
    player.Expect(ShownText(player, "PrologueCurtain/Year").find(year) != std::string::npos, "this year on the card");
    player.WaitUntilGone("PrologueCurtain");

    player.Step("the conductor speaks, a page at a time");
    player.WaitFor(GuideText);
    player.Wait(2.5);
    player.Look("prologue_conductor");
    const std::string first = ShownText(player, GuideText);
    player.Expect(first.find(year) != std::string::npos, "the year in the first page");
    NextPage(player);
    player.Expect(ShownText(player, GuideText) != first, "the next page after a tap");
    NextPage(player);
    NextPage(player);
    player.WaitFor("Main/System");
    player.Look("prologue_caption");

    player.Step("the menu opens the settings");
    player.Click("MenuButton");
    player.Wait(0.4);
    player.Look("prologue_menu");
    player.Click("MenuPanel/Config");
    player.WaitFor("ConfigGroup/Tabs/default");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ConfigGroup/Tabs/default");

    player.Step("the skip asks first, then the movie plays");
    player.Click("MenuButton");
    player.Click("MenuPanel/Skip");
    player.Click("MessageBox/" + Player::Label("취소"));
    player.WaitUntilGone("MessageBox/" + Player::Label("취소"));
    player.Expect(!player.Find("FullScreenMovieGroup/Screen/Film"), "no movie after a cancelled skip");
    player.Click("MenuButton");
    player.Click("MenuPanel/Skip");
    player.Look("prologue_skip");
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitFor("FullScreenMovieGroup/Screen/Film");
    player.Wait(2);
    player.Look("prologue_movie");
    player.Wait(2.5);
    player.Look("prologue_movie_dawn");
    player.WaitUntilGone("FullScreenMovieGroup/Screen/Film", 30);

    player.Step("the creation screen follows");
    player.WaitFor("RegionPage");
    Creator::ChooseIsland(player, 0);
    Creator::Next(player);
    Creator::ChooseGender(player, true);
    Creator::Next(player);
    Creator::Next(player);
    Creator::GiveName(player, "Jim");
    Road::StepAshore(player);
    Road::PassGuide(player);
}

} // namespace Tarvish::Testing
