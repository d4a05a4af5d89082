// Friends against the online test world: a friend request that arrives with its notice and the menu's badge, three
// requests accepted at once with one notice for all of them, and the friend list that follows, with a name that
// carries markup shown as it was written, searched by name, sorted by level and last connection, and one of them made a
// best friend; a one-to-one room opened from a friend's profile; a friend followed, reported and blocked from the
// profile, then taken off the favourites and unblocked on the manage page; two later requests turned down at once; new
// friends looked up by name, and one asked, whose row then says so and takes no second request; that request taken
// back from the list of those waiting, once the player says yes to the question.
#include "net/messages/social/Friends.h"
#include "core/json/Json.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "journeys/SocialSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/Connection.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/social/FriendListPage.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/screens/social/PlayerInfoWidget.h"
#include "ui/screens/social/SocialGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <memory>

namespace Tarvish::Testing {
namespace {

int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

/// The friend list's row of that player.
Node* RowOf(FriendListPage& page, std::string_view entityId) {
    for (PlayerInfoWidget* row : page.GetNode()->GetAllInChildren<PlayerInfoWidget>())
        if (row->GetNode()->IsActive() && row->EntityId() == entityId) return row->GetNode();
    return nullptr;
}

std::size_t Received() {
    return SocialSystem::Instance()->Social().ReceivedFriendRequests.size();
}

/// Whether the two widgets' boxes on the screen overlap; of the other, only the part from its bottom-left corner to
/// that fraction of its width and height.
bool Overlap(const Node& one, const Node& other, Vector2 otherPart = {1, 1}) {
    const auto box = [](const Node& node, Vector2 part) {
        const Vector2 a = Player::PointOn(node, {0, 0}), b = Player::PointOn(node, part);
        return std::pair{glm::min(a, b), glm::max(a, b)};
    };
    const auto [oneFrom, oneTo] = box(one, {1, 1});
    const auto [otherFrom, otherTo] = box(other, otherPart);
    return oneFrom.x < otherTo.x && otherFrom.x < oneTo.x && oneFrom.y < otherTo.y && otherFrom.y < oneTo.y;
}

/// The notice of new friends stands over neither the friends screen's title nor its close button: upright in the title
/// bar between them, sideways at the screen's foot.
void ExpectTitleClear(Player& player) {
    const Node& notice = player.WaitFor("Major/Box");
    const Node& title = player.WaitFor(Concat("SocialGroup/Title/'", L10N::T::_("친구 목록"), "'"));
    const auto* label = title.Get<UILabel>();
    const float printed = label->PrintedSize().x / label->LocalSize().x;
    player.Expect(!Overlap(notice, title, {printed, 1}), "the notice clear of the screen's title");
    player.Expect(!Overlap(notice, player.WaitFor("SocialGroup/Title/Close")), "the notice clear of the close button");
}

/// The profile's buttons stand apart: none touches its neighbour on the row or the row below.
void ExpectButtonsApart(const Player& player, const Node& grid) {
    constexpr float Gap = 4;
    const auto buttons = grid.GetAllInChildren<SelectableButton>();
    player.Expect(buttons.size() > 3, "more than a row of buttons on the profile");
    for (std::size_t one = 0; one < buttons.size(); ++one) {
        for (std::size_t other = one + 1; other < buttons.size(); ++other) {
            const Node& a = *buttons[one]->GetNode();
            const Node& b = *buttons[other]->GetNode();
            const Vector2 a0 = Player::PointOn(a, {0, 0}) - Gap / 2, a1 = Player::PointOn(a, {1, 1}) + Gap / 2;
            const Vector2 b0 = Player::PointOn(b, {0, 0}) - Gap / 2, b1 = Player::PointOn(b, {1, 1}) + Gap / 2;
            const Vector2 aFrom = glm::min(a0, a1), aTo = glm::max(a0, a1);
            const Vector2 bFrom = glm::min(b0, b1), bTo = glm::max(b0, b1);
            const bool touch = aFrom.x < bTo.x && bFrom.x < aTo.x && aFrom.y < bTo.y && bFrom.y < aTo.y;
            player.Expect(!touch, Concat("the profile's buttons ", a.Name, " and ", b.Name, " a gap apart"));
        }
    }
}

int CountHeardOnChat(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.ChatHeard(), record));
}

/// The three friends of the journey, with Oskar a best friend, and whatever else the record holds.
Messages::Social Friends(Messages::Social social = {}) {
    social.FriendEntities = {{"online-mira", Shared::Player::FriendType::JustFriend},
                             {"online-oskar", Shared::Player::FriendType::BestFriend},
                             {"online-hana", Shared::Player::FriendType::JustFriend}};
    return social;
}

