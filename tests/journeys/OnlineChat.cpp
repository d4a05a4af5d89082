// Chat against the online test world: the chat server's login with the history of five channels, a room whose partner
// the gateway names, with its unread lines, and a dropped chat connection that comes back by itself. A room is started
// with a player found by "name#frequency" and another is invited into it from the room's options; on the PC a line goes
// to a room chosen in the all-channel view's selector and, once in a tribe, a room is started with a tribe member; on
// the phone the room's pushes are switched off, it is renamed and left.
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "journeys/UnansweredSteps.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connection.h"
#include "net/messages/players/Entities.h"
#include "net/messages/social/Chat.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/CountableNotificationLabel.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/tabs/IconTabWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChattingInputControl.h"
#include "ui/screens/chat/ChattingInputControl_PC.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/chat/ChattingRoomTabWidget.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/screens/search/PlayerSearchResultList.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

// The room with Abc, which is there after the login and must be there again after the reconnect.
// On the phone KeepRoom leaves it for good, so steps that look it up come before that.
constexpr auto RoomId = "room-abc";

// Counts a record's exact name over everything the chat server has heard so far, not since the
// last step. Callers therefore compare with running totals: five histories after the first login,
// ten after the second.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.ChatHeard(), record));
}

// The source text goes through the same translation as the shown line, so the count holds in
// whichever language the game runs. Lines of earlier connections stay counted.
int SystemLines(std::string_view source) {
    const auto& lines = SocialSystem::Instance()->ChattingList();
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) {
        return line->Type == Shared::Chat::ChannelType::System && line->FindText() == L10N::T::_(source);
    }));
}

/// On the phone each room's tab shows its members' faces, its title and its frequency, none over another.
void ExpectRoomTabsClear(Player& player) {
    if (!player.IsMobile()) return;
    // Two opposite corners of the part, both as points on the screen, so parts under different
    // parents can be compared.
    const auto box = [](const Node& part) {
        return std::pair{Player::PointOn(part, {0, 0}), Player::PointOn(part, {1, 1})};
    };
    // The comparisons are strict, so parts that merely touch do not overlap: 10 to 50 beside 50 to
    // 80 is clear, 10 to 51 beside it is not, provided their heights meet as well.
    const auto overlap = [&](const Node& a, const Node& b) {
        const auto [aLow, aHigh] = box(a);
        const auto [bLow, bHigh] = box(b);
        return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
    };
    int rooms = 0;
    for (Node* tab : UIManager::FindScript<ChattingGroup>()->GetNode()->Find("Tabs/View")->Children()) {
        // The strip also holds tabs that are no rooms, and hidden ones; neither is measured.
        if (!tab->IsActive() || !tab->Get<ChattingRoomTabWidget>()) continue;
        ++rooms;
        std::vector<const Node*> parts;
        // Hidden parts are left out, as "Faces" and "Unknown" stand in for one another and only
        // the shown one can cover anything.
        for (const char* name : {"Faces", "Unknown", "Title", "Freq"})
            if (const Node* part = tab->Find(name); part && part->IsActive()) parts.push_back(part);
        // Takes each pair once: three parts give first with second, first with third and second
        // with third.
        for (size_t one = 0; one < parts.size(); ++one)
            for (size_t other = one + 1; other < parts.size(); ++other)
                player.Expect(!overlap(*parts[one], *parts[other]),
                              Concat("the room's ", parts[one]->Name, " clear of its ", parts[other]->Name));
    }
    // Without this a strip with no room in it would pass, since nothing would have been compared.
    player.Expect(rooms >= 1, "a room's tab among the tabs");
}

