/*
 * Runs a chat window whose state is a filter or a room, kept in the base class. Both Open
 * overloads set that state first and then go through OpenView, which opens a closed window or
 * refreshes an open one. RefreshChattingList redraws the lines, input, title and title buttons
 * from the state, while RefreshChattingTab rebuilds the side list. Single new lines are appended
 * by the two message handlers, one for filters and one for rooms.
 */
#include "ui/screens/chat/ChattingGroup.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/chat/ChattingChannelOption.h"
#include "ui/screens/chat/ChattingInputControl.h"
#include "ui/screens/chat/ChattingTabList.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingGroup, _backButton, _mainWidget, _chatRoomOptionButton, _pushToggle, _pushStateSprite,
                 _pushEnableSprite, _pushDisableSprite, _hideToggle, _hideStateSprite, _chatUnhideSprite,
                 _chatHideSprite, _tabList, _chatLineList, _chattingInputControl, _titleButtonSpacing);

using Logic::Social::ChatChannelInfo;
using Logic::Social::Conversation;
using Shared::Chat::ChannelType;

namespace {

// Vertical offset of the hide toggle's tooltip; the push toggle's has none.
constexpr float HideTooltipRise = 8;

} // namespace

void ChattingGroup::OnStart() {
    ChattingGroupBase::OnStart();
    _chatRoomOptionButton->Clicked.Add(this, &ChattingGroup::ShowRoomOption);
    _backButton->Clicked.Add(this, [this] { Close(); });
    _chatLineList->ChatLinkClicked.Add(this, &ChattingGroup::OnChatLinkClick);
    _chattingInputControl->Submitted.Add(this, &ChattingGroup::OnSubmit);
    _pushToggle->Clicked.Add(this, &ChattingGroup::OnPushToggle);
    _hideToggle->Clicked.Add(this, &ChattingGroup::OnChatHideToggle);
    // The popup is looked up once, here, so its invite, rename and exit events reach this window
    // only if it can already be found at start.
    if (ChatRoomOption* options = ChattingChannelOption::ChatRoomOptionBox()) {
        options->OnInvite.Add(this, &ChattingGroup::OnConversationInvite);
        options->OnRename.Add(this, &ChattingGroup::OnConversationRename);
        options->OnExit.Add(this, &ChattingGroup::OnConversationExit);
    }
    _tabList->FilterTabClicked.Add(this, [this](ChatFilterType filter) { Open(filter, {}); });
    _tabList->ChatRoomClicked.Add(this, [this](const Room& room) { Open(room); });
    _tabList->MakeRoomTabClicked.Add(this, &ChattingGroup::OnMakeChatRoom);
    SetChildrenActive(false);
}

// Choosing a filter also forgets the last room. Otherwise TryOpen, or Open without arguments,
// would bring that room back in place of the filter.
bool ChattingGroup::Open(ChatFilterType filterType, const std::string& filterId) {
    SetFilterType(filterType);
    LastConversation = nullptr;
    FilterId = filterId;
    SetCurrentConv(nullptr);
    return OpenView();
}

bool ChattingGroup::Open(const Room& room) {
    if (!room) return false;
    SetFilterType(ChatFilterType::All);
    FilterId.clear();
    SetCurrentConv(room);
    // Must follow SetFilterType, which also switches the social system's channel and would take
    // typing away from the room.
    SocialSystem::Instance()->SwitchToConversationChannel(room->Id());
    return OpenView();
}

// The result is that of the opening itself, so a window that was already open is refreshed and
// returns false.
bool ChattingGroup::OpenView() {
    if (!IsOpened()) return BaseOpen();
    RefreshChattingList();
    return false;
}

bool ChattingGroup::TryOpen() {
    // Closing clears the current room but keeps LastConversation, so it is put back before
    // anything is drawn. It is null after a filter was chosen, and the window then shows the
    // filter.
    SetCurrentConv(LastConversation);
    if (!ChattingGroupBase::TryOpen()) return false;
    RefreshChattingList();
    RefreshChattingTab();
    _chattingInputControl->SetConnected(SocialSystem::Instance()->CanSay());
    // On mobile platforms the input is left without focus.
    if (!Platform::Instance().IsMobile()) _chattingInputControl->FocusInputText(true);
    return true;
}

