/*
 * Drives one chat window through its full, shrunk and hidden states and decides which lines it
 * lists. Handlers registered in OnStart, together with overrides called for social events, turn
 * input and news into two kinds of work. A change of view sets the filter type, filter id and
 * current conversation first, then calls RefreshChannel, which rebuilds the input row, position
 * sharer, selected tab and line list from them. A change of state goes through Show, Shrink or
 * Hide, which share SetState and SetWidgetsAlpha and act only once the window has been opened.
 * Single new lines are appended without a rebuild, and the list's PositionUpdated event brings a
 * hidden window back as shrunk.
 */
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChatRoomMaker.h"
#include "ui/screens/chat/PositionSharer.h"
#include "ui/screens/search/PlayerSearchGroup.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/input/InputSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chat/ChatChannelSelector.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/chat/ChattingChannelOption.h"
#include "ui/screens/chat/ChattingInputControl_PC.h"
#include "ui/screens/chat/ChattingTabList_PC.h"
#include "ui/screens/equipment/EquipQuickSlotWidget.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

// Members of type Ref may be empty and are tested before use; the Link members are used without a
// test, so the window needs them all connected.
DEFINE_COMPONENT(ChattingGroup_PC, _chatTabList, _chatRoomMaker, _channelOption, _inputChannelSelector, _chatLineList,
                 _chatInputCtrl, _windowWidget, _windowBgExpand, _windowBgShrink, _hideOnShrinks, _hideOnHides,
                 _waitTimeUntilHide, _chatLineCountOnShrink, _shrinkPadding, _fullHeight, _positionSharer);

using Logic::Social::ChatStruct;
using Logic::Social::Conversation;
using Shared::Chat::ChannelType;

// The order of the tests decides: a custom name wins even in an empty room. A room with a custom
// name of "" is treated as unnamed; with two members it then returns an empty string, and with
// three it returns the group title. A caller that gets an empty string has to obtain the partner's
// name itself, for example through RequestPartnerName.
std::string ChattingGroup_PC::GetConversationName(const Conversation& room) {
    if (auto name = room.CustomName(); name && !name->empty()) return *name;
    if (room.IsEmpty()) return L10N::T::_("빈 그룹");
    if (room.EntityCount() <= 2) return {};
    return L10N::T::_("그룹 채팅");
}

// Asks for one member at most, the first whose id differs from the local player's. If the room
// holds nobody else, the callback is never called, so a caller can't rely on it to fill in a name.
void ChattingGroup_PC::RequestPartnerName(Conversation& room, Callback<void(const PlayerInfo&)> callback) {
    for (const std::string& id : room.GetEntityIds()) {
        if (id == GameManager::PlayerId) continue;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            id, {Forever(), [callback](const PlayerInfoManager::Info& info) { callback(*info); }});
        return;
    }
}