// Checks the tab while its lines are still unread, then opens the room, which reads them. Nothing
// may open this room earlier, or the two unread lines looked for on the phone's tab would be gone.
// The window is left open on the room.
void ExpectRoomTab(Player& player) {
    player.Step("opening the room");
    if (player.IsMobile()) {
        player.Click("BottomLeftMenuGroup/Chat");
        player.WaitFor("ChattingGroup/Tabs");
        player.WaitUntil("the partner's name on the room's tab", [&] {
            const auto* window = UIManager::FindScript<ChattingGroup>();
            // Looks for the name within the label, where the PC's tab must match it exactly.
            for (const UILabel* label : window->GetNode()->Find("Tabs")->GetAllInChildren<UILabel>())
                if (label->GetText().find("Abc") != std::string::npos) return true;
            return false;
        });
        const std::string tabs = player.Read("ChattingGroup/Tabs");
        // The line break before the 2 makes it the start of a line of its own, so the last digit
        // of "#0042" is not taken for the count.
        player.Expect(tabs.find("#0042") != std::string::npos && tabs.find("\n2") != std::string::npos,
                      Concat("the partner's frequency and two unread lines on the room's tab, not ", tabs));
        player.Look("room_tab");
    } else {
        player.Press(KeyCode::Return);
        player.Wait(0.3);
        player.WaitUntil("the partner's name on the room's tab", [&] {
            const auto* window = UIManager::FindScript<ChattingGroup_PC>();
            for (const UILabel* label : window->GetNode()->Find("Window/Tabs")->GetAllInChildren<UILabel>())
                if (label->GetText() == "Abc") return true;
            return false;
        });
        player.Expect(UIManager::FindScript<ChattingGroup_PC>()->GetNode()->Find("Window/Tabs") != nullptr &&
                          player.Read("ChattingGroup/Window/Tabs").find("Abc") != std::string::npos,
                      "the partner's name among the tabs");
        // Each step down allows for a missing part, so an absent field or channel fails the
        // expectation below with its message instead of breaking off the run.
        Node* input = player.Find("ChattingGroup/Window/Input");
        const auto* field = input ? input->Get<ChattingInputControl_PC>() : nullptr;
        // Before the text in the all-channel view, and hidden in a channel's own.
        const Node* channel = input ? input->Find("Channel") : nullptr;
        const auto* lit = channel ? channel->Get<SelectableWidget>() : nullptr;
        player.Expect(field && field->IsFocused() && lit && lit->IsSelected(),
                      "the say channel lit in front of the field that has the focus");
        player.Look("room_tab");
    }
    // Opening the room reads it.
    auto room = SocialSystem::Instance()->GetConversation(RoomId);
    if (player.IsMobile())
        UIManager::FindScript<ChattingGroup>()->Open(room);
    else
        UIManager::FindScript<ChattingGroup_PC>()->Open(room);
    player.Wait(0.5);
    player.Expect(room->NewCount() == 0, "the room read once it is shown");
    player.Look("room_open");
}

/// A member's profile, opened from the room's options, keeps clear of the list drawn over it, and on the screen; where
/// the screen is too narrow for both, upright, the list makes way.
void ExpectProfileClearOfMembers(Player& player) {
    player.Wait(0.3);
    // Both popups are used without a check: the caller has to have waited for the profile, with
    // the room's options opened before it.
    const Node& profile = *UIManager::Popup()->FindTooltip<PlayerInfoPopup>()->Widget().GetNode();
    // The edges are taken at half height, and only left and right matter, because the two panels
    // are meant to stand side by side.
    const float profileLeft = Player::PointOn(profile, {0, 0.5f}).x,
                profileRight = Player::PointOn(profile, {1, 0.5f}).x;
    player.Expect(profileLeft >= 0 && profileRight <= Screen::Width(), "the profile on the screen");
    const auto* members = UIManager::Popup()->FindTooltip<ChatRoomOption>();
    // On an upright screen a list that is no longer shown has made way, and there is nothing to
    // compare. If it is still shown, the check goes on as on a wide screen.
    if (UIManager::IsPortraitScreen() && members->State() != TooltipBase::VisibleState::Show) return;
    const Node& list = *members->Widget().GetNode();
    const float listLeft = Player::PointOn(list, {0, 0.5f}).x, listRight = Player::PointOn(list, {1, 0.5f}).x;
    // One panel must lie wholly to one side of the other, and sharing an edge is allowed: with the
    // list at 900 to 1200, a profile at 560 to 900 passes and one at 561 to 901 fails.
    player.Expect(profileRight <= listLeft || profileLeft >= listRight,
                  Concat("the profile clear of the members, not ", profileLeft, "..", profileRight, " over ", listLeft,
                         "..", listRight));
}

