// Shows a live second copy of what a panel, and the panels under it, draw, without copying any widget.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class MeshRenderer;
class UIPanel;

/// The copy stands to this node as the original stands to the interface's root.
class UIPanelClone : public Component {
    COMPONENT(UIPanelClone, Component)

public:
    /// Raised when the number of mirrored draw calls, or the target, has changed.
    Event<> CloneUpdated;

    UIPanel* GetTarget() const { return _target; }
    void SetTarget(UIPanel* target);
    /// The draw calls being mirrored.
    int Count() const { return static_cast<int>(_validCount); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePanelClone();
    MeshRenderer& GetClone(std::size_t index);

    Ref<UIPanel> _target;
    /// It only grows; those from _validCount on are inactive.
    std::vector<Ref<MeshRenderer>> _clones;
    std::size_t _validCount = 0;
    bool _targetChanged = false;
};

} // namespace Tarvish
