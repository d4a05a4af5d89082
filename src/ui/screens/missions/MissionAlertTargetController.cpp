/*
 * Keeps HUD markers on structures that are recognised by a component name, and circles the same
 * structures on the map. The controller passes mission states to its widgets and hands them
 * artifacts as these are added. A widget draws from its state, its artifact's position and its map
 * indicator, which can arrive in any order, so a late artifact or indicator makes it apply the
 * state it already holds. While the state is not Disabled and the position is known, each late
 * update moves the marker to its target's place on the screen.
 */
#include "ui/screens/missions/MissionAlertTargetController.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Strings.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/map/MapSystem.h"
#include "logic/missions/MissionToDo.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/TerrainMeta.h"

#include <glm/geometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(MissionAlertTargetWidget, _icon, _idleIcon, _border, _arrow, _bg, _component, _offset);
DEFINE_COMPONENT(MissionAlertTargetController, _widgets);

using Shared::Faction::FactionType;
using MissionState = FactionSystem::MissionState;

namespace {

/// The circle around the target's marker on the map, in map units.
constexpr float MapAreaRadius = 32;

// An entity type without a prototype counts as no target.
bool IsTarget(int entityType, const std::string& component) {
    const Yaml::ArtifactPrototype* prototype = Yaml::ArtifactPrototypeDict::Get(entityType);
    return prototype && prototype->HasComponent(component);
}

} // namespace

void MissionAlertTargetWidget::OnAwake() {
    _currentState = MissionState::Disabled;
    _icon->SetColor(PresetColor::UIYellow);
    UpdateSprite(false);
    GetNode()->SetActive(false);
}

// An unchanged state is dropped here, so a widget that gains its artifact after its state has to
// be redrawn through Refresh, as OnArtifactAdded does.
void MissionAlertTargetWidget::Set(MissionState state) {
    if (state == _currentState) return;
    _currentState = state;
    Refresh();
}

void MissionAlertTargetWidget::Refresh() {
    switch (_currentState) {
    case MissionState::Disabled: return Hide();
    case MissionState::Idle: return Idle();
    case MissionState::Ready: return Show();
    }
}

// The circle comes before the artifact test because it needs only the indicator: a structure whose
// artifact has not been added yet can still be circled on the map.
void MissionAlertTargetWidget::Show() {
    if (_indicator && MapIndicators::HasInstance())
        MapIndicators::Instance()->AddAreaEffectIndicator(*_indicator, PresetColor::UIYellow, MapAreaRadius, 0, true);
    if (!_initedArtifact) return;
    GetNode()->SetActive(true);
    _border->SetColor(PresetColor::UIYellow);
    _arrow->SetColor(PresetColor::UIYellow);
    UpdateSprite(true);
}

// Going from Ready to Idle takes the circle off the map but leaves the marker on the HUD, in
// white.
void MissionAlertTargetWidget::Idle() {
    RemoveMapCircle();
    if (!_initedArtifact) return;
    GetNode()->SetActive(true);
    _border->SetColor(PresetColor::UIWhite);
    _arrow->SetColor(PresetColor::UIWhite);
    UpdateSprite(true);
}

void MissionAlertTargetWidget::Hide() {
    RemoveMapCircle();
    if (!_initedArtifact) return;
    GetNode()->SetActive(false);
    UpdateSprite(false);
}

void MissionAlertTargetWidget::RemoveMapCircle() {
    if (_indicator && MapIndicators::HasInstance()) MapIndicators::Instance()->RemoveAreaEffectIndicator(*_indicator);
}

// Switches the parts and not the widget's own node, so Follow can blank the marker and bring it
// back without touching the node. The two icons exclude each other: when active, Ready shows _icon
// and Idle shows _idleIcon.
void MissionAlertTargetWidget::UpdateSprite(bool active) {
    _icon->GetNode()->SetActive(active && _currentState == MissionState::Ready);
    _idleIcon->SetActive(active && _currentState == MissionState::Idle);
    _border->GetNode()->SetActive(active);
    _arrow->GetNode()->SetActive(active);
    _bg->GetNode()->SetActive(active);
}

// The first matching artifact wins, and later ones are ignored until Release clears the flag. Only
// the position is stored, so the widget does not hold on to the artifact.
void MissionAlertTargetWidget::InitArtifact(const Artifact& artifact) {
    if (_initedArtifact) return;
    _targetPos = InteractionObject::GetInteractionPosition(artifact.GetNode());
    _initedArtifact = true;
}

