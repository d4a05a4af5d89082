/*
 * Gives an entity on the tile grid its identity, its client position, a speaker for chat and a
 * pulsing highlight. Hovering and selecting set two flags through one setter, which starts a
 * coroutine that runs until both are off. The speaker and the interaction point are looked up on
 * first use and then kept.
 */
#include "actors/ImmovableBase.h"

#include "actors/ChatableImmovable.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "world/terrain/Util.h"

namespace Tarvish {

using namespace Terrain;

namespace {

constexpr float FloorHeight = 200;
constexpr float PulseSpeed = 4, PulseStrength = 0.15f;

} // namespace

DEFINE_COMPONENT(ImmovableBase);

void ImmovableBase::SetEntity(std::string entityId, uint16_t entityType, Point2 worldTile) {
    WorldTile = worldTile;
    EntityId = std::move(entityId);
    EntityType = entityType;
    // A pooled object starts afresh.
    _hovered = _selected = false;
    // Called last, so that overrides see the new id, type and tile.
    OnSetEntity();
}

void ImmovableBase::UpdateEntityId(std::string entityId) {
    EntityId = std::move(entityId);
    OnUpdateEntityId();
}

ChatableBase& ImmovableBase::GetChatableBase() {
    if (!_chatable) _chatable = CreateChatableBase();
    return *_chatable;
}

std::shared_ptr<ChatableBase> ImmovableBase::CreateChatableBase() {
    return std::make_shared<ChatableImmovable<ImmovableBase>>(this);
}

Vector3 ImmovableBase::Center() const {
    // Without a floor the height is that of floor 0; floor 2 adds 400.
    return Util::TilePositionToClientPosition(WorldTile, true) + Axis::Up * (Floor().value_or(0) * FloorHeight);
}

Vector3 ImmovableBase::InteractionPosition() const {
    const Node* point = InteractionTransform();
    return point ? point->Position() : Center() + Axis::Up * (FloorHeight / 2);
}

Node* ImmovableBase::InteractionTransform() const {
    // A failed search is kept as well, as a null inside the filled optional.
    if (!_interactionTransform) _interactionTransform.emplace(GetNode()->FindDescendant("interaction_point"));
    return *_interactionTransform;
}

void ImmovableBase::Hover(bool isHovered) {
    SetHighlightFlag(_hovered, isHovered);
}

void ImmovableBase::Select(bool isSelected) {
    SetHighlightFlag(_selected, isSelected);
}

void ImmovableBase::SetHighlightFlag(bool& flag, bool value) {
    // The flag is written before any early return, so clearing it is enough: the running pulse
    // sees it and restores the colour.
    if (std::exchange(flag, value) == value || !value || GameManager::IsSceneClosing) return;
    _highlight.Stop();
    _highlight = StartRoutine(Highlight());
}

Routine ImmovableBase::Highlight() {
    const Color color = GetDefaultColor();
    for (const double start = Time::Now(); _hovered || _selected; co_await NextFrame()) {
        // The sine is shifted to 0 to 2, so the factor swings between 1 and 1.3.
        const float factor = 1 + (std::sin(float(Time::Now() - start) * PulseSpeed) + 1) * PulseStrength;
        SetColor((color * factor).WithAlpha(color.a));
    }
    SetColor(GetDefaultColor());
}

} // namespace Tarvish