/// On the phone, the room's header: its pushes switched off, its name changed, and the room left after a question.
void KeepRoom(Player& player, const Online::OnlineWorld& world) {
    // Kept through the steps below, which watch its pushes and its name change; after the exit
    // only a fresh lookup by id tells whether the room is gone.
    const auto room = SocialSystem::Instance()->GetConversation(RoomId);
    UIManager::FindScript<ChattingGroup>()->Open(room);
    player.Wait(0.5);

    player.Step("switching the room's pushes off");
    // The button switches back and forth, so the starting state matters: with the pushes already
    // off the press would turn them on and the wait below would run out.
    player.Expect(room->PushEnabled, "the room's pushes on at first");
    player.Click("ChattingGroup/Main/Header/Push");
    // Asks for both halves: the room's own setting changed and the server was told exactly once.
    // That the server also took it is checked next.
    player.WaitUntil("the pushes off, told to the chat server",
                     [&] { return !room->PushEnabled && CountHeard(world, "ToggleConversationNotification") == 1; });
    Road::ExpectNotRefused(player, world, "ToggleConversationNotification");

    player.Step("a member's profile from the room's options");
    player.Click("ChattingGroup/Main/Header/Options");
    player.Click("ChatRoomOption/List/'Abc'");
    player.WaitFor("PlayerInfoPopup/'Abc'");
    ExpectProfileClearOfMembers(player);
    player.Look("room_member_profile");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("PlayerInfoPopup/'Abc'");

    player.Step("renaming the room");
    // Closing the profile may have closed the options as well, so they are opened again only when
    // their rename button is not there.
    if (!player.Find("ChatRoomOption/Rename")) player.Click("ChattingGroup/Main/Header/Options");
    player.Click("ChatRoomOption/Rename");
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Reef crew");
    player.Click("TextInputPopup/Confirm");
    // The conversation takes the new name first; the header is then awaited separately, since it
    // has to follow that change.
    player.WaitUntil("the room's new name", [&] { return room->CustomName() == "Reef crew"; });
    player.WaitFor("ChattingGroup/Main/Header/'Reef crew'");
    player.Look("room_renamed");

    player.Step("leaving the room, after asking");
    player.Click("ChattingGroup/Main/Header/Options");
    player.Click("ChatRoomOption/Exit");
    const std::string ok = Concat("MessageBox/", Player::Label("확인"));
    player.WaitFor(ok);
    player.Click(ok);
    player.WaitUntil("the room left", [&] {
        // The server must have heard the exit once and the system must no longer know the room.
        // Either alone would leave the two sides in disagreement.
        return CountHeard(world, "ExitConversation") == 1 && !SocialSystem::Instance()->GetConversation(RoomId);
    });
    Road::ExpectNotRefused(player, world, "ExitConversation");
    player.Look("room_left");
}

/// A frequency typed alone stays in its field, and the empty list asks for the name as well.
void SearchByFrequencyAlone(Player& player) {
    player.Step("searching by a frequency alone");
    // Typed into the frequency field with the name left empty. The number stays there on purpose:
    // the refused search that follows sends it along.
    player.Click("PlayerSearchGroup/Input/Freq");
    player.Type("0310");
    player.Press(KeyCode::Return);
    player.WaitFor(Concat("PlayerSearchGroup/'",
                          L10N::T::_("이름도 입력해 주세요. 주파수는 같은 이름 중에서 찾을 때 씁니다."), "'"));
    player.Expect(player.Read("PlayerSearchGroup/Input/Freq") == "0310",
                  Concat("the frequency kept in its field, not ", player.Read("PlayerSearchGroup/Input/Freq")));
    player.Look("frequency_alone");
}

/// A search that the gateway refuses says so, rather than that no one has that name; both fields are cleared after.
void SearchRefused(Player& player, Online::OnlineWorld& world) {
    player.Step("a player search that the gateway refuses");
    // The address carries the frequency left over from the step before, so the two steps belong
    // together in this order. The reply is tied to the name "none", which a search for Zed does
    // not meet.
    world.SetWeb("/players?freq=0310&name=Zed", JsonValue::Parse(R"({"when": {"name": "none"}, "reply": {}})"));
    player.Click("PlayerSearchGroup/Input/Name");
    player.Type("Zed");
    player.Press(KeyCode::Return);
    player.WaitFor(Concat("PlayerSearchGroup/'", L10N::T::_("검색하지 못했습니다. 잠시 후 다시 시도해 주세요."), "'"));
    // A title with a number in it would claim that the search had been made and found no one.
    const std::string title = player.Find("PlayerSearchGroup/Content/Results/Title")->Get<UILabel>()->GetText();
    player.Expect(title.empty(), Concat("a search not made to count no results, not '", title, "'"));
    player.Look("search_refused");
    // Both fields must be empty before the next search, which types into the name field and then
    // expects to find the name alone there.
    player.Click("PlayerSearchGroup/Input/Name/Clear");
    player.Click("PlayerSearchGroup/Input/Freq/Clear");
}