// Once found, the indicator is kept and later calls return at once. A miss leaves it empty, so the
// next IndicatorsInitialized tries again.
void MissionAlertTargetWidget::UpdateIndicator() {
    if (_indicator || !MapIndicators::HasInstance()) return;
    for (const auto& indicator : TerrainMeta::Indicators) {
        if (!IsTarget(indicator.EntityType, _component) || indicator.Tile.size() < 2) continue;
        // The lookup goes by text, so the format has to match the map's ids: tile 12 and 34 gives
        // "12, 34".
        const std::string id = Concat(indicator.Tile[0], ", ", indicator.Tile[1]);
        if (MapIndicator* found = MapIndicators::Instance()->GetIndicator(id, MapIndicators::IndicatorType::Artifact)) {
            _indicator = found;
            // A mission that is ready already circles its marker as soon as the map knows it.
            if (_currentState == MissionState::Ready)
                MapIndicators::Instance()->AddAreaEffectIndicator(*found, PresetColor::UIYellow, MapAreaRadius, 0,
                                                                  true);
            return;
        }
    }
}

void MissionAlertTargetWidget::Follow() {
    if (_currentState == MissionState::Disabled || !_initedArtifact) return;
    const Vector3 world = _targetPos + Vector3(_offset.x, _offset.y, 0);
    const Vector3 onScreen = MainCamera::WorldToTesselPos(world, GetNode()->Parent());
    const Vector2 half(UIManager::ScreenWidth() / 2.0f, UIManager::ScreenHeight() / 2.0f);
    // Squared lengths are compared, which needs no root. On a 1280 by 720 screen the limit is 640²
    // + 360² = 539200, a radius of about 734, so a point at (700, 0) still counts as inside
    // although the side edge is at 640.
    const Vector2 point(onScreen.x, onScreen.y);
    // Only within the circle of half the screen's diagonal around its centre.
    const bool inside = glm::dot(point, point) < glm::dot(half, half);
    UpdateSprite(inside);
    if (inside) GetNode()->SetLocalPosition({point.x, point.y, 0});
}

// The enum value is the index, so _widgets must hold the radio station's widget first and the
// delivery one second. A shorter list gives null, which the callers check.
MissionAlertTargetWidget* MissionAlertTargetController::Widget(Target type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _widgets.size() ? _widgets[index].Get() : nullptr;
}

// Disabled means that no faction has a mission at all. With two missions, one of them at a
// delivery step, the result is Ready; with none at such a step it is Idle.
MissionState MissionAlertTargetController::DeliveryState() {
    auto system = FactionSystem::Instance();
    const auto factions = system->GetFactions();
    if (std::ranges::none_of(factions, [](const auto* faction) { return faction->Mission.has_value(); }))
        return MissionState::Disabled;
    for (const FactionType type : EnumValues<FactionType>()) {
        const auto collection = FactionSystem::FindFactionToDoCollection(type);
        const auto* current = collection ? collection->GetCurrentToDo() : nullptr;
        if (current && current->MissionType == Shared::Faction::MissionTodoType::Delivery) return MissionState::Ready;
    }
    return MissionState::Idle;
}

void MissionAlertTargetController::OnStart() {
    auto system = FactionSystem::Instance();
    system->MissionStateUpdated.Add(this, [this](MissionState state) {
        if (auto* widget = Widget(Target::RadioStation)) widget->Set(state);
    });
    system->FactionsUpdated.Add(this, [this] {
        if (auto* widget = Widget(Target::Delivery)) widget->Set(DeliveryState());
    });
    // Forgets the artifacts but keeps states and indicators, so that artifacts added after the
    // reconnect can set the positions again.
    GameManager::Instance()->PreReconnect.Add(this, [this] {
        for (const auto& widget : _widgets) widget->Release();
    });
    if (ArtifactManager::HasInstance())
        ArtifactManager::Instance()->Added.Add(this, &MissionAlertTargetController::OnArtifactAdded);
    MapSystem::Instance()->IndicatorsInitialized.Add(this, [this] {
        for (const auto& widget : _widgets) widget->UpdateIndicator();
    });
    // The state as it stands when the HUD comes up.
    if (auto* radio = Widget(Target::RadioStation)) radio->Set(system->CurrentMissionState());
}

void MissionAlertTargetController::OnArtifactAdded(Artifact* artifact) {
    if (!artifact) return;
    // The loop goes on after a match, so one artifact can serve several widgets that look for the
    // same component.
    for (const auto& widget : _widgets) {
        if (widget->IsInitedArtifact() || !IsTarget(artifact->EntityType, widget->Component())) continue;
        widget->InitArtifact(*artifact);
        widget->Refresh();
    }
}

void MissionAlertTargetController::OnLateUpdate() {
    for (const auto& widget : _widgets) widget->Follow();
}

} // namespace Tarvish
