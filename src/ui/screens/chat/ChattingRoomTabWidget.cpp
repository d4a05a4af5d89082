/*
 * Shows a conversation as a tab, with a title and the portraits of its other members. Set writes
 * what is known at once and then asks for member infos one at a time, each reply leading to the
 * next request until there are enough portraits or no ids left. The portraits are then drawn
 * together. _conversation is the key to all of it: replies for another room are dropped, and
 * setting the same room again does nothing.
 */
#include "ui/screens/chat/ChattingRoomTabWidget.h"
#include "engine/render/Texture.h"

#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatLineText.h"
#include "ui/screens/chat/ChattingTabWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChattingRoomTabWidget, _portraitWidget, _portraitTextures, _portraitBg, _unknownPlayerIcon,
                 _titleLabel, _freqLabel, _pushStateSprite, _hideStateSprite, _notification, _portraitPositions);

void ChattingRoomTabWidget::OnInit() {
    SelectableWidget::OnInit();
    TakeDefaultSound(UISound::ClickType::ButtonMedium);
    _portraitTextures.Init();
}

// _titleAnchors holds the title's usual anchors exactly while the title is moved aside. The early
// return therefore keeps a second call from saving the moved anchors over the usual ones.
void ChattingRoomTabWidget::PlaceTitle(bool alone) {
    // Beside the tab's side, a room with nobody else in it has its title where the faces would be, in the middle.
    const bool aside = alone && !UIManager::IsPortraitWidget(*GetNode());
    if (aside == _titleAnchors.has_value()) return;
    if (aside) {
        _titleAnchors = std::array{_titleLabel->LeftAnchor, _titleLabel->BottomAnchor};
        _titleLabel->LeftAnchor.Absolute = _portraitWidget->LeftAnchor.Absolute;
        _titleLabel->BottomAnchor.Absolute = 0;
    } else {
        _titleLabel->LeftAnchor = (*_titleAnchors)[0];
        _titleLabel->BottomAnchor = (*_titleAnchors)[1];
        _titleAnchors.reset();
    }
    _titleLabel->ResetAnchors();
}

void ChattingRoomTabWidget::OnDisable() {
    // Forgetting the room makes late replies fall away, and lets Set build the tab anew when it is
    // given the same room again.
    SetConversation(nullptr);
    SelectableWidget::OnDisable();
}

void ChattingRoomTabWidget::SetConversation(const Room& room) {
    if (room == _conversation) return;
    _conversation = room;
    _notification->SetNotificationOf(room.get());
    // Without a room only the notification is detached; the portraits are cleared when the next
    // room comes.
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
    // The tab may be filled before it has initialized itself.
    Init();
    if (room == _conversation) return;
    SetConversation(room);
    if (!room) return;
    PlaceTitle(room->IsEmpty());
    if (room->IsEmpty()) {
        _portraitWidget->GetNode()->SetActive(false);
        _freqLabel->GetNode()->SetActive(false);
        _titleLabel->SetText(L10N::T::_("빈 그룹"));
    } else if (room->IsIndividual()) {
        _portraitWidget->GetNode()->SetActive(false);
        _freqLabel->GetNode()->SetActive(true);
        // Left blank until the other member's info arrives and OnMemberInfo fills both labels.
        _titleLabel->SetText(std::string());
        _freqLabel->SetText(std::string());
    } else {
        _portraitWidget->GetNode()->SetActive(true);
        _freqLabel->GetNode()->SetActive(false);
        _titleLabel->SetText(L10N::T::_("그룹 채팅"));
    }
    if (_unknownPlayerIcon) _unknownPlayerIcon->SetActive(false);
    RequestNextMember();
    // Written last, so that a custom name wins over the standard titles above. OnMemberInfo leaves
    // the title alone for the same reason.
    if (auto name = room->CustomName(); name && !name->empty()) _titleLabel->SetText(*name);
}

// Returns true when a request went out, and false when there are enough portraits or no ids left.
// Empty ids and the player's own are skipped: for the player, B and C, the first call asks for B
// and the next for C.
bool ChattingRoomTabWidget::RequestNextMember() {
    while (_conversation && static_cast<int>(_portraits.size()) < MaxPlayerPortraitCount() &&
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
    if (room != _conversation || static_cast<int>(_portraits.size()) >= MaxPlayerPortraitCount()) return;
    // Only the first reply may write the labels of an individual room.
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
    // An invalid info adds no portrait, but the chain goes on to the next member. A group is drawn
    // only when nothing more can be requested, and an individual room after its first reply.
    if (room->IsIndividual() || !RequestNextMember()) DrawPortraits();
}

void ChattingRoomTabWidget::DrawPortraits() {
    const int count = std::min(static_cast<int>(_portraits.size()), MaxPlayerPortraitCount());
    _portraitTextures.Set(count);
    // Must come before the layout lookup, whose index is count - 1.
    if (count == 0) return;
    // There is one layout for each number of portraits: three portraits use the entry at index 2.
    const auto& layout = _portraitPositions[static_cast<std::size_t>(count - 1)].Positions;
    const Vector2 area{static_cast<float>(_portraitWidget->Width()), static_cast<float>(_portraitWidget->Height())};
    const Vector2 corner = _portraitWidget->LocalBox().Min;
    // Starts from zero in all four channels, as each portrait adds its share: red values of 1.0
    // and 0.5 give 0.75.
    Color average{0, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        PortraitArgument portrait = _portraits[static_cast<std::size_t>(i)];
        const PortraitPosition position =
            static_cast<std::size_t>(i) < layout.size() ? layout[static_cast<std::size_t>(i)] : PortraitPosition{};
        portrait.Mask = position.Mask;
        portrait.MaskScale = position.MaskTiling;
        portrait.MaskOffset = position.MaskOffset;
        UITexture& texture = *_portraitTextures[i];
        PortraitBuilder::Set(portrait, texture);
        texture.SetDimensions(static_cast<int>(area.x * position.Size.x), static_cast<int>(area.y * position.Size.y));
        // Size and Pivot are fractions of the portrait area. In an area of 80 by 80 with its
        // corner at (-40, -40), a Pivot of (0.5, 0.25) lands at (0, -20).
        const Vector2 at = corner + area * position.Pivot;
        texture.GetNode()->SetLocalPosition({at.x, at.y, 0});
        average = average + portrait.BgColor * (1.0f / static_cast<float>(count));
    }
    if (_portraitBg) _portraitBg->SetColor(average);
}

} // namespace Tarvish