/// No system message that shows stands over the widget at path, from the frame it shows on.
bool MessagesClearOf(const Player& player, const std::string& path) {
    const Node* node = player.Find(path);
    const auto* widget = node ? node->Get<UIWidget>() : nullptr;
    const AlarmGroup* alarms = UIManager::FindScript<AlarmGroup>();
    if (!widget || !alarms) return false;
    return std::ranges::none_of(alarms->GetNode()->GetAllInChildren<AlarmMessageWidget>(), [&](const auto* box) {
        const Bounds own = box->GetNode()->template Get<UIWidget>()->CalculateBounds(box->GetNode());
        const Bounds around = widget->CalculateBounds(box->GetNode());
        return box->GetNode()->IsActive() && around.Min.y < own.Max.y && around.Max.y > own.Min.y &&
               around.Min.x < own.Max.x && around.Max.x > own.Min.x;
    });
}

/// On the manage page: the favourite taken off, and the block lifted after asking.
void KeepFollowsAndBlocks(Player& player, Online::OnlineWorld& world) {
    player.Step("the favourites on the manage page");
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("친구 관리"), "'"));
    player.WaitFor("SocialGroup/Follows/Rows/'Oskar'");
    player.Expect(player.Read("SocialGroup/Manage/Tabs").find('1') != std::string::npos,
                  Concat("the counts on the manage tabs, not ", player.Read("SocialGroup/Manage/Tabs")));
    player.Look("follows");
    world.Answer("GetSocial", Friends({.BlockedEntityIds = {"online-oskar"}}));
    player.Click(Concat("SocialGroup/Follows/Rows/", Player::Label("즐겨찾기 제거")));
    player.WaitUntil("the favourite taken off", [&] { return CountHeardOnChat(world, "Unfollow") == 1; });
    player.WaitFor(Concat("SocialGroup/Follows/", Player::Label("즐겨찾기한 사람이 없습니다.")));

    player.Step("the blocked on the manage page");
    player.Click(Concat("SocialGroup/Manage/Tabs/'", L10N::T::_("차단한 사람"), "'"));
    player.WaitFor("SocialGroup/Blocks/Rows/'Oskar'");
    player.Look("blocks");
    world.Answer("GetSocial", Friends());
    player.Click(Concat("SocialGroup/Blocks/Rows/", Player::Label("차단 해제")));
    player.WaitFor("BlockPopup/Buttons/Yes");
    player.Expect(player.Read("BlockPopup").find(L10N::T::_("차단을 해제하시겠습니까?")) != std::string::npos,
                  Concat("the question to lift the block, not ", player.Read("BlockPopup")));
    // The word that the favourite went shows still, at the popup's foot: on its way there it would pass over whom
    // the popup asks about.
    const auto shownMessages = [] {
        const auto boxes = UIManager::FindScript<AlarmGroup>()->GetNode()->GetAllInChildren<AlarmMessageWidget>();
        return std::ranges::count_if(boxes, [](const auto* box) { return box->GetNode()->IsActive(); });
    };
    player.Expect(shownMessages() > 0, "the word that the favourite went still showing");
    for (const char* asked : {"BlockPopup/Content/Portrait", "BlockPopup/Content/Name", "BlockPopup/Heading"})
        player.Expect(MessagesClearOf(player, asked), Concat("no message over ", asked));
    player.Look("unblock_question");
    player.Click("BlockPopup/Buttons/Yes");
    player.WaitUntil("the block lifted", [&] { return CountHeardOnChat(world, "Unblock") == 1; });
    player.WaitFor(Concat("SocialGroup/Blocks/", Player::Label("차단한 사람이 없습니다.")));
}

