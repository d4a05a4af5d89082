// The repair screen: one item of the bag or one placed structure, repaired with kits chosen from the bag or at once
// for gems, with the durability it will have afterwards.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"

#include <optional>

namespace Tarvish {

class Artifact;
class Gauge;
class InteractionMenuList;
class InteractionObject;
class ItemData;
class RepairKitsWidget;
class RepairResultWidget;
class SelectableButton;
class UITitle;
class WarpGemRepairWidget;

class RepairGroup : public UIBase {
    COMPONENT(RepairGroup, UIBase)

public:
    /// What the ring does, whether the screen is made or not.
    static void OnPostTouched(InteractionMenuList& menus, const InteractionObject& target);
    void OpenOnTarget(const InteractionObject* target);
    NESTED_ENUM(TargetType, Item, Artifact);

    /// Only with a target: this refuses.
    bool Open() override { return false; }
    void Open(const ItemData& item);
    void Open(Artifact* artifact);

    std::optional<TargetType> Target() const { return _type; }
    const Gauge* Durability() const;
    RepairKitsWidget& Kits() const { return *_repairKitsWidget; }
    WarpGemRepairWidget& WarpGem() const { return *_warpGemRepairWidget; }
    bool CanRepair() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnOpened();
    void OnClosed();
    void OnKitsChanged();
    void OnWarpGemChanged();
    void RefreshApply();
    void RefreshDurability();
    void OnApply();
    void Repair();
    void JumpToRecipe(const std::string& recipeId);
    void JumpToMarket(const std::string& tagId);

    Link<UITitle> _titleWidget;
    Link<RepairKitsWidget> _repairKitsWidget;
    Link<WarpGemRepairWidget> _warpGemRepairWidget;
    Link<RepairResultWidget> _repairResultWidget;
    Link<SelectableButton> _applyButton;

    std::optional<TargetType> _type;
    std::shared_ptr<const ItemData> _targetItem;
    Ref<Artifact> _targetArtifact;
    /// Engine time of the next refresh of the durability rows; 0 for none.
    float _refreshDurabilityAt = 0;
};

} // namespace Tarvish
