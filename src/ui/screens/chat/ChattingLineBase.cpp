#include "ui/screens/chat/ChattingLineBase.h"

#include "core/text/L10N.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingLineBase, VerticalPadding, _text, _background);

using Shared::Chat::ChannelType;

namespace {

std::string ChannelTag(ChannelType type) {
    switch (type) {
    case ChannelType::Region: return L10N::T::_("지역");
    case ChannelType::Clan: return L10N::T::_("부족");
    case ChannelType::ClanWar: return L10N::T::_("부족 전쟁");
    case ChannelType::Party: return L10N::T::_("파티");
    case ChannelType::PersonalRegions: return L10N::T::_("개인섬 연합");
    default: return {};
    }
}

} // namespace

void ChattingLineBase::SetChat(const Chat& chat, bool showChannelTag) {
    _chats = {chat};
    _showChannelTag = showChannelTag;
    Refresh();
}

void ChattingLineBase::AppendChat(const Chat& chat) {
    _chats.push_back(chat);
    Refresh();
}

void ChattingLineBase::SetColors(Color background, Color text) {
    if (_background) _background->SetColor(background);
    _text->SetColor(text);
}

void ChattingLineBase::Refresh() {
    const std::string tag = _showChannelTag ? ChannelTag(First()->Type) : std::string();
    std::string text = tag.empty() ? std::string() : "[888888][" + tag + "][-] ";
    if (const std::string name = ChatLineText::Name(*First()); !name.empty()) text += name + " ";
    for (std::size_t i = 0; i < _chats.size(); ++i) text += (i > 0 ? "\n" : "") + ChatLineText::Text(*_chats[i]);
    _text->SetText(text);
}

int ChattingLineBase::Height() const {
    return _text->Height() + VerticalPadding;
}

} // namespace Tarvish