/// Two requests that come later, both turned down at once.
void RejectEveryRequest(Player& player, Online::OnlineWorld& world) {
    player.Step("turning down every request at once");
    world.Answer("GetSocial", Friends({.ReceivedFriendRequests = {"online-lars", "online-ivy"}}));
    world.Push(Messages::FriendRequested{.EntityId = "online-lars"});
    player.WaitUntil("two new requests", [] { return Received() == 2; });
    // The notice of Lars's request leaves the screen's tabs clear, so a tap on one is not taken by it sliding in.
    player.WaitFor("Major/'Lars'");
    const Node& notice = player.WaitFor("Major/Box");
    for (const char* tab : {"내 친구", "친구 추가", "친구 관리"}) {
        const Node& caption = player.WaitFor(Concat("SocialGroup/Tabs/'", L10N::T::_(tab), "'"));
        player.Expect(!Overlap(notice, *caption.Parent()), Concat("the notice clear of the tab ", L10N::T::_(tab)));
    }
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("친구 추가"), "'"));
    player.WaitFor("SocialGroup/Received/Rows/'Lars'");
    player.WaitFor("SocialGroup/Received/Rows/'Ivy'");
    player.Look("new_requests");
    // Lars asks again once the notice of his first request has gone: each player's request is told once a scene.
    player.WaitUntilGone("Major/'Lars'");
    world.Push(Messages::FriendRequested{.EntityId = "online-lars"});
    player.Wait(1);
    player.Expect(!player.Find("Major/'Lars'"), "no second notice of Lars's request");
    // Each request is turned down by its sender's id, once; the answer holds those still waiting.
    auto waiting = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"online-lars", "online-ivy"});
    world.Answer("RefuseFriendRequest", [waiting](const Messages::RecordView& request) {
        const auto* refuse = request.As<Messages::RefuseFriendRequest>();
        const auto found = refuse ? std::ranges::find(*waiting, refuse->EntityId) : waiting->end();
        if (found == waiting->end()) return std::vector{Online::RefusalOf("RefuseFriendRequest")};
        waiting->erase(found);
        return std::vector{Messages::AnyRecord(
            Messages::Social::CompiledType(),
            std::make_shared<const Messages::Social>(Friends({.ReceivedFriendRequests = *waiting})))};
    });
    player.Click("SocialGroup/Received/Buttons/RejectAll");
    player.WaitUntil("two refusals", [&] { return CountHeard(world, "RefuseFriendRequest") == 2; });
    player.WaitUntil("no request left", [] { return Received() == 0; });
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));
    player.Look("requests_refused");
}

/// Players looked up by name to befriend: one found and asked, whose row then says that the request is pending, a
/// search that the gateway refuses said to have failed rather than to have found no one, and a search that finds no
/// one.
void SearchForNewFriends(Player& player, const Online::OnlineWorld& world) {
    player.Step("searching for a new friend by name");
    const auto search = [&](std::string_view name) {
        if (Node* clear = player.Find("SocialGroup/Bar/Name/Clear"); clear && clear->IsActive())
            player.Click("SocialGroup/Bar/Name/Clear");
        player.Click("SocialGroup/Bar/Name");
        player.Type(name);
        player.Press(KeyCode::Return);
    };
    search("Lars");
    player.WaitFor("SocialGroup/Found/Rows/'Lars'");
    player.Look("found_by_name");

    player.Step("asking a player found to be a friend, once");
    player.Click(Concat("SocialGroup/Found/Rows/", Player::Label("친구 요청")));
    player.WaitUntil("the request granted", [&] { return world.TimesGranted("RequestFriend") == 1; });
    Node& sent = player.WaitFor(Concat("SocialGroup/Found/Rows/", Player::Label("친구 요청중")));
    const auto* button = sent.GetInParents<SelectableButton>();
    player.Expect(button && button->IsDisabled() && button->GetText() == L10N::T::_("친구 요청중"),
                  "the row's button saying that the request is pending, and taking no click");
    player.Look("request_sent");
    player.ClickAt(Player::CenterOf(sent));
    player.Wait(0.5);
    player.Expect(CountHeard(world, "RequestFriend") == 1,
                  Concat("one request sent, not ", CountHeard(world, "RequestFriend")));
    search("Zed");
    player.WaitFor(Concat("SocialGroup/Found/", Player::Label("검색하지 못했습니다. 잠시 후 다시 시도해 주세요.")));
    const std::string failedTitle = player.Find("SocialGroup/Found/Title")->Get<UILabel>()->GetText();
    player.Expect(failedTitle.empty(), Concat("a search not made to count no results, not '", failedTitle, "'"));
    player.Look("search_failed");
    search("Nobody");
    player.WaitFor(Concat("SocialGroup/Found/", Player::Label("검색 결과가 없습니다.")));
    // Clearing the name leaves the search for the requests again.
    player.Click("SocialGroup/Bar/Name/Clear");
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));

    player.Step("searching by a frequency alone");
    const auto typed = [&](std::string_view field) {
        return player.Find(Concat("SocialGroup/Bar/", field))->Get<UIInput>()->GetValue();
    };
    const std::string askForName = L10N::T::_("이름도 입력해 주세요. 주파수는 같은 이름 중에서 찾을 때 씁니다.");
    player.Click("SocialGroup/Bar/Freq");
    player.Type("0088");
    player.Press(KeyCode::Return);
    player.WaitFor(Concat("SocialGroup/Found/", Player::Label(askForName)));
    player.Expect(typed("Freq") == "0088", Concat("the frequency kept in its field, not '", typed("Freq"), "'"));
    player.Look("frequency_alone");
    // Written after the name's separator, the frequency moves to its own field.
    player.Click("SocialGroup/Bar/Freq/Clear");
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));
    search("#0088");
    player.WaitFor(Concat("SocialGroup/Found/", Player::Label(askForName)));
    player.Expect(
        typed("Freq") == "0088" && typed("Name").empty(),
        Concat("the frequency in its field and the name empty, not '", typed("Name"), "' and '", typed("Freq"), "'"));
    player.Click("SocialGroup/Bar/Freq/Clear");
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));
}

