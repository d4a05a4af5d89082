// Dresses a human model that is not a player: a non-player character, a mannequin or a preview.
#pragma once

#include "actors/model/BoneMergeable.h"
#include "actors/model/costume/CharacterCostume.h"
#include "actors/model/costume/HeldEquipment.h"
#include "actors/model/costume/ICostumable.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CostumableModel : public Component, public ICostumable {
    COMPONENT(CostumableModel, Component)

public:
    bool IsMale() const override { return _isMale; }
    const std::string& SkinEffect() const override { return _costume.GetSkinEffect(); }
    void SetSkinEffect(const std::string& effect) override { _costume.SetSkinEffect(effect); }
    void ChangeCostume(CostumeType type, const std::string& fileName) override;
    std::string GetCostumeName(CostumeType type) const override { return _costume.GetCostumeName(type); }
    void ChangeCostumeColor(CostumeType type, const ItemColor& color) override;
    ItemColor GetCostumeColor(CostumeType type) const override { return _costume.GetCostumeColor(type); }
    void ChangeEquipment(const std::string& path) override;
    const std::string& GetEquipmentName() const override { return _equipmentName; }
    void ChangeEquipmentColor(const ItemColor& color) override;
    ItemColor GetEquipmentColor() const override { return _equipmentColor; }
    void ChangeAccessory(const std::string& bone, const std::string& path) override;

    void SetSkinMaterial(std::shared_ptr<Material> material, bool applyNow);
    /// For a figure that never moves, such as a mannequin's: each part, as soon as it is worn, is frozen in its pose
    /// and drawn as a still mesh, at a fraction of a skinned one's cost.
    void HoldStill();
    Node* WeaponTipTransform();
    /// That of the character on the same node, if there is one.
    BoneMergeable& GetBoneMergeable();
    Node* MeshObject();

private:
    void OnAwake() override;
    void OnModelChanged();
    void FreezeParts();

    Ref<Node> _meshObject;
    bool _isMale = false;
    bool _holdsStill = false;

    CharacterCostume _costume;
    std::optional<BoneMergeable> _boneMergeable;
    HeldEquipment _equipment;
    std::string _equipmentName;
    ItemColor _equipmentColor;
};

} // namespace Tarvish
