/*
 * Keeps a list of tabs, main channels first and rooms after them, and remembers which one is
 * chosen. SetChannelList rebuilds the tabs and finds the earlier choice again by room id or
 * filter. Clicks, the SelectChannel calls and the rebuild all go through Choose, which updates the
 * marks, the label and the listeners together. Whether the list is open is held in the inherited
 * selected state, which Open changes along with the list's node.
 */
#include "ui/screens/chat/ChatChannelSelector.h"

#include "logic/input/InputSystem.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/screens/chat/ChattingTabWidget_PC.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatChannelSelector, _scrollView, _scrollBg, _currentLabel, _tabs);

using Shared::Chat::ChannelType;

void ChatChannelSelector::OnInit() {
    SelectableWidget::OnInit();
    Clicked.Add(this, [this] { Open(!IsOpened()); });
    // The command arrives whether or not the list is open, so the state is checked first.
    InputSystem::Instance()->On(InputCommand::Back, this, [this] {
        if (IsOpened()) Open(false);
    });
    _tabs.Init(
        {this, [this](ChattingTabWidget_PC* tab) { tab->TabClicked.Add(this, &ChatChannelSelector::OnClickTab); }});
    _scrollBg->GetNode()->SetActive(false);
}

void ChatChannelSelector::OnEnable() {
    SelectableWidget::OnEnable();
    EventCamera::Pressed.Add(this, &ChatChannelSelector::OnAnyPress);
}

void ChatChannelSelector::OnDisable() {
    // Undoes the subscription of OnEnable, so presses are watched only while the selector is
    // enabled.
    EventCamera::Pressed.Remove(this, &ChatChannelSelector::OnAnyPress);
    SelectableWidget::OnDisable();
}

void ChatChannelSelector::OnAnyPress(Node* node, bool pressed) {
    // Releases are ignored, as is every press while the list is closed.
    if (!pressed || !IsOpened()) return;
    // A press on the selector, its list or a tab is its own; any other closes the list.
    for (const Node* at = node; at; at = at->Parent()) {
        if (at == GetNode() || at == _scrollBg->GetNode()) return;
    }
    EventCamera::TakePress();
    Open(false);
}

void ChatChannelSelector::Open(bool open) {
    Init();
    // Asking for the state it already has changes nothing, so callers needn't check first.
    if (open == IsOpened()) return;
    _scrollBg->GetNode()->SetActive(open);
    SetSelected(open);
    if (open) UpdateLayout();
}

void ChatChannelSelector::SetChannelList(const std::vector<ChatFilterType>& mainChannels,
                                         const std::vector<Room>& conversations) {
    Init();
    _mainChannels = mainChannels;
    _conversations = conversations;
    // Sorts this object's copy and leaves the caller's list alone. Rooms that compare equal keep
    // the order they came in.
    std::ranges::stable_sort(
        _conversations, [](const Room& a, const Room& b) { return SocialSystem::ConversationComparison(*a, *b) < 0; });
    // The tab chosen before, as the rebuilt list has it.
    const bool hadTab = static_cast<bool>(_currentTab);
    // Taken as plain values before the tabs are filled again: a tab may show another channel or
    // room afterwards, and its old id and filter would be lost.
    const bool wasMain = hadTab && _currentTab->IsMainChannel();
    const ChatFilterType filter = hadTab ? _currentTab->FilterType : ChatFilterType::Region;
    const std::string id = hadTab ? _currentTab->Id() : std::string();
    // With 3 channels and 2 rooms there are 5 tabs: channels at 0 to 2, rooms at 3 and 4.
    _tabs.Set(static_cast<int>(_mainChannels.size() + _conversations.size()));
    int index = 0;
    for (const ChatFilterType channel : _mainChannels) _tabs[index++]->Set(channel);
    for (const Room& room : _conversations) _tabs[index++]->Set(room);
    // An id is passed only if a room was chosen; otherwise the filter decides, which is Region
    // when nothing was chosen.
    RefreshCurrentTab(hadTab && !wasMain ? std::optional<std::string>(id) : std::nullopt, filter);
    UpdateLayout();
}

void ChatChannelSelector::RefreshCurrentTab(const std::optional<std::string>& roomId, ChatFilterType filter) {
    const auto shows = [&](const ChattingTabWidget_PC* tab) {
        return roomId ? !tab->IsMainChannel() && tab->Id() == *roomId
                      : tab->IsMainChannel() && tab->FilterType == filter;
    };
    const auto found = std::ranges::find_if(_tabs, shows);
    if (found != _tabs.end()) return Choose(*found);
    // The room has gone: back to the island's channel.
    _currentTab = nullptr;
    // The choice is cleared first because the Region tab may be the same widget that showed the
    // lost room, and Choose ignores the tab it already holds. With no Region tab the choice stays
    // empty.
    SelectChannel(ChatFilterType::Region);
}

void ChatChannelSelector::UpdateLayout() {
    _scrollView->Widgets.clear();
    for (ChattingTabWidget_PC* tab : _tabs) _scrollView->Widgets.emplace_back(tab->Widget());
    // The background is sized by the tabs' length now, not by the one the next frame's layout would give.
    _scrollView->UpdateLayout(true);
    _scrollView->Reposition(false, true);
    // The top is set from the bottom, so the bottom edge stays put: a bottom offset of 10 and a
    // length of 200.7 give a top of 210.
    _scrollBg->TopAnchor.Absolute = _scrollBg->BottomAnchor.Absolute + static_cast<int>(_scrollView->ContentsLength());
    _scrollBg->ResetAnchors();
}

void ChatChannelSelector::OnClickTab(ChattingTabWidget_PC& tab) {
    // Clicking the chosen tab just closes the list; ChannelSelected is not raised.
    if (&tab == _currentTab.Get()) return Open(false);
    Choose(&tab);
    Open(false);
}

void ChatChannelSelector::Choose(ChattingTabWidget_PC* tab) {
    if (!tab || tab == _currentTab.Get()) return;
    _currentTab = tab;
    // Walks all the tabs, so the previous one loses its mark as the new one gains it.
    for (ChattingTabWidget_PC* each : _tabs) each->SetSelected(each == tab);
    if (_currentLabel) _currentLabel->SetText(tab->TabName());
    // Raised last, so a listener that asks for the selected channel already gets the new one.
    ChannelSelected.Raise(tab->TabName());
}

void ChatChannelSelector::SelectChannel(ChatFilterType filter) {
    for (ChattingTabWidget_PC* tab : _tabs) {
        if (tab->IsMainChannel() && tab->FilterType == filter) return Choose(tab);
    }
}

// An id that no room tab has leaves the choice as it was.
void ChatChannelSelector::SelectChannel(const std::string& conversationId) {
    for (ChattingTabWidget_PC* tab : _tabs) {
        if (!tab->IsMainChannel() && tab->Id() == conversationId) return Choose(tab);
    }
}

std::string ChatChannelSelector::GetSelectedChannelName() const {
    return _currentTab ? _currentTab->TabName() : std::string();
}

// Gives the chosen tab's id whatever its kind; GetSelectedChannelType tells whether it is a room.
std::string ChatChannelSelector::GetSelectedConversationId() const {
    return _currentTab ? _currentTab->Id() : std::string();
}

// Invalid stands both for no choice and for a filter with no channel type of its own.
ChannelType ChatChannelSelector::GetSelectedChannelType() const {
    if (!_currentTab) return ChannelType::Invalid;
    if (!_currentTab->IsMainChannel()) return ChannelType::Conversation;
    return SocialSystem::ConvertToChannelType(_currentTab->FilterType, ChannelType::Invalid);
}

} // namespace Tarvish
