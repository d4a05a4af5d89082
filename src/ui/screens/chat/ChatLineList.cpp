#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/social/PlayerInfoPopup.h"

#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChatLineList, MaxChatLineCount, _titleLabel, _chatLineBase, _chatLineColors, _chatTextColors);
DEFINE_COMPONENT(ChatLineList_PC);

using Logic::Social::ChatStruct;
using MsgType = ChatStruct::ChatMsgType;

void ChatLineList::Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType,
                       const std::string& filterId) {
    if (!_isInit) {
        _isInit = true;
        _chatLineBase->GetNode()->SetActive(false);
    }
    _chatLineColorIndex = _chatTextColorIndex = 0;
    while (!_lines.empty()) Push(_lines.size() - 1);
    for (const Chat& chat : chats) {
        if (SocialSystem::IsVisibleChat(*chat, filterType, filterId)) AppendLine(chat);
    }
    _positionUpdated = true;
}

void ChatLineList_PC::Set(const std::vector<Chat>& chats, Logic::Social::ChatFilterType filterType,
                          const std::string& filterId, bool isAllChat) {
    _isAllChat = isAllChat;
    ChatLineList::Set(chats, filterType, filterId);
}

void ChatLineList::Append(const Chat& chat) {
    if (!_isInit) Set({}, Logic::Social::ChatFilterType::All, {});
    AppendLine(chat);
}

void ChatLineList::SetTitle(const std::string& title) {
    if (_titleLabel) _titleLabel->SetText(title);
}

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
        Pop()->SetChat(chat, ShowsChannelTag());
        if (_lines.size() > static_cast<std::size_t>(MaxChatLineCount)) Push(0);
    }
    _positionUpdated = true;
}

ChattingLineBase* ChatLineList::Pop() {
    ChattingLineBase* line = nullptr;
    if (!_pool.empty()) {
        line = _pool.back();
        _pool.pop_back();
    } else {
        Node* template_ = _chatLineBase->GetNode();
        line = template_->Clone(template_->Parent())->Get<ChattingLineBase>();
        line->HeightChanged.Add(this, [this] { _positionUpdated = true; });
        line->LinkClicked.Add(this, [this](const Chat& chat) { ChatLinkClicked.Raise(chat); });
        line->NameLabelClicked.Add(this, [](const std::string& entityId) { PlayerInfoPopup::RequestShow(entityId); });
    }
    _lines.push_back(line);
    const auto next = [](const std::vector<Color>& colors, std::size_t& index) {
        const Color color = colors[index];
        index = (index + 1) % colors.size();
        return color;
    };
    const Color background = _chatLineColors.empty() ? Colors::Clear : next(_chatLineColors, _chatLineColorIndex);
    const Color text = _chatTextColors.empty() ? Colors::White : next(_chatTextColors, _chatTextColorIndex);
    line->SetColors(background, text);
    line->GetNode()->SetActive(true);
    return line;
}

void ChatLineList::Push(std::size_t index) {
    ChattingLineBase* line = _lines[index];
    _lines.erase(_lines.begin() + static_cast<std::ptrdiff_t>(index));
    _pool.push_back(line);
    line->GetNode()->SetActive(false);
}

void ChatLineList::OnLateUpdate() {
    if (_positionUpdated) Place();
}

void ChatLineList::Place() {
    _positionUpdated = false;
    int height = 0;
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line) {
        (*line)->GetNode()->SetLocalPosition({0, static_cast<float>(height), 0});
        height += (*line)->Height();
    }
    PositionUpdated.Raise();
}

void ChatLineList::EnableChatlineColliders(bool enabled) {
    for (ChattingLineBase* line : _lines) line->EnableColliders(enabled);
}

int ChatLineList::GetHeight() const {
    int height = 0;
    for (const ChattingLineBase* line : _lines) height += line->Height();
    return height;
}

int ChatLineList::GetHeightOnShrink(int maxLineCount) const {
    int height = 0;
    const auto count = std::min(_lines.size(), static_cast<std::size_t>(std::max(maxLineCount, 0)));
    for (std::size_t i = _lines.size() - count; i < _lines.size(); ++i) height += _lines[i]->Height();
    return height;
}

} // namespace Tarvish
