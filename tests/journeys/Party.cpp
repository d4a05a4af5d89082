// A party against the online test world: the party that the server names at the landing, its cards on the HUD with
// the leader's crown and an invitee yet to answer, a member's life that follows the chat server's status, and a line
// said on the party's channel; the leader hands the lead over, sends a member away and leaves, each after a question,
// and then makes a party of one. A member sent away while the server keeps silent stays, with a notice, and can be sent
// away again.
#include "net/messages/social/Party.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/Utf8.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/SocialSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/party/Member.h"
#include "logic/party/PartySystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Chat.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/preview/UIModelRender.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/party/PartyHudPlayerWidget.h"
#include "ui/screens/party/PartyPlayerInfoWidget.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

/// The fill of that bar of Mira's card on the HUD ("Life" or "Stamina"); -1 while she has no card.
float MirasGauge(std::string_view bar) {
    const auto* hud = UIManager::FindScript<PlayerHudGroupBase>();
    if (!hud) return -1;
    for (const auto* card : hud->GetNode()->GetAllInChildren<PartyHudPlayerWidget>()) {
        const Node* name = card->GetNode()->Find("Top/Name");
        if (card->GetNode()->IsActive() && name && name->Get<UILabel>()->GetText() == "Mira")
            return card->GetNode()->Find(Concat("Gauge/", bar, "/Value"))->Get<UISprite>()->GetFillAmount();
    }
    return -1;
}

/// The party screen's slot of that member.
PartyPlayerInfoWidget* SlotOf(const std::string& entityId) {
    for (PartyPlayerInfoWidget* slot : Scene::FindAll<PartyPlayerInfoWidget>())
        if (slot->GetNode()->IsActive() && slot->EntityId() == entityId) return slot;
    return nullptr;
}

/// The member's button to send them away, the strip of cards dragged along until it shows: on a phone held upright
/// the last cards lie past the screen's right edge.
const Node& KickButton(Player& player, const std::string& entityId) {
    const auto kick = [&] { return SlotOf(entityId)->GetNode()->Find("Contents/Kick"); };
    for (int drag = 0; drag < 4 && !Road::IsReachable(kick()); ++drag) {
        // By the words under the figure: a drag across the figure turns it.
        const Vector2 words = Player::CenterOf(*SlotOf(entityId)->GetNode()->Find("Contents/Upper"));
        player.Drag(words, words - Vector2(200, 0), 0.3);
        player.Wait(0.3);
    }
    player.Expect(Road::IsReachable(kick()), "the button to send them away in sight");
    return *kick();
}

/// How far that member's figure on the party screen turned, in degrees, under a drag across it.
float TurnedByDrag(Player& player, const std::string& entityId) {
    const Node* figure = SlotOf(entityId)->GetNode()->Find("Contents/Figure");
    const Node* model = figure->Get<UIModelViewer>()->ModelObject();
    player.Expect(model != nullptr, Concat(entityId, "'s figure on the party screen"));
    const Quaternion before = model->LocalRotation();
    const Vector2 from = Player::CenterOf(*figure);
    player.Drag(from - Vector2(40, 0), from + Vector2(40, 0), 0.1);
    return glm::degrees(glm::angle(glm::inverse(before) * model->LocalRotation()));
}

/// Whether that member's figure reads head up in its picture: its head above its legs as the stage's camera sees it.
bool LiesHeadUp(const std::string& entityId) {
    const auto* viewer = SlotOf(entityId)->GetNode()->Find("Contents/Figure")->Get<UIModelViewer>();
    const auto* figure = viewer->ModelObject()->Get<PlayerBehavior>();
    const Node* camera = viewer->ModelRender()->GetNode()->GetInChildren<Camera>()->GetNode();
    const Vector3 rise = figure->GetBodyPartTransform(Shared::Battle::BodyPart::Head)->Position() -
                         figure->GetBodyPartTransform(Shared::Battle::BodyPart::Leg)->Position();
    return glm::dot(rise, camera->Rotation() * Axis::Up) > 0;
}

/// The question that the action asks, answered yes, and the request that it then sends for that time.
void ConfirmAndHear(Player& player, const Online::OnlineWorld& world, const std::string& request, long times = 1) {
    const std::string ok = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(ok);
    player.Look(request);
    player.Click(ok);
    player.WaitUntil(request, [&] { return std::ranges::count(world.FrontendHeard(), request) == times; });
    player.WaitUntilGone(ok);
}

} // namespace

