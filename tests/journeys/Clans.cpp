// Tribes against the online test world: a player without a tribe sees the founding costs, finds tribes by name, reads
// one and applies, and the server's answer turns the row into a pending application. Accepted, the player reads the
// tribe's information, its members with their roles, gives a member another role that the server takes, and looks
// at the tribe's level and alliances.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/clan/ClanLevelPage.h"
#include "ui/screens/clan/ClanListPage.h"
#include "ui/screens/clan/ClanMembersPage.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/map/estate/EstateGroup.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

using L10N::T::_;

// The count runs over the whole journey, as nothing here resets it, and only an exactly equal
// record name counts. Later waits therefore name running totals: the first application waits for
// one "JoinClan", the second for two.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

// The same path serves for waiting and for clicking, so a tab is named only by its caption. A
// caption that the strip does not show simply finds no node, which the check on a player without a
// tribe relies on.
std::string Tab(std::string_view caption) {
    return Concat("ClanGroup/Tabs/", Player::Label(caption));
}

/// The tribe once the player belongs to it: Robin an elder, who may admit and give roles.
JsonValue Accepted(int miraRole) {
    // MIRA stands bare in the member list, so this text is not valid JSON until a number replaces
    // it. Accepted(3) makes the entry ["online-mira", 3], an Islander; Accepted(2) makes her a
    // Scout. Each member's number has to be a key of role_infos.
    std::string text =
        R"({"id": "c2", "name": "Coral Reef", "level": 4, "exp": 12500, "fund": 48200, "capacity": 20,
            "mainland": "Saltmarsh", "intro": "Builders and fishers of the southern reef.",
            "notice": "Reef cleanup on the east shore this weekend.\nBring a net!",
            "members": [["online-hana", 0], ["online-robin", 1], ["online-mira", MIRA], ["online-oskar", 3]],
            "role_infos": {"0": {"id": 0, "grade": 0, "user_type": 1, "permissions": 31, "name": "Chief"},
                           "1": {"id": 1, "grade": 1, "permissions": 7, "name": "Elder"},
                           "2": {"id": 2, "grade": 2, "permissions": 1, "name": "Scout"},
                           "3": {"id": 3, "grade": 3, "permissions": 0, "name": "Islander"}}})";
    // The search minds case, so it passes over "online-mira" and meets the marker itself. The 4 is
    // the marker's length: a renamed marker needs both changed, and one that is not found makes
    // replace throw.
    text.replace(text.find("MIRA"), 4, std::to_string(miraRole));
    return JsonValue::Parse(text);
}

// Returns only once the tabs stand, so a caller may go on to them at once.
void OpenClanScreen(Player& player) {
    Road::ChooseFromMenu(player, "Clan");
    player.WaitFor("ClanGroup/Tabs");
}

/// Touches the laboratory where it stands now and chooses its research entry from the ring.
void ChooseResearchOf(Player& player, const Artifact& lab) {
    const Vector2 onScreen(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(lab.GetNode())));
    // Anything of the interface at this point would take the click in the laboratory's stead.
    // Callers must therefore have closed their popups and notices before they come here.
    player.Expect(EventCamera::Raycast(onScreen) == nullptr, "nothing of the interface over the laboratory");
    // Only a desktop pointer can rest on something before it clicks; on mobile the touch comes
    // straight away.
    if (!player.IsMobile()) {
        player.Point(onScreen, false);
        player.Wait(0.2);
    }
    player.ClickAt(onScreen);
    // The ring opens some frames after the click, and the pointer that Ring::Entry returns serves
    // as the condition: null means keep waiting.
    player.WaitUntil("its research entry", [] { return Ring::Entry(InteractionData::Interaction::ClanResearch); });
    player.Wait(0.6);
    // On mobile the entry is touched at its centre. On the desktop F1 chooses it, which holds only
    // while research is the entry that this key stands for; the wait above proves that the entry
    // is there, not which key it has.
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*Ring::Entry(InteractionData::Interaction::ClanResearch)->GetNode()));
    else
        player.Press(KeyCode::F1);
}

} // namespace

