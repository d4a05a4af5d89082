/*
 * Ties a costume and a held piece of equipment to one node. Most calls are passed on to these two,
 * while the costume's ModelChanged event comes back here to freeze new parts and refresh the
 * shadows. The mesh node and the bone merger are found or made on first use and then kept.
 */
#include "actors/model/costume/CostumableModel.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/model/JiggleBonesController.h"
#include "core/scene/QUtility.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "render/materials/MeshCloner.h"
#include "render/shadows/PlaneShadows.h"

namespace Tarvish {

DEFINE_COMPONENT(CostumableModel, _meshObject, _isMale);

void CostumableModel::OnAwake() {
    _costume.Init(_isMale, *MeshObject(), GetNode()->Get<JiggleBonesController>(), GetNode()->Get<PlaneShadows>());
    // Must come after Init, which clears the event's subscribers.
    _costume.ModelChanged.Add(this, &CostumableModel::OnModelChanged);
}

void CostumableModel::OnModelChanged() {
    // Parts arrive one by one, so the freezing is repeated at each change.
    if (_holdsStill) FreezeParts();
    if (auto* shadows = GetNode()->Get<PlaneShadows>()) shadows->RefreshModel();
}

void CostumableModel::HoldStill() {
    _holdsStill = true;
    // Treats the call as a change, so that parts already worn are frozen too.
    OnModelChanged();
}

void CostumableModel::FreezeParts() {
    for (SkinnedMeshRenderer* part : MeshCloner::FindSources(*GetNode())) part->FreezePose();
}

// A node set in the fields wins; otherwise it is that of the first animation player found, even an
// inactive one, or else the component's own.
Node* CostumableModel::MeshObject() {
    if (_meshObject) return _meshObject;
    const auto* animation = GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
    return _meshObject = animation ? animation->GetNode() : GetNode();
}

// A character's own merger goes first, so that both work on the same one. Without a "Bip001" bone
// the node itself serves as the root.
BoneMergeable& CostumableModel::GetBoneMergeable() {
    if (auto* character = GetNode()->Get<CharacterBehavior>()) return character->GetBoneMergeable();
    if (!_boneMergeable) {
        Node* rootBone = QUtility::FindObjectByName(GetNode(), "Bip001");
        _boneMergeable.emplace(GetNode(), MeshObject(), rootBone ? rootBone : GetNode());
    }
    return *_boneMergeable;
}

// Never null: the mesh node without equipment, and the component's node if the equipment has no
// tip.
Node* CostumableModel::WeaponTipTransform() {
    if (!_equipment.GetModel()) return MeshObject();
    return _equipment.Tip() ? _equipment.Tip() : GetNode();
}

void CostumableModel::ChangeCostume(CostumeType type, const std::string& fileName) {
    _costume.ChangeCostume(type, fileName);
}

void CostumableModel::ChangeCostumeColor(CostumeType type, const ItemColor& color) {
    _costume.ChangeCostumeColor(type, color);
}

void CostumableModel::ChangeEquipment(const std::string& path) {
    _equipmentName = path;
    _equipment.Show(path, GetBoneMergeable());
}

void CostumableModel::ChangeEquipmentColor(const ItemColor& color) {
    _equipmentColor = color;
    _equipment.SetColor(color);
}

void CostumableModel::ChangeAccessory(const std::string& bone, const std::string& path) {
    _costume.SetAccessoryModel(bone, path);
}

void CostumableModel::SetSkinMaterial(std::shared_ptr<Material> material, bool applyNow) {
    _costume.SetSkinMaterial(std::move(material), applyNow);
}

} // namespace Tarvish