void ChattingGroup_PC::OnStart() {
    ChattingGroupBase::OnStart();
    IsConnectionClosed = true;
    // Shrunk or hidden over the world, the window lets its clicks through.
    _chatLineList->EnableChatlineColliders(Visibility == ChatVisibility::Full);
    InputSystem& input = *InputSystem::Instance();
    input.On(InputCommand::PopChatImmediately, this, &ChattingGroup_PC::OnPressEnter);
    // Before the screen manager's own: a Back that puts the full window away is the window's, where the manager, with
    // no screen of its own to close, went on to ask whether to quit the game.
    input.On(
        InputCommand::Back, this,
        [this] {
            // Propagation stops only when the full window takes the key; in the other states the
            // press goes on to the listeners after this one.
            if (!IsOpened() || Visibility != ChatVisibility::Full) return;
            Shrink();
            InputSystem::Instance()->StopPropagation();
        },
        InputSystem::Priority::Higher);
    input.On(InputCommand::ChatTabSwitch, this, [this] {
        if (!IsOpened()) return;
        _chatTabList->OnClickArrow(true);
        // Visibility is read after the tab has moved, so a switch that has itself brought the
        // window up is not followed by a Shrink.
        if (Visibility == ChatVisibility::Hide) Shrink();
    });
    GetVisibleController().Changed.Add(this, [this](bool visible) {
        // Closed here as well as in Shrink, because Shrink is not called for a shrunk window and
        // does nothing while HoldShowState is set.
        if (!visible) ClosePopups();
        if (!visible && Visibility == ChatVisibility::Full) Shrink();
    });
    UIBase::UIOpened.Add(this, [this] {
        // The comparison with this keeps the window from shrinking when it is itself the screen
        // that has just opened.
        if (CurrentUI() != this && Visibility == ChatVisibility::Full) Shrink();
    });
    _chatInputCtrl->Submitted.Add(this, &ChattingGroup_PC::OnSubmit);
    _chatLineList->ChatLinkClicked.Add(this, &ChattingGroup_PC::OnChatLinkClick);
    _chatLineList->PositionUpdated.Add(this, &ChattingGroup_PC::OnChatLinePositionUpdate);
    if (_inputChannelSelector)
        _inputChannelSelector->ChannelSelected.Add(this, [this](const std::string&) { OnInputChannelSelect(); });
    _chatTabList->FilterTabClicked.Add(this, [this](ChatFilterType filter) { OnClickFilterTab(filter); });
    _chatTabList->ChatRoomClicked.Add(this, [this](const Room& room) { OnClickChatRoom(room); });
    _chatTabList->NotificationStateChanged.Add(this, [this](bool unread) { TabNotificationStateChaged.Raise(unread); });
    if (ChatRoomOption* options = ChattingChannelOption::ChatRoomOptionBox()) {
        options->OnInvite.Add(this, &ChattingGroup_PC::OnConversationInvite);
        options->OnRename.Add(this, &ChattingGroup_PC::OnConversationRename);
        options->OnExit.Add(this, &ChattingGroup_PC::OnConversationExit);
    }
    // Positions travel on the chat server, which a local island does not have.
    if (_positionSharer) _positionSharer->GetNode()->SetActive(GameManager::ClusterMode == ClusterMode::Online);
    if (_chatRoomMaker) {
        // Rooms live on the chat server.
        _chatRoomMaker->GetNode()->SetActive(GameManager::ClusterMode == ClusterMode::Online);
        _chatRoomMaker->TabClicked.Add(this, [this](int tab) {
            NewRoomParams.SetNew(nullptr);
            // The tab is picked after the search has been started, and the pick is skipped when no
            // PlayerSearchGroup is found.
            StartSearchChattingTarget();
            if (auto* search = UIManager::FindScript<PlayerSearchGroup>()) search->SelectTab(tab);
        });
    }
    RefreshChattingTab();
    _chatInputCtrl->SetEnabled(true);
    Open();
    // Hide returns at once if the state is already Hide, which is also the initial value. Setting
    // Full by hand makes sure that the Hide below runs in full and turns off the colliders, the
    // focus and the widgets' alpha.
    Visibility = ChatVisibility::Full;
    Hide();
}

// Shows a channel instead of a room. The filter and the cleared conversation must be in place
// before RefreshChannel, which reads them to choose the lines and the tab.
bool ChattingGroup_PC::Open(ChatFilterType filterType, const std::string& filterId) {
    SetFilterType(filterType);
    LastConversation = nullptr;
    FilterId = filterId;
    SetCurrentConv(nullptr);
    RefreshChannel();
    return OpenInternal();
}

// A null room is refused before anything changes, so the current view stays. The filter becomes
// All here too, which is why IsCurrentlyAllChannel also tests that there is no current
// conversation: a room and the merged view differ only in that.
bool ChattingGroup_PC::Open(const Room& room) {
    if (!room) return false;
    SetFilterType(ChatFilterType::All);
    FilterId.clear();
    SetCurrentConv(room);
    SocialSystem::Instance()->SwitchToConversationChannel(room->Id());
    RefreshChannel();
    return OpenInternal();
}