/// On the player search screen: types the name (with its frequency after a "#"), picks the one row found, by its
/// check box or by the row, and confirms.
void PickBySearch(Player& player, std::string_view typed, std::string_view name, std::string_view look,
                  bool byCheckBox = false) {
    player.WaitFor("PlayerSearchGroup/Input/Name");
    // Each tab shows its symbol above its name, as the other screens' tabs do.
    for (const auto* tab : player.WaitFor("PlayerSearchGroup/Content/Tabs").GetAllInChildren<IconTabWidget>()) {
        // The icon is used without a check, so each of these tabs must have one; what is tested is
        // that a sprite has been set on it.
        const auto* icon = tab->GetNode()->Find("Icon")->Get<UISprite>();
        player.Expect(!icon->GetSpriteName().empty(), "a symbol on each of the search's tabs");
    }
    player.Click("PlayerSearchGroup/Input/Name");
    // May hold both parts at once: from "Hana#0310" the screen leaves "Hana" in this field and
    // moves "0310" to the other, which the checks below confirm.
    player.Type(typed);
    player.Press(KeyCode::Return);
    const std::string row = Concat("PlayerSearchGroup/Rows/'", name, "'");
    player.WaitFor(row);
    player.Expect(player.Read("PlayerSearchGroup/Input/Name") == name, "the name alone left in its field");
    // A plain name such as "Mira" has no mark and skips this check. In "Hana#0310" the mark is at
    // 4, so the text from 5 on, "0310", is what the frequency field must show.
    if (const auto hash = typed.find('#'); hash != std::string_view::npos)
        player.Expect(
            player.Read("PlayerSearchGroup/Input/Freq") == typed.substr(hash + 1),
            Concat("the frequency moved to its own field, not ", player.Read("PlayerSearchGroup/Input/Freq")));
    if (byCheckBox) {
        // The row is found by its name label, so the way to the box leads up to the row's widget
        // and down again.
        Node* box = player.WaitFor(row).GetInParents<PlayerSearchInfoWidget>()->GetNode()->Find("Check");
        player.Expect(box && box->IsActive(), "a check box on the row");
        player.Click(*box);
    } else {
        player.Click(row);
    }
    // The pick has to show in the strip before the confirming press, or that press could come
    // while nobody is chosen.
    player.WaitUntil("the pick in the strip",
                     [&] { return player.Read("PlayerSearchGroup/Picked").find(name) != std::string::npos; });
    player.Look(look);
    player.Click("PlayerSearchGroup/Bar/Confirm");
    // Returns only once the search screen's rows are gone, so callers can turn straight to the
    // chat.
    player.WaitUntilGone("PlayerSearchGroup/Rows");
}

/// The room that the chat window shows, if any.
ChattingGroupBase::Room ShownRoom() {
    // Asks by the common base type, which serves the phone's window and the PC's alike. The result
    // is null both without a window and with a window that shows no room.
    const auto* window = UIManager::FindScript<ChattingGroupBase>();
    return window ? window->CurrentConv() : nullptr;
}

/// The PC's new-room choices end just below the last one shown: without a tribe, no empty row stays for it.
void ExpectChoicesFitted(Player& player, std::string_view last) {
    Node* choices = player.Find("ChattingGroup/Window/Tabs/Maker/Choices");
    Node* button = player.Find(Concat("ChattingGroup/Window/Tabs/Maker/Choices/", last));
    player.Expect(choices && button, "the new-room choices");
    // The frame's box and the button's bounds are both in the space of the choices node, which
    // makes their lower edges comparable. Upward is positive, so the smaller number is the lower
    // edge.
    const float frameBottom = choices->Get<UIWidget>()->LocalBox().Min.y;
    const float buttonBottom = button->Get<UIWidget>()->CalculateBounds(choices).Min.y;
    // The frame must reach at least to the button's lower edge and at most 12 beyond it: a frame
    // at -100 under a button at -92 leaves 8 and passes, while one at -120 leaves 28, room enough
    // to betray an empty row.
    player.Expect(frameBottom <= buttonBottom && buttonBottom - frameBottom <= 12,
                  Concat("the choices' frame to end below ", last, " (", buttonBottom - frameBottom, " px)"));
}

/// A room started with Hana, found by her name and frequency, and Mira invited into it from its options.
void StartRoomWithHana(Player& player, Online::OnlineWorld& world) {
    // Runs the two failing searches on the same screen before the one that succeeds, since a
    // successful pick closes that screen. It ends with the new room shown, which InviteMira relies
    // on.
    player.Step("starting a room with a player found by name and frequency");
    Road::OpenChat(player);
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Tabs/MakeRoom");
    } else {
        // A press beside the choices puts them away.
        player.Click("ChattingGroup/Window/Tabs/Maker");
        player.WaitFor("ChattingGroup/Window/Tabs/Maker/Choices/Search");
        player.ClickAt(Player::CenterOf(*player.Find("ChattingGroup/Window/Bar")));
        player.WaitUntilGone("ChattingGroup/Window/Tabs/Maker/Choices/Search");
        // The press beside has closed the choices, so they are opened a second time before one is
        // taken.
        player.Click("ChattingGroup/Window/Tabs/Maker");
        player.WaitFor("ChattingGroup/Window/Tabs/Maker/Choices/Search");
        player.Look("room_choices");
        // Friends is the last choice here because the player has no tribe yet; once in one,
        // MakeTribeRoom expects the frame to end below "Tribe".
        ExpectChoicesFitted(player, "Friends");
        player.Click("ChattingGroup/Window/Tabs/Maker/Choices/Search");
    }
    SearchByFrequencyAlone(player);
    SearchRefused(player, world);
    // The only pick made through the check box; InviteMira's press on the row covers the other
    // way.
    PickBySearch(player, "Hana#0310", "Hana", "room_partner_found", true);
    // Starting a room sends the same record as inviting into one, so this is the first of the
    // total and Mira's invitation will be the second.
    player.WaitUntil("the new room, asked of the chat server", [&] {
        return CountHeard(world, "InviteToConversation") == 1 && SocialSystem::Instance()->GetConversation("room-hana");
    });
    // That the room exists does not yet mean it is on view, so this waits for the window to turn
    // to it. The window may show no room in between, hence the check for null first.
    player.WaitUntil("the new room shown", [] { return ShownRoom() && ShownRoom()->Id() == "room-hana"; });
    if (player.IsMobile()) {
        player.WaitUntil("the partner's name over the room",
                         [&] { return player.Read("ChattingGroup/Main/Header").find("Hana") != std::string::npos; });
    } else {
        player.WaitFor("ChattingGroup/Window/Bar/Options/'Hana'");
        player.Expect(player.Read("ChattingGroup/Window/Bar/Options/Freq").find("#0310") != std::string::npos,
                      Concat("the partner's frequency on the bar, not ", player.Read("ChattingGroup/Window/Bar")));
    }
    player.Look("room_made");
}

