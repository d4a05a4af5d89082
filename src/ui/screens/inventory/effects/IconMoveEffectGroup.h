// The HUD layer of flying item icons. It knows where the bag sits on the screen, and sends gathered and crafted items
// there as they come.
#pragma once

#include "logic/crafting/CraftSlotContainer.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/inventory/effects/IconMoveEffectWidget.h"

namespace Tarvish {

class IconMoveEffectGroup : public UIBase {
    COMPONENT(IconMoveEffectGroup, UIBase)

public:
    using EffectType = IconMoveEffectWidget::EffectType;

    void Register(EffectType type, ItemIcon icon, Vector3 start, Vector3 end);
    /// From the middle of the screen into the bag.
    void ShowGatheringItemEffect(ItemIcon icon);
    /// Every selected item of the container, from the bag's corner to the point.
    void RegisterSlotContainer(const SlotContainer& container, Vector3 target);
    /// Every material of a queued craft, slot by slot, from the bag's corner to the point.
    void RegisterSlotContainer(const CraftSlotContainer::MaterialItems& materials, Vector3 target);

    /// In interface units from the centre of the screen.
    Vector3 LootingEndPos() const { return _lootingEndPos; }
    Vector3 PutinStartPos() const { return _putinStartPos; }
    IconMoveEffectWidget* Widget() const { return _iconMoveEffectWidget.Get(); }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnScreenResized() override;

private:
    void PlaceCorners();

    Ref<IconMoveEffectWidget> _iconMoveEffectWidget;
    Vector3 _lootingEndPos;
    Vector3 _putinStartPos;
};

} // namespace Tarvish
