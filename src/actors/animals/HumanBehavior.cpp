/*
 * Dresses a person and draws its portrait from one number hashed from the entity id, and lends the
 * body the player's clips on top of its own. LoadCostume hands the same key to the costume loader
 * and to the chat side, which keeps the two in step. The clips depend on the model's gender, and
 * the borrowed ones are remembered by name so that they can be taken off again.
 */
#include "actors/animals/HumanBehavior.h"

#include "actors/model/costume/CostumableLoader.h"
#include "actors/model/costume/CostumableModel.h"
#include "actors/player/PlayerManager.h"
#include "actors/portraits/PortraitBuilder.h"
#include "actors/structures/ArtifactUtil.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/animation/AnimationPlayer.h"

namespace Tarvish {

DEFINE_COMPONENT(HumanBehavior, _loadCostumeOnStart);

int HumanBehavior::KeyOf(const std::string& entityId) {
    // 0 is also the key that a new ChatableHuman starts with, so a person without an id keeps the
    // portrait from its constructor.
    return entityId.empty() ? 0 : ArtifactUtil::StableHash(entityId);
}

CostumableModel* HumanBehavior::GetCostumableModel() const {
    return GetNode()->Get<CostumableModel>();
}

void HumanBehavior::OnStart() {
    AnimalBehavior::OnStart();
    if (_loadCostumeOnStart) LoadCostume(KeyOf(EntityId));
}

void HumanBehavior::LoadCostume(int key) {
    if (auto* loader = GetNode()->Get<CostumableLoader>()) loader->LoadCostume(EntityTypeId, key);
    if (auto* human = dynamic_cast<ChatableHuman*>(&GetChatableBase())) human->RefreshPortrait(key, false);
}

Node* HumanBehavior::WeaponTipTransform() const {
    CostumableModel* model = GetCostumableModel();
    // Without a costumable model the node itself stands in for the weapon's tip.
    return model ? model->WeaponTipTransform() : GetNode();
}

std::unique_ptr<ChatableBase> HumanBehavior::CreateChatableBase() {
    return std::make_unique<ChatableHuman>(this);
}

void HumanBehavior::LoadAnimationClips() {
    AnimalBehavior::LoadAnimationClips();
    AnimationPlayer* anim = Anim();
    const CostumableModel* model = GetCostumableModel();
    if (!anim || !model || !AssetBundleManager::HasInstance()) return;
    for (auto& [name, clip] : PlayerManager::GetPlayerClips(model->IsMale())) {
        // The player's clips carry their gender in front ("M_Barehand_Die"); a person plays them by the rest.
        std::string bare = name.size() > 2 && name[1] == '_' ? name.substr(2) : name;
        // A clip that the body already has under this name wins. It is not noted in
        // _playerClipNames either, so ClearAnimationClips does not take it for a borrowed one.
        if (anim->GetClip(bare)) continue;
        anim->AddClip(clip, bare);
        _playerClipNames.push_back(std::move(bare));
    }
}

void HumanBehavior::ClearAnimationClips() {
    AnimalBehavior::ClearAnimationClips();
    AnimationPlayer* anim = Anim();
    // The list is emptied as it is read, so a second clearing finds nothing, and a later load
    // starts from an empty list.
    for (const std::string& name : std::exchange(_playerClipNames, {})) {
        if (anim && anim->GetClip(name)) anim->RemoveClip(name);
    }
}

ChatableHuman::ChatableHuman(HumanBehavior* owner) : ChatableCharacter<HumanBehavior>(owner) {
    _portraitArgument = PortraitBuilder::MakeRandomArgument(IsMale(), _curPortraitRandomKey);
}

bool ChatableHuman::IsMale() const {
    const CostumableModel* model = _owner ? _owner->GetCostumableModel() : nullptr;
    return model && model->IsMale();
}

void ChatableHuman::RefreshPortrait(int key, bool force) {
    if (key == _curPortraitRandomKey && !force) return;
    _curPortraitRandomKey = key;
    _portraitArgument = PortraitBuilder::MakeRandomArgument(IsMale(), key);
}

} // namespace Tarvish
