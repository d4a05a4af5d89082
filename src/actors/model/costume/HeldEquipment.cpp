/*
 * Swaps the held model once the requested one has loaded, and keeps its dye across swaps. Show
 * records the wanted path and requests the asset; the callback hands the result to Replace, which
 * binds a clone to the skeleton, finds its tip and dyes it. Listeners hear of the change last,
 * when model, tip and colour are settled.
 */
#include "actors/model/costume/HeldEquipment.h"

#include "actors/model/BoneMergeable.h"
#include "actors/model/costume/CostumeMaterials.h"
#include "app/assets/AssetBundleManager.h"
#include "core/scene/QUtility.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace Tarvish {
namespace {

constexpr auto TipName = "Weapon_Tip";
constexpr Vector3 DefaultTipFromGrip{-100, 0, 0};

} // namespace

void HeldEquipment::Show(const std::string& path, BoneMergeable& skeleton) {
    if (path.empty() || (_model && path == _path)) {
        // Forgetting the pending path makes a model still on its way be dropped when it arrives.
        _loadingPath.clear();
        if (path.empty() && _model) Replace(nullptr, path, skeleton);
        return;
    }
    // The path is stored before the request, so asking again for what is already loading starts
    // nothing new.
    if (std::exchange(_loadingPath, path) == path) return;
    const auto arrived = [this, path, &skeleton](const Node* original) {
        // After requests for A and then B, A's arrival finds B here and is ignored.
        if (path != _loadingPath) return;
        _loadingPath.clear();
        Replace(original, path, skeleton);
    };
    AssetBundleManager::Instance()->RequestOriginal(path, {this, arrived});
}

void HeldEquipment::Replace(const Node* original, const std::string& path, BoneMergeable& skeleton) {
    if (_model) {
        skeleton.DetachBoneMerge(*_model);
        _model->DestroyNow();
    }
    _path = path;
    // With a null original nothing is bound, but Changed is still raised for the model that went.
    if (original) {
        _model = original->Clone();
        skeleton.AttachBoneMerge(*_model);
        if (_model->Parent()) _model->SetLayerRecursively(_model->Parent()->Layer);
        _tip = FindOrMakeTip();
        Dye();
    }
    Changed.Raise();
}

Node* HeldEquipment::FindOrMakeTip() const {
    if (Node* tip = QUtility::FindObjectByName(_model, TipName)) return tip;
    Node* grip = QUtility::FindObjectByName(_model, "Attachment_RH");
    if (!grip) return nullptr;
    // Hung under the grip, so that it follows the hand.
    Node* tip = Node::Create(TipName, grip);
    tip->SetLocalPosition(DefaultTipFromGrip);
    return tip;
}

void HeldEquipment::SetColor(const ItemColor& color) {
    if (std::exchange(_color, color) != color) Dye();
}

void HeldEquipment::Dye() {
    auto* renderer = _model ? _model->GetInChildren<SkinnedMeshRenderer>(Inactive::Include) : nullptr;
    if (renderer && _color.HasValue())
        CostumeMaterials::ApplyColorToRenderer(_color, *renderer, ThreeColorChoice::Either);
}

} // namespace Tarvish