/// A long line wraps whole in the chat window, whoever said it; one typed is cut where the chat's field stops.
/// Whether the party's lines hold this line of the player's, said back by the chat server: a line shows at once on its
/// way, whether the server takes it or not.
bool SaidOnParty(const std::string& text) {
    return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [&](const SocialSystem::Chat& line) {
        return line->Type == Shared::Chat::ChannelType::Party && line->FindText() == text &&
               line->SendState == Logic::Social::ChatStruct::Delivery::Said;
    });
}

void LongLines(Player& player, Online::OnlineWorld& world, const std::string& field) {
    player.Step("a long line on the party's channel");
    std::string said;
    while (Utf8::Length(said) < 320) said += "The tide is out and the reef is dry, come along. ";
    said = Utf8::Substring(said, 0, 320);
    world.PushChat(Messages::SayInExclusiveChannel{.Message = {.EntityId = "online-mira",
                                                               .Body = Messages::RadioTalk{said},
                                                               .Speaker = Messages::RadioId{.Name = "Mira", .Freq = 7}},
                                                   .ChannelType = Shared::Chat::ChannelType::Party});
    player.WaitUntil("Mira's whole line in the window",
                     [&] { return Road::ChatRows().find(said) != std::string::npos; });
    player.Look("long_line");

    player.Step("typing a long line");
    // The chat server says back to the party what a member said.
    world.AnswerChat("SayInExclusiveChannel", [](const Messages::RecordView& request) {
        Messages::SayInExclusiveChannel echo = *request.As<Messages::SayInExclusiveChannel>();
        echo.Message.Speaker = Messages::RadioId{.Name = "Robin", .Freq = 12};
        return std::vector{Messages::AnyRecord(Messages::SayInExclusiveChannel::CompiledType(),
                                               std::make_shared<const Messages::SayInExclusiveChannel>(echo))};
    });
    // On the PC a line sent before folded the window and gave the keys back; Enter opens the field again.
    if (player.IsMobile())
        player.Click(field);
    else if (!player.Find(field))
        player.Press(KeyCode::Return);
    const UIInput* input = player.WaitFor(field).GetInChildren<UIInput>(Inactive::Include);
    player.Expect(input && input->CharacterLimit > 0 && input->CharacterLimit < 320, "a limit to the chat's field");
    player.Type(said);
    const std::string typed = input->GetValue();
    player.Expect(Utf8::Length(typed) == static_cast<size_t>(input->CharacterLimit),
                  Concat("the field to stop at its limit, not at ", Utf8::Length(typed)));
    player.Press(KeyCode::Return);
    player.WaitUntil("the typed line said back and shown", [&] {
        return (Road::ChatRows().find(Concat("Robin", typed)) != std::string::npos ||
                Road::ChatRows().find(typed) != std::string::npos) &&
               SaidOnParty(typed);
    });
    player.Look("long_line_typed");
}

