// The column of quick slots on the play screen: one numbered button per equipment preset, which wears that preset
// with one touch, under a toggle that opens and folds the column, and a button that opens the character screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/toolkit/ListObjectPool.h"

#include <vector>

namespace Tarvish {

class Selectable;
class SelectableWidget;

class EquipQuickSlotWidget : public Component {
    COMPONENT(EquipQuickSlotWidget, Component)

public:
    /// Between the stacked buttons.
    static constexpr float SlotGap = 10;
    static constexpr float RevealStep = 0.05f;

    void Show(bool visible);
    int SlotCount() const { return _slots.Count(); }
    SelectableWidget* Slot(int index) const { return _slots[index]; }

private:
    void OnAwake() override;
    void EquipSystem_EquipmentsUpdated();
    /// The preset types that have a button, in the order of the buttons.
    static std::vector<int> VisiblePresets();
    void RefreshMarks();
    Routine CoShow();

    Link<Selectable> _toggle;
    Link<Node> _slotAndConfig;
    ListObjectPool<SelectableWidget> _slots;
    Link<Selectable> _config;
    RoutineHandle _showRoutine;
};

} // namespace Tarvish
