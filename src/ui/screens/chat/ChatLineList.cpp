/*
 * Turns chat records into a column of line widgets, kept in _lines from oldest to newest. Set and
 * Append feed records through AppendLine, which joins a record to the newest line or fetches
 * another widget; a widget that leaves _lines waits in _pool for reuse. Layout is deferred: a
 * change sets _positionUpdated, and OnLateUpdate then has Place stack the lines, so many changes
 * in one frame cost one pass. ChattingScrollLock decides whether Place also scrolls to the newest
 * line.
 */
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/social/PlayerInfoPopup.h"

#include "engine/base/Time.h"
#include "logic/input/KeyboardHeightChecker.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/display/ScreenInfo.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/toolkit/events/UICollider.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <cmath>

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatLineList, MaxChatLineCount, _titleLabel, _scrollViewContainer, _scrollView, _chatLineBase,
                 _chatLineColors, _chatTextColors);
DEFINE_COMPONENT(ChatLineList_PC);

using Logic::Social::ChatStruct;
using MsgType = ChatStruct::ChatMsgType;

namespace {

/// An age is told in whole minutes at the finest.
constexpr double AgesRefreshSeconds = 60;

} // namespace

void ChatLineList::Init() {
    if (std::exchange(_isInit, true)) return;
    // The player reads back: new lines no longer pull the view down.
    _scrollView->OnDragStarted.Add(this, [this] { ChattingScrollLock = false; });
    _chatLineBase->GetNode()->SetActive(false);
}

void ChatLineList::Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType,
                       const std::string& filterId) {
    Init();
    _chatLineColorIndex = _chatTextColorIndex = 0;
    ChatScrollViewReset();
    while (!_lines.empty()) ChattingLine_Push(_lines.size() - 1);
    for (const Chat& chat : chats) {
        if (SocialSystem::IsVisibleChat(*chat, filterType, filterId)) AppendLine(chat);
    }
    // Set even if no record got through, so that an emptied list still raises PositionUpdated.
    _positionUpdated = true;
    _keyboardHeightUpdated = true;
    _agesWrittenAt = Time::Real();
}

void ChatLineList_PC::Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType,
                          const std::string& filterId, bool isAllChat) {
    // Must come before the base call, which fills the lines and asks ShowsChannelTag for each new
    // one.
    _isAllChat = isAllChat;
    ChatLineList::Set(chats, filterType, filterId);
}

void ChatLineList::Append(const Chat& chat) {
    Init();
    if (ChattingScrollLock) ChatScrollViewReset();
    AppendLine(chat);
}

void ChatLineList::RefreshLines() {
    for (ChattingLineBase* line : _lines) line->Refresh();
    _positionUpdated = true;
    _agesWrittenAt = Time::Real();
}

void ChatLineList::ChatScrollViewReset() {
    ChattingScrollLock = true;
    _scrollView->ResetPosition();
}

void ChatLineList::ResetScroll() {
    _scrollView->SetCurrentMomentum({});
    _scrollView->Press(false);
    ChatScrollViewReset();
}

void ChatLineList::SetTitle(const std::string& title) {
    if (_titleLabel) _titleLabel->SetText(title);
}

// Comparing with the last record is enough, since each record in the line had to match the one
// before it. The line must hold a record already, which AppendLine ensures by calling SetChat
// right after fetching a widget.
bool ChatLineList::MergesInto(const ChattingLineBase& line, const ChatStruct& chat) const {
    // A speaker who keeps talking fills line after line, rather than one that grows without end.
    if (line.Chats().size() >= MaxMergedRecords) return false;
    const ChatStruct& last = *line.Last();
    if (last.MsgType() == MsgType::ChannelUpdated || last.MsgType() == MsgType::Link) return false;
    if (IsMobile() && chat.Type == Shared::Chat::ChannelType::System) return false;
    return last.EntityId == chat.EntityId && last.Name == chat.Name && last.Type == chat.Type &&
           last.MsgType() == chat.MsgType();
}

