// Another player's ring against the online world: their profile opened, a private room with them started and shown
// in the chat, and an invitation to the player's tribe sent, told in the player's words.
#include "actors/ObjectManager.h"
#include "core/json/Json.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Fighters.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/toolkit/text/TesselText.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
// The one id that ties the pushed player, the lookup in the world and the profile's path together.
constexpr std::string_view Wren = "online-wren";

// Null until the pushed player has appeared, so the journey waits on it before Choose follows the
// pointer.
Node* Stranger() {
    return ObjectManager::FindObject(std::string(Wren));
}

/// Taps the other player, then that entry of their ring; on the PC the pointer rests on them first.
void Choose(Player& player, Interaction code, std::string_view look = {}) {
    // Worked out anew at each use, since the camera or the player may have moved between pointing
    // and tapping. The 80 upwards aims above the spot they stand on.
    const auto onScreen = [] {
        return Vector2(MainCamera::WorldToScreenPos(Stranger()->Position() + Vector3(0, 80, 0)));
    };
    if (!player.IsMobile()) {
        player.Point(onScreen(), false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen());
    // The entry is looked up again for the click below, which needs it to be there.
    player.WaitUntil("the ring to offer it", [code] { return Ring::Entry(code) != nullptr; });
    player.Wait(0.5);
    if (!look.empty()) player.Look(look);
    player.ClickAt(Player::CenterOf(*Ring::Entry(code)->GetNode()));
}

// Null when there is no chat window, and otherwise whatever room the window has current, so
// callers test it before asking its id.
ChattingGroupBase::Room ShownRoom() {
    const auto* window = UIManager::FindScript<ChattingGroupBase>();
    return window ? window->CurrentConv() : nullptr;
}

} // namespace

JOURNEY(online_player_ring) {
    Online::OnlineWorld world(Online::Fixture::Named("player_ring"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("another player beside the local one");
    world.Push(Fighters::Stranger(world, std::string(Wren), "Wren", 8, 160, 60));
    // The push is not in the world at once, and each later step needs the player there to be
    // tapped.
    player.WaitUntil("Wren to stand there", [] { return Stranger() != nullptr; });
    player.Wait(1);

    player.Step("their profile, which the gateway holds back once");
    const std::string path = Concat("/players/", Wren);
    // Set before the ring is used, because choosing the profile entry is what asks for it.
    world.SetWeb(path, JsonValue(JsonValue::Object{{"unanswered", true}}));
    Choose(player, Interaction::GetProfile, "player_ring");
    player.WaitUntil(
        "the word that the profile could not be loaded", [&] { return Says(player, "프로필을 불러오지 못했습니다."); },
        Http::Answers::TotalSeconds + Player::Patience);
    // Checked after the failure was told, when a profile shown by mistake would have had the whole
    // wait to appear.
    player.Expect(!player.Find("PlayerInfoPopup/'Wren'"), "no profile without its answer");
    player.Look("player_profile_unloaded");
    // Lets the failure's notice leave the screen before the profile is asked for again, so it
    // can't be mistaken for a second one.
    AwaitNoticeGone(player);
    // Replaces the held answer under the same path, so the second request for the profile gets a
    // full one.
    world.SetWeb(
        path, *Json::Read<JsonValue>(R"({"entity_id": "online-wren", "freq": 51, "name": "Wren", "level": 8,)"
                                     R"( "display": {"Portrait": 6, "PortraitBg": 3, "PortraitBgColor": "8FB6E2"}})"));

    player.Step("opening their profile");
    Choose(player, Interaction::GetProfile);
    // Looks for the name inside the popup, so an opened but unfilled popup doesn't pass.
    player.WaitFor("PlayerInfoPopup/'Wren'");
    player.Wait(0.4);
    player.Look("player_profile");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/'Wren'");

    player.Step("whispering to them");
    Choose(player, Interaction::Whisper);
    // First the conversation has to exist in the social system, then the window has to show it.
    // Two waits tell a room that was never made from one that was not shown.
    player.WaitUntil("the room with Wren, opened by the chat server",
                     [] { return SocialSystem::Instance()->GetConversation("room-wren") != nullptr; });
    player.WaitUntil("the room shown", [] { return ShownRoom() && ShownRoom()->Id() == "room-wren"; });
    player.Wait(0.4);
    player.Look("player_whisper");
    // The chat is closed by its header's button on mobile and by Escape on the PC, so that it is
    // out of the way before the next tap on Wren.
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Escape);
        player.Wait(0.2);
    }

    player.Step("inviting them to the tribe");
    // The notice is matched in the player's language: the name fills the translated sentence, and
    // its symbols are stripped to leave the plain text that the label shows.
    Choose(player, Interaction::InviteToClan);
    // Told only once the server granted the invitation.
    player.WaitFor(Concat("'", TesselText::StripSymbols(L10N::T::_("{0}님을 부족에 초대했습니다.", "Wren")), "'"));
    player.Look("player_invited");
    // Quits through the menu unless the journey is to stay in the world.
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