JOURNEY(online_clan) {
    Online::OnlineWorld world(Online::Fixture::Named("clans"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the tribe screen without a tribe");
    OpenClanScreen(player);
    player.WaitFor(Tab("창설"));
    // Asked only after the founding tab has appeared. Before that no tab would be found at all,
    // and the check would pass without proving anything.
    player.Expect(!player.Find(Tab("정보")), "no member's tabs for a player without a tribe");
    player.WaitFor(Concat("ClanGroup/Make/Buttons/Found/", Player::Label("부족 창설")));
    // One button for each currency that the founding may be paid in, side by side.
    const Node& third = player.WaitFor(Concat("ClanGroup/Make/Buttons/Found_2/", Player::Label("부족 창설")));
    // The first button carries no number and the third ends in _2, so the suffix counts from zero.
    // Both hang under the same Buttons node, which makes their local positions comparable.
    const Node& first = player.WaitFor("ClanGroup/Make/Buttons/Found");
    player.Expect(third.LocalPosition().x > first.LocalPosition().x, "the third currency's button right of the first");
    player.Wait(0.4);
    player.Look("found");
    // The wallet holds none of the third currency: its button says what is missing and asks for no name.
    player.Click("ClanGroup/Make/Buttons/Found_2");
    // The expected sentence goes through the same template and CurrencyFormat instead of being
    // spelt out, so a change of number format or language does not break the step. The currency's
    // value 2 matches the button's suffix.
    player.WaitFor(Player::Label(
        L10N::T::_("{0} 이 필요합니다", CurrencyText::CurrencyFormat(900, static_cast<Shared::Economy::Currency>(2)))));
    // The notice has been seen by now, so the click has had its effect and a missing name popup
    // means that none was opened.
    player.Expect(!player.Find("TextInputPopup/Input"), "no name asked for a founding the wallet cannot pay");
    player.Look("found_unaffordable");

    player.Step("finding tribes by name");
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("검색"));
    player.WaitFor("ClanGroup/List/Bar/Search");
    // A search that the gateway refuses says so; it has not found that no such tribe exists.
    world.SetWeb("/clans?keyword=Zed", JsonValue::Parse(R"({"when": {"keyword": "none"}, "reply": {}})"));
    // The refusal for "Zed" is set before the search is sent; set any later, it could miss the
    // request.
    player.Click("ClanGroup/List/Bar/Search");
    player.Type("Zed");
    player.Click("ClanGroup/List/Bar/Find");
    player.WaitFor(Concat("ClanGroup/List/", Player::Label("검색하지 못했습니다. 잠시 후 다시 시도해 주세요.")));
    player.Look("search_failed");
    player.Click("ClanGroup/List/Bar/Search");
    // One Backspace for each letter of "Zed". The field keeps its text after the failed search, so
    // without them the next one would ask for "ZedReef".
    for (int i = 0; i < 3; ++i) player.Press(KeyCode::Backspace);
    player.Type("Reef");
    player.Click("ClanGroup/List/Bar/Find");
    player.WaitFor("ClanGroup/List/List/'Coral Reef'");
    // A name written with markup shows as it was written.
    player.WaitFor(Concat("ClanGroup/List/List/'", EscapeMarkup("[b]Reefstone[/b]"), "'"));
    player.Wait(0.5);
    player.Look("list");

    player.Step("reading a tribe and applying");
    player.Click("ClanGroup/List/List/'Coral Reef'");
    // The tribe's own introduction is awaited, not merely the popup, so the checks that follow
    // look at a card whose data has arrived.
    player.WaitFor("ClanInfoPopup/'Builders and fishers of the southern reef.'");
    player.Wait(0.4);
    // The row carries its own button, so its card offers no second way to apply.
    player.Expect(!player.Find("ClanInfoPopup/Buttons/Join"), "no join button on a card opened from the list");
    player.Look("clan_info");
    player.Press(KeyCode::Escape);
    // The card has to be gone before the row is touched, or the next click could land on it.
    player.WaitUntilGone("ClanInfoPopup/Buttons");
    // Each row may have a Join node of its own, so the path goes from the tribe's name up to its
    // row and down again. That picks the button of Coral Reef wherever the row stands in the list.
    player.ClickAt(Player::CenterOf(*player.Find("ClanGroup/List/List/'Coral Reef'")->Parent()->Find("Join")));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // The request is awaited before its effects are, so a failure tells whether the client never
    // asked or the answer never showed.
    player.WaitUntil("the request to join", [&] { return CountHeard(world, "JoinClan") == 1; });
    player.WaitFor(Concat("'", TesselText::StripSymbols(_("{0} 부족에 가입 신청했습니다.", "Coral Reef")), "'"));
    // The server's answer: the player now waits on that tribe, and the list says so.
    player.WaitUntil("the pending application", [] { return ClanSystem::Instance()->WaitingClan() != nullptr; });
    player.WaitFor(Concat("ClanGroup/List/Waiting/Row/", Player::Label("가입 취소")));
    player.WaitFor(Concat("ClanGroup/List/List/", Player::Label("가입 대기")));
    // The pending row pushes the header and the list down together: the first row still follows the header.
    player.WaitUntil("the first row under the header", [&] {
        // The nodes are looked up afresh on every try, since the list may be rebuilt when the
        // application arrives. A missing header or row counts as not yet, not as a failure.
        Node* header = player.Find("ClanGroup/List/Header");
        Node* name = player.Find("ClanGroup/List/List/'Coral Reef'");
        Node* row = name ? name->Parent() : nullptr;
        // In these relative points y runs from 0 at the bottom to 1 at the top. The header's lower
        // edge is compared with the row's upper edge, and a distance under 20 passes in either
        // direction.
        return header && row &&
               std::abs(Player::PointOn(*header, {0.5f, 0}).y - Player::PointOn(*row, {0.5f, 1}).y) < 20;
    });
    player.Look("pending");

    player.Step("withdrawing the application and applying again");
    player.Click(Concat("ClanGroup/List/Waiting/Row/", Player::Label("가입 취소")));
    player.WaitUntil("the withdrawal", [&] { return CountHeard(world, "CancelClanJoinRequest") == 1; });
    player.WaitFor(Concat("'", TesselText::StripSymbols(_("부족 가입 요청이 취소되었습니다.")), "'"));
    // The tribe system's own state is checked before the list, so the labels that must vanish
    // below are known to have lost their reason.
    player.WaitUntil("no pending application", [] { return ClanSystem::Instance()->WaitingClan() == nullptr; });
    player.WaitUntilGone(Concat("ClanGroup/List/Waiting/Row/", Player::Label("가입 취소")));
    player.WaitUntilGone(Concat("ClanGroup/List/List/", Player::Label("가입 대기")));
    player.Look("withdrawn");
    // The waiting label has gone from the row, so Join can be pressed again. The row is found anew
    // and no earlier node is kept.
    player.ClickAt(Player::CenterOf(*player.Find("ClanGroup/List/List/'Coral Reef'")->Parent()->Find("Join")));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // Two, because the application that was withdrawn still counts.
    player.WaitUntil("the second request to join", [&] { return CountHeard(world, "JoinClan") == 2; });
    // The test itself puts the player into the pending state here: no role, written as -1, and an
    // application to c2. The membership pushed further down then replaces a pending application,
    // the way an acceptance would.
    world.Push(Messages::Member{.EntityId = "online-robin", .RoleId = -1, .ApplyingClanId = "c2"});
    player.WaitFor(Concat("ClanGroup/List/Waiting/Row/", Player::Label("가입 취소")));

    player.Step("being accepted into the tribe");
    // The first reading of the fund is refused: the page shows 0 rather than nothing; later readings answer.
    int fundsAsked = 0;
    // The counter is captured by reference, so it lasts from one request to the next: the first
    // gets an Error record, the second and later ones get 48200 of TStone. The handler has to be
    // set before the information page is opened, as that page asks for the fund.
    world.Answer("GetClanFund", [&fundsAsked](const Messages::RecordView&) {
        if (++fundsAsked == 1)
            return std::vector{Messages::AnyRecord(
                Messages::Error::CompiledType(),
                std::make_shared<const Messages::Error>(Messages::Error{.TypeName = "ClanFundUnavailable"}))};
        Messages::Costs fund;
        fund._Costs.insert_or_assign(Shared::Economy::Currency::TStone, 48200);
        return std::vector{Messages::AnyRecord(Messages::Costs::CompiledType(),
                                               std::make_shared<const Messages::Costs>(std::move(fund)))};
    });
    // The tribe's data is in place before the membership is pushed, so a reading that the push
    // sets off already finds Robin among the members. Mira starts with role 3, which leaves room
    // for the later change to 2.
    world.SetWeb("/clans/c2", Accepted(3));
    // The role 1 has to agree with Robin's entry in the tribe's data, where 1 is the Elder with
    // permissions 7.
    world.Push(Messages::Member{.EntityId = "online-robin", .ClanId = "c2", .ClanName = "Coral Reef", .RoleId = 1});
    player.WaitFor(Tab("정보"));
    player.WaitFor("ClanGroup/List");
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("정보"));
    player.WaitFor("ClanGroup/Info/Card/'Coral Reef'");
    // These words come after the notice's line break, so a notice cut off at its first line would
    // not pass.
    player.WaitFor("ClanGroup/Info/Boards/Notice/'Bring a net!'");
    // At least one, not exactly one, since the page may ask for the fund again.
    player.WaitUntil("the fund", [&] { return CountHeard(world, "GetClanFund") >= 1; });
    player.WaitUntil("a fund of 0 where it could not be read", [&] {
        const std::string fund = player.Read("ClanGroup/Info/Card/Fund/Amount");
        // A zero alone proves nothing, for 48200 contains two of them. The text must also lack
        // "48", which tells a fund of 0 from the real amount, with or without a thousands
        // separator.
        return fund.find('0') != std::string::npos && fund.find("48") == std::string::npos;
    });
    player.Wait(0.5);
    player.Look("information");

    player.Step("the home island opens the tribe's estate");
    // The licences name a tribe estate, so the home island carries the arrow and leads there.
    player.WaitUntil("the home island as a way to the estate", [&] {
        // A region without a node or a label gives null and the wait goes on, so the step does not
        // depend on the moment when the card is filled.
        const Node* region = player.Find("ClanGroup/Info/Card/Region");
        const UILabel* label = region ? region->Get<UILabel>() : nullptr;
        // The arrow is a picture named inside the label's text, so it is looked for there and not
        // as a node of its own.
        return label && label->GetText().find("img_market_arrowright") != std::string::npos;
    });
    player.Look("information_estate");
    player.Click("ClanGroup/Info/Card/Region");
    player.WaitFor(Concat("EstateGroup/", Player::Label("부족 영토")));
    player.WaitUntil("the tribe's tab", [] {
        // An open estate screen is not enough: the tribe's tab has to be the chosen one, as the
        // same screen has other menus.
        const auto* estates = UIManager::FindScript<EstateGroup>();
        return estates && estates->IsOpened() && estates->SelectedMenu == EstateGroup::Menu::Clan;
    });
    // The estate's island, named as the server names the island that it was asked for.
    player.WaitFor("EstateGroup/'Saltmarsh'");
    player.Wait(0.3);
    player.Look("clan_estate");
    player.Press(KeyCode::Escape);
    // Closing is read from IsOpened and not from the screen's disappearance, so the script must
    // still be found after it has closed.
    player.WaitUntil("the tribe screen again", [] { return !UIManager::FindScript<EstateGroup>()->IsOpened(); });
    player.WaitFor("ClanGroup/Info/Card/'Coral Reef'");

    player.Step("reading the members and giving one another role");
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("부족관리"));
    player.WaitFor("ClanGroup/Members/List/'Mira'");
    // Mira and Oskar hold role 3 at this point. Finding its name shows that the list turns role
    // numbers into the names from role_infos.
    player.WaitFor("ClanGroup/Members/List/'Islander'");
    player.Wait(0.5);
    player.Look("members");
    // A member's portrait opens the member's profile.
    player.ClickAt(Player::CenterOf(*player.Find("ClanGroup/Members/List/'Mira'")->Parent()->Find("Portrait")));
    player.WaitFor("PlayerInfoPopup/'Mira'");
    player.Wait(0.3);
    player.Look("member_profile");
    // The member's tribe is read on its card, which takes the profile's place.
    const Vector2 profileCorner =
        UIUtility::GetPosition(UIManager::Popup()->FindTooltip<PlayerInfoPopup>()->Widget(), {0, 1});
    // The profile's corner is measured before this click, because the profile is gone once the
    // tribe's card takes its place.
    player.Click(Concat("PlayerInfoPopup/'", L10N::T::_("부족 보기"), "'"));
    player.WaitUntilGone("PlayerInfoPopup/'Mira'");
    player.WaitFor("ClanInfoPopup/'Builders and fishers of the southern reef.'");
    player.Wait(0.4);
    {
        // The point {0, 1} is the upper left corner, as for the profile. Comparing corners and not
        // centres lets the two popups differ in size.
        const Vector2 cardCorner =
            UIUtility::GetPosition(UIManager::Popup()->FindTooltip<UI::ClanInfoPopup>()->Widget(), {0, 1});
        player.Expect(glm::distance(cardCorner, profileCorner) < 1, "the tribe's card where the profile stood");
    }
    player.Look("member_clan");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanInfoPopup/'Builders and fishers of the southern reef.'");
    player.Click("ClanGroup/Members/List/'Mira'");
    player.WaitFor("ClanGroup/Members/Bar/Promote");
    player.Click("ClanGroup/Members/Bar/Promote");
    player.WaitFor("GenericSelector/'Scout'");
    player.Look("roles");
    // The new data is set before the choice is confirmed. If the client read the tribe again after
    // the change and still got the old data, Mira would fall back to role 3 and the waits below
    // would fail.
    world.SetWeb("/clans/c2", Accepted(2));
    player.Click("GenericSelector/'Scout'");
    player.Click("GenericSelector/Confirm");
    player.WaitUntil("the role change", [&] { return CountHeard(world, "SetClanMemberRole") == 1; });
    player.WaitUntil("Mira a scout", [] {
        // This reads the client's own tribe and not the list: no tribe or no such member counts as
        // not yet.
        const auto& clan = ClanSystem::Instance()->PlayerClan();
        const auto* mira = clan ? clan->GetMember("online-mira") : nullptr;
        return mira && mira->RoleId == 2;
    });
    // Nobody else holds role 2, so the name Scout in the list can only be Mira's.
    player.WaitFor("ClanGroup/Members/List/'Scout'");
    player.Look("role_changed");
    // Putting the selection down fades the bar of actions out rather than dropping it.
    player.WaitUntilGone("GenericSelector/'Scout'");
    // The bar's node is kept for the rest of this step, so the checks rely on the page hiding and
    // showing the same node and not building a new one.
    Node* bar = player.Find("ClanGroup/Members/Bar/Profile")->Parent();
    // The page is called directly, with an empty id for no member, so no click or wait comes
    // between the change and the check after it.
    player.Find("ClanGroup/Members/Tabs")->Parent()->Get<UI::ClanMembersPage>()->SelectMember("");
    // No frame is given between the call and this check. A bar that was dropped at once would be
    // inactive here, while a fading one is still active and more than half opaque.
    player.Expect(bar->IsActive() && bar->Get<UIWidget>()->GetAlpha() > 0.5f,
                  "the bar still there as it begins to fade");
    player.WaitUntil("the bar faded out", [&] { return !bar->IsActive(); });
    player.Click("ClanGroup/Members/List/'Mira'");
    // Active alone would be true from the first moment of the fade in; an alpha of exactly 1 means
    // that the fade has ended.
    player.WaitUntil("the bar back with a selection",
                     [&] { return bar->IsActive() && bar->Get<UIWidget>()->GetAlpha() == 1; });
    {
        // The actions stand from the bar's right end leftwards, ten units apart, the first of them rightmost.
        const auto box = [&](std::string_view name) {
            // BoxIn(nullptr) gives every box in one common frame, so the edges of the buttons and
            // of the bar can be compared directly.
            return player.Find(Concat("ClanGroup/Members/Bar/", name))->Get<UIRect>()->BoxIn(nullptr);
        };
        const Box2 row = bar->Get<UIRect>()->BoxIn(nullptr), promote = box("Promote"), profile = box("Profile");
        // Suppose the bar ends at x = 500 and Promote is 120 wide: Promote then spans 380 to 500,
        // and Profile has to end at 370. Each edge may be off by less than one unit.
        player.Expect(std::abs(promote.Max.x - row.Max.x) < 1 && std::abs(promote.Min.x - profile.Max.x - 10) < 1,
                      Concat("the role's button at the bar's right end, not ", row.Max.x - promote.Max.x,
                             " units from it, and the profile's ten units before it"));
    }
    // The profile from the bar stands in the middle of the screen, clear of the bar, and not where the portrait's
    // profile stood before.
    player.Click("ClanGroup/Members/Bar/Profile");
    player.WaitFor("PlayerInfoPopup/'Mira'");
    player.Wait(0.3);
    {
        // The centre is compared, not a corner, so the check holds for any size of popup. It may
        // lie less than 4 from the middle of the screen.
        const Vector2 shown = Player::CenterOf(*UIManager::Popup()->FindTooltip<PlayerInfoPopup>()->GetNode());
        const Vector2 middle(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2);
        player.Expect(glm::distance(shown, middle) < 4,
                      Concat("the profile in the middle of the screen, not at ", shown.x, ", ", shown.y));
    }
    player.Look("member_profile_centred");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/'Mira'");
    player.Expect(bar->IsActive(), "Mira still chosen after her profile");
    // The player's own row offers leaving the tribe, and an elder is never offered to put anyone out.
    player.Click("ClanGroup/Members/List/'Robin'");
    player.WaitFor("ClanGroup/Members/Bar/Leave");
    // Promote must be there as well: a bar with no buttons at all would otherwise pass as one that
    // merely lacks Kick.
    player.Expect(!player.Find("ClanGroup/Members/Bar/Kick") && player.Find("ClanGroup/Members/Bar/Promote"),
                  "the elder's own role to change, and nobody to put out");
    player.Click("ClanGroup/Members/Bar/Leave");
    player.WaitUntil("the question naming the tribe",
                     [&] { return Strings::Contains(player.Read("MessageBox"), "Coral Reef"); });
    player.Look("leaving_question");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    // Checked after the question has closed, so that a request sent by the refusal itself would
    // have been counted.
    player.Expect(CountHeard(world, "LeaveClan") == 0, "still in the tribe without a yes");
    // Robin's row was the chosen one; this moves the selection back to Mira.
    player.Click("ClanGroup/Members/List/'Mira'");
    player.WaitFor("ClanGroup/Members/Bar/Promote");

    player.Step("the tribe's roles in rank order");
    player.Click("ClanGroup/Members/Manage");
    player.WaitFor("ClanRoleManageGroup/List/Roles/'Islander'");
    player.Wait(0.4);
    player.Look("role_list");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanRoleManageGroup/List");

    player.Step("the tribe's level and alliances");
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("레벨"));
    player.WaitFor("ClanGroup/Level/Head/'Coral Reef'");
    player.Wait(0.4);
    player.Look("level");
    {
        // The level follows the name on its line.
        const auto* name = player.WaitFor("ClanGroup/Level/Head/Name").Get<UILabel>();
        const Box2 named = name->BoxIn(nullptr);
        const Box2 level = player.WaitFor("ClanGroup/Level/Head/Level").Get<UIRect>()->BoxIn(nullptr);
        // The gap starts where the printed text ends and not where the label's box does, as the
        // box may be wider than the name. With a box from x = 100 and 140 units of text, the level
        // has to begin between 240 and 250.
        const float gap = level.Min.x - (named.Min.x + name->PrintedSize().x);
        player.Expect(gap >= 0 && gap <= 10 && std::abs(level.Max.y - named.Max.y) <= 2,
                      Concat("the level just after the tribe's name, not ", gap, " units after it"));
    }
    {
        // Level 4, halfway from the 9,000 points that began it to the 16,000 of the fifth: the rewards of the levels
        // reached stand out, the sixth level's is dimmed, and the gauge is half full.
        const auto rows = player.WaitFor("ClanGroup/Level/List").GetAllInChildren<UI::ClanLevelInfoNode>();
        player.Expect(rows.size() == 3, Concat("three level rewards, not ", rows.size()));
        for (const UI::ClanLevelInfoNode* row : rows) {
            const std::string level = row->GetNode()->Find("Level")->Get<UILabel>()->GetText();
            // The level is told from the label's text: a 6 in it marks the one reward beyond the
            // tribe's level 4. Other levels in the test data would need another test here.
            const bool reached = level.find('6') == std::string::npos;
            const auto* selectable = row->GetNode()->Get<Selectable>();
            // Disabled and reached have to be opposites, so this one comparison fails for a
            // reached reward that is dimmed and for an unreached one that stands out.
            player.Expect(selectable && selectable->IsDisabled() != reached,
                          Concat("the reward of ", level, reached ? " reached" : " dimmed"));
        }
        // The tribe's 12,500 points less the 9,000 at which level 4 began are 3,500, and the level
        // spans 16,000 - 9,000 = 7,000. The gauge counts within the level, not from zero.
        const std::string gauge = player.Read("ClanGroup/Level/Head/Gauge/Text");
        player.Expect(gauge.find("3,500") != std::string::npos && gauge.find("7,000") != std::string::npos,
                      Concat("3,500 of the level's 7,000 points, not ", gauge));
        const float full = static_cast<float>(player.WaitFor("ClanGroup/Level/Head/Gauge").Get<UIWidget>()->Width());
        const float filled =
            static_cast<float>(player.WaitFor("ClanGroup/Level/Head/Gauge/Fill").Get<UIWidget>()->Width());
        // With a gauge 300 units wide the fill may measure 148 to 152, which leaves room for
        // rounding to whole units.
        player.Expect(std::abs(filled - full / 2) <= 2, Concat("the gauge half full, not ", filled, " of ", full));
    }
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("동맹"));
    player.WaitUntil("the alliance slots", [&] { return CountHeard(world, "GetAllySlots") >= 1; });
    const double now = Time::Unix();
    // Sent once the page has asked for its slots. All times are seconds around the present: an
    // alliance three days old, a proposal with 90 minutes left, a lock with two hours left, and a
    // last slot with default values. Taking them from the clock keeps the remaining times positive
    // whenever the journey runs.
    world.Push(Messages::AllySlots{
        .Slots = {{.ClanId = "c1", .IsAlly = true, .AllySince = now - 3 * 86400.0},
                  {.ClanId = "c3", .State = Shared::Clan::AllySlotState::BeenSuggested, .StateExpiresAt = now + 5400},
                  {.State = Shared::Clan::AllySlotState::Locked, .StateExpiresAt = now + 7200},
                  {}}});
    player.WaitFor("ClanGroup/Ally/List/'Tidewatchers'");
    // A slot locked after a forced break names no tribe, and says it is locked beside its time left.
    player.WaitFor(Concat("ClanGroup/Ally/List/'", _("잠긴 동맹 자리"), "'"));
    player.Wait(0.5);
    player.Look("alliances");
    // The alliance's age and the proposal's time left tick while the page shows.
    const auto timerOf = [&](std::string_view name) {
        Node* row = player.Find(Concat("ClanGroup/Ally/List/'", name, "'"))->Parent();
        Node* timer = row ? row->Find("Timer") : nullptr;
        const UILabel* label = timer ? timer->Get<UILabel>() : nullptr;
        return label ? label->GetText() : std::string();
    };
    const std::string allyAge = timerOf("Tidewatchers");
    player.Expect(!allyAge.empty(), "the alliance's age");
    // The text is read anew on each try and only has to differ from the first reading, so the step
    // does not depend on how the age is written.
    player.WaitUntil("the alliance's age ticking", [&] { return timerOf("Tidewatchers") != allyAge; });

    player.Press(KeyCode::Escape);
    // The tribe screen and the menu are both closed before the laboratory is touched, since
    // nothing of the interface may lie over it.
    player.WaitUntilGone("ClanGroup/Tabs");
    Road::CloseMenu(player);

    player.Step("a research of the tribe's laboratory");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // One tile along each axis from where the player stands now, so the laboratory is close by
    // wherever the journey has brought the player.
    world.Push(Ring::Structure("lab", 6031, "workbench", here + Point2(1, 1)));
    // The laboratory is looked up by its id at each use and no pointer to it is kept between the
    // steps.
    const auto lab = [] { return ArtifactManager::Instance()->Find("lab"); };
    player.WaitUntil("the laboratory", [&] { return lab() != nullptr; });
    player.Wait(1);
    ChooseResearchOf(player, *lab());
    player.WaitFor("ClanResearchPopup/Buttons/Start");
    player.Wait(0.4);
    player.Look("research");
    player.Click("ClanResearchPopup/Buttons/Start");
    player.Step("the research, which the server leaves unanswered");
    ExpectGivenUp(player, world, "StartClanResearch", 1, "research unanswered");
    // The notice must be gone before the laboratory is touched again, or it could lie over it.
    AwaitNoticeGone(player);

    player.Step("starting the research again, which the server grants");
    ChooseResearchOf(player, *lab());
    player.WaitFor("ClanResearchPopup/Buttons/Start");
    player.Wait(0.4);
    player.Click("ClanResearchPopup/Buttons/Start");
    // The 2 counts the unanswered attempt as well, since both send the same request.
    Road::ExpectNotRefused(player, world, "StartClanResearch", 2);
    player.WaitUntilGone("ClanResearchPopup/Buttons");

    player.Step("the busy laboratory offers no second research");
    player.Wait(1);
    // The ring still carries the research entry while a research runs; the refusal comes only
    // after it is chosen.
    ChooseResearchOf(player, *lab());
    player.WaitUntil("the notice that a research runs there",
                     [&] { return player.Read().find(L10N::T::_("이미 연구가 진행 중입니다.")) != std::string::npos; });
    // The notice has been seen, so the choice has been dealt with and the popup is not merely
    // late.
    player.Expect(player.Find("ClanResearchPopup/Buttons/Start") == nullptr, "no research popup for a busy laboratory");
    player.Look("busy laboratory");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