void ChatLineList::AppendLine(const Chat& chat) {
    if (chat->FindText().empty() && (!IsMobile() || !chat->IsEventMessage())) return;
    if (!_lines.empty() && MergesInto(*_lines.back(), *chat)) {
        _lines.back()->AppendChat(chat);
    } else {
        ChattingLine_Pop(IsMobile())->SetChat(chat, ShowsChannelTag());
        // One append adds at most one line, so dropping one restores the limit: at 50, the 51st
        // sends the oldest, index 0, back to the pool.
        if (_lines.size() > static_cast<std::size_t>(MaxChatLineCount)) ChattingLine_Push(0);
    }
    _positionUpdated = true;
}

ChattingLineBase* ChatLineList::ChattingLine_Pop(bool setWidth) {
    ChattingLineBase* line = nullptr;
    if (!_pool.empty()) {
        line = _pool.back();
        _pool.pop_back();
    } else {
        Node* template_ = _chatLineBase->GetNode();
        line = template_->Clone(template_->Parent())->Get<ChattingLineBase>();
        // Subscribed at creation alone: a pooled widget keeps its handlers, and adding them again
        // on reuse would raise one click several times.
        line->HeightChanged.Add(this, [this] { _positionUpdated = true; });
        line->LinkClicked.Add(this, [this](const Chat& chat) { ChatLinkClicked.Raise(chat); });
        line->NameLabelClicked.Add(this, [](const std::string& entityId) { PlayerInfoPopup::RequestShow(entityId); });
    }
    _lines.push_back(line);
    if (setWidth) FitWidth(*line);
    const auto next = [](const std::vector<Color>& colors, std::size_t& index) {
        // The index wraps after use: three colours give 0, 1, 2, 0. Both uses below rule out an
        // empty list first, as a remainder by zero is undefined.
        const Color color = colors[index];
        index = (index + 1) % colors.size();
        return color;
    };
    const Color background = _chatLineColors.empty() ? Colors::Clear : next(_chatLineColors, _chatLineColorIndex);
    const Color text = _chatTextColors.empty() ? Colors::White : next(_chatTextColors, _chatTextColorIndex);
    line->SetBgColor(background);
    line->SetTextColor(text);
    line->GetNode()->SetActive(true);
    return line;
}

void ChatLineList::FitWidth(ChattingLineBase& line) const {
    auto* widget = line.GetNode()->Get<UIWidget>();
    const int width = static_cast<int>(_scrollView->Panel()->GetWidth());
    if (!widget || width <= 0 || widget->Width() == width) return;
    // The text keeps its margins inside the line.
    UILabel& text = line.GetTextLabel();
    // Reads the line's old width, so it must precede SetWidth on the widget. A 360 wide text in a
    // 400 wide line becomes 460 when the list is 500 wide.
    text.SetWidth(text.Width() + width - widget->Width());
    widget->SetWidth(width);
}

void ChatLineList::ChattingLine_Push(std::size_t index) {
    ChattingLineBase* line = _lines[index];
    // Erasing in place keeps the rest in order of age, which Place and the merge with the newest
    // line rely on.
    _lines.erase(_lines.begin() + static_cast<std::ptrdiff_t>(index));
    _pool.push_back(line);
    line->GetNode()->SetActive(false);
}

void ChatLineList::OnEnable() {
    Component::OnEnable();
    _viewBox = UIUtility::SetScrollViewInvisibleBox(_scrollView.Get(), _viewBox);
    _viewBoxSize = _scrollView->Panel()->GetViewSize();
    ChattingScrollLock = true;
    KeyboardHeightChecker::KeyboardHeightUpdated.Add(this, &ChatLineList::OnKeyboardHeight);
    _keyboardHeightUpdated = true;
}

void ChatLineList::OnDisable() {
    KeyboardHeightChecker::KeyboardHeightUpdated.Remove(this, &ChatLineList::OnKeyboardHeight);
    Component::OnDisable();
}

void ChatLineList_PC::OnEnable() {
    // Passes over ChatLineList::OnEnable, so there is no keyboard subscription here. Place sets up
    // the view box later, once the view size differs from the zero that _viewBoxSize starts with.
    Component::OnEnable();
    ChattingScrollLock = true;
}