// A room carries its own push flag; for a filter the clan setting is asked, even where the push
// toggle is hidden.
bool ChattingGroup::IsPushOn() const {
    return CurrentConv() ? CurrentConv()->PushEnabled : SocialSystem::Instance()->IsClanPushEnabled(FilterType());
}

void ChattingGroup::RefreshChattingList() {
    // The title bar's buttons stand from the right: the room's options, push, hide.
    float x = _chatRoomOptionButton->GetNode()->LocalPosition().x;
    // Puts a shown button at x and moves x left by its width and the spacing. With x at 300,
    // widths of 40 and spacing 8, the buttons stand at 300, 252 and 204; without a room the first
    // is hidden and the next shown one takes 300. The options button is placed at the very x that
    // was read from it, so repeated refreshes do not drift.
    const auto place = [&](Selectable& button, bool shown) {
        button.GetNode()->SetActive(shown);
        if (!shown) return;
        Vector3 at = button.GetNode()->LocalPosition();
        at.x = x;
        button.GetNode()->SetLocalPosition(at);
        x -= (button.Widget() ? button.Widget()->Width() : 0) + _titleButtonSpacing;
    };
    const Room& room = CurrentConv();
    place(*_chatRoomOptionButton, room != nullptr);
    // Push exists for rooms and clan channels, the same cases that OnPushToggle acts on.
    place(*_pushToggle, room || SocialSystem::IsKindOfClanChannelFilter(FilterType()));
    _pushStateSprite->SetSpriteName(IsPushOn() ? _pushEnableSprite : _pushDisableSprite);
    const ChatChannelInfo& settings = SocialSystem::Instance()->ChannelInfo;
    const ChannelType channel = SocialSystem::ConvertToChannelType(FilterType(), ChannelType::Invalid);
    place(*_hideToggle, room || ChatChannelInfo::IsHideable(channel));
    const bool hidden = room ? settings.IsHidden(*room) : settings.IsHidden(FilterType());
    _hideStateSprite->SetSpriteName(hidden ? _chatHideSprite : _chatUnhideSprite);

    if (room) {
        _chatLineList->Set(room->Messages(), FilterType(), FilterId);
        _tabList->Select(room->Id());
        _chattingInputControl->SetEnabled(true);
    } else {
        _chatLineList->Set(SocialSystem::Instance()->ChattingList(), FilterType(), FilterId);
        _tabList->Select(FilterType());
        // The System filter can be read but not typed into.
        _chattingInputControl->SetEnabled(FilterType() != ChatFilterType::System);
    }
    // Whether the chat server answers may have changed while the window was closed, or before it first opened.
    _chattingInputControl->SetConnected(SocialSystem::Instance()->CanSay());
    RefreshTitle();
}

void ChattingGroup::RefreshTitle() {
    const Room& room = CurrentConv();
    // Each refresh takes a new number, also for a filter, and a title answer counts only if its
    // number is still the latest. If room A asks as 5 and a switch makes it 6, A's late title is
    // ignored.
    const int request = ++_titleRequest;
    if (!room) return _chatLineList->SetTitle(L10N::T::GetName(FilterType()));
    // Blanked before the request, so the old title does not stay during the wait and an answer
    // given at once is not wiped.
    _chatLineList->SetTitle({});
    room->GetTitle({this, [this, request](const std::string& title) {
                        if (request == _titleRequest) _chatLineList->SetTitle(title);
                    }});
}

void ChattingGroup::RefreshChattingTab() {
    _tabList->Set(GetVisibleFilterList(), AllRooms());
    if (CurrentConv())
        _tabList->Select(CurrentConv()->Id());
    else
        _tabList->Select(FilterType());
}

void ChattingGroup::OnSubmit(const std::string& text) {
    if (text.empty()) return;
    // The player's own line is followed, whatever was scrolled back.
    _chatLineList->ChattingScrollLock = true;
    Say(text);
}

