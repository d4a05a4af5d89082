// Talking without the chat window: a long press on the chat button offers the ready phrases, and the one that tells
// where the player stands says the player's own map coordinates. On a phone the keyboard button opens the one-line
// input, which names its channel and shows that channel's newest lines above it.
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPositionParser.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

/// The phrase "my position is {0}", the tenth of the ready ones.
constexpr int PositionPhrase = 9;
constexpr auto Typed = "Anyone near the reef?";

bool Said(std::string_view text) {
    return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [&](const auto& line) {
        return line->EntityId == GameManager::PlayerId && line->FindText() == text;
    });
}

} // namespace

JOURNEY(quick_chat) {
    Road::ReachIsland(player);
    Road::Walk(player, 0.5);

    player.Step("choosing the phrase that tells the own position");
    const std::string button = "BottomLeftMenuGroup/Chat";
    player.LongPress(player.WaitFor(button));
    const std::string phrase = Concat("QuickChatSelector/QuickChat_", PositionPhrase);
    player.WaitFor(phrase);
    player.Wait(0.3);
    player.Look("quick_phrases");
    player.Expect(player.Read(phrase).find("(X Y)") != std::string::npos,
                  Concat("the phrase with the place of the coordinates, not ", player.Read(phrase)));
    const std::string here = MapPositionParser::ToString(MapContext::Instance()->HumanePosition());
    player.Click(phrase);
    const std::string line = L10N::T::_("제 위치 {0}에요", here);
    player.WaitUntil(Concat("the own position said: ", line), [&] { return Said(line); });
    player.WaitUntilGone(phrase);
    player.Look("position_said");

    if (!player.IsMobile()) return;
    player.Step("the one-line input over the keyboard");
    player.Wait(1.5);
    player.Click("BottomLeftMenuGroup/Keyboard");
    player.WaitFor("ChatInputGroup/Viewer/Input");
    player.Wait(0.3);
    const std::string channel = player.Read("ChatInputGroup/Viewer/Channel");
    player.Expect(channel.find(L10N::T::_("지역")) != std::string::npos,
                  Concat("the island's channel named, not ", channel));
    const std::string preview = player.Read("ChatInputGroup/Viewer/Preview");
    player.Expect(preview.find(here) != std::string::npos && preview.find(L10N::T::_("방금")) != std::string::npos,
                  Concat("the newest line with its age above the input, not ", preview));
    player.Expect(!player.Find("BottomLeftMenuGroup/Keyboard"), "the corner's buttons out of the way");
    player.Look("one_line_input");
    player.Type(Typed);
    player.Press(KeyCode::Return);
    player.WaitUntil("the typed line said", [] { return Said(Typed); });
    player.WaitUntil("the input closed", [] { return !UIManager::FindScript<ChatInputGroup>()->IsOpened(); });
    player.WaitFor("BottomLeftMenuGroup/Keyboard");
    player.Look("input_closed");
}

} // namespace Tarvish::Testing