// An already open window is only shown again, not opened twice. The result tells whether the
// window is open, not whether it is full: with HoldShowState set, Show does nothing and this still
// returns true.
bool ChattingGroup_PC::OpenInternal() {
    if (!IsOpened() && !BaseOpen()) return false;
    Show(true);
    return true;
}

// The conversation is tested first because an open room leaves the filter at All; testing the
// filter first would mark the all-channel tab instead of the room's.
void ChattingGroup_PC::SelectCurrentTab() {
    if (CurrentConv()) {
        _chatTabList->Select(CurrentConv()->Id());
        _channelOption->Select(CurrentConv());
    } else {
        _chatTabList->Select(FilterType());
        _channelOption->Select(FilterType());
    }
}

// Brings everything that depends on the view into line with the current filter and conversation.
// It replaces the whole line list, so it serves changes of view and of the list, while single new
// lines take the cheaper Append path in the message handlers.
void ChattingGroup_PC::RefreshChannel() {
    const bool all = IsCurrentlyAllChannel();
    const bool system = IsCurrentlySystemChannel();
    if (_inputChannelSelector) _inputChannelSelector->GetNode()->SetActive(all);
    _chatInputCtrl->SetAllChatChannel(all && _inputChannelSelector);
    // The input makes room for the selector in front of it.
    if (UIWidget* input = _chatInputCtrl->Widget()) {
        // The layout's margin is read once, with -1 meaning not read yet, because the anchor is
        // overwritten below; reading it again would add the selector's width at each refresh. With
        // a margin of 20 and a selector 100 wide, the anchor becomes 20 + 100 + 10 = 130, and
        // leaving the all-channel view puts it back to 20.
        if (_inputLeftMargin < 0) _inputLeftMargin = input->LeftAnchor.Absolute;
        const int selector = all && _inputChannelSelector && _inputChannelSelector->Widget()
                                 ? _inputChannelSelector->Widget()->Width() + _inputLeftMargin / 2
                                 : 0;
        input->LeftAnchor.Absolute = _inputLeftMargin + selector;
        input->ResetAnchors();
    }
    if (_inputChannelSelector) _chatInputCtrl->SetChannelName(_inputChannelSelector->GetSelectedChannelName());
    _chatInputCtrl->SetEnabled(!system);
    RefreshPositionSharer(all, system);
    SelectCurrentTab();
    SocialSystem& social = *SocialSystem::Instance();
    if (CurrentConv()) {
        _chatLineList->Set(CurrentConv()->Messages(), FilterType(), FilterId, false);
    } else if (all) {
        _chatTabList->MarkUnHiddenChannelsAsRead();
        const auto& settings = social.ChannelInfo;
        std::vector<Chat> lines;
        // Channel lines and room messages are kept apart in SocialSystem, so the merged view
        // copies both, leaves out what the player has hidden, and sorts at the end: the rooms'
        // lines are added in blocks behind the channel lines.
        for (const Chat& line : social.ChattingList()) {
            if (!settings.IsHidden(line->Type)) lines.push_back(line);
        }
        for (const auto& [id, room] : social.Conversations()) {
            if (settings.IsHidden(*room)) continue;
            lines.insert(lines.end(), room->Messages().begin(), room->Messages().end());
        }
        SocialSystem::SortChattingList(lines);
        _chatLineList->Set(lines, FilterType(), FilterId, true);
    } else {
        // The list gets the lines of every channel along with the filter type and id, not a
        // selection made here.
        _chatLineList->Set(social.ChattingList(), FilterType(), FilterId, false);
    }
    _chatInputCtrl->Refresh();
}

// Removing All before inserting it leaves exactly one, at the front, whether or not the base
// supplied it. A base list of System 2, All 5 becomes All 0, System 2.
std::vector<std::pair<ChattingGroupBase::ChatFilterType, unsigned>> ChattingGroup_PC::GetVisibleFilterList() const {
    auto filters = ChattingGroupBase::GetVisibleFilterList();
    // The all-channel view comes first, without a count of its own.
    std::erase_if(filters, [](const auto& filter) { return filter.first == ChatFilterType::All; });
    filters.insert(filters.begin(), {ChatFilterType::All, 0u});
    return filters;
}

