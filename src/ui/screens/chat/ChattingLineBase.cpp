#include "ui/screens/chat/ChattingLineBase.h"
#include "app/GameManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/events/UICollider.h"

#include "actors/player/PlayerInfo.h"
#include "core/colors/ColorExtensions.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingLineBase, VerticalPadding, _text, _background, _actionButton, _actionButtonIcon, _sttIcon,
                 _appendTextSize, _appendTextColor, _rightPadding);
DEFINE_COMPONENT(ChattingLine_PC);

using Logic::Social::ChatStruct;
using MsgType = ChatStruct::ChatMsgType;
using Shared::Chat::ChannelType;

namespace {

constexpr Color PinColor = Color::FromRgb(0xEFB44F);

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

/// "icon" and "color" of a link record, when it carries them.
std::pair<std::string, Color> LinkLook(std::string_view link) {
    const auto params = ParamsDictionary::MakeParams(link);
    if (!params) return {{}, Colors::White};
    const std::string hex = params->Get("color");
    const Color color = hex.size() == 6 || hex.size() == 8 ? Strings::ToColor(hex, Colors::White) : Colors::White;
    return {params->Get("icon"), color};
}

} // namespace

void ChattingLineBase::OnStart() {
    // A tap on the line of another player opens that player's profile.
    PointerEvents::Get(_text->GetNode())->Clicked.Add(this, [this](Node*) {
        if (_chats.empty()) return;
        const Chat& first = First();
        if (first->Type == ChannelType::System || first->EntityId == SocialSystem::SystemEntityId ||
            first->EntityId.empty() || first->EntityId == GameManager::PlayerId)
            return;
        NameLabelClicked.Raise(first->EntityId);
    });
    if (!_actionButton) return;
    _actionButton->Clicked.Add(this, [this] {
        if (_chats.empty()) return;
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        LinkClicked.Raise(First());
    });
}

void ChattingLineBase::SetChat(const Chat& chat, bool showChannelTag) {
    _chats = {chat};
    _showChannelTag = showChannelTag && chat->Type != ChannelType::System && chat->Type != ChannelType::Conversation;
    _eventText.clear();
    if (chat->IsEventMessage()) RequestEventNames();
    Refresh();
}

void ChattingLineBase::AppendChat(const Chat& chat) {
    _chats.push_back(chat);
    Refresh();
}

void ChattingLineBase::SetBgColor(Color color) {
    if (_background) _background->SetColor(color);
}

void ChattingLineBase::SetTextColor(Color color) {
    _text->SetColor(color);
}

void ChattingLineBase::EnableColliders(bool enabled) {
    if (_actionButton) _actionButton->SetDisabled(!enabled);
}

