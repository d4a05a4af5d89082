/*
 * Opens the map of another island on a shared pin. Open remembers the island and the sharer, loads
 * the map, centres it on the pin, and only then shows the screen; the sharer's portrait and name
 * follow in a second reply. Drags and zoom gestures go on to SharedMapContext, whose ZoomChanged
 * event keeps the scale bar right.
 */
#include "ui/screens/map/SharedMapGroup.h"

#include "actors/player/PlayerInfo.h"
#include "logic/input/InputGesture.h"
#include "logic/input/InputSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "ui/screens/map/SharedMapContext.h"
#include "ui/screens/map/WorldMapWidgets.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(SharedMapGroup, _sharedMapContext, _closeButton, _regionName, _scaleInfo);

namespace {

/// World units in a tile, and in a metre.
constexpr float TileUnits = 200, MetreUnits = 100;

} // namespace

void SharedMapGroup::OnAwake() {
    UIBase::OnAwake();
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [](Node*) { UIBase::CloseAllUI(); });
    // The picture takes drags anywhere on the screen.
    PointerEvents::Get(GetNode())->Dragged.Add(
        this, [this](Node*, Vector2 delta) { _sharedMapContext->SetOffset(_sharedMapContext->Offset() + delta); });
    OnOpenSucceed.Add(this, &SharedMapGroup::OnOpened);
    OnCloseSucceed.Add(this, &SharedMapGroup::OnClosed);
    _sharedMapContext->ZoomChanged.Add(this, &SharedMapGroup::RefreshScale);
}

void SharedMapGroup::Open(const std::string& regionId, const std::string& regionName, const std::string& entityId,
                          float tileX, float tileY) {
    // Both ids must be set before Load, which runs its callback at once for an island already
    // loaded, and the callback compares against them.
    _regionId = regionId;
    _entityId = entityId;
    _regionName->SetText(EscapeMarkup(regionName));
    const Vector2 pin{tileX, tileY};
    _sharedMapContext->Load(regionId, {this, [this, regionId, entityId, pin] {
                                           if (regionId != _regionId || entityId != _entityId) return;
                                           _sharedMapContext->FocusToTilePostion(pin);
                                           PlayerInfoManager::Instance()->RequestPlayerInfo(
                                               entityId,
                                               {this, [this, regionId, entityId, pin](const auto& info) {
                                                    // Asked again after the second wait: another pin may
                                                    // have been opened meanwhile, or the screen closed,
                                                    // which empties both ids. Without valid information
                                                    // the map stays without a pin.
                                                    if (!info->Valid || regionId != _regionId || entityId != _entityId)
                                                        return;
                                                    _sharedMapContext->SetPinInfo(*info, pin);
                                                }});
                                           RefreshScale();
                                           UIBase::Open();
                                       }});
}

void SharedMapGroup::OnOpened() {
    // The gesture is listened to only between opening and closing, so a hidden map does not take
    // zooms from other screens.
    InputSystem::Instance()->On(InputCommand::GestureZoom, this, &SharedMapGroup::OnZoom);
}

void SharedMapGroup::OnClosed() {
    _regionId.clear();
    _entityId.clear();
    if (InputSystem::HasInstance())
        InputSystem::Instance()->Off(InputCommand::GestureZoom, this, &SharedMapGroup::OnZoom);
}

void SharedMapGroup::OnZoom(const InputCommandMessage& message) {
    // The gesture's z is the relative change of zoom, its x and y the point on the screen that
    // stays in place.
    _sharedMapContext->Zoom(message.GestureVector.z, Vector2(message.GestureVector));
    InputSystem::Instance()->Gesture->NotifyGestureProcessed();
    InputSystem::Instance()->StopPropagation();
}

void SharedMapGroup::RefreshScale() {
    const SharedMapContext& map = *_sharedMapContext;
    // Metres for one interface unit at zoom 1: a map of 512 tiles is 1024 metres across, and over
    // 1280 units that gives 0.8.
    _scaleInfo->Refresh(map.ZoomScale, static_cast<float>(map.MapSize) * TileUnits / MetreUnits /
                                           static_cast<float>(SharedMapContext::WorldMapSize));
}

} // namespace Tarvish
