/*
 * Puts the touched tile into chat as a pin once the player confirms, and shows on the map
 * meanwhile what would be shared. Set stores the tile, the channel and the three callbacks;
 * FillData then hangs the waiting ring and asks for the local player's info, whose answer places
 * the balloon. Confirm, Cancel and Close each drop the ring, hide the popup and run their own
 * callback last. Two fields carry the state between them: _showLoadingRing says that the answer is
 * still awaited, and _balloonEntityId, when not empty, that a balloon stands on the map.
 */
#include "ui/screens/social/SharePointConfirmPopup.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SharePointConfirmPopup, _close, _confirmButton, _cancelButton);

namespace {

/// How far above the card the waiting ring stands.
constexpr float RingLift = 40;

} // namespace

void SharePointConfirmPopup::OnAwake() {
    TooltipBase::OnAwake();
    PointerEvents::Get(_close.Get())->Clicked.Add(this, [this](Node*) { Close(); });
    _confirmButton->Clicked.Add(this, &SharePointConfirmPopup::Confirm);
    _cancelButton->Clicked.Add(this, &SharePointConfirmPopup::Cancel);
}

// Only stores its arguments, so it has to run before the popup fills: the balloon is placed at the
// tile held here when the player's info arrives.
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
    // Both fields are reset before the request below, since its answer may come within the call
    // and is dropped if the flag is still down.
    _balloonEntityId.clear();
    _showLoadingRing = true;
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) {
        // Over the card, nearer the point that it waits to mark.
        ring->AttachToWidget(GetNode(), {0, static_cast<float>(Widget().Height()) / 2 + RingLift, 0});
        ring->ShowInstantly();
    }
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        player->EntityId, {this, [this](const PlayerInfoManager::Info& info) {
                               // An answer that comes after the player has answered, or the popup
                               // has gone, marks nothing; without the sharer's name the point is
                               // shared unmarked. A known sharer answers at once, as the popup
                               // fills before it shows.
                               if (!_showLoadingRing) return;
                               if (!info->Valid) return DetachRing();
                               MapIndicators::AddAnnounceBalloon(AnnounceType::SharePinPoint, _tilePos, *info);
                               // Kept only once the balloon exists, as Dismiss removes the balloon
                               // by this id.
                               _balloonEntityId = info->EntityId;
                               DetachRing();
                           }});
}

// Ends the wait however the popup is hidden, so that a late answer finds the flag down. After a
// button this is a harmless second call.
void SharePointConfirmPopup::OnHide() {
    TooltipBase::OnHide();
    DetachRing();
}

void SharePointConfirmPopup::DetachRing() {
    _showLoadingRing = false;
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(GetNode());
}

void SharePointConfirmPopup::Confirm() {
    if (SocialSystem::HasInstance() && GameManager::Region) {
        // Drops the fraction toward zero: a touch at (12.9, 7.2) pins tile (12, 7).
        const Point2 tile{static_cast<int>(std::trunc(_tilePos.x)), static_cast<int>(std::trunc(_tilePos.y))};
        SocialSystem::Instance()->SystemSay(Messages::RadioPin{.RegionId = GameManager::Region->Id, .Tile = tile},
                                            _channelType, _conversationId);
    }
    DetachRing();
    // Taken out of the field before hiding, so that it can run only once and may itself call Set
    // for another point without its new callbacks being lost.
    Callback<> then = std::exchange(_onConfirm, {});
    Hide();
    if (then) then();
}

// The shared way out for Cancel and Close, which differ only in the callback they hand over. The
// callback runs last, when the balloon is gone and the popup hidden.
void SharePointConfirmPopup::Dismiss(Callback<> then) {
    DetachRing();
    // A point shared keeps its balloon; one not shared takes it away.
    if (!_balloonEntityId.empty()) MapIndicators::RemoveAnnounceBalloon(AnnounceType::SharePinPoint, _balloonEntityId);
    _balloonEntityId.clear();
    Hide();
    if (then) then();
}

void SharePointConfirmPopup::Cancel() {
    Dismiss(std::exchange(_onCancel, {}));
}

void SharePointConfirmPopup::Close() {
    Dismiss(std::exchange(_onClose, {}));
}

TooltipBase::ShortcutButton SharePointConfirmPopup::GetConfirmButton() const {
    return {_confirmButton.Get(), true};
}

TooltipBase::ShortcutButton SharePointConfirmPopup::GetCancelButton() const {
    return {_cancelButton.Get(), true};
}

} // namespace Tarvish
