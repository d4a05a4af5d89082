// The tribe's base against the online test world: a chief opens the base on the estate screen, reads the battle cycle
// at war with its countdown, the tuners and the fees, sees the warp cost while the cooldown runs, and sets a new fee
// rate that the server is sent as the page closes.
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/players/Entities.h"
#include "net/messages/progression/Research.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// In seconds, like the Unix times it is added to and taken from.
constexpr double Hour = 3600;

// Counts the requests whose name equals the record exactly, over everything the frontend has
// heard, so a repeated request counts again each time.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

// Pairs a message with its compiled type behind a shared pointer to const, so that answers of
// different types fit one list of replies. The record is taken by value and moved into the shared
// copy.
template <class T>
Messages::AnyRecord Record(T record) {
    return {T::CompiledType(), std::make_shared<const T>(std::move(record))};
}

/// The tribe holds a base in the war of its sixth cycle; its warp to the base cools down for twenty minutes more.
Messages::EstateLicenses Licenses(double now) {
    // The cycle lasts 24 hours and its protection the first 16. Begun 20 hours ago, it is 4 hours
    // past protection with 4 hours left, so the base is at war and the page has a countdown to
    // show.
    const double since = now - 20 * Hour;
    Messages::EstateLicenses licenses;
    // The journey looks for some of these values as text: the region's name in the heading, the
    // tuners' strength of 0.72 as 72% and the tax rate of 0.1 as 10%. Change them together with
    // the paths below.
    licenses.ClanCargoWarphole =
        Messages::ClanCargoWarphole{.Location = Messages::RegionTile{.Region = {.Id = "base-island",
                                                                                .TemplateId = "pe10tr_2",
                                                                                .Role = Shared::Region::Role::Risky,
                                                                                .Name = "Cinder Reach"},
                                                                     .Tile = {318, 144}},
                                    .OccupiedAt = now - 6 * 24 * Hour,
                                    .MaxDefensedDays = 5,
                                    .BattleInfo = Messages::ClanBattle{.Cycle = 6,
                                                                       .CycleSince = since,
                                                                       .CycleUntil = since + 24 * Hour,
                                                                       .CycleProtectionUntil = since + 16 * Hour,
                                                                       .TunerCount = 2,
                                                                       .TunerStrength = 0.72f},
                                    .RewardInfo = {.TaxRate = 0.1f, .TotalTax = 18400}};
    // Must still lie ahead when the page opens, since the journey waits for the cooldown beside
    // the warp button.
    licenses.ClanCargoWarpholeVisitAvailableAt = now + 20 * 60;
    return licenses;
}

// Reads the clock once, so that the licences and the research count from the same moment.
Online::Fixture BaseWorld() {
    Online::Fixture fixture = Online::Fixture::Named("clan_base");
    const double now = Time::Unix();
    // A reference, so the insertions change the fixture that is returned. Both go in ahead of the
    // replies it already holds.
    auto& replies = fixture.Frontend.Replies;
    replies.insert(replies.begin(), {.To = "GetEstateLicenses", .Answer = Record(Licenses(now))});
    // The research runs for half an hour more, and its cooldown for an hour and a half after that.
    replies.insert(
        replies.begin(),
        {.To = "GetClanResearch",
         .Answer = Record(Messages::ClanResearchList{
             .ResearchList = {{.ResearchId = "clan_tailwind", .Until = now + 1800, .CooltimeUntil = now + 7200}}})});
    return fixture;
}

// Completes a path within the base page: "Head/Warp" becomes
// "EstateGroup/Content/Pages/Base/Main/Head/Warp".
std::string Base(std::string_view path) {
    return Concat("EstateGroup/Content/Pages/Base/Main/", path);
}

} // namespace

JOURNEY(online_clan_base) {
    Online::OnlineWorld world(BaseWorld());
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // The membership comes as a push once the player is on the island. The wait below holds the
    // journey until the local player exists and counts as the owner, which raising the rate as
    // chief relies on.
    world.Push(Messages::Member{.EntityId = "online-robin", .ClanId = "c2", .ClanName = "Coral Reef", .RoleId = 0});
    player.WaitUntil("the tribe's chief", [] {
        const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
        return me && me->IsClanOwner();
    });

    player.Step("opening the tribe's base");
    Road::ChooseFromMenu(player, "Estate");
    player.WaitFor(Concat("EstateGroup/", Player::Label("부족 거점")));
    player.Click(Concat("EstateGroup/", Player::Label("부족 거점")));
    player.WaitFor(Base("Head/'Cinder Reach'"));
    player.WaitFor(Base("Body/View/Cycle/") + Player::Label("전쟁 기간 종료까지 남은 시간"));
    player.WaitFor(Base("Body/View/Strength/'72%'"));
    player.WaitFor(Base("Head/Cooltime"));
    player.Expect(player.Read(Base("Head/Warp")).find(L10N::T::_("거점으로 워프")) != std::string::npos,
                  "the warp button with its cost");
    player.Wait(0.5);
    player.Look("base");

    player.Step("reading the help of the tuners");
    player.Click(Base("Body/View/Tuners/Heading"));
    player.WaitFor("WidgetTooltipControl");
    player.Look("tuner_help");
    // A press beside the help puts it away.
    player.ClickAt(Player::CenterOf(player.WaitFor(Base("Head/Subtitle"))));
    player.WaitUntilGone("WidgetTooltipControl");

    player.Step("raising the fee rate as the chief");
    // The rate starts from the fixture's 0.1, and one press of Up takes it from 10% to 11%.
    player.WaitFor(Base("Body/View/Rate/Selector/'10%'"));
    player.Click(Base("Body/View/Rate/Selector/Up"));
    player.WaitFor(Base("Body/View/Rate/Selector/'11%'"));
    // The new rate shows on the page but is not sent yet, so the count over the whole journey is
    // still zero.
    player.Expect(CountHeard(world, "SetCargoWarpholeTaxRate") == 0, "no rate sent while the page shows");

    player.Step("the tribe's territory, locked below the tribe's fifth level");
    player.Click(Concat("EstateGroup/", Player::Label("부족 영토")));
    player.WaitFor(Concat("EmptyClan/Stack/", Player::Label("부족 레벨 보기")));
    player.Wait(0.3);
    player.Look("territory_locked");
    if (player.Find("EstateGroup/Title/Close"))
        player.Click("EstateGroup/Title/Close");
    else
        player.Press(KeyCode::Escape);
    // The request is checked only once the page is gone, because none is expected while it shows.
    player.WaitUntilGone(Base("Head"));
    Road::ExpectNotRefused(player, world, "SetCargoWarpholeTaxRate");
    if (player.IsMobile()) Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
