// The title against the online test world: a server whose account cannot be read says so in the list of servers and,
// chosen, in the player's words; the character slots show the account's characters with their level, name and portrait
// before the game server is reached, and without the gateway's public record a card still shows the level and name
// that the account lists.
#include "core/text/L10N.h"
#include "core/text/ManualTranslator.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

constexpr std::string_view Card = "Slot_0/Profile/";

void OpenSlots(Player& player) {
    player.Step("opening the character slots");
    player.Click("Choices/Character");
    player.WaitFor(Concat(Card, "'Robin'"));
    player.WaitFor(Concat(Card, "'", L10N::T::_("{0:lv:}", 12), "'"));
}

void LeaveSlots(Player& player) {
    player.Click("Back");
    player.WaitUntilGone(Concat(Card, "'Robin'"));
}

} // namespace

JOURNEY(online_title) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();

    player.Step("choosing a server whose account cannot be read");
    // Sent so on purpose: the client's failing to read it is what this step plays.
    world.SetWeb("/accounts", JsonValue(JsonValue::Object{
                                  {"method", "POST"}, {"reply", JsonValue("not an account")}, {"unreadable", true}}));
    player.AddCluster(Online::OnlineWorld::ClusterName, world.Url());
    Road::AwaitTitle(player);
    // The list says so at once, rather than stay "checking" while the player waits.
    player.Click("Choices/Server");
    player.WaitFor(Concat("Servers/'", L10N::ManualTranslator::Unreachable(), "'"));
    player.Look("cluster_unreachable");
    player.Click(Concat("Servers/'", Online::OnlineWorld::ClusterName, "'"));
    player.Click("Servers/Confirm");
    player.WaitUntilGone("Servers");
    Road::AwaitTitle(player);
    player.Click(player.IsMobile() ? "Logo" : "Start");
    const std::string noAccount =
        L10N::T::_("이 서버의 캐릭터 정보를 불러올 수 없습니다.\n네트워크 상태를 확인 후 다시 시도해 주세요.");
    const Node& explain = player.WaitFor(Concat("'", noAccount, "'"));
    player.Expect(explain.Get<UILabel>()->GetText().find('(') == std::string::npos, "no state's name in the text");
    player.Look("no_account");

    player.Step("trying again once the account can be read");
    world.SetWeb("/accounts", JsonValue(JsonValue::Object{{"method", "POST"}, {"reply", world.Script().Account}}));
    // The PC's start button tries again. On the phone any touch does, and the same touch's release would start the
    // game once the title offers it again: the game starts afresh there instead.
    if (player.IsMobile()) {
        player.Restart();
    } else {
        player.Click("Start");
    }
    Road::AwaitTitle(player);
    player.WaitFor("Choices/Character/'Robin'");

    player.Step("a card without the gateway's public record");
    world.SetWeb("/players/online-robin", JsonValue(JsonValue::Object{}));
    OpenSlots(player);
    player.Expect(!player.Find(Concat(Card, "'", L10N::T::_("알 수 없음"), "'")), "no island called unknown");
    player.Expect(!player.Find(Concat(Card, "Clan/Text")), "no tribe claimed");
    player.Look("slots_from_account");
    LeaveSlots(player);

    player.Step("a card whose public record names no island");
    JsonValue::Object nameless;
    for (const auto& [name, value] : world.Script().Web["/players/online-robin"].Members())
        if (name != "region" && name != "returning_region") nameless.emplace_back(name, value);
    world.SetWeb("/players/online-robin", JsonValue(std::move(nameless)));
    OpenSlots(player);
    player.WaitFor(Concat(Card, "Freq"));
    for (const char* line : {"Island", "Home"})
        player.Expect(player.Read(Concat(Card, line)).find(L10N::T::_("알 수 없음")) != std::string::npos,
                      Concat("the ", line, " line calls it unknown"));
    player.Look("slots_nameless_islands");
    LeaveSlots(player);
    // The record is kept for a while once read: the game starts afresh to read the next one.
    player.Restart();
    Road::AwaitTitle(player);
    player.WaitFor("Choices/Character/'Robin'");

    player.Step("a card with it");
    world.SetWeb("/players/online-robin", world.Script().Web["/players/online-robin"]);
    OpenSlots(player);
    player.WaitFor(Concat(Card, "'Tide Isle'"));
    player.WaitFor(Concat(Card, "Freq"));
    player.Look("slots");
    LeaveSlots(player);

    Road::PressStart(player);
    Road::StepAshore(player);
    Road::PassGuide(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