void ChatLineList::OnLateUpdate() {
    // Comes first, because RefreshLines asks for a placement that can then happen in the same
    // frame.
    if (InSight && !_lines.empty() && Time::Real() - _agesWrittenAt >= AgesRefreshSeconds) RefreshLines();
    if (_scrollView->Panel()->GetViewSize() != _viewBoxSize) _positionUpdated = true;
    if (_positionUpdated) Place();
    if (std::exchange(_keyboardHeightUpdated, false)) FitAboveKeyboard();
}

void ChatLineList::FitAboveKeyboard() {
    int height = IsMobile() ? KeyboardHeightChecker::Height : 0;
    if (height > 0) {
        // How far the list already stands above the bottom of the screen.
        const float bottom = _scrollViewContainer->WorldCorners()[0].y;
        // World y is counted from the middle of the screen: with a height of 1280 and the bottom
        // at -300 the gap is 340, so a keyboard of 500 lifts the panel by 160 and one of 300 by
        // nothing.
        const int gap = static_cast<int>(bottom + ScreenInfo::GetCurrentScreenSize().Height / 2.0f);
        height = gap < height ? height - gap : 0;
    }
    UIRect* panel = _scrollView->Panel();
    if (panel->BottomAnchor.Absolute != height) {
        panel->BottomAnchor.Absolute = height;
        UIUtility::UpdateAnchors(panel->GetNode());
    }
    ChatScrollViewReset();
}

void ChatLineList::Place() {
    // Cleared first, so that a height change raised while placing asks for another pass instead of
    // being lost.
    _positionUpdated = false;
    if (const Vector2 view = _scrollView->Panel()->GetViewSize(); view != _viewBoxSize) {
        _viewBoxSize = view;
        _viewBox = UIUtility::SetScrollViewInvisibleBox(_scrollView.Get(), _viewBox);
    }
    // Stacks upwards from the newest line at 0: heights of 30, 50 and 40, newest first, give 0, 30
    // and 80.
    int height = 0;
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line) {
        (*line)->GetNode()->SetLocalPosition({0, static_cast<float>(height), 0});
        height += (*line)->Height();
    }
    // The bounds have grown: a list that follows the newest line shows it now.
    if (ChattingScrollLock) ChatScrollViewReset();
    PositionUpdated.Raise();
}

void ChatLineList::EnableChatlineColliders(bool enabled) {
    for (ChattingLineBase* line : _lines) line->EnableColliders(enabled);
    // Nor may the list itself, which scrolls by dragging, take the clicks meant for the world behind it.
    if (auto* collider = _scrollView ? _scrollView->GetNode()->Get<UICollider>() : nullptr)
        collider->SetEnabled(enabled);
}

int ChatLineList::GetHeight() const {
    // Summed from the lines themselves, so it does not depend on Place having run.
    int height = 0;
    for (const ChattingLineBase* line : _lines) height += line->Height();
    return height;
}

int ChatLineList::GetHeightOnShrink(int maxLineCount) const {
    // Counted in rows of text, not in lines: a long line may show only its last rows.
    float height = 0;
    int rows = 0;
    for (auto line = _lines.rbegin(); line != _lines.rend() && rows < maxLineCount; ++line) {
        const UILabel& label = (*line)->GetTextLabel();
        const float font = static_cast<float>(label.FinalFontSize());
        const float spacing = label.GetSpacing().y;
        const float printed = label.PrintedSize().y + spacing;
        // The spacing was added once more above so that a row counts as font plus spacing: 20 and
        // 4 with a printed height of 68 give 72 / 24 = 3 rows.
        const int count = static_cast<int>(std::lround(printed / (font + spacing)));
        float take = 0;
        for (int row = 0; row < count && rows < maxLineCount; ++row) {
            ++rows;
            take += font + spacing;
        }
        // With two rows left to show, those three count 48, less the spacing after the last row,
        // plus the full padding: 44 and the padding. The smaller value keeps rounding from
        // counting more than was printed.
        height += std::min(printed, take) + static_cast<float>((*line)->VerticalPadding) - spacing;
    }
    return static_cast<int>(height);
}

} // namespace Tarvish
