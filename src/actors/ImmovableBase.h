// A server entity that is fixed to the tile grid: a structure or a natural object.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Tarvish {

class ChatableBase;

class ImmovableBase : public Component {
    COMPONENT(ImmovableBase, Component)
public:
    static constexpr float DefaultInteractionDistance = 100;

    std::string EntityId;
    uint16_t EntityType = 0;
    /// The corner of its footprint with the lowest x and y.
    Point2 WorldTile;

    void SetEntity(std::string entityId, uint16_t entityType, Point2 worldTile);
    void UpdateEntityId(std::string entityId);
    virtual std::string GetName() const { return GetNode()->Name; }
    /// It as a speaker, for speech bubbles.
    ChatableBase& GetChatableBase();

    /// The storey it stands on.
    virtual std::optional<int> Floor() const { return std::nullopt; }
    /// Client positions.
    virtual Vector3 Center() const;
    virtual Vector3 InteractionPosition() const;
    virtual float InteractionDistance() const { return DefaultInteractionDistance; }
    /// Its model's node "interaction_point", or null. It is searched for once, and again after the call below.
    Node* InteractionTransform() const;
    void SetDirtyInteractionTransform() { _interactionTransform.reset(); }

    /// It pulses while it is hovered or selected.
    void Hover(bool isHovered);
    virtual void Select(bool isSelected);
    bool IsPulsing() const { return _hovered || _selected; }

protected:
    virtual std::shared_ptr<ChatableBase> CreateChatableBase();
    virtual void OnSetEntity() {}
    virtual void OnUpdateEntityId() {}
    virtual Color GetDefaultColor() const { return Colors::White; }
    virtual void SetColor(Color color) {}

private:
    void SetHighlightFlag(bool& flag, bool value);
    Routine Highlight();

    bool _hovered = false, _selected = false;
    RoutineHandle _highlight;
    std::shared_ptr<ChatableBase> _chatable;
    mutable std::optional<Ref<Node>> _interactionTransform;
};

} // namespace Tarvish
