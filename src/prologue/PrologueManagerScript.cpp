// The PrologueManager's scripted steps in the train: the player's hunger and thirst, and the run into the tunnel.
#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/status/StatusEffects.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/scenery/PrologueTrainManager.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/triggers/TriggerDialog.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "world/environment/AmbientLighting.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// Between the hunger and the thirst, so that each is noticed.
constexpr float ThirstDelay = 0.5f;

} // namespace

// Empties the list and sends it before the routine starts, so that effects left from an earlier
// call are gone before hunger comes. Thirst follows hunger by ThirstDelay, half a second.
void PrologueManager::AddStatusEffects() {
    _prologueEffects.clear();
    ApplyStatusEffects();
    StartRoutine(AddHungerThenThirst());
}

Routine PrologueManager::AddHungerThenThirst() {
    AddStatusEffect("hungry", L10N::T::_("배고픔"), L10N::T::_("배가 출출하다."), "icon_se_satietylow");
    co_await Seconds(ThirstDelay);
    AddStatusEffect("thirst", L10N::T::_("갈증"), L10N::T::_("목이 마르다."), "icon_se_waterlow");
}

// Appends without looking for the id, so adding the same id twice lists it twice.
void PrologueManager::AddStatusEffect(const std::string& id, const std::string& name, const std::string& description,
                                      const std::string& icon) {
    _prologueEffects.emplace_back(id, name, description, icon);
    ApplyStatusEffects();
}

void PrologueManager::RemoveStatusEffect(const std::string& id) {
    // Erases every entry with this id. An id that is not in the list changes nothing, and the same
    // list is sent again.
    std::erase_if(_prologueEffects, [&id](const Logic::StatusEffect& effect) { return effect.Id == id; });
    ApplyStatusEffects();
}

// Hands over the whole list, not the one change: _prologueEffects is the record that the add and
// remove methods edit, and each of them must end here for its edit to reach the status system.
void PrologueManager::ApplyStatusEffects() {
    StatusEffectSystem::Instance()->GetStatusEffects().SetStatusEffects(_prologueEffects);
}

void PrologueManager::DoPhase2(bool skipTunnelEffect) {
    // Lets the phase begin once. The phase is moved on before any other step, so a second call,
    // even one raised by the steps below, returns here.
    if (_curPhase != ProloguePhase::NormalTrain) return;
    _curPhase = ProloguePhase::AfterScoop;
    PrologueGuideSystem& guide = *PrologueGuideSystem::Instance();
    // The old message is cleared before AfterEatAndDrink is asked for. The other way round, the
    // clearing would also hit the message that the new event has just put up.
    guide.ForceClearGuideMsg();
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    PrologueInteractionButtonGroupBase::HideInteractionButton();
    guide.SetNextGuide(PrologueGuideSystem::PrologueGuideState::AfterEatAndDrink);
    for (const Link<Node>& gone : _deactivateList)
        if (gone) gone->SetActive(false);
    // Each node is switched on and then moved to its parent's origin, so where it was parked in
    // the scene does not matter, but what it is parented to does.
    for (const Link<Node>& come : _activateList) {
        if (!come) continue;
        come->SetActive(true);
        come->SetLocalPosition({});
    }
    if (PrologueTunnelController::HasInstance()) PrologueTunnelController::Instance()->TunnelEffect(skipTunnelEffect);
}

// The dialogues begin whether or not there is a local player; only the motion needs one.
void PrologueManager::PlayFrightenMotion() {
    for (const Link<TriggerDialog>& dialog : _triggerOnPhase2List)
        if (dialog) dialog->BeginEvent();
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        player->PlayMotionForcely(player->IsMale() ? _playerTunnelMotionMale : _playerTunnelMotionFemale);
}

// Without a train nothing is wetted, the T-rex included. The T-rex gets a call of its own so that
// its node is covered as well as the train's.
void PrologueManager::BeginRaining() {
    if (!PrologueTrainManager::HasInstance()) return;
    PrologueTrainManager::Instance()->BeginRaining();
    ApplyWetness(*PrologueTrainManager::Instance()->GetNode(), _wetnessAtRainy);
    if (TrainTrexController::HasInstance()) ApplyWetness(*TrainTrexController::Instance()->GetNode(), _wetnessAtRainy);
}

// The wetness is a share of each material's own maximum: 0.5 on a material whose _MaxWetness is
// 0.8 sets _Wetness to 0.4. Negative values count as 0, and there is no upper limit here.
// Materials that lack either property are left alone.
void PrologueManager::ApplyWetness(Node& node, float wetness) {
    static const PropertyId Wetness = "_Wetness", MaxWetness = "_MaxWetness";
    const auto isWettable = [](const std::shared_ptr<Material>& material) {
        return material && material->HasProperty(Wetness) && material->HasProperty(MaxWetness);
    };
    const auto wetted = [&](const Material& material) {
        return std::max(wetness, 0.0f) * material.GetFloat(MaxWetness);
    };
    for (Renderer* renderer : node.GetAllInChildren<Renderer>(Inactive::Include)) {
        const Node* drawn = renderer->GetNode();
        // Whatever hangs below an animal or the ambient lighting keeps its own wetness, even
        // inside the given node.
        if (drawn->GetInParents<AnimalBehavior>() || drawn->GetInParents<AmbientLighting>()) continue;
        // Looks through the materials before asking for the renderer's own ones. A renderer that
        // already has the right wetness is passed over, so repeating a call with the same value
        // writes nothing.
        const bool changes = std::ranges::any_of(renderer->Materials(), [&](const auto& material) {
            return isWettable(material) && material->GetFloat(Wetness) != wetted(*material);
        });
        if (!changes) continue;
        for (const auto& material : renderer->OwnMaterials())
            if (isWettable(material)) material->SetFloat(Wetness, wetted(*material));
    }
}

void PrologueManager::MakeLitSphereOverride(Node& node) const {
    static const PropertyId LitSphere = "_LitSphereTex";
    for (SkinnedMeshRenderer* figure : node.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        for (const std::shared_ptr<Material>& material : figure->OwnMaterials()) {
            const std::shared_ptr<Texture> current =
                material->HasProperty(LitSphere) ? material->GetTexture(LitSphere) : nullptr;
            if (!current) continue;
            // The replacement is found by name alone: a texture called "Skin" is swapped for
            // "Skin_insidetrain" if the list holds one, and kept otherwise. A second call looks
            // for "Skin_insidetrain_insidetrain", so it changes nothing unless the list has that
            // name too.
            const std::string inside = Concat(current->Name, "_insidetrain");
            const auto found = std::ranges::find_if(_litSphereTextures, [&](const std::shared_ptr<Texture>& texture) {
                return texture && texture->Name == inside;
            });
            if (found != _litSphereTextures.end()) material->SetTexture(LitSphere, *found);
        }
    }
}

} // namespace Tarvish
