/*
 * Keeps the state that a chat window draws and turns events of the connection, the social system
 * and the rooms into virtual calls that a derived window answers. The shown room and
 * LastConversation are separate: closing clears the first, and the second lets Open return to it.
 * Starting a room takes several steps: NewRoomParams records the purpose, the player search
 * collects the players, and OnPicked sends the request. Opening a chat with one player can finish
 * either through the request's own callback or through TakeAwaitedRoom.
 */
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/map/SharedMapGroup.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/search/PlayerSearchGroup.h"

#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "logic/explore/Region.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatLinks.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <set>

namespace Tarvish {

DEFINE_COMPONENT(ChattingGroupBase, _defaultFilterType);

using Logic::Social::Conversation;
using Shared::Chat::ChannelType;

namespace {
// Wait between the closing of the connection and its report to the window.
constexpr float ClosedReportDelay = 0.1f;
constexpr float ToggleTooltipSeconds = 4;
// Limits both what the rename popup accepts and what is stored.
constexpr int RoomNameLimit = 140;
} // namespace

void ChattingGroupBase::OnStart() {
    UIBase::OnStart();
    auto& connection = Connections::Zevorazoro();
    connection.ConnectionSucceed.Add(this, [this] {
        // Success is passed on only after a loss was reported, so the first connection causes no
        // call.
        if (!IsConnectionClosed) return;
        IsConnectionClosed = false;
        ZevorazoroConnectUpdated(true);
    });
    connection.ConnectionClosed.Add(this, &ChattingGroupBase::OnConnectionClosed);
    SocialSystem& social = *SocialSystem::Instance();
    social.ChatAdded.Add(this, [this](const Chat& chat) { SocialSystem_ChatAdded(chat); });
    social.ChatListChanged.Add(this, [this] { SocialSystem_ChatListChanged(); });
    // The channel is ignored: a change in one count rebuilds all the tabs.
    social.SubscriptionCountChanged.Add(this, [this](ChannelType) { RefreshChattingTab(); });
    social.ConversationsUpdated.Add(this, [this] { RefreshChattingTab(); });
    social.NewConversation.Add(this, [this](const Room& room) { SocialSystem_NewConversation(room); });
    social.RecipientsJoined.Add(
        this, [this](const std::string& id, const std::vector<std::string>&) { OnConversationMemberUpdated(id); });
    social.RecipientExited.Add(this,
                               [this](const std::string& id, const std::string&) { OnConversationMemberUpdated(id); });
    OnCloseSucceed.Add(this, [this] {
        // LastConversation is left as it is, so the next Open without arguments comes back to this
        // room.
        _conversation = nullptr;
        SocialSystem::Instance()->SaveChannelInfo();
    });
}

void ChattingGroupBase::OnEnable() {
    UIBase::OnEnable();
    // The event is shared by all rooms, so handlers must check which room they were given. It is
    // bound while the component is enabled and removed in OnDisable, which keeps repeated enabling
    // from adding it twice.
    Conversation::MessagesUpdated.Add(this, [this](Conversation& room) { Conversation_MessageUpdated(room); });
}

void ChattingGroupBase::OnDisable() {
    Conversation::MessagesUpdated.RemoveAll(this);
    UIBase::OnDisable();
}

void ChattingGroupBase::OnConnectionClosed() {
    QUtility::DelayedCall(
        this,
        [this] {
            // Both conditions are read after the delay: a scene that began closing meanwhile
            // suppresses the report, and several closings in a row give one report.
            if (GameManager::IsSceneClosing || IsConnectionClosed) return;
            IsConnectionClosed = true;
            ZevorazoroConnectUpdated(false);
        },
        ClosedReportDelay);
}

bool ChattingGroupBase::Open() {
    const auto channel = SocialSystem::ConvertToChannelType(_filterType, ChannelType::Invalid);
    // A filter whose channel is no longer allowed is replaced first, so the fallback below never
    // opens it. A remembered room still takes precedence over the filter.
    if (!SocialSystem::IsAllowedChannel(channel)) SetFilterType(_defaultFilterType);
    if (LastConversation) return Open(LastConversation);
    return Open(_filterType, {});
}

void ChattingGroupBase::Open(const std::string& entityId) {
    _awaitedPartner = entityId;
    // A refused or unanswered invitation awaits no room: one that the partner makes later opens nothing by itself.
    const auto failed = [this, entityId] {
        // The id is compared because another player may have been asked for since: if A is
        // requested and then B, A's failure must leave B awaited.
        if (_awaitedPartner == entityId) _awaitedPartner.clear();
    };
    SocialSystem::Instance()->RequestConversation({entityId},
                                                  {this,
                                                   [this](const Room& room) {
                                                       // The wait ends before the room opens, so AwaitsRoom
                                                       // is already false while OpenAsked runs.
                                                       _awaitedPartner.clear();
                                                       OpenAsked(room);
                                                   }},
                                                  {this, failed});
}

// Matches a new room by its partner's id and accepts one-to-one rooms only, so a group with the
// same player does not count. A match clears the wait, and a second call with the same room
// returns false.
bool ChattingGroupBase::TakeAwaitedRoom(const Room& room) {
    if (_awaitedPartner.empty() || !room || !room->IsIndividual() || room->RepresentId() != _awaitedPartner)
        return false;
    _awaitedPartner.clear();
    return true;
}

void ChattingGroupBase::SetFilterType(ChatFilterType filterType) {
    _filterType = filterType;
    SocialSystem& social = *SocialSystem::Instance();
    const ChannelType channel = SocialSystem::ConvertToChannelType(filterType, ChannelType::Invalid);
    // Filters without a channel of their own, and System, switch to 0 rather than to a channel
    // type.
    if (channel == ChannelType::Invalid || channel == ChannelType::System)
        social.SwitchChannel(0);
    else
        social.SwitchToChannel(channel);
}

void ChattingGroupBase::SetCurrentConv(Room room) {
    // Copied before the move below empties the parameter. A null room leaves LastConversation
    // alone, so a caller that wants the room forgotten must clear it itself.
    if (room) LastConversation = room;
    _conversation = std::move(room);
}

void ChattingGroupBase::Say(const std::string& text) {
    SocialSystem& social = *SocialSystem::Instance();
    if (_conversation)
        social.Say(_conversation->Id(), text, false);
    else
        social.Say(text, false);
}

std::vector<std::pair<ChattingGroupBase::ChatFilterType, unsigned>> ChattingGroupBase::GetVisibleFilterList() const {
    std::vector<std::pair<ChatFilterType, unsigned>> filters;
    const SocialSystem& social = *SocialSystem::Instance();
    for (const ChatFilterType filter : EnumValues<ChatFilterType>()) {
        // The two conversions differ in their fallback: a filter without a channel is checked as
        // Invalid here, but its count below is the one of System.
        if (!SocialSystem::IsAllowedChannel(SocialSystem::ConvertToChannelType(filter, ChannelType::Invalid))) continue;
        filters.emplace_back(
            filter, social.GetSubscriptionCount(SocialSystem::ConvertToChannelType(filter, ChannelType::System)));
    }
    return filters;
}

void ChattingGroupBase::OnConversationInvite() {
    // Without a room, or with an empty one, the pick leads to a request for a new conversation;
    // otherwise the players are added to the existing room.
    const bool empty = !_conversation || _conversation->IsEmpty();
    if (empty)
        NewRoomParams.SetNew(_conversation);
    else
        NewRoomParams.SetInvite(_conversation);
    StartSearchChattingTarget();
}

// OnPicked reads NewRoomParams again when the search ends, so the mode and room must be set before
// this call and stay unchanged until then.
void ChattingGroupBase::StartSearchChattingTarget() {
    const Room& room = NewRoomParams.Conversation;
    PlayerSearchGroup::OpenForMultiple(
        0, L10N::T::_("대화 상대선택"), room ? room->GetEntityIds() : std::vector<std::string>(),
        {this, &ChattingGroupBase::OnPicked}, L10N::T::_("초대"), PlayerInfoWidget::Visible::Clan);
}

void ChattingGroupBase::OnPicked(const std::vector<std::string>& entityIds) {
    if (entityIds.empty()) return;
    SocialSystem& social = *SocialSystem::Instance();
    const Room& room = NewRoomParams.Conversation;
    if (NewRoomParams.Modes == MakeChatMode::InviteCurrentChat) {
        social.InviteToConversation(room ? room->Id() : std::string(), entityIds);
        return;
    }
    // The set merges the room's other members with the picked players and drops duplicates: a room
    // of the player and A with A and B picked gives a request for A and B.
    std::set<std::string> ids;
    if (room) {
        room->FillEntityIds(&ids);
        ids.erase(GameManager::PlayerId);
    }
    ids.insert(entityIds.begin(), entityIds.end());
    // A chat with nobody but the player is not requested.
    if (ids.empty() || (ids.size() == 1 && *ids.begin() == GameManager::PlayerId)) return;
    social.RequestConversation({ids.begin(), ids.end()}, {this, [this](const Room& found) { OnClickChatRoom(found); }});
}

void ChattingGroupBase::OnConversationExit() {
    if (!_conversation) return;
    // The id is copied, so the answer leaves the room that was asked about even if another one is
    // shown by then.
    const std::string id = _conversation->Id();
    UIManager::GetMessageBox()->Show(L10N::T::_("채팅방에서 나가시겠습니까?"),
                                     MessageBox::OnOkCancel{this, [this, id](bool confirmed) {
                                                                if (!confirmed) return;
                                                                SocialSystem::Instance()->ExitConversation(id);
                                                                // Has to be cleared before Open, which would
                                                                // otherwise go straight back to the room just left.
                                                                LastConversation = nullptr;
                                                                Open();
                                                            }});
}

void ChattingGroupBase::OnConversationRename() {
    if (!_conversation) return;
    auto* popup = PopupGroup::Take<TextInputPopup>();
    if (!popup) return;
    // The callback keeps this room alive and renames it, whichever room is shown when the text is
    // confirmed.
    const Room room = _conversation;
    popup->Show({this,
                 [this, room](const std::string& text) {
                     // The name is set before the refresh that displays it and before the save
                     // that follows.
                     room->SetCustomName(Utf8::Substring(text, 0, RoomNameLimit));
                     OnConversationRenamed();
                     SocialSystem::Instance()->SaveChannelInfo();
                 }},
                L10N::T::_("그룹 이름을 변경합니다."), {}, false, {}, RoomNameLimit);
}

void ChattingGroupBase::OnChatLinkClick(const Chat& chat) {
    if (!chat) return;
    const auto* pin = chat->Body.As<Messages::RadioPin>();
    const auto* pinWithText = chat->Body.As<Messages::RadioPinWithText>();
    // Both kinds of pin carry the same region and tile, so one path serves them. A pin in the
    // current region opens the world map; one elsewhere, or with no region loaded, opens the
    // shared map.
    if (pin || pinWithText) {
        const std::string& regionId = pin ? pin->RegionId : pinWithText->RegionId;
        const std::string& regionName = pin ? pin->RegionName : pinWithText->RegionName;
        const Vector2 point = ChatLinks::PinPoint(pin ? pin->Tile : pinWithText->Tile);
        if (GameManager::Region && regionId == GameManager::Region->Id) {
            if (auto* map = UIManager::FindScript<WorldMapGroup>()) map->OpenForAnnounceBalloon(point, chat->EntityId);
        } else if (auto* shared = UIManager::FindScript<SharedMapGroup>()) {
            shared->Open(regionId, regionName, chat->EntityId, point.x, point.y);
        }
        // A pin ends here even when no map screen was found, and is not tried as a link.
        return;
    }
    if (const auto* link = chat->Body.As<Messages::RadioLink>()) ChatLinks::Open(ChatLinks::TargetOf(link->Link));
}

std::vector<ChattingGroupBase::Room> ChattingGroupBase::AllRooms() {
    std::vector<Room> rooms;
    for (const auto& [id, room] : SocialSystem::Instance()->Conversations()) rooms.push_back(room);
    return rooms;
}

// The tooltip goes away after ToggleTooltipSeconds. Only x and y of the offset are used, and a
// null parent shows nothing.
void ChattingGroupBase::ShowToggleButtonTooltip(const std::string& text, UIWidget* parent, Vector3 offset) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip || !parent) return;
    tooltip->Set({}, text);
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Show(parent, {offset.x, offset.y}, ToggleTooltipSeconds);
}

} // namespace Tarvish
