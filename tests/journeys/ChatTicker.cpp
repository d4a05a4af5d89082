// The HUD's one-line chat on a phone: a line said on the island shows in it with its channel's tag and, in landscape,
// fades after its time; in portrait it stays, and a tap on it opens the chat window. It stands below the to-do
// column, which keeps clear of it.
#include "core/shared/Chat.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/LineChatWidget.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Said = "ticker line";

/// Types the line into the chat window, sends it and closes the window again.
void SayAndClose(Player& player, std::string_view text) {
    Road::OpenChat(player);
    if (!player.Find("ChattingGroup/Main/Input/Field")->Get<UIInput>()->IsSelected())
        player.Click("ChattingGroup/Main/Input/Field");
    player.Type(text);
    player.Press(KeyCode::Return);
    player.Wait(0.3);
    player.Click("ChattingGroup/Main/Header/Close");
    player.WaitUntilGone("ChattingGroup/Main");
}

/// The screen rows of a widget, lowest and highest.
std::pair<float, float> Rows(const Node& node) {
    const auto corners = node.Get<UIWidget>()->WorldCorners();
    return std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

} // namespace

JOURNEY(chat_ticker) {
    player.Expect(player.IsMobile(), "the one-line chat of the phone's HUD");
    Road::ReachIsland(player);
    SayAndClose(player, Said);

    player.Step("reading the line in the HUD's one-line chat");
    Node& line = player.WaitFor("BottomLeftMenuGroup/LineChat");
    player.WaitUntil("the line in the ticker",
                     [&] { return player.Read("BottomLeftMenuGroup/LineChat").find(Said) != std::string::npos; });
    const std::string shown = player.Read("BottomLeftMenuGroup/LineChat");
    player.Expect(shown.find(L10N::T::GetName(Shared::Chat::ChannelType::Region)) != std::string::npos,
                  "the island channel's tag: " + shown);
    player.Expect(shown.find("Robin") != std::string::npos, "the speaker's name: " + shown);
    player.Look("ticker");
    if (Node* column = player.Find("ToDoListGroup/Column")) {
        const auto [lineBottom, lineTop] = Rows(line);
        const auto [columnBottom, columnTop] = Rows(*column);
        player.Expect(columnBottom >= lineTop || columnTop <= lineBottom, "the to-do column clear of the ticker");
    }

    auto* ticker = line.Get<LineChatWidget>();
    if (!UIManager::IsPortraitScreen()) {
        player.Step("waiting for the line to fade");
        const double shownAt = Time::Now();
        player.WaitUntil("the line to fade", [&] { return !ticker->IsShowing(); }, 12);
        const double lasted = Time::Now() - shownAt;
        player.Expect(lasted > 3 && lasted < 8, Concat("the line to stay about six seconds, not ", lasted));
        player.Wait(0.5);
        player.Look("ticker_faded");
        return;
    }
    player.Step("tapping the line that stays in portrait");
    player.Wait(8);
    player.Expect(ticker->IsShowing(), "the line to stay in portrait");
    player.Click("BottomLeftMenuGroup/LineChat");
    player.WaitFor("ChattingGroup/Main");
    player.Look("ticker_opened_chat");
}

} // namespace Tarvish::Testing