/// The request sent to Lars taken back from the list of those waiting: a "no" to the question sends nothing, a "yes"
/// sends the cancellation, which the server grants, and the player is told. Back then leaves the list for the requests
/// received, and leaves the screen open.
void TakeBackTheRequest(Player& player, const Online::OnlineWorld& world) {
    player.Step("taking back the request sent to Lars, after a no");
    player.Click("SocialGroup/Received/Sent");
    player.WaitFor("SocialGroup/Sent/Rows/'Lars'");
    const std::string withdraw = Concat("SocialGroup/Sent/Rows/", Player::Label("요청 취소"));
    const std::string no = Concat("MessageBox/", Player::Label("아니오"));
    player.Click(withdraw);
    player.WaitFor(no);
    player.Expect(player.Read("MessageBox").find("Lars") != std::string::npos, "the question naming Lars");
    player.Look("withdraw_question");
    player.Click(no);
    player.WaitUntilGone(no);
    player.Wait(0.5);
    player.Expect(CountHeard(world, "CancelFriendRequest") == 0, "nothing sent after a no");

    player.Click(withdraw);
    player.Click(Concat("MessageBox/", Player::Label("네")));
    player.WaitUntil("the cancellation granted", [&] { return world.TimesGranted("CancelFriendRequest") == 1; });
    player.WaitFor(Concat("SocialGroup/Sent/", Player::Label("수락을 기다리는 친구 요청이 없습니다.")));
    // The player told, by name: the text around the name as this language puts it.
    const std::string told = L10N::T::_("<em>{0}</em> 님이 수락 대기중인 친구 요청을 취소했습니다.");
    const std::string before = told.substr(0, told.find("{0}")), after = told.substr(told.find("{0}") + 3);
    player.WaitUntil("the player told that the request was taken back", [&] {
        const std::string shown = player.Read("AlarmGroup");
        return shown.find(Concat(before, "Lars")) != std::string::npos && shown.find(after) != std::string::npos;
    });
    player.Wait(0.4);
    player.Look("request_withdrawn");
    player.Press(KeyCode::Escape);
    player.WaitFor(Concat("SocialGroup/Received/", Player::Label("새로 들어온 친구 요청이 없습니다.")));
    player.Expect(UIManager::FindScript<SocialGroup>()->IsOpened(), "Back leaving the list, not the screen");
}

/// The conversation that the chat window shows, if any.
ChattingGroupBase::Room ShownRoom() {
    const auto* window = UIManager::FindScript<ChattingGroupBase>();
    return window ? window->CurrentConv() : nullptr;
}

void AskForMira(Player& player) {
    player.Click("SocialGroup/List/Rows/'Mira'");
    player.WaitFor("PlayerInfoPopup/'Mira'");
    player.Click(Concat("PlayerInfoPopup/'", L10N::T::_("1:1 무전"), "'"));
}