// Refills the tabs, the channel bar and the input's selector from one set of filters and rooms.
// The selector gets only channels that can be written to, so it leaves out All, System and
// whatever IsAllowedChannel refuses.
void ChattingGroup_PC::RefreshChattingTab() {
    const auto filters = GetVisibleFilterList();
    const auto rooms = AllRooms();
    _chatTabList->Set(filters, rooms);
    _channelOption->Set(filters);
    if (_inputChannelSelector) {
        std::vector<ChatFilterType> chattable;
        for (const ChatFilterType filter : EnumValues<ChatFilterType>()) {
            if (filter == ChatFilterType::All || filter == ChatFilterType::System) continue;
            if (SocialSystem::IsAllowedChannel(SocialSystem::ConvertToChannelType(filter, ChannelType::Invalid)))
                chattable.push_back(filter);
        }
        _inputChannelSelector->SetChannelList(chattable, rooms);
    }
    // Follows the Set calls, so that the selection is made among the new entries.
    SelectCurrentTab();
    _channelOption->RefreshBar();
}

// The event goes out even when the window is not visible, and before the state is read, so a
// listener that changes the visibility also changes what this press does.
void ChattingGroup_PC::OnPressEnter() {
    EnterPressed.Raise();
    if (!IsVisible()) return;
    if (Visibility != ChatVisibility::Full)
        Show(true);
    else
        Shrink();
}

void ChattingGroup_PC::Show(bool isFocus) {
    if (!IsOpened() || HoldShowState) return;
    // An open window only takes the focus back: a tab chosen or a room opened while typing keeps the words typed.
    const bool wasFull = Visibility == ChatVisibility::Full;
    if (!wasFull) {
        SetState(ChatVisibility::Full);
        UpdateWindowHeight(false);
        SetWidgetsAlpha(false, false);
        _chatLineList->EnableChatlineColliders(true);
        // Reached only on the way from shrunk or hidden to full, so a player reading back in an
        // open window keeps the place.
        _chatLineList->ResetScroll();
    }
    if (isFocus) _chatInputCtrl->SetFocus(true, !wasFull);
}

// The common end of Shrink and Hide. Callers must note wasFull before SetState overwrites
// Visibility. The channel settings are saved on leaving the full state only, so going from full to
// shrunk to hidden saves them once.
void ChattingGroup_PC::LeaveFull(bool wasFull) {
    _chatLineList->EnableChatlineColliders(false);
    _chatInputCtrl->SetFocus(false, true);
    // Where chat can be sent, so can the settings: a local island has no chat server, but keeps them too.
    if (wasFull && SocialSystem::Instance()->CanSay()) SocialSystem::Instance()->SaveChannelInfo();
    ClosePopups();
}

void ChattingGroup_PC::Shrink() {
    if (!IsOpened() || HoldShowState || Visibility == ChatVisibility::Shrink) return;
    // A shrunk window without rows would show only an empty frame.
    if (_chatLineList->IsEmpty()) return Hide();
    const bool wasFull = Visibility == ChatVisibility::Full;
    SetState(ChatVisibility::Shrink);
    UpdateWindowHeight(true);
    _chatLineList->ResetScroll();
    SetWidgetsAlpha(true, false);
    LeaveFull(wasFull);
    // Starts the wait that OnLateUpdate measures.
    _hiddenTime = Time::Now();
}

// Puts the window out of sight but leaves it open, so Show and Shrink can bring it back without
// another Open.
void ChattingGroup_PC::Hide() {
    if (!IsOpened() || HoldShowState || Visibility == ChatVisibility::Hide) return;
    const bool wasFull = Visibility == ChatVisibility::Full;
    SetState(ChatVisibility::Hide);
    SetWidgetsAlpha(true, true);
    LeaveFull(wasFull);
}

void ChattingGroup_PC::ClosePopups() {
    if (_inputChannelSelector) _inputChannelSelector->Open(false);
    if (_chatRoomMaker) _chatRoomMaker->Open(false);
    _channelOption->HidePopup();
}