void ChattingLine_PC::EnableColliders(bool enabled) {
    ChattingLineBase::EnableColliders(enabled);
    for (UICollider* collider : GetNode()->GetAllInChildren<UICollider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

std::string ChattingLineBase::NameText() const {
    const ChatStruct& chat = *First();
    if (chat.IsNoticeMessage()) return "[icon=icon_speaker]";
    if (chat.Type == ChannelType::System && (!chat.Name || chat.Name->empty())) {
        return "[" + ToHex(chat.GetNameColor()) + "]" + L10N::T::_("시스템") + "[-]";
    }
    return ChatLineText::Name(chat);
}

std::string ChattingLineBase::Row(ChatStruct& chat) const {
    std::string row = ChatLineText::Text(chat);
    // A notice is the servers' word for now, not a line of the past.
    if (chat.IsNoticeMessage()) return row;
    return row + L10N::T::Format(" [c][{0}][size={1}]{2}[/size][-][/c]", ToHex(_appendTextColor), _appendTextSize,
                                 Times::Timeago(chat.Time));
}

void ChattingLineBase::Refresh() {
    if (First()->IsEventMessage()) {
        _text->SetText(_eventText);
    } else {
        const std::string tag = _showChannelTag ? ChannelTag(First()->Type) : std::string();
        std::string text =
            tag.empty() ? std::string() : "[" + ToHex(First()->GetMsgColor(Colors::White)) + "][" + tag + "][-] ";
        if (const std::string name = NameText(); !name.empty()) text += name + " ";
        for (std::size_t i = 0; i < _chats.size(); ++i) text += (i > 0 ? "\n" : "") + Row(*_chats[i]);
        _text->SetText(text);
    }
    RefreshButtons();
    UpdateHeight();
}

void ChattingLineBase::RefreshButtons() {
    const ChatStruct& chat = *First();
    const bool isLink = chat.MsgType() == MsgType::Link;
    if (_sttIcon) _sttIcon->SetActive(!isLink && chat.MsgType() == MsgType::Dictation);
    if (!_actionButton) return OnUpdateButtons(0);
    _actionButton->GetNode()->SetActive(isLink);
    int margin = 0;
    if (isLink) {
        auto [icon, color] = chat.Body.As<Messages::RadioLink>()
                                 ? LinkLook(chat.Body.As<Messages::RadioLink>()->Link)
                                 : std::pair{std::string("icon_map_pinpoint"), PinColor};
        if (_actionButtonIcon) {
            _actionButtonIcon->SetSpriteName(icon);
            _actionButtonIcon->SetColor(color);
        }
        if (const UIWidget* widget = _actionButton->Widget()) margin = widget->Width();
    }
    OnUpdateButtons(margin);
}

void ChattingLineBase::OnUpdateButtons(int rightMargin) {
    if (const UIWidget* line = GetNode()->Get<UIWidget>())
        _text->SetWidth(line->Width() - rightMargin - _rightPadding -
                        static_cast<int>(_text->GetNode()->LocalPosition().x));
}

void ChattingLineBase::RequestEventNames() {
    const auto* entered = First()->Body.As<Messages::RadioEntered>();
    const auto* left = First()->Body.As<Messages::RadioLeft>();
    const std::vector<std::string> ids = entered ? entered->EntityIds : left->EntityIds;
    const int request = ++_requests;
    auto infos = std::make_shared<std::vector<std::shared_ptr<const PlayerInfo>>>(ids.size());
    auto waiting = std::make_shared<std::size_t>(ids.size());
    if (ids.empty()) return ShowEventText({});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            ids[i], {this, [this, request, infos, waiting, i](const PlayerInfoManager::Info& info) {
                         (*infos)[i] = info;
                         if (--*waiting == 0 && request == _requests) ShowEventText(*infos);
                     }});
    }
}

void ChattingLineBase::ShowEventText(const std::vector<std::shared_ptr<const PlayerInfo>>& infos) {
    std::string names;
    for (const auto& info : infos) {
        if (!names.empty()) names += ", ";
        names += info && info->Valid ? EscapeMarkup(info->Name) : L10N::T::_("알수없음");
    }
    names = "[a9a278]" + names + "[-]";
    const bool entered = First()->Body.As<Messages::RadioEntered>() != nullptr;
    std::string message =
        entered ? L10N::T::_("{0} 님이 입장했습니다.", names) : L10N::T::_("{0} 님이 퇴장했습니다.", names);
    // A server may name a text of its own, "#key", to announce it with.
    if (const auto& name = First()->Name; name && name->starts_with("#")) {
        if (std::string own = L10N::T::_(name->substr(1), names); !own.empty() && own != name->substr(1))
            message = std::move(own);
    }
    _eventText = L10N::T::Format("[7e7e64][icon=icon_person] {0}[-]", message);
    if (!_chats.empty() && First()->IsEventMessage()) {
        _text->SetText(_eventText);
        UpdateHeight();
    }
}

void ChattingLineBase::UpdateHeight() {
    const int height = Height();
    if (height == _height) return;
    _height = height;
    HeightChanged.Raise();
}

int ChattingLineBase::Height() const {
    return _text->Height() + VerticalPadding;
}

} // namespace Tarvish
