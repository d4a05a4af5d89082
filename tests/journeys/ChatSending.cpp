// A line typed into the chat window shows in its field as it is typed, the first time too, and among the island's
// lines as soon as it is sent, on its way until the chat server says it back; one that the server refuses is marked
// unsent at once, under the server's words, and one that it never says back is marked unsent once its time is up, and
// the player is told, with the field and its button left to type and send again.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "net/Connection.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/BottomLeftMenuGroup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Sending = "보내는 중…";
constexpr std::string_view Unsent = "보내지 못함";
constexpr std::string_view NotSent = "채팅 서버가 답하지 않아 메시지를 보내지 못했습니다.";

std::string Field(const Player& player) {
    return player.IsMobile() ? "ChattingGroup/Main/Input/Field" : "ChattingGroup/Window/Input/Field";
}

int Times(const std::string& rows, std::string_view text) {
    int count = 0;
    for (auto at = rows.find(text); at != std::string::npos; at = rows.find(text, at + text.size())) ++count;
    return count;
}

/// The row of the chat that holds the text, or empty.
std::string RowOf(std::string_view text) {
    const std::string rows = Road::ChatRows();
    const auto at = rows.find(text);
    if (at == std::string::npos) return {};
    const auto start = rows.rfind('\n', at);
    const auto end = rows.find('\n', at);
    return rows.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? end : end - start - 1);
}

/// The phone's one line of chat under its buttons.
std::string LineChatText() {
    const auto* corner = UIManager::FindScript<BottomLeftMenuGroup>();
    const Node* line = corner ? corner->GetNode()->Find("LineChat/Line/Text") : nullptr;
    const auto* label = line ? line->Get<UILabel>() : nullptr;
    return label ? label->GetText() : std::string();
}

/// Types the line into the chat's field, which shows it as typed, and sends it as a player does.
void TypeAndSend(Player& player, std::string_view line) {
    Road::OpenChat(player);
    const std::string field = Field(player);
    if (player.IsMobile() || !player.Find(field)) {
        if (player.IsMobile())
            player.Click(field);
        else
            player.Press(KeyCode::Return);
    }
    const UIInput& input = *player.WaitFor(field).GetInChildren<UIInput>(Inactive::Include);
    player.Type(line);
    player.Wait(0.2);
    player.Expect(input.Label->GetText().find(line) != std::string::npos,
                  Concat("the field to show \"", line, "\" as typed, not \"", input.Label->GetText(), "\""));
    if (player.IsMobile())
        player.Click("ChattingGroup/Main/Input/Send");
    else
        player.Press(KeyCode::Return);
}

} // namespace

JOURNEY(online_chat_unanswered) {
    Online::OnlineWorld world(Online::Fixture::Named("chat_unanswered"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const auto heard = [&] { return std::ranges::count(world.ChatHeard(), std::string("SayInExclusiveChannel")); };

    player.Step("a line said back by the chat server");
    TypeAndSend(player, "Anyone at the reef?");
    player.WaitUntil("the line said", [&] { return heard() == 1; });
    player.WaitUntil("the line among the island's, said", [] {
        const std::string row = RowOf("Anyone at the reef?");
        return !row.empty() && row.find(L10N::T::_(Sending)) == std::string::npos &&
               row.find(L10N::T::_(Unsent)) == std::string::npos;
    });
    player.Expect(Times(Road::ChatRows(), "Anyone at the reef?") == 1,
                  Concat("the line shown once, in place of the one on its way, in:\n", Road::ChatRows()));
    player.Look("chat_said");

    player.Step("a line that the chat server refuses");
    TypeAndSend(player, "Is the reef dry?");
    const std::string refusal = world.Say(Online::RefusedText);
    player.WaitUntil("the refusal in the server's words",
                     [&] { return player.Read().find(refusal) != std::string::npos; });
    player.WaitUntil("the refused line marked unsent at once",
                     [] { return RowOf("Is the reef dry?").find(L10N::T::_(Unsent)) != std::string::npos; });
    player.Expect(!Says(player, NotSent), "a refusal not told as a server that did not answer");
    player.Wait(0.3);
    player.Look("chat_refused");

    player.Step("a line that the chat server never says back");
    TypeAndSend(player, "Low tide at noon");
    player.WaitUntil("the line on its way",
                     [] { return RowOf("Low tide at noon").find(L10N::T::_(Sending)) != std::string::npos; });
    player.Wait(0.3);
    player.Look("chat_sending");
    player.WaitUntil("the line heard by the chat server", [&] { return heard() == 3; });
    player.WaitUntil(
        "the line marked unsent",
        [] { return RowOf("Low tide at noon").find(L10N::T::_(Unsent)) != std::string::npos; },
        Network::Connection::ReplySeconds + Player::Patience);
    player.WaitUntil("the player told", [&] { return Says(player, NotSent); });
    player.Expect(RowOf("Low tide at noon").find(L10N::T::_(Sending)) == std::string::npos,
                  "the unsent line no longer on its way");
    player.Wait(0.3);
    player.Look("chat_unsent");
    if (player.IsMobile()) {
        // The island's line under the buttons says so too, for a player who has closed the window.
        const std::string hud = LineChatText();
        player.Expect(hud.find("Low tide at noon") != std::string::npos &&
                          hud.find(L10N::T::_(Unsent)) != std::string::npos,
                      Concat("the line under the buttons marked unsent, not \"", hud, "\""));
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
        player.Wait(0.5);
        player.Look("chat_unsent_line");
    }

    player.Step("the field still there to type and send again");
    const std::string field = Field(player);
    Road::OpenChat(player);
    if (player.IsMobile()) {
        const auto* send = player.WaitFor("ChattingGroup/Main/Input/Send").Get<SelectableButton>();
        player.Expect(send && !send->IsDisabled(), "the send button live");
    }
    TypeAndSend(player, "Anyone at the reef?");
    player.WaitUntil("the line said again", [&] { return heard() == 4; });
    player.WaitUntil("both said lines shown", [] { return Times(Road::ChatRows(), "Anyone at the reef?") == 2; });
    player.Expect(RowOf("Low tide at noon").find(L10N::T::_(Unsent)) != std::string::npos,
                  "the unsent line still marked");
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Return);
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