/// Picks Mira on the room's invitation; on the PC, with a look at Hana's profile from the room's options first.
void InviteMira(Player& player, bool throughProfile) {
    // Acts on whichever room the window shows, so the room with Hana must be the open one.
    Road::OpenChat(player);
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Options");
        player.Click(Concat("ChatRoomOption/", Player::Label("대화 상대 초대")));
    } else {
        player.Click("ChattingGroup/Window/Bar/Options/More");
        player.WaitFor("ChatRoomOption/Buttons/Invite");
        // The detour is asked for by MakeRoom alone; the journey about the silent server goes
        // straight to the invitation.
        if (throughProfile) {
            player.Look("room_options");
            player.Click("ChatRoomOption/List/'Hana'");
            player.WaitFor("PlayerInfoPopup/'Hana'");
            ExpectProfileClearOfMembers(player);
            player.Look("room_member_profile");
            player.Click("PlayerInfoPopup/Close");
            player.WaitUntilGone("PlayerInfoPopup/'Hana'");
            // Looking at the profile may have put the options away, so they are fetched back only
            // if the invite button is missing.
            if (!player.Find("ChatRoomOption/Buttons/Invite")) player.Click("ChattingGroup/Window/Bar/Options/More");
        }
        player.Click("ChatRoomOption/Buttons/Invite");
    }
    // Without a frequency and without the check box, so this search also covers a plain name
    // picked by its row.
    PickBySearch(player, "Mira", "Mira", "room_invitee_found");
}

void MakeRoom(Player& player, Online::OnlineWorld& world) {
    StartRoomWithHana(player, world);
    player.Step("inviting a third into the room");
    InviteMira(player, true);
    // StartRoomWithHana has already waited for this room, so the lookup finds it and the same
    // conversation can be watched as it grows.
    const auto room = SocialSystem::Instance()->GetConversation("room-hana");
    // Two invitations in all, Hana's and Mira's, and three in the room, as the player counts among
    // its members.
    player.WaitUntil("Mira in the room",
                     [&] { return CountHeard(world, "InviteToConversation") == 2 && room->EntityCount() == 3; });
    Road::OpenChat(player);
    if (!player.IsMobile())
        player.WaitUntil("the room's three on the bar", [&] {
            return player.Read("ChattingGroup/Window/Bar/Options/Count").find('3') != std::string::npos;
        });
    player.Look("room_of_three");
    // Comes after the room has grown to three, so the phone's tabs are measured with a room of
    // several partners among them.
    ExpectRoomTabsClear(player);
}

/// On the phone, a room with a partner whose profile the gateway no longer has names nobody: its tab shows the sign of
/// an unknown player, "알수없음" and no frequency.
void RoomWithAStranger(Player& player, Online::OnlineWorld& world) {
    player.Step("a room with a player the gateway does not know");
    // Sent by the server unasked, as if the stranger had started the room. The ids are the
    // player's own and one whose profile cannot be found.
    world.PushChat(Messages::Conversation{
        .Id = "room-drift", .EntityIds = {GameManager::PlayerId, "online-drift"}, .Notification = true});
    // Searches the strip afresh at each call and gives null while the tab is not there, so it can
    // be polled before the push has arrived.
    const auto strangersTab = [&]() -> Node* {
        for (Node* tab : UIManager::FindScript<ChattingGroup>()->GetNode()->Find("Tabs/View")->Children()) {
            const auto* room = tab->IsActive() ? tab->Get<ChattingRoomTabWidget>() : nullptr;
            if (room && room->Conversation() && room->Conversation()->Id() == "room-drift") return tab;
        }
        return nullptr;
    };
    player.WaitUntil("the stranger's room among the tabs", [&] {
        // Waits for the title as well as the tab, so a tab whose partner has not been settled yet
        // does not end the wait.
        Node* tab = strangersTab();
        return tab && tab->Find("Title")->Get<UILabel>()->GetText() == L10N::T::_("알수없음");
    });
    // The wait has just seen this tab, which is why the result is used without a check.
    Node& tab = *strangersTab();
    player.Expect(tab.Find("Freq")->Get<UILabel>()->GetText() == "????",
                  Concat("no frequency for a stranger, not ", tab.Find("Freq")->Get<UILabel>()->GetText()));
    // Exactly one of the two may show: the sign on, the faces off.
    player.Expect(tab.Find("Unknown")->IsActive() && !tab.Find("Faces")->IsActive(),
                  "the unknown player's sign in place of a face");
    player.Wait(0.3);
    player.Look("room_tab_stranger");
}