/// "1:1" on Mira's profile asks the chat server for a room with her alone, and the chat window opens on the room that
/// the server makes, over the friends screen on the PC; closed, it gives the friend list back. An invitation that the
/// server leaves unanswered is given up and told, and awaits the room no more.
void TalkToMira(Player& player, const Online::OnlineWorld& world) {
    player.Step("asking for a room with a friend while the chat server leaves it unanswered");
    AskForMira(player);
    player.WaitUntil("the invitation", [&] { return CountHeardOnChat(world, "InviteToConversation") == 1; });
    player.WaitUntil(
        "the notice that the server did not answer", [&] { return Says(player, NoAnswer); },
        Network::Connection::ReplySeconds + Player::Patience);
    player.Wait(0.3);
    player.Look("private_talk_unanswered");
    const auto* window = UIManager::FindScript<ChattingGroupBase>();
    player.Expect(!window->AwaitsRoom(), "no room awaited any more");
    player.Expect(!ShownRoom() || ShownRoom()->RepresentId() != "online-mira", "no room with Mira shown");
    player.Expect(UIManager::FindScript<SocialGroup>()->IsOpened(), "the friends screen as it was");
    AwaitNoticeGone(player);

    player.Step("talking to a friend one to one from the profile");
    AskForMira(player);
    player.WaitUntil("the room with Mira shown", [] { return ShownRoom() && ShownRoom()->Id() == "room-mira"; });
    player.Expect(CountHeardOnChat(world, "InviteToConversation") == 2, "one more invitation to a room");
    player.Expect(ShownRoom()->RepresentId() == "online-mira", "a room with Mira alone");
    if (!player.IsMobile()) {
        // The friends screen would hide the window; it closes, and the window stands open over the world.
        const auto* pc = UIManager::FindScript<ChattingGroup_PC>();
        player.WaitUntil("the friends screen closed", [] { return !UIManager::FindScript<SocialGroup>()->IsOpened(); });
        player.WaitUntil("the chat window full, and seen", [&] {
            return pc->Visibility == ChattingGroup_PC::ChatVisibility::Full && pc->IsVisible() && !UIBase::CurrentUI();
        });
    }
    player.Wait(0.5);
    player.Look("private_talk");
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Return);
        Road::ChooseFromMenu(player, "Social");
    }
    player.WaitFor("SocialGroup/List/Rows/'Oskar'");
}

} // namespace

/// Every shown part of a friend's row stands clear of its level button: upright, the row leaves out the tribe and the
/// last connection, which have no room there.
void ExpectRowsClear(Player& player, FriendListPage& page) {
    const auto box = [](const Node& node) {
        const Vector2 a = Player::PointOn(node, {0, 0}), b = Player::PointOn(node, {1, 1});
        return std::pair{std::min(a.x, b.x), std::max(a.x, b.x)};
    };
    for (const std::string& id : page.ShownIds()) {
        Node* row = RowOf(page, id);
        Node* relation = row ? row->Find("Relation") : nullptr;
        if (!relation) continue;
        const auto [left, right] = box(*relation);
        for (const char* part : {"Clan", "Connect"}) {
            const Node* label = row->Find(part);
            if (!label || !label->IsActive()) continue;
            const auto [from, to] = box(*label);
            player.Expect(to <= left || from >= right, Concat(id, "'s ", part, " clear of the level button"));
        }
    }
}

