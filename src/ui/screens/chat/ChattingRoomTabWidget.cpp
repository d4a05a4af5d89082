#include "ui/screens/chat/ChattingRoomTabWidget.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChattingTabWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace Tarvish {

DEFINE_COMPONENT(ChattingRoomTabWidget, _portraitWidget, _portraitTextures, _portraitBg, _unknownPlayerIcon,
                 _titleLabel, _freqLabel, _pushStateSprite, _hideStateSprite, _notification, _maxPlayerPortraitCount);

void ChattingRoomTabWidget::OnInit() {
    SelectableWidget::OnInit();
    TakeDefaultSound(UISound::ClickType::ButtonMedium);
    _portraitTextures.Init();
}

void ChattingRoomTabWidget::OnDisable() {
    SetConversation(nullptr);
    SelectableWidget::OnDisable();
}

void ChattingRoomTabWidget::SetConversation(const Room& room) {
    if (room == _conversation) return;
    _conversation = room;
    _notification->SetNotificationOf(room.get());
    if (!room) return;
    _portraitTextures.Clear();
    _portraits.clear();
    _loadPlayerIndex = 0;
    _infoCount = 0;
    PlaceStateMarks(*_pushStateSprite, *_hideStateSprite, !room->PushEnabled,
                    SocialSystem::Instance()->ChannelInfo.IsHidden(*room));
    _entityIds = room->GetEntityIds();
}

void ChattingRoomTabWidget::Set(const Room& room) {
    Init();
    if (room == _conversation) return;
    SetConversation(room);
    if (!room) return;
    if (room->IsEmpty()) {
        _portraitWidget->GetNode()->SetActive(false);
        _freqLabel->GetNode()->SetActive(false);
        _titleLabel->SetText(L10N::T::_("빈 그룹"));
    } else if (room->IsIndividual()) {
        _portraitWidget->GetNode()->SetActive(false);
        _freqLabel->GetNode()->SetActive(true);
        _titleLabel->SetText(std::string());
        _freqLabel->SetText(std::string());
    } else {
        _portraitWidget->GetNode()->SetActive(true);
        _freqLabel->GetNode()->SetActive(false);
        _titleLabel->SetText(L10N::T::_("그룹 채팅"));
    }
    if (_unknownPlayerIcon) _unknownPlayerIcon->SetActive(false);
    RequestNextMember();
    if (auto name = room->CustomName(); name && !name->empty()) _titleLabel->SetText(*name);
}

bool ChattingRoomTabWidget::RequestNextMember() {
    while (_conversation && static_cast<int>(_portraits.size()) < _maxPlayerPortraitCount &&
           _loadPlayerIndex < static_cast<int>(_entityIds.size())) {
        const std::string id = _entityIds[_loadPlayerIndex++];
        if (id.empty() || id == GameManager::PlayerId) continue;
        const Room room = _conversation;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            id, {this, [this, room](const PlayerInfoManager::Info& info) { OnMemberInfo(room, *info); }});
        return true;
    }
    return false;
}

void ChattingRoomTabWidget::OnMemberInfo(const Room& room, const PlayerInfo& info) {
    if (room != _conversation || static_cast<int>(_portraits.size()) >= _maxPlayerPortraitCount) return;
    const bool first = _infoCount++ == 0;
    const bool custom = room->CustomName() && !room->CustomName()->empty();
    if (first && room->IsIndividual()) {
        _portraitWidget->GetNode()->SetActive(info.Valid);
        if (_unknownPlayerIcon) _unknownPlayerIcon->SetActive(!info.Valid);
        if (!custom)
            _titleLabel->SetText(info.Valid ? ChatLineText::Outside(info.Name, ChatLineText::MaxNameLength)
                                            : L10N::T::_("알수없음"));
        _freqLabel->SetText(info.Valid ? L10N::T::Format("#{0:0000} [size=18]kHz[/size]", info.Freq)
                                       : std::string("????"));
    }
    if (info.Valid) _portraits.push_back(info.GetPortraitArgument());
    if (room->IsIndividual() || !RequestNextMember()) DrawPortraits();
}

void ChattingRoomTabWidget::DrawPortraits() {
    const int count = static_cast<int>(_portraits.size());
    _portraitTextures.Set(count);
    if (count == 0) return;
    // The faces stand side by side, overlapping as more of them share the area.
    const int width = _portraitWidget->Width();
    const int size = _portraitWidget->Height();
    const float step = count > 1 ? static_cast<float>(width - size) / (count - 1) : 0;
    Color average{0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        UITexture& texture = *_portraitTextures[i];
        PortraitBuilder::Set(_portraits[i], texture);
        texture.SetDimensions(size, size);
        const float x = count > 1 ? -width / 2.0f + size / 2.0f + step * i : 0;
        texture.GetNode()->SetLocalPosition({x, 0, 0});
        average = average + _portraits[i].BgColor * (1.0f / static_cast<float>(count));
    }
    if (_portraitBg) _portraitBg->SetColor(average);
}

} // namespace Tarvish