void ChattingGroup_PC::SetState(ChatVisibility visibility) {
    Visibility = visibility;
    // The window stays open while it is out of sight, its lines as they were written: what shows again says how long
    // ago each was said from now, as the phone's list does, made anew each time it opens, and goes on telling it.
    _chatLineList->InSight = visibility != ChatVisibility::Hide;
    if (_chatLineList->InSight) _chatLineList->RefreshLines();
    // The quick slots' column unfolds upward from beside the chat button, where the open window stands: it folds away,
    // so that the window's lines and its input stay in sight and under the pointer.
    if (visibility == ChatVisibility::Full)
        if (auto* quick = UIManager::FindScript<EquipQuickSlotWidget>()) quick->Show(false);
    // Raised last, so listeners find Visibility and the lines already updated. The callers set
    // alpha and, where it changes, height only afterwards, so a listener must not rely on those.
    ShowStateChanged.Raise(visibility);
}

// Hide passes true for both, which clears both groups; Shrink clears only the first and restores
// the second. Empty entries are skipped.
void ChattingGroup_PC::SetWidgetsAlpha(bool shrink, bool hide) {
    for (const auto& widget : _hideOnShrinks) {
        if (widget) widget->SetAlpha(shrink ? 0 : 1);
    }
    for (const auto& widget : _hideOnHides) {
        if (widget) widget->SetAlpha(hide ? 0 : 1);
    }
}

// With a wait of 8, a window shrunk at time 100 hides at the first late update after 108.
void ChattingGroup_PC::OnLateUpdate() {
    if (Visibility == ChatVisibility::Shrink && Time::Now() > _hiddenTime + _waitTimeUntilHide) Hide();
}

void ChattingGroup_PC::OnScreenResized() {
    ChattingGroupBase::OnScreenResized();
    // A hidden window gets the full height here, which does no harm to the next Shrink, since that
    // sets its own.
    UpdateWindowHeight(Visibility == ChatVisibility::Shrink);
}

// If the newest rows measure 80, the shrunk window is 80 + 64 = 144 high, against 320 when full.
// The two backgrounds swap with it, so one of them is active at a time.
void ChattingGroup_PC::UpdateWindowHeight(bool isShrink) {
    _windowWidget->SetHeight(isShrink ? _chatLineList->GetHeightOnShrink(_chatLineCountOnShrink) + _shrinkPadding
                                      : _fullHeight);
    _windowBgExpand->GetNode()->SetActive(!isShrink);
    _windowBgShrink->GetNode()->SetActive(isShrink);
}

void ChattingGroup_PC::OnSubmit(const std::string& text) {
    // Enter on an empty field puts the window away instead of sending.
    if (text.empty()) return Shrink();
    // The player's own line is followed, whatever was scrolled back.
    _chatLineList->ChattingScrollLock = true;
    SocialSystem& social = *SocialSystem::Instance();
    // Outside the all-channel view the view itself names the target. In it, the selector does, and
    // a channel that is not allowed sends nothing.
    if (!IsCurrentlyAllChannel() || !_inputChannelSelector) {
        Say(text);
    } else {
        const ChannelType type = _inputChannelSelector->GetSelectedChannelType();
        if (!SocialSystem::IsAllowedChannel(type)) return;
        if (type == ChannelType::Conversation) {
            // A room is addressed by its id; the other channels are made current first, because
            // the Say below is given no target.
            social.Say(_inputChannelSelector->GetSelectedConversationId(), text, false);
        } else {
            social.SwitchToChannel(type);
            social.Say(text, false);
        }
    }
    // The field keeps the focus, so that the next line can follow at once; Enter on an empty field or Back gives the
    // keys back to the island.
    _chatInputCtrl->SetFocus(true, false);
}

// Runs only from the selector's own event, so the selector is used here without a test.
void ChattingGroup_PC::OnInputChannelSelect() {
    RefreshPositionSharer(IsCurrentlyAllChannel(), IsCurrentlySystemChannel());
    _chatInputCtrl->SetChannelName(_inputChannelSelector->GetSelectedChannelName());
    _chatInputCtrl->SetFocus(true, false);
}