/// On the PC, the all-channel view's selector sends the typed line into the room with Abc.
void SayThroughSelector(Player& player, const Online::OnlineWorld& world) {
    player.Step("choosing the room in the selector of the all-channel view");
    Road::OpenChat(player);
    // The selector is worked from the all-channel view, while the window was last on the room with
    // Hana, so the view is changed first.
    player.Click(Concat("ChattingGroup/Window/Tabs/", Player::Label("전체")));
    player.Click("ChattingGroup/Window/Selector");
    player.WaitFor("ChattingGroup/Window/Selector/List/'Abc'");
    player.Look("selector_open");
    player.Click("ChattingGroup/Window/Selector/List/'Abc'");
    player.WaitUntilGone("ChattingGroup/Window/Selector/List/'Abc'");
    // Checked before the text is typed, because the choice decides which room the line goes to.
    player.Expect(player.Read("ChattingGroup/Window/Selector/Current") == "Abc",
                  Concat("the room chosen, not ", player.Read("ChattingGroup/Window/Selector/Current")));
    player.Click("ChattingGroup/Window/Input/Field");
    player.Type("Low tide at noon");
    player.Press(KeyCode::Return);
    // A total of one also shows that the line was sent only once and that no earlier step spoke in
    // a room.
    player.WaitUntil("the line said in the room", [&] { return CountHeard(world, "SayInConversation") == 1; });
    // The line shows at once on its way; the chat server saying it back makes it said.
    player.WaitUntil("the line said among the room's", [] {
        const auto room = SocialSystem::Instance()->GetConversation(RoomId);
        return std::ranges::any_of(room->Messages(), [](const auto& line) {
            // Text alone would match the line while it is still on its way; the delivery state
            // shows that it came back from the server.
            return line->FindText() == "Low tide at noon" &&
                   line->SendState == Logic::Social::ChatStruct::Delivery::Said;
        });
    });
    player.Look("selector_said");
}

/// On the PC, once the player is in a tribe: the room maker's tribe choice lists the tribe's members to start a room.
void MakeTribeRoom(Player& player, Online::OnlineWorld& world) {
    player.Step("starting a room with a tribe member");
    // The membership is pushed by the server without the player joining anywhere. Nothing below
    // works before it has arrived, so the next line waits for it.
    world.Push(Messages::Member{.EntityId = "online-robin", .ClanId = "c2", .ClanName = "Coral Reef", .RoleId = 3});
    player.WaitUntil("a tribe of one's own", [] { return PlayerController::Player().HasClan(); });
    Road::OpenChat(player);
    player.Click("ChattingGroup/Window/Tabs/Maker");
    player.WaitFor("ChattingGroup/Window/Tabs/Maker/Choices/Tribe");
    player.Look("room_choices_tribe");
    ExpectChoicesFitted(player, "Tribe");
    player.Click("ChattingGroup/Window/Tabs/Maker/Choices/Tribe");
    // The heading must count two members, which shows that the tribe's list has been filled before
    // a row is pressed.
    player.WaitFor(Concat("PlayerSearchGroup/Results/'", L10N::T::_("부족원 {0}", 2), "'"));
    player.WaitFor("PlayerSearchGroup/Rows/'Mira'");
    // Members are listed without a search, so the row is picked directly and PickBySearch is not
    // used here.
    player.Click("PlayerSearchGroup/Rows/'Mira'");
    player.Look("tribe_member_found");
    player.Click("PlayerSearchGroup/Bar/Confirm");
    player.WaitUntilGone("PlayerSearchGroup/Rows");
    player.WaitUntil("the room with Mira",
                     [] { return SocialSystem::Instance()->GetConversation("room-mira") != nullptr; });
    Road::OpenChat(player);
    player.WaitFor("ChattingGroup/Window/Bar/Options/'Mira'");
    player.Look("tribe_room");
}

} // namespace

