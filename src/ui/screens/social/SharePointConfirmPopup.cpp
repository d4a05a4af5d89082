#include "ui/screens/social/SharePointConfirmPopup.h"

#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapIndicators.h"

namespace Tarvish {

DEFINE_COMPONENT(SharePointConfirmPopup, _close, _confirmButton, _cancelButton);

void SharePointConfirmPopup::OnAwake() {
    TooltipBase::OnAwake();
    _close->Clicked.Add(this, &SharePointConfirmPopup::Close);
    _confirmButton->Clicked.Add(this, &SharePointConfirmPopup::Confirm);
    _cancelButton->Clicked.Add(this, &SharePointConfirmPopup::Cancel);
}

void SharePointConfirmPopup::Set(Vector2 tilePos, Callback<> onConfirm, Callback<> onCancel, Callback<> onClose,
                                 std::optional<Shared::Chat::ChannelType> channelType, std::string conversationId) {
    _tilePos = tilePos;
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
    _onClose = std::move(onClose);
    _channelType = channelType;
    _conversationId = std::move(conversationId);
}

void SharePointConfirmPopup::FillData() {
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) {
        ring->AttachToWidget(GetNode());
        ring->ShowInstantly();
    }
    _showLoadingRing = true;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        GameManager::PlayerId, {this, [this](const PlayerInfoManager::Info& info) {
                                    // An answer after the popup was answered marks nothing.
                                    if (!info->Valid || !_showLoadingRing) return;
                                    MapIndicators::AddAnnounceBalloon(AnnounceType::SharePinPoint, _tilePos, *info);
                                    _balloonEntityId = info->EntityId;
                                    DetachRing();
                                }});
}

void SharePointConfirmPopup::DetachRing() {
    _showLoadingRing = false;
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(GetNode());
}

void SharePointConfirmPopup::RemoveBalloon() {
    if (_balloonEntityId.empty()) return;
    MapIndicators::RemoveAnnounceBalloon(AnnounceType::SharePinPoint, _balloonEntityId);
    _balloonEntityId.clear();
}

void SharePointConfirmPopup::Confirm() {
    const std::string regionId = GameManager::Region ? GameManager::Region->Id : std::string();
    SocialSystem::Instance()->SystemSay(Messages::RadioPin{.RegionId = regionId, .Tile = Point2(_tilePos)},
                                        _channelType, _conversationId);
    DetachRing();
    // The marker stays where the point was shared.
    _balloonEntityId.clear();
    Hide();
    _onConfirm();
}

void SharePointConfirmPopup::Cancel() {
    DetachRing();
    RemoveBalloon();
    Hide();
    _onCancel();
}

void SharePointConfirmPopup::Close() {
    DetachRing();
    RemoveBalloon();
    Hide();
    _onClose();
}

} // namespace Tarvish