// Gives the sharer the same target that OnSubmit would use for typed text. Outside the all-channel
// view the specified channel and room are cleared, or an earlier pick would stay behind.
void ChattingGroup_PC::RefreshPositionSharer(bool all, bool system) {
    if (!_positionSharer) return;
    PositionSharer& sharer = *_positionSharer;
    sharer.IsAllChatChannel = all && _inputChannelSelector;
    if (sharer.IsAllChatChannel) {
        sharer.SpecifiedChannelType = _inputChannelSelector->GetSelectedChannelType();
        sharer.SpecifiedConversationId = _inputChannelSelector->GetSelectedConversationId();
    } else {
        sharer.SpecifiedChannelType.reset();
        sharer.SpecifiedConversationId.clear();
    }
    sharer.SetEnabled(!system);
}

// A full window needs no change. For a hidden one with an empty list, Shrink falls through to
// Hide, which returns at once as the state is already Hide.
void ChattingGroup_PC::OnChatLinePositionUpdate() {
    if (Visibility == ChatVisibility::Hide)
        Shrink();
    else if (Visibility == ChatVisibility::Shrink) {
        if (_chatLineList->IsEmpty())
            Hide();
        else
            UpdateWindowHeight(true);
    }
}

void ChattingGroup_PC::ZevorazoroConnectUpdated(bool) {
    _chatInputCtrl->Refresh();
}

void ChattingGroup_PC::OnConversationMemberUpdated(const std::string& conversationId) {
    // The room no longer exists, so references to it are dropped by id, and if it was the one on
    // view the window opens its default view instead.
    if (!SocialSystem::Instance()->GetConversation(conversationId)) {
        if (LastConversation && LastConversation->Id() == conversationId) LastConversation = nullptr;
        if (CurrentConv() && CurrentConv()->Id() == conversationId) Open();
        _chatTabList->UpdateConversations();
        return;
    }
    // A one-to-one room that gains a member becomes a group: its tabs, the selector and the bar name it so.
    RefreshChattingTab();
}

// Applies the same choice as RefreshChannel to one line, so the list holds what a rebuild would
// give. While a room is on view nothing is appended, since its lines arrive through
// Conversation_MessageUpdated; the tabs are told in either case.
void ChattingGroup_PC::SocialSystem_ChatAdded(const Chat& chat) {
    if (chat->IsVolatile) return;
    if (IsCurrentlyAllChannel()) {
        if (!SocialSystem::Instance()->ChannelInfo.IsHidden(chat->Type)) _chatLineList->Append(chat);
    } else if (!CurrentConv() && SocialSystem::IsVisibleChat(*chat, FilterType(), FilterId)) {
        _chatLineList->Append(chat);
    }
    _chatTabList->UpdateNotifications(chat, IsCurrentlyAllChannel());
}

void ChattingGroup_PC::Conversation_MessageUpdated(Conversation& room) {
    // back() below needs at least one message.
    if (room.Messages().empty()) return;
    const bool shown = CurrentConv() && CurrentConv()->Id() == room.Id();
    if (shown || (IsCurrentlyAllChannel() && !SocialSystem::Instance()->ChannelInfo.IsHidden(room)))
        _chatLineList->Append(room.Messages().back());
    _chatTabList->UpdateNotifications(room, IsCurrentlyAllChannel());
}

void ChattingGroup_PC::SocialSystem_ChatListChanged() {
    RefreshChannel();
}

void ChattingGroup_PC::SocialSystem_NewConversation(const Room& room) {
    // The tabs come first, so that Open can select the new room's tab.
    RefreshChattingTab();
    if (TakeAwaitedRoom(room)) return OpenAsked(room);
    Open(room);
}

void ChattingGroup_PC::OpenAsked(const Room& room) {
    // A full screen, such as the friends screen whose profile asked for the room, hides the window: the screens close,
    // as they do when Enter starts a line from the menu.
    UIBase::CloseAllUI();
    Open(room);
}

} // namespace Tarvish