// The order of the steps carries meaning: the unread lines are counted before the room is opened,
// the connection is dropped while the first room still exists, and the totals heard by the server
// grow from step to step. Inserting a step that sends one of the counted records shifts the
// numbers expected later.
JOURNEY(online_chat) {
    Online::OnlineWorld world(Online::Fixture::Named("chat"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("logging in to the chat server");
    player.WaitUntil("five histories", [&] { return CountHeard(world, "GetLatestChatLog") == 5; });
    player.Expect(CountHeard(world, "Tune") == 1, "one login");
    // That the histories were asked for does not mean they have arrived, so a line out of one of
    // them is awaited as well.
    player.WaitUntil("the island's history", [] {
        return std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                   [](const auto& line) { return line->FindText() == "Morning, islanders!"; });
    });
    // Exactly one, so that a single login does not announce itself twice.
    const int connected = SystemLines("채팅 서버와 연결되었습니다.");
    player.Expect(connected == 1, Concat("one line that the chat server answers, not ", connected));

    player.Step("a place named in chat, on the map");
    // The place is plain text within an ordinary line; the balloon has to come from reading the
    // coordinates out of it.
    world.PushChat(Messages::SayInExclusiveChannel{
        .Message = {.EntityId = "online-abc", .Body = Messages::RadioTalk{"Meet me at (500, 700)"}},
        .ChannelType = Shared::Chat::ChannelType::Region});
    player.WaitUntil("Abc's balloon at the place", [] {
        // The container may not exist yet when the wait starts, so it is asked for before its
        // instance is used.
        if (!BalloonContainer::HasInstance()) return false;
        const auto balloons = BalloonContainer::Instance()->Balloons();
        return std::ranges::any_of(balloons, [](const AnnounceBalloon* balloon) {
            return balloon->EntityId == "online-abc" && balloon->BalloonType == AnnounceType::MyPosition;
        });
    });

    player.Step("counting the room's unread lines");
    player.WaitUntil("the room", [] { return SocialSystem::Instance()->GetConversation(RoomId) != nullptr; });
    // Read before ExpectRoomTab, which opens the room and so clears the count.
    player.Expect(SocialSystem::Instance()->ConversationsNewCount.Count() == 2, "two unread lines in the rooms");
    // The menu has a different name on the PC, so the path follows whichever chat button is there.
    const std::string badge =
        player.Read(player.Find("BottomLeftMenuGroup_PC/Chat") ? "BottomLeftMenuGroup_PC/Chat/Count"
                                                               : "BottomLeftMenuGroup/Chat/Count");
    player.Expect(badge == "2", Concat("the chat button's count of two, not ", badge));
    player.Look("unread_badge");
    ExpectRoomTab(player);
    if (!player.IsMobile()) {
        player.Step("starting a room among friends");
        player.Click("ChattingGroup/Window/Tabs/Maker");
        player.Click("ChattingGroup/Window/Tabs/Maker/Choices/Friends");
        // The fixture's player has no friends, so the heading counts none and the screen is only
        // looked at and left with Escape.
        player.WaitFor(Concat("PlayerSearchGroup/Results/'", L10N::T::_("친구 {0}", 0), "'"));
        player.Look("room_maker_friends");
        player.Press(KeyCode::Escape);
        player.WaitUntilGone("PlayerSearchGroup/Results");
    }

    player.Step("losing the chat server");
    // Both counts are taken before the drop because lines from the first login stay in the list;
    // only growth beyond them shows that the new events were announced.
    const int closedBefore = SystemLines("채팅 서버와 연결이 끊어졌습니다.");
    const int connectedBefore = SystemLines("채팅 서버와 연결되었습니다.");
    world.DropChat();
    player.WaitUntil("the line of the lost chat server",
                     [&] { return SystemLines("채팅 서버와 연결이 끊어졌습니다.") > closedBefore; });
    // Nothing here asks for the reconnect, so the game must log in again by itself, within 30
    // seconds.
    player.WaitUntil("the chat server's second login", [&] { return CountHeard(world, "Tune") == 2; }, 30);
    player.WaitUntil("the line of the chat server back",
                     [&] { return SystemLines("채팅 서버와 연결되었습니다.") > connectedBefore; });
    // Five from the first login and five more from the second, which means that every channel was
    // asked for anew.
    player.WaitUntil("the histories again", [&] { return CountHeard(world, "GetLatestChatLog") == 10; });
    player.Expect(SocialSystem::Instance()->GetConversation(RoomId) != nullptr, "the room after the reconnect");
    player.Look("chat_back");
    MakeRoom(player, world);
    if (!player.IsMobile()) {
        SayThroughSelector(player, world);
        MakeTribeRoom(player, world);
    }
    if (player.IsMobile()) {
        // Last among the users of the first room, since it ends by leaving it; the stranger's room
        // that follows has an id of its own.
        KeepRoom(player, world);
        RoomWithAStranger(player, world);
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        player.Press(KeyCode::Return);
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A tribe member invites the island to the tribe from the phone chat's actions: the line names the tribe as it was
/// written and carries its link. The PC's chat input shares places alone.
JOURNEY(online_tribe_invite) {
    Online::OnlineWorld world(Online::Fixture::Named("tribe_invite"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // The tribe must be known before the actions are looked at, as the invitation depends on it.
    // On the PC the journey ends after this wait.
    player.WaitUntil("a tribe of one's own", [] { return PlayerController::Player().HasClan(); });
    if (!player.IsMobile()) return;

    player.Step("inviting the island to the tribe");
    Road::OpenChat(player);
    auto* chat = UIManager::FindScript<ChattingGroup>();
    player.Expect(chat != nullptr, "the phone chat");
    // The offered actions are compared by their Korean source text, while the press further down
    // uses the label as the player sees it.
    const auto offered = chat->GetNode()->GetInChildren<ChattingInputControl>()->OfferedActions();
    player.Expect(std::ranges::find(offered, "부족 초대") != offered.end(),
                  Concat("the tribe's invitation offered, not only ", Strings::Join(offered, ", ")));
    player.Click("ChattingGroup/Main/Input/Tag");
    player.Click(Concat("StringSelector/", Player::Label("부족 초대")));
    // The chat server says the line back to the island; the tribe's name reads as its founder wrote it.
    const std::string tribe = "[b]Reed[/b] & <em>Co</em>";
    // The line shows at once on its way; the chat server saying it back makes it said.
    player.WaitUntil("the invitation said back by the chat server", [&] {
        // The stored line must hold the name exactly as written, brackets and ampersand included,
        // and must have come back from the server.
        return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [&](const SocialSystem::Chat& line) {
            return line->FindText().find(tribe) != std::string::npos &&
                   line->SendState == Logic::Social::ChatStruct::Delivery::Said;
        });
    });
    const ChattingLineBase* invitation = nullptr;
    // The label is searched for the escaped name, unlike the stored line above: "[b]" has to
    // appear as characters and not turn the text bold. If several lines match, the last one found
    // is kept.
    player.WaitUntil("the invitation in the island's chat", [&] {
        for (ChattingLineBase* line : Scene::FindAll<ChattingLineBase>())
            if (line->GetNode()->IsActive() &&
                line->GetTextLabel().GetText().find(EscapeMarkup(tribe)) != std::string::npos)
                invitation = line;
        return invitation != nullptr;
    });
    const Node* link = invitation->GetNode()->Find("Action");
    player.Expect(link && link->IsActive(), "the tribe's link on the line");
    player.Wait(0.5);
    player.Look("tribe_invitation");
}

// The room is made normally, the first invitation into it goes unanswered, and the second
// succeeds. The room's size tells the outcomes apart: it stays at two after the silence and
// becomes three after the answer.
JOURNEY(online_unanswered_room_invite) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_room_invite"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Waits for the five histories, so the chat server's login is over before the room is asked
    // for.
    player.WaitUntil("the chat server's histories", [&] { return CountHeard(world, "GetLatestChatLog") == 5; });
    StartRoomWithHana(player, world);
    // One handle for both tries, so the size is read from the same conversation before and after
    // the answer.
    const auto room = SocialSystem::Instance()->GetConversation("room-hana");

    player.Step("inviting a third while the chat server keeps silent");
    InviteMira(player, false);
    // The chat server's requests are not the game server's, whose count the shared step waits on.
    player.WaitUntil("the invitation", [&] { return CountHeard(world, "InviteToConversation") == 2; });
    // The notice can come only after the reply time has run out, so the usual patience is added on
    // top: with 10 seconds for a reply and 5 of patience the wait would last up to 15.
    player.WaitUntil(
        "the notice that the server did not answer", [&] { return Says(player, NoAnswer); },
        Network::Connection::ReplySeconds + Player::Patience);
    player.Wait(0.3);
    player.Look("room_invite_unanswered");
    // Mira must not be added on the strength of the request alone; only the server's answer may
    // change the room.
    player.Expect(room->EntityCount() == 2, "the room still of two without an answer");
    // The first try's notice has to leave before the second begins, so that it cannot be mistaken
    // for a result of that one.
    AwaitNoticeGone(player);

    player.Step("inviting her again, which the chat server answers");
    InviteMira(player, false);
    // Three in all: Hana's, the one without an answer and this one. The earlier try stays in the
    // total although it achieved nothing.
    player.WaitUntil("Mira in the room",
                     [&] { return CountHeard(world, "InviteToConversation") == 3 && room->EntityCount() == 3; });
    ExpectNothingGivenUp(player, "for the answered invitation");
    player.Wait(0.4);
    player.Look("room_invite_answered");
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        // On the PC, Enter with nothing typed puts the chat away, so the menu can be reached for
        // quitting.
        player.Press(KeyCode::Return);
    }
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
