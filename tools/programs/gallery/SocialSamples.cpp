// The friends screen on each of its pages, and the profile, block and friend-level popups, for a player with friends,
// requests both ways, favourites and a block, whom a sample gateway tells about.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/clan/Clan.h"
#include "logic/party/PartySystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/social/Party.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/screens/party/PartyGroup.h"
#include "ui/screens/search/PlayerSearchGroup.h"
#include "ui/screens/search/PlayerSearchResultList.h"
#include "ui/screens/social/AccessRightsSettingPopup.h"
#include "ui/screens/social/BlockPopup.h"
#include "ui/screens/social/DumpPersonalIslandPopup.h"
#include "ui/screens/social/EngagementPopups.h"
#include "ui/screens/social/FriendAddPage.h"
#include "ui/screens/social/FriendManagePage.h"
#include "ui/screens/social/PersonalRegionAdmissionPopup.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/screens/social/SendReportPopup.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/UIInput.h"

namespace Tarvish::Gallery {

namespace {

using Shared::Player::FriendType;

// Sets up the relations the social samples share. Friday is a best friend and followed, Hana a
// friend and followed, Turtle a friend who isn't followed. Mira has only sent a request, while
// Oskar is in both request lists and blocked.
void Befriend() {
    // An id that is already there is kept; the sample id fills in only when there is none.
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_me";
    SocialSystem::Instance()->SetSocial(Messages::Social{.FollowingEntityIds = {"sample_hana", "sample_friday"},
                                                         .FriendEntities = {{"sample_friday", FriendType::BestFriend},
                                                                            {"sample_turtle", FriendType::JustFriend},
                                                                            {"sample_hana", FriendType::JustFriend}},
                                                         .ReceivedFriendRequests = {"sample_mira", "sample_oskar"},
                                                         .SentFriendRequests = {"sample_oskar"},
                                                         .BlockedEntityIds = {"sample_oskar"}});
}

// The relations are set before the tab opens, so the page finds them when it is built. The players
// object lives to the end of the function and so covers both the opening and the wait.
void ShowPage(Node& screen, SocialGroup::MenuType tab) {
    const SamplePlayers players;
    Befriend();
    auto& group = *screen.Get<SocialGroup>();
    group.OpenTab(tab);
    SamplePlayers::Await();
}

// Opens the page for adding friends first and searches on it afterwards.
void ShowSearch(Node& screen) {
    ShowPage(screen, SocialGroup::MenuType::Add);
    // The players object inside ShowPage is gone once that function returns, so the search needs
    // one of its own.
    const SamplePlayers players;
    Part<FriendAddPage>(screen, "Add").ShowSearch("M", "");
    SamplePlayers::Await();
}

// Opens the manage page, which starts on whatever it shows first, and then turns it to the blocked
// players.
void ShowBlocks(Node& screen) {
    ShowPage(screen, SocialGroup::MenuType::Manage);
    // As in ShowSearch, the one from ShowPage has ended by now, and choosing the block list may
    // ask for players again.
    const SamplePlayers players;
    Part<FriendManagePage>(screen, "Manage").Select(FriendManagePage::ManageType::Block);
    SamplePlayers::Await();
}

// Asks the manager for Friday's info and waits for the answer, turning a call with a callback into
// a plain return value. A caller needs a SamplePlayers of its own alive around the call. The
// result is null if no answer came, and the callers dereference it or hand it on without a test.
std::shared_ptr<const PlayerInfo> Friday() {
    std::shared_ptr<const PlayerInfo> found;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        "sample_friday", {Forever(), [&found](const PlayerInfoManager::Info& info) { found = info; }});
    // The callback writes into the local variable through a reference, so the answer has to arrive
    // during this wait, before the function returns.
    SamplePlayers::Await();
    return found;
}

// Shows Friday's profile, either as the manager gives it or under a long name. The models are
// loaded before the popup is filled.
void ShowProfile(Node& node, bool longName) {
    LoadModels();
    const SamplePlayers players;
    Befriend();
    auto& popup = *node.Get<PlayerInfoPopup>();
    auto friday = Friday();
    if (longName) {
        // A long name stays clear of the close button: it takes a second line, whole.
        auto named = std::make_shared<PlayerInfo>(*friday);
        // Only the copy is renamed. The info from the manager is const and shared, so its other
        // holders go on seeing the name Friday came with.
        named->Name = "Bartholomew Wanderwide";
        friday = named;
    }
    popup.Set(friday);
    popup.Show();
    SamplePlayers::Await();
}

// Shows the block popup for Friday, who isn't blocked in the record that Befriend makes. With
// blocked set, the record is changed first, so the popup meets a player who is blocked already.
void ShowBlock(Node& node, bool blocked) {
    const SamplePlayers players;
    Befriend();
    if (blocked) {
        // Takes a copy of the whole record, adds to it and hands it back, so friends and requests
        // stay as they were. The block list goes from Oskar alone to Oskar and Friday. This has to
        // follow Befriend, which would set the record without Friday's block.
        Messages::Social social = SocialSystem::Instance()->Social();
        social.BlockedEntityIds.push_back("sample_friday");
        SocialSystem::Instance()->SetSocial(std::move(social));
    }
    auto& popup = *node.Get<BlockPopup>();
    popup.Set(Friday(), {});
    popup.Show();
}

// The popup is opened for a friend by id and then given its licences directly through Fill, so the
// levels shown are the ones written here.
void ShowFriendLevels(Node& node) {
    const SamplePlayers players;
    Befriend();
    auto& popup = *node.Get<AccessRightsSettingPopup>();
    popup.Set("sample_friday");
    popup.Show();
    using Shared::Estate::AccessRights;
    Messages::EstateLicenses licenses;
    // The rights are flags joined with |. A best friend may enter, use facilities and take; a
    // plain friend may only enter. The two levels differ so that the popup has something to tell
    // apart.
    licenses.UrbanEstate = Messages::EstateLicense{
        .AccessRights = Messages::AccessRights{
            .ForFriends = OrderedMap<FriendType, AccessRights>{
                {FriendType::BestFriend, AccessRights::Enter | AccessRights::UseFacility | AccessRights::Take},
                {FriendType::JustFriend, AccessRights::Enter}}}};
    popup.Fill(licenses);
}

// Makes one party member's state. Life and stamina are given out of 100, so 30 means 30 of 100.
// Level and region are the same for everyone.
Messages::PartierStatus Status(const char* id, float life, float stamina, bool online) {
    return {.EntityId = id,
            .RegionId = "1",
            .Health = {life, 100},
            .Energy = {stamina, 100},
            .Level = 10,
            .IsOnline = online,
            .ExpiresAt = online ? Connections::Frontend().GetPredictedServerTime() + 3600 : 0};
}

/// A party of five led by Friday: the player, a hurt member, one who is offline and one who has yet to answer; or the
/// player invited.
void JoinParty(bool accepted) {
    // The party samples don't call Befriend, so the player's id is made sure of here too. The same
    // fallback is used, and the member list below needs it to name the player.
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_me";
    // The leader has a field of his own and isn't repeated among the members: one leader and four
    // members make the party of five.
    Messages::PartyInfo info{.LeaderRadioId = {"Friday", 42}, .LeaderStatus = Status("sample_friday", 100, 80, true)};
    // The second value in each pair tells whether that member has accepted. For the player it is
    // the argument, which is what turns the joined party into an invitation; Mira's is always
    // false.
    info.MemberStatus = {{Status(GameManager::PlayerId.c_str(), 90, 60, true), accepted},
                         {Status("sample_turtle", 30, 20, true), true},
                         {Status("sample_oskar", 70, 50, false), true},
                         {Status("sample_mira", 0, 0, false), false}};
    // The party goes in through the same call that LeaveParty uses to end it, so what listens to
    // PartySystem is told both times.
    PartySystem::Instance()->OnParty(Messages::Party{.Info = info});
}

/// The party ends, as the server tells when the last member leaves: a later sample's player is in none.
void LeaveParty(Node&) {
    // The message has no Info, unlike the one JoinParty sends.
    PartySystem::Instance()->OnParty(Messages::Party{});
}

/// A sample of a party, which it leaves after its picture.
bool AddPartySample(std::string name, std::function<void(Node&)> fill, std::string variant) {
    // Adds the entry to the list directly in order to set its last field, the step that runs after
    // the picture. The entry takes the variant before the filler, the other way round from this
    // function's parameters.
    Samples().push_back({std::move(name), std::move(variant), std::move(fill), {}, false, LeaveParty});
    // Always true, so that the call can stand in the && chain of the registration without ending
    // it.
    return true;
}

// Leaves the node alone: the HUD learns of the party from PartySystem.
void ShowParty(Node&) {
    const SamplePlayers players;
    JoinParty(true);
    SamplePlayers::Await();
}

// The party is joined before the screen opens, so that Open finds it. The accepted flag chooses
// between the member's view and the invited player's.
void ShowPartyScreen(Node& screen, bool accepted) {
    LoadModels();
    const SamplePlayers players;
    JoinParty(accepted);
    screen.Get<PartyGroup>()->Open();
    SamplePlayers::Await();
}

/// Inviting two of the friends to a party of three, one of them picked already.
void ShowPlayerSearch(Node& screen) {
    const SamplePlayers players;
    Befriend();
    // The limit is 2 and Hana is picked from the start, which leaves one place for Friday. The
    // static call sets the search up before the group is taken from the node and used.
    PlayerSearchGroup::OpenForMultiple(2, L10N::T::_("파티 초대"), {"sample_hana"}, {}, L10N::T::_("초대"),
                                       PlayerInfoWidget::Visible::Clan);
    auto& group = *screen.Get<PlayerSearchGroup>();
    group.SelectTab(static_cast<int>(PlayerSearchGroup::Tab::Friends));
    // No server answers here: the friends come from the record the player has.
    group.Search("", "", false);
    SamplePlayers::Await();
    // The wait before this lets the results arrive, as Friday can be picked only once the list
    // holds her row. The second wait covers what the picking itself asks for.
    Part<PlayerSearchResultList>(screen, "Results").Select("sample_friday", true, true);
    SamplePlayers::Await();
}

/// Choosing one friend whose personal island to sail to.
void ShowPersonalSailing(Node& screen) {
    // Takes the same steps as ShowPlayerSearch, but opens the group for sailing, with no limit to
    // pass and nobody picked beforehand.
    const SamplePlayers players;
    Befriend();
    PlayerSearchGroup::OpenForPersonalSailing({});
    auto& group = *screen.Get<PlayerSearchGroup>();
    group.SelectTab(static_cast<int>(PlayerSearchGroup::Tab::Friends));
    // The search texts are empty, so the list isn't narrowed and Friday is there to be picked
    // below.
    group.Search("", "", false);
    SamplePlayers::Await();
    Part<PlayerSearchResultList>(screen, "Results").Select("sample_friday", true, true);
    SamplePlayers::Await();
}

// Shows the report popup for Friday at one of two stages: the list of reasons, or the text field
// after a reason was chosen.
void ShowReport(Node& node, bool reasonChosen) {
    const SamplePlayers players;
    auto& popup = *node.Get<SendReportPopup>();
    // Dereferences the answer at once, so the players object above has to exist before Friday is
    // asked for.
    popup.SetForPlayer(*Friday());
    popup.Show();
    // Without a reason the popup is left as Show opened it.
    if (!reasonChosen) return;
    // Raises the widget's event in place of a click. The category and the text are passed by hand,
    // so the popup gets what is written here, whatever the widget itself shows.
    Part<SendReportReasonWidget>(node, "Reason_1")
        .ReasonClicked.Raise(SendReportSystem::PlayerReportCategory::Insult,
                             L10N::T::_("욕설, 음란한 내용 등으로 인해 불쾌합니다"));
    Part<UIInput>(node, "Field").SetValue("He kept shouting at everyone on the beach.");
}

/// A suggestion or a disconnection report: the words at once, under what becomes of them.
void ShowDirectReport(Node& node, bool suggestion) {
    // Needs no sample players, since neither kind of report is about a player.
    auto& popup = *node.Get<SendReportPopup>();
    if (suggestion)
        popup.SetForSuggestion();
    else
        popup.SetForServerStatus();
    popup.Show();
}

/// A report longer than the field: the end of it, where the player types, stays in sight.
void ShowLongReport(Node& node) {
    const SamplePlayers players;
    auto& popup = *node.Get<SendReportPopup>();
    popup.SetForPlayer(*Friday());
    popup.Show();
    // Goes past the list of reasons in the same way as ShowReport, with another reason and its own
    // category.
    Part<SendReportReasonWidget>(node, "Reason_4")
        .ReasonClicked.Raise(SendReportSystem::PlayerReportCategory::Etc, L10N::T::_("기타"));
    std::string text;
    // Fourteen numbered lines, each with its line break, and one closing line without a break make
    // fifteen in all.
    for (int line = 1; line <= 14; ++line) text += "Line " + std::to_string(line) + " by the pier.\n";
    text += "The last line, where the caret stands.";
    auto& field = Part<UIInput>(node, "Field");
    field.SetValue(text);
    field.SetSelected(true);
    // The position is a count of bytes. The text is plain ASCII, so that equals the count of
    // characters and puts the caret right at the end; a text with other letters would need a
    // different count.
    field.SetCursorPosition(static_cast<int>(text.size()));
}

// The popup is given a clan made on the spot, with an id and a name and everything else at its
// default. No clan has to be loaded for it.
void ShowClanReport(Node& node) {
    auto& popup = *node.Get<SendReportPopup>();
    Logic::Clan::Clan clan;
    clan.Id = "c3";
    clan.Name = "Stonefang";
    popup.SetForClan(clan);
    popup.Show();
}

/// Open to friends and tribe members; or closed to everyone.
void ShowAdmission(Node& node, bool open) {
    using Shared::Estate::LicenseCategory;
    auto& popup = *node.Get<PersonalRegionAdmissionPopup>();
    // Both arms spell out a vector of the same type, as the conditional operator needs. The empty
    // list is what stands for closed.
    popup.Set(open ? std::vector{LicenseCategory::Friend, LicenseCategory::Clan} : std::vector<LicenseCategory>{});
    popup.Show();
}

// Small lambdas fix the flag of a shared function, so that one function serves several variants.
// Whatever joins a party has to be registered through AddPartySample, or the samples after it
// would still find the player in that party.
const bool registered =
    AddSample(
        "Popup/PersonalRegionAdmissionPopup", [](Node& node) { ShowAdmission(node, true); }, "open") &&
    AddSample(
        "Popup/PersonalRegionAdmissionPopup", [](Node& node) { ShowAdmission(node, false); }, "closed") &&
    AddSample("Popup/DumpPersonalIslandPopup", [](Node& node) { node.Get<DumpPersonalIslandPopup>()->Show(); }) &&
    AddSample("Popup/EngagementConfigPopup", [](Node& node) { node.Get<EngagementConfigPopup>()->Show(); }) &&
    AddSample("Popup/EngagementPopup", [](Node& node) { node.Get<EngagementPopup>()->Show(); }) &&
    AddSample(
        "Popup/SendReportPopup", [](Node& node) { ShowReport(node, false); }, "reasons") &&
    AddSample(
        "Popup/SendReportPopup", [](Node& node) { ShowDirectReport(node, true); }, "suggestion") &&
    AddSample(
        "Popup/SendReportPopup", [](Node& node) { ShowDirectReport(node, false); }, "server_status") &&
    AddSample("Popup/SendReportPopup", ShowClanReport, "clan") &&
    AddSample(
        "Popup/SendReportPopup", [](Node& node) { ShowReport(node, true); }, "text") &&
    AddSample("Popup/SendReportPopup", ShowLongReport, "long_text") &&
    AddSample("ui/screens/search/PlayerSearchGroup", ShowPlayerSearch) &&
    AddSample("ui/screens/search/PlayerSearchGroup", ShowPersonalSailing, "sailing") &&
    AddPartySample("ui/screens/hud/player/PlayerHudGroup", ShowParty, "party") &&
    AddPartySample(
        "ui/screens/hud/player/PlayerHudGroup",
        [](Node&) {
            // The same steps as ShowParty, but the player hasn't accepted yet, so the HUD has an
            // invitation to show.
            const SamplePlayers players;
            JoinParty(false);
            SamplePlayers::Await();
        },
        "invited") &&
    AddPartySample(
        "ui/screens/party/PartyGroup", [](Node& screen) { ShowPartyScreen(screen, true); }, "members") &&
    AddPartySample(
        "ui/screens/party/PartyGroup", [](Node& screen) { ShowPartyScreen(screen, false); }, "invited") &&
    AddSample(
        "ui/screens/social/SocialGroup", [](Node& screen) { ShowPage(screen, SocialGroup::MenuType::List); },
        "friends") &&
    AddSample(
        "ui/screens/social/SocialGroup", [](Node& screen) { ShowPage(screen, SocialGroup::MenuType::Add); },
        "requests") &&
    AddSample("ui/screens/social/SocialGroup", ShowSearch, "search") &&
    AddSample(
        "ui/screens/social/SocialGroup", [](Node& screen) { ShowPage(screen, SocialGroup::MenuType::Manage); },
        "follows") &&
    AddSample("ui/screens/social/SocialGroup", ShowBlocks, "blocks") &&
    AddSample("Popup/PlayerInfoPopup", [](Node& node) { ShowProfile(node, false); }) &&
    AddSample(
        "Popup/PlayerInfoPopup", [](Node& node) { ShowProfile(node, true); }, "long_name") &&
    AddSample("Popup/BlockPopup", [](Node& node) { ShowBlock(node, false); }) &&
    AddSample(
        "Popup/BlockPopup", [](Node& node) { ShowBlock(node, true); }, "unblock") &&
    AddSample("Popup/AccessRightsSettingPopup", ShowFriendLevels);

} // namespace

} // namespace Tarvish::Gallery