void ChattingGroup::OnPushToggle() {
    bool on = false;
    if (const Room& room = CurrentConv()) {
        // The wanted value is worked out here and used for the sprite and tooltip too, so they do
        // not depend on the room's flag having changed already.
        on = !room->PushEnabled;
        SocialSystem::Instance()->AllowConversationPush(room->Id(), on);
    } else if (SocialSystem::IsKindOfClanChannelFilter(FilterType())) {
        on = SocialSystem::Instance()->ToggleClanPush(FilterType());
    } else {
        // Other filters have no push setting, so sprite, tooltip and tabs are left alone.
        return;
    }
    _pushStateSprite->SetSpriteName(on ? _pushEnableSprite : _pushDisableSprite);
    ShowToggleButtonTooltip(on ? L10N::T::_("채널에 새로운 대화가 있으면 알림을 받습니다.")
                               : L10N::T::_("채널에 새로운 대화가 있어도 알림을 받지 않습니다."),
                            _pushToggle->Widget(), {});
    RefreshChattingTab();
}

void ChattingGroup::OnChatHideToggle() {
    ChatChannelInfo& settings = SocialSystem::Instance()->ChannelInfo;
    // ToggleHide returns the state after the change, which picks both the sprite and the text.
    const bool hidden = CurrentConv() ? settings.ToggleHide(*CurrentConv()) : settings.ToggleHide(FilterType());
    _hideStateSprite->SetSpriteName(hidden ? _chatHideSprite : _chatUnhideSprite);
    ShowToggleButtonTooltip(hidden ? L10N::T::_("채널의 대화 내용을 한줄 채팅에 표시하지 않습니다.")
                                   : L10N::T::_("채널의 대화 내용을 한줄 채팅에 표시합니다."),
                            _hideToggle->Widget(), {0, HideTooltipRise, 0});
    RefreshChattingTab();
}

void ChattingGroup::OnMakeChatRoom() {
    // With no room to start from, the new chat is made of the picked players alone.
    NewRoomParams.SetNew(nullptr);
    StartSearchChattingTarget();
}

// Opens or refills the popup for the current room; unlike the button of ChattingChannelOption, a
// second click does not close it.
void ChattingGroup::ShowRoomOption() {
    if (!CurrentConv() || !UIManager::Popup()) return;
    auto* popup = UIManager::Popup()->Tooltip<ChatRoomOption>();
    if (!popup) return;
    popup->Set(CurrentConv(), _mainWidget->Height());
    popup->Show(_chatRoomOptionButton->Widget(), {0, 8});
}

void ChattingGroup::OnConversationRenamed() {
    RefreshChattingTab();
    // The list refresh is what asks for the title again, so the new name reaches the title bar.
    RefreshChattingList();
}

void ChattingGroup::ZevorazoroConnectUpdated(bool connected) {
    _chattingInputControl->SetConnected(connected);
}

void ChattingGroup::OnConversationMemberUpdated(const std::string& conversationId) {
    SocialSystem& social = *SocialSystem::Instance();
    if (!social.GetConversation(conversationId)) {
        // The vanished room is forgotten before Open, which would otherwise return to it instead
        // of falling back to a filter.
        if (LastConversation && LastConversation->Id() == conversationId) LastConversation = nullptr;
        if (CurrentConv() && CurrentConv()->Id() == conversationId) Open();
    } else if (CurrentConv() && CurrentConv()->Id() == conversationId) {
        // The room still exists but its members changed, so its title is asked for again.
        RefreshTitle();
    }
    _tabList->UpdateConversations();
}

void ChattingGroup::SocialSystem_ChatAdded(const Chat& chat) {
    // A shown room gets its lines from Conversation_MessageUpdated instead. A closed window skips
    // the line, since TryOpen loads the whole list.
    if (chat->IsVolatile || !IsOpened() || CurrentConv()) return;
    if (SocialSystem::IsVisibleChat(*chat, FilterType(), FilterId)) _chatLineList->Append(chat);
}

void ChattingGroup::Conversation_MessageUpdated(Conversation& room) {
    // Updates of other rooms arrive here too, hence the comparison of ids; the empty check guards
    // back().
    if (!IsOpened() || !CurrentConv() || CurrentConv()->Id() != room.Id() || room.Messages().empty()) return;
    _chatLineList->Append(room.Messages().back());
}

void ChattingGroup::SocialSystem_ChatListChanged() {
    if (IsOpened()) RefreshChattingList();
}

// TakeAwaitedRoom is tested first so that the wait ends even when the window is open. An open
// window moves to any new room, awaited or not.
void ChattingGroup::SocialSystem_NewConversation(const Room& room) {
    // Closed, the window still opens on the room that a player's profile asked for.
    if (TakeAwaitedRoom(room) || IsOpened()) Open(room);
}

} // namespace Tarvish