JOURNEY(online_party) {
    Online::OnlineWorld world(Online::Fixture::Named("party"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("seeing the party on the HUD");
    player.WaitUntil("three members", [] { return PartySystem::Instance()->MemberCount() == 3; });
    player.WaitFor("Party/'Mira'");
    player.WaitFor("Party/'Oskar'");
    player.Expect(PartySystem::Instance()->IsLeader(), "the local player leading the party");
    player.Look("party_hud");

    player.Step("following a member's life");
    world.PushChat(Messages::PartierStatus{.EntityId = "online-mira",
                                           .RegionId = "1",
                                           .Health = {30, 100},
                                           .Energy = {50, 100},
                                           .Level = 9,
                                           .IsOnline = true,
                                           .ExpiresAt = 9999999999});
    player.WaitUntil("Mira's card at 30 %", [] { return std::abs(MirasGauge("Life") - 0.3f) < 0.001f; });
    player.Expect(std::abs(MirasGauge("Stamina") - 0.5f) < 0.001f,
                  Concat("Mira's stamina at half, not ", MirasGauge("Stamina")));
    player.Look("member_hurt");

    player.Step("a line on the party's channel");
    Road::OpenChat(player);
    const std::string tabs = player.IsMobile() ? "ChattingGroup/Tabs/" : "ChattingGroup/Window/Tabs/";
    player.Click(Concat(tabs, Player::Label("파티")));
    player.Wait(0.3);
    const std::string field = player.IsMobile() ? "ChattingGroup/Main/Input/Field" : "ChattingGroup/Window/Input/Field";
    if (player.IsMobile()) player.Click(field);
    player.Type("On my way to the reef");
    player.Press(KeyCode::Return);
    player.WaitUntil("the line said on the party's channel", [&] {
        return std::ranges::count(world.ChatHeard(), std::string("SayInExclusiveChannel")) == 1 &&
               SocialSystem::Instance()->CurrentChannel().Type == Shared::Chat::ChannelType::Party;
    });
    player.WaitUntil("the line said among the party's lines", [&] {
        return player.Read("ChattingGroup").find("On my way to the reef") != std::string::npos &&
               SaidOnParty("On my way to the reef");
    });
    player.Look("party_channel");
    LongLines(player, world, field);
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }

    player.Step("opening the party from its cards");
    player.Click("Party/'Mira'");
    player.WaitFor("PartyGroup/Slots/'Mira'");
    player.WaitFor("PartyGroup/Slots/'Oskar'");
    // Each member's card names the island the server says it is on.
    player.WaitUntil("the members' island named on their cards",
                     [&] { return player.Read("PartyGroup/Slots").find("Tide Isle") != std::string::npos; });
    player.Wait(0.5);
    player.Look("party_screen");

    player.Step("turning a member's figure by a drag, but not a fallen one's");
    player.Expect(TurnedByDrag(player, "online-mira") > 30, "Mira's figure turned by the drag");
    player.Expect(TurnedByDrag(player, "online-oskar") < 0.01f, "Oskar's fallen figure lying as it fell");
    player.Expect(LiesHeadUp("online-oskar"), "Oskar's fallen figure lying head up in its picture");

    player.Step("inviting a player found by name");
    player.Click("PartyGroup/Bar/Invite");
    SocialSteps::PickFoundByName(player, "Hana");
    player.WaitUntil("the invitation",
                     [&] { return std::ranges::count(world.FrontendHeard(), "InviteIntoParty") == 1; });
    player.WaitUntilGone("PlayerSearchGroup/Rows");
    player.WaitUntil("Hana waiting in the party", [] { return SlotOf("online-hana") != nullptr; });
    player.WaitFor("PartyGroup/Slots/'Hana'");

    player.Step("sending Oskar away, after asking");
    player.ClickAt(Player::CenterOf(KickButton(player, "online-oskar")));
    ConfirmAndHear(player, world, "KickPartyMember");
    player.WaitUntil("Oskar out of the party", [] {
        return !PartySystem::Instance()->IsInParty("online-oskar") && SlotOf("online-oskar") == nullptr;
    });

    player.Step("handing the lead to Mira, after asking");
    player.Click("PartyGroup/Bar/Elect");
    player.Wait(0.3);
    player.ClickAt(Player::CenterOf(*SlotOf("online-mira")->GetNode()->Find("Contents/Action/Button")));
    ConfirmAndHear(player, world, "ElectPartyLeader");
    player.WaitUntil("Mira leading the party", [] {
        return PartySystem::Instance()->LeaderEntityId == "online-mira" && !PartySystem::Instance()->IsLeader();
    });

    player.Step("leaving the party, after asking");
    player.Click("PartyGroup/Bar/Leave");
    ConfirmAndHear(player, world, "LeaveParty");
    player.WaitUntil("out of the party", [] { return PartySystem::Instance()->NotInParty(); });
    player.Expect(std::ranges::none_of(
                      SocialSystem::Instance()->ChattingList(),
                      [](const SocialSystem::Chat& line) { return line->Type == Shared::Chat::ChannelType::Party; }),
                  "the party's lines gone from the chat with the party");

    player.Step("making a party of one's own");
    player.WaitFor("PartyGroup/None/Make");
    player.Look("no_party");
    player.Click("PartyGroup/None/Make");
    player.WaitUntil("the party made", [&] { return std::ranges::count(world.FrontendHeard(), "MakeParty") == 1; });
    player.WaitUntil("leading a party of one",
                     [] { return PartySystem::Instance()->IsLeader() && PartySystem::Instance()->MemberCount() == 1; });
    player.WaitFor("PartyGroup/Bar/Invite");
    player.Look("party_made");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PartyGroup/Slots");

    player.Step("the chat without the party that was left");
    Road::OpenChat(player);
    // The phone's chat has no tab of every channel; it opens on the channel of the new party, as empty as it is.
    if (!player.IsMobile()) player.Click(Concat(tabs, Player::Label("전체")));
    player.Wait(0.3);
    player.Expect(Road::ChatRows().find("On my way to the reef") == std::string::npos,
                  Concat("no line of the party that was left, not ", Road::ChatRows()));
    player.Look("chat_after_party");
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_party_invite) {
    Online::OnlineWorld world(Online::Fixture::Named("party_invite"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("an invitation on the HUD");
    player.WaitUntil("the invitation", [] { return PartySystem::Instance()->IsInvited; });
    Node& bar = player.WaitFor("PlayerHudGroup/Invite");
    player.Expect(player.Read("PlayerHudGroup/Invite").find("Mira") != std::string::npos, "the leader's name on it");
    player.Wait(0.5);
    {
        // The bar grows with its title, which may take two lines, rather than letting the buttons cover it.
        const auto corners = [&](std::string_view part) {
            return Ref(bar.Find(part)->Get<UIWidget>())->WorldCorners();
        };
        const auto barCorners = Ref(bar.Get<UIWidget>())->WorldCorners();
        player.Expect(corners("Title")[0].y >= corners("Buttons")[1].y - 0.5f &&
                          corners("Buttons")[0].y >= barCorners[0].y - 0.5f,
                      Concat("the title clear above the buttons, within the bar, not a title down to ",
                             corners("Title")[0].y, " over buttons up to ", corners("Buttons")[1].y));
    }
    player.Look("party_invitation");

    player.Step("accepting it from the bar");
    player.ClickAt(Player::CenterOf(*bar.Find("Buttons/Accept")));
    player.WaitUntil("the join asked", [&] { return std::ranges::count(world.FrontendHeard(), "JoinIntoParty") == 1; });
    player.WaitUntil("a member of Mira's party",
                     [] { return !PartySystem::Instance()->IsInvited && PartySystem::Instance()->MemberCount() == 2; });
    player.WaitUntilGone("PlayerHudGroup/Invite");
    player.Look("party_joined");

    player.Step("the party joined, on its screen");
    player.Click("Party/'Mira'");
    player.WaitFor("PartyGroup/Slots/'Mira'");
    player.WaitUntil("the leader's island named on her card",
                     [&] { return player.Read("PartyGroup/Slots").find("Tide Isle") != std::string::npos; });
    player.Wait(0.5);
    player.Expect(PartySystem::Instance()->LeaderEntityId == "online-mira" && !player.Find("PartyGroup/Slots/'Oskar'"),
                  Concat("Mira's party of two on the screen, not ", player.Read("PartyGroup/Slots")));
    player.Look("party_joined_screen");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PartyGroup/Slots");
}

JOURNEY(online_unanswered_party_kick) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_party_kick"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("three members", [] { return PartySystem::Instance()->MemberCount() == 3; });
    player.Click("Party/'Mira'");
    player.WaitFor("PartyGroup/Slots/'Oskar'");

    player.Step("sending Oskar away while the server keeps silent");
    player.ClickAt(Player::CenterOf(KickButton(player, "online-oskar")));
    ConfirmAndHear(player, world, "KickPartyMember");
    ExpectGivenUp(player, world, "KickPartyMember", 1, "party_kick_unanswered");
    player.Expect(PartySystem::Instance()->IsInParty("online-oskar") && SlotOf("online-oskar") != nullptr,
                  "Oskar still in the party without an answer");
    AwaitNoticeGone(player);

    player.Step("sending him away again, which the server answers");
    player.ClickAt(Player::CenterOf(KickButton(player, "online-oskar")));
    ConfirmAndHear(player, world, "KickPartyMember", 2);
    player.WaitUntil("Oskar out of the party", [] {
        return !PartySystem::Instance()->IsInParty("online-oskar") && SlotOf("online-oskar") == nullptr;
    });
    ExpectNothingGivenUp(player, "for the answered kick");
    player.Wait(0.4);
    player.Look("party_kick_answered");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PartyGroup/Slots");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