JOURNEY(online_friends) {
    Online::OnlineWorld world(Online::Fixture::Named("friends"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("hearing of a friend request");
    player.WaitUntil("three requests", [] { return Received() == 3; });
    player.WaitFor("Major/'Mira'");
    player.Look("request_notice");
    player.Expect(!UIManager::FindMade<SocialGroup>(), "the friends screen not made before it is opened");
    player.Expect(SocialSystem::Instance()->FriendRequests.Count() == 3, "the friends screen's badge of three");

    player.Step("accepting every request at once");
    SocialSteps::OpenFriendRequests(player);
    player.Look("requests");
    player.Click("SocialGroup/Received/Buttons/AcceptAll");
    player.WaitUntil("three acceptances", [&] { return CountHeard(world, "AcceptFriendRequest") == 3; });
    player.WaitUntil("no request left", [] { return Received() == 0; });
    player.WaitFor("Major/'Mira'");
    player.Wait(0.3);
    const std::string notice = player.Read("Major");
    player.Expect(notice.find("Oskar") == std::string::npos && notice.find("2") != std::string::npos,
                  Concat("one notice that counts the two others, not ", notice));
    ExpectTitleClear(player);
    player.Look("accepted_notice");

    player.Step("seeing the new friends");
    player.Click(Concat("SocialGroup/Tabs/'", L10N::T::_("내 친구"), "'"));
    player.WaitFor("SocialGroup/List/Rows/'Oskar'");
    player.WaitUntil("three friends listed", [] {
        return UIManager::FindScript<SocialGroup>()->GetNode()->GetInChildren<FriendListPage>()->ShownIds().size() == 3;
    });
    // The name came with markup; it shows as it was written, not in bold.
    player.WaitFor(Concat("SocialGroup/List/Rows/'", EscapeMarkup("[b]Hana[/b]"), "'"));
    player.Wait(0.5);
    ExpectRowsClear(player, *UIManager::FindScript<SocialGroup>()->GetNode()->GetInChildren<FriendListPage>());
    player.Look("friend_list");

    player.Step("searching the friends by name");
    FriendListPage& page = *UIManager::FindScript<SocialGroup>()->GetNode()->GetInChildren<FriendListPage>();
    // A notice of the new friends takes a tap meant for what lies under it, as a player's would; a player taps the
    // field once it is clear.
    player.WaitUntil("the search field clear of the notice", [&] {
        const Node* notice = player.Find("Major/Box");
        const Node& field = player.WaitFor("SocialGroup/List/Search");
        return !notice || Player::PointOn(*notice, {0, 0}).y > Player::PointOn(field, {0, 1}).y ||
               Player::PointOn(*notice, {0, 1}).y < Player::PointOn(field, {0, 0}).y;
    });
    // Letters typed while the field is not taking them are the game's keys, which leave the screen. A notice that
    // slides in or fades out as the tap comes only passes over the field, and leaves the tap to it.
    player.Click("SocialGroup/List/Search");
    const Node* field = player.Find("SocialGroup/List/Search");
    const UIInput* input = field ? field->GetInChildren<UIInput>() : nullptr;
    player.Expect(input && input->IsSelected(), "the search field taking the typing");
    player.Type("Osk");
    player.Press(KeyCode::Return);
    player.WaitUntil("Oskar alone", [&] { return page.ShownIds() == std::vector<std::string>{"online-oskar"}; });
    player.Look("friend_search");
    player.Click("SocialGroup/List/Search/Clear");
    player.WaitUntil("every friend again", [&] { return page.ShownIds().size() == 3; });

    player.Step("emptying the search by Escape");
    player.Click("SocialGroup/List/Search");
    player.Type("Osk");
    player.Press(KeyCode::Return);
    player.WaitUntil("Oskar alone", [&] { return page.ShownIds() == std::vector<std::string>{"online-oskar"}; });
    player.Click("SocialGroup/List/Search");
    player.Press(KeyCode::Escape);
    player.WaitUntil("every friend again under the emptied field", [&] { return page.ShownIds().size() == 3; });

    player.Step("making Oskar a best friend");
    player.ClickAt(Player::CenterOf(*RowOf(page, "online-oskar")->Find("Relation")));
    player.WaitFor(Concat("AccessRightsSettingPopup/", Player::Label("친한 친구")));
    player.Wait(0.3);
    player.Look("friend_level");
    player.Click(Concat("AccessRightsSettingPopup/", Player::Label("친한 친구")));
    // Near its right end: the whole button confirms, with no dead part beside its caption.
    player.ClickAt(Player::PointOn(player.WaitFor("AccessRightsSettingPopup/Confirm"), Vector2(0.92f, 0.5f)));
    player.WaitUntil("the level sent", [&] { return CountHeard(world, "SetFriendType") == 1; });
    player.WaitUntil("Oskar a best friend", [] {
        return SocialSystem::Instance()->GetFriendly("online-oskar") == Shared::Player::FriendType::BestFriend;
    });
    player.WaitUntilGone("AccessRightsSettingPopup/Confirm");

    player.Step("sorting the friends by level and by last connection");
    player.Click("SocialGroup/List/Header/Relation");
    player.WaitUntil("best friends last", [&] {
        return page.ShownIds() == std::vector<std::string>{"online-mira", "online-hana", "online-oskar"};
    });
    player.Click("SocialGroup/List/Header/Relation");
    player.WaitUntil("best friends first", [&] {
        return page.ShownIds() == std::vector<std::string>{"online-oskar", "online-mira", "online-hana"};
    });
    player.Look("sorted_by_level");
    if (Node* connect = player.Find("SocialGroup/List/Header/Connect")) {
        player.ClickAt(Player::CenterOf(*connect));
        // Sorting keeps its direction: the offline friend first, then those online in the list's order.
        player.WaitUntil("the offline friend first", [&] {
            return page.ShownIds() == std::vector<std::string>{"online-oskar", "online-mira", "online-hana"} &&
                   !page.IsLoading();
        });
        player.ClickAt(Player::CenterOf(*connect));
        player.WaitUntil("those online first", [&] {
            return page.ShownIds() == std::vector<std::string>{"online-mira", "online-hana", "online-oskar"} &&
                   !page.IsLoading();
        });
        player.Look("sorted_by_connection");

        player.Step("the last friend gone while the list waits for the statuses");
        world.SetWeb("/online_statuses", JsonValue(JsonValue::Object{{"unanswered", true}}));
        // The statuses that the list has are kept for a while; once they are old they are asked for again.
        player.Wait(PlayerInfoManager::ConnectedCacheSeconds + 1);
        player.ClickAt(Player::CenterOf(*connect));
        player.WaitUntil("the list waiting for the statuses", [&] { return page.IsLoading(); });
        const Messages::Social before = SocialSystem::Instance()->Social();
        world.Push(Messages::Social{});
        const auto emptied = [&] {
            return !page.IsLoading() && !RingWaits(LoadingRingWidget::Mode::UIWidget) &&
                   player.Find("SocialGroup/List/NoData") != nullptr;
        };
        player.WaitUntil("the list saying that it is empty, no longer waiting", emptied);
        player.Wait(Http::Answers::TotalSeconds + 1);
        player.Expect(emptied(), "the statuses given up to change nothing");
        player.Look("emptied_while_waiting");
        world.SetWeb("/online_statuses",
                     *Json::Read<JsonValue>(R"({"online-mira": {"online": true}, "online-oskar": {"online": false, )"
                                            R"("disconnected_at": 0}, "online-hana": {"online": true}})"));
        world.Push(before);
        player.WaitUntil("the friends back", [&] { return page.ShownIds().size() == 3; });
    }

    TalkToMira(player, world);

    player.Step("reporting a friend from the profile");
    player.Click("SocialGroup/List/Rows/'Oskar'");
    player.WaitFor("PlayerInfoPopup/'Oskar'");
    player.Wait(0.5);
    // Oskar's profile names no island, so nothing stands captioned over an empty place.
    player.Expect(!player.Find("PlayerInfoPopup/Upper/RegionCaption"), "no caption over an island not named");
    ExpectButtonsApart(player, *player.Find("PlayerInfoPopup/Lower/Grid"));
    player.Look("profile");

    player.Step("following a friend from the profile");
    world.Answer("GetSocial", Friends({.FollowingEntityIds = {"online-oskar"}}));
    // A double click asks once.
    const Vector2 follow =
        Player::CenterOf(player.WaitFor(Concat("PlayerInfoPopup/'", L10N::T::_("즐겨찾기 추가"), "'")));
    for (int click = 0; click < 2; ++click)
        for (const bool down : {true, false}) player.Point(follow, down);
    player.WaitUntil("the follow told to the chat server",
                     [&] { return std::ranges::count(world.ChatHeard(), std::string("Follow")) >= 1; });
    player.WaitUntil("the profile offering to take the favourite off, once the chat server granted it", [&] {
        return player.Read("PlayerInfoPopup").find(L10N::T::_("즐겨찾기 해제")) != std::string::npos;
    });
    player.Expect(std::ranges::count(world.ChatHeard(), std::string("Follow")) == 1, "one follow for a double click");
    // The profile's buttons take no press for half a second after one that acted.
    player.Wait(PlayerInfoPopup::ClickInterval);

    player.Step("reporting a friend from the profile");
    player.Click(Concat("PlayerInfoPopup/'", L10N::T::_("신고"), "'"));
    player.WaitFor("SendReportPopup/Reasons");
    player.Click(Concat("SendReportPopup/Reasons/'", L10N::T::_("광고입니다"), "'"));
    player.Click("SendReportPopup/Input/Field");
    player.Type("Selling stones in every chat line.");
    // More lines than the field holds: the last, being typed, stays in sight.
    for (int line = 0; line < 13; ++line) {
        player.Press(KeyCode::Return);
        player.Type("And again.");
    }
    player.Wait(0.2);
    {
        const auto* field = player.WaitFor("SendReportPopup/Input/Field").Get<UIWidget>();
        const auto& words = *player.WaitFor("SendReportPopup/Input/Field").Get<UIInput>()->Label;
        const float fieldBottom = field->WorldCorners()[0].y;
        const float fieldTop = field->WorldCorners()[1].y;
        const float wordsBottom = words.WorldCorners()[0].y;
        player.Expect(wordsBottom >= fieldBottom && wordsBottom <= fieldTop,
                      "the last line of the report in its field");
        player.Expect(words.WorldCorners()[1].y > fieldTop, "the first lines of the report gone up out of sight");
    }
    player.Look("report");
    player.Click("SendReportPopup/Buttons/Send");
    player.WaitUntil("the report filed", [&] {
        const auto heard = world.GatewayHeard();
        return std::ranges::count(heard, std::string("POST /reports")) == 1;
    });
    player.WaitFor(Concat("'", L10N::T::_("신고를 접수했습니다."), "'"));
    player.WaitUntilGone("SendReportPopup/Buttons");

    player.Step("blocking a friend from the profile, after asking");
    world.Answer("GetSocial", Friends({.FollowingEntityIds = {"online-oskar"}, .BlockedEntityIds = {"online-oskar"}}));
    player.Click(Concat("PlayerInfoPopup/'", L10N::T::_("차단"), "'"));
    player.WaitFor("BlockPopup/Buttons/Yes");
    player.Look("block_question");
    player.Click("BlockPopup/Buttons/Yes");
    player.WaitUntil("the block told to the chat server",
                     [&] { return std::ranges::count(world.ChatHeard(), std::string("Block")) == 1; });
    player.WaitUntilGone("BlockPopup/Buttons/Yes");
    player.WaitUntil("the profile offering to lift the block, once the chat server granted it",
                     [&] { return player.Read("PlayerInfoPopup").find(L10N::T::_("차단 해제")) != std::string::npos; });
    // A blocked player can still be reported, but is no longer offered friendship, a favourite's place or a radio talk.
    player.Expect(player.Find(Concat("PlayerInfoPopup/Lower/'", L10N::T::_("신고"), "'")) != nullptr,
                  "the blocked profile still offering a report");
    for (const std::string& gone : {L10N::T::_("친구 끊기"), L10N::T::_("즐겨찾기 해제"), L10N::T::_("1:1 무전")})
        player.Expect(!player.Find(Concat("PlayerInfoPopup/Lower/'", gone, "'")),
                      Concat("the blocked profile no longer offering ", gone));
    // Oskar is sent off the island too, without a word; only a refusal would show.
    Road::ExpectNotRefused(player, world, "KickVisitor");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/Lower");
    KeepFollowsAndBlocks(player, world);
    RejectEveryRequest(player, world);
    SearchForNewFriends(player, world);
    TakeBackTheRequest(player, world);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("SocialGroup/Tabs");
    // The mobile menu that opened the screen stands behind it.
    if (player.Find("CategorySocial")) {
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("CategorySocial");
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// The player's own profile, opened from the portrait on the character screen, tells who and where they are and offers
/// nothing to do with themselves: no friendship, report or block, and without a tribe not even a tribe to look at.
JOURNEY(online_own_profile) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening one's own profile from the character screen");
    // On the phone the entry is inside the character's category.
    if (player.IsMobile()) Road::ChooseFromMenu(player, "CategoryCharacter");
    Road::ChooseFromMenu(player, "Character");
    player.WaitFor("CharacterInfoGroup/Content/Info/Character/Portrait");
    player.Wait(0.5);
    player.Click("CharacterInfoGroup/Content/Info/Character/Portrait");
    player.WaitFor("PlayerInfoPopup/'Robin'");
    const auto* figure = player.WaitFor("PlayerInfoPopup/Upper/Figure").Get<UIModelViewer>();
    player.WaitUntil("one's own figure in the profile",
                     [&] { return figure->ModelObject() != nullptr && figure->GetVisibleRatio() >= 1; });
    // Made, the figure may take a moment more to show.
    player.Wait(1.5);
    player.Look("own_profile");
    const std::string shown = player.Read("PlayerInfoPopup");
    player.Expect(shown.find("#0012 kHz") != std::string::npos && shown.find("Tide Isle") != std::string::npos,
                  Concat("the frequency and the island, not ", shown));
    player.Expect(!player.Find("PlayerInfoPopup/Lower"), Concat("nothing to do with oneself, not ", shown));
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/'Robin'");
    player.Click("CharacterInfoGroup/Title/Close");
    player.WaitUntilGone("CharacterInfoGroup/Content/Info");
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A friend request sent while three others wait for an answer: the server's lists that come back still hold them, so
/// the friends screen's badge stays.
JOURNEY(online_friend_request_waiting) {
    Online::OnlineWorld world(Online::Fixture::Named("friends"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    player.WaitUntil("three requests", [] { return Received() == 3; });

    player.Step("asking a player to be a friend while three requests wait");
    SocialSteps::OpenFriendRequests(player);
    player.Click("SocialGroup/Bar/Name");
    player.Type("Lars");
    player.Press(KeyCode::Return);
    player.WaitFor("SocialGroup/Found/Rows/'Lars'");
    player.Click(Concat("SocialGroup/Found/Rows/", Player::Label("친구 요청")));
    player.WaitUntil("the request granted", [&] { return world.TimesGranted("RequestFriend") == 1; });
    player.WaitFor(Concat("SocialGroup/Found/Rows/", Player::Label("친구 요청중")));
    player.Wait(0.3);
    player.Expect(Received() == 3 && SocialSystem::Instance()->FriendRequests.Count() == 3,
                  Concat("the three requests and the badge of three kept, not ", Received(), " and ",
                         SocialSystem::Instance()->FriendRequests.Count()));
    player.Look("request_sent_while_waiting");
    player.Click("SocialGroup/Title/Close");
    player.WaitUntilGone("SocialGroup/Tabs");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
