// The tribe screen on each of its pages, for a player who leads a tribe with members, applicants and alliances, and
// for one without a tribe who searches; and another tribe's card. The sample gateway tells about the tribes.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "data/constants/Constants.h"
#include "data/progress/Research.h"
#include "data/util/Loader.h"
#include "engine/base/Time.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Options.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/clan/ClanInfoPage.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/clan/ClanListPage.h"
#include "ui/screens/clan/ClanMakePage.h"
#include "ui/screens/clan/ClanMembersPage.h"
#include "ui/screens/clan/ClanResearchPopup.h"
#include "ui/screens/clan/ClanRoleManageGroup.h"

namespace Tarvish::Gallery {

namespace {

using UI::ClanGroup;
using UI::ClanMenus;

/// Online, as tribes are, with the gallery's player in the sample tribe or in none.
void BePlayer(bool member) {
    // A local player brings the HUD's context actions, which read the tables: those shipped, read before the
    // sample gateway stands in for the online one, and read again in each language, since their texts are translated.
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    GameManager::PlayerId = "sample_me";
    BeLocalPlayer("sample_me");
    PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
    me.EntityId = "sample_me";
    me.Clan = member
                  ? Messages::Member{.EntityId = "sample_me", .ClanId = "c1", .ClanName = "Tidewatchers", .RoleId = 0}
                  : Messages::Member{.EntityId = "sample_me", .RoleId = -1};
}

void ShowPage(Node& screen, bool member, ClanMenus menu) {
    BePlayer(member);
    const SamplePlayers players;
    auto& group = *screen.Get<ClanGroup>();
    ClanSystem::RefreshPlayerClan();
    SamplePlayers::Await();
    group.SelectMenu(menu);
    SamplePlayers::Await();
}

void ShowMake(Node& screen) {
    ShowPage(screen, false, ClanMenus::MakeClan);
    Messages::Costs costs;
    costs._Costs.insert_or_assign(Shared::Economy::Currency::TStone, 5000);
    costs._Costs.insert_or_assign(Shared::Economy::Currency::Gem, 120);
    Part<UI::ClanMakePage>(screen, "Make").SetCosts(costs);
}

void ShowSearch(Node& screen) {
    ShowPage(screen, false, ClanMenus::ClanList);
    const SamplePlayers players;
    Part<UI::ClanListPage>(screen, "List").Search("e");
    SamplePlayers::Await();
}

void ShowInfo(Node& screen) {
    ShowPage(screen, true, ClanMenus::Info);
    Part<UI::ClanInfoPage>(screen, "Info").ShowFund(125400);
}

/// An islander, who may not edit the tribe, while its name may still be changed for two days.
void ShowInfoToMember(Node& screen) {
    constexpr int Islander = 3;
    ShowPage(screen, true, ClanMenus::Info);
    // The sample tribe lists the gallery's player as its chief, and the name as settled.
    const SamplePlayers players;
    PlayerBehavior::LocalPlayer()->Clan.RoleId = Islander;
    ClanSystem& clans = *ClanSystem::Instance();
    if (clans.PlayerClan())
        clans.PlayerClan()->RenameableUntil = Connections::Frontend().GetPredictedServerTime() + 2 * 86400 + 5 * 3600;
    clans.ClanInfoUpdated.Raise();
    SamplePlayers::Await();
    Part<UI::ClanInfoPage>(screen, "Info").ShowFund(125400);
}

void ShowApplicants(Node& screen) {
    ShowPage(screen, true, ClanMenus::Members);
    const SamplePlayers players;
    Part<UI::ClanMembersPage>(screen, "Members").SelectTab(UI::ClanMembersPage::Tab::Applier);
    SamplePlayers::Await();
}

void ShowMembers(Node& screen) {
    ShowPage(screen, true, ClanMenus::Members);
    const SamplePlayers players;
    Part<UI::ClanMembersPage>(screen, "Members").SelectMember("sample_friday");
    SamplePlayers::Await();
}

void ShowAlliances(Node& screen) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    ShowPage(screen, true, ClanMenus::Ally);
    const SamplePlayers players;
    using Shared::Clan::AllySlotState;
    Connections::Frontend().Handle(Messages::AllySlots{
        .Slots = {{.ClanId = "c3", .IsAlly = true, .AllySince = now - 3 * 86400.0},
                  {.ClanId = "c2", .State = AllySlotState::BeenSuggested, .StateExpiresAt = now + 5400},
                  {.ClanId = "c4", .IsAlly = true, .State = AllySlotState::Suggested, .StateExpiresAt = now + 600},
                  {.State = AllySlotState::Locked, .StateExpiresAt = now + 7200},
                  {}}});
    SamplePlayers::Await();
}

void ShowAllyPrompt(Node& screen) {
    ShowAlliances(screen);
    // An offer waits a day for its answer, as the server tells every client.
    OptionSystem::Instance()->SetValue(Messages::IntegerOption{.Key = "ally.suggestion_expire_time", .Value = 86400});
    const SamplePlayers players;
    const double now = Connections::Frontend().GetPredictedServerTime();
    ClanGroup::BeenSuggestedAlly(
        {.ClanId = "c2", .State = Shared::Clan::AllySlotState::BeenSuggested, .StateExpiresAt = now + 5400});
    SamplePlayers::Await();
}

/// Another tribe's card to a player without one, or the player's own tribe's, which offers nothing to do.
void ShowClanCard(Node& node, bool own) {
    BePlayer(own);
    const SamplePlayers players;
    if (own) ClanSystem::RefreshPlayerClan();
    ClanSystem::ClanPtr found;
    ClanSystem::GetClanInfo(own ? "c1" : "c2", {Forever(), [&found](const ClanSystem::ClanPtr& clan) { found = clan; }},
                            false, true);
    SamplePlayers::Await();
    auto& popup = *node.Get<UI::ClanInfoPopup>();
    popup.SetForClan(found, false);
    popup.Show();
    SamplePlayers::Await();
}

void ShowRoles(Node& screen, bool editor) {
    BePlayer(true);
    const SamplePlayers players;
    ClanSystem::RefreshPlayerClan();
    SamplePlayers::Await();
    const auto& clan = ClanSystem::Instance()->PlayerClan();
    auto& group = *screen.Get<UI::ClanRoleManageGroup>();
    group.Open(clan);
    if (editor && clan) group.ShowEditor(*clan->FindRole(1));
    SamplePlayers::Await();
}

void ShowResearch(Node& node) {
    if (!Yaml::ClanResearchs::Get("clan_gathering")) Yaml::Util::Loader::Load();
    node.Get<UI::ClanResearchPopup>()->Show("sample_lab", {12, 9}, "clan_gathering");
}

const bool registered =
    AddSample("ui/screens/clan/ClanGroup", ShowMake, "found") &&
    AddSample("ui/screens/clan/ClanGroup", ShowSearch, "search") &&
    AddSample("ui/screens/clan/ClanGroup", ShowInfo, "information") &&
    AddSample("ui/screens/clan/ClanGroup", ShowInfoToMember, "information_member") &&
    AddSample("ui/screens/clan/ClanGroup", ShowMembers, "members") &&
    AddSample("ui/screens/clan/ClanGroup", ShowApplicants, "applicants") &&
    AddSample(
        "ui/screens/clan/ClanGroup", [](Node& screen) { ShowPage(screen, true, ClanMenus::Level); }, "level") &&
    AddSample(
        "ui/screens/clan/ClanGroup", [](Node& screen) { ShowPage(screen, true, ClanMenus::Timeline); }, "history") &&
    AddSample("ui/screens/clan/ClanGroup", ShowAlliances, "alliances") &&
    AddSample("ui/screens/clan/ClanGroup", ShowAllyPrompt, "ally_prompt") &&
    AddSample(
        "ui/screens/clan/ClanRoleManageGroup", [](Node& screen) { ShowRoles(screen, false); }, "roles") &&
    AddSample(
        "ui/screens/clan/ClanRoleManageGroup", [](Node& screen) { ShowRoles(screen, true); }, "editor") &&
    AddSample("Popup/ClanInfoPopup", [](Node& node) { ShowClanCard(node, false); }) &&
    AddSample(
        "Popup/ClanInfoPopup", [](Node& node) { ShowClanCard(node, true); }, "own") &&
    AddSample("Popup/ClanResearchPopup", ShowResearch);

} // namespace

} // namespace Tarvish::Gallery
