// The PrologueManager's part of the fight in the rear car: the axe, the hits on the raptor and the player's dodge,
// and the scripted steps that the scene calls by name.
#include "actors/ObjectManager.h"
#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/values/ItemColor.h"
#include "logic/combat/CombatSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Movement.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/raptor/PrologueAIRaptor.h"

namespace Tarvish {
namespace {

/// How fast the player goes with the axe in hand.
constexpr int AxeMoveSpeed = 250;
constexpr auto AxeModel = "Models/Equipment/Melee/axe_onehand_emergency_axe1.FBX";
/// The guide's word on the first hit comes a moment after it.
constexpr float FirstHitGuideDelay = 1;
/// The player sees the dodge work before the guide moves on.
constexpr float DodgeGuideDelay = 3;

// Works on a copy of the table's entry, so the changed motion does not reach other users of that
// action. Null when the table lacks the id; the caller has to leave it out.
std::shared_ptr<Logic::Combat::BattleAction> ActionOf(const char* id, const char* motion) {
    const Yaml::PlayerAction* data = Yaml::PlayerActions::Get(id);
    if (!data) return nullptr;
    auto action = std::make_shared<Logic::Combat::BattleAction>(*data);
    action->SetMotion(motion);
    return action;
}

} // namespace

// Splits on the victim: damage to anyone but the player counts as a hit towards "active_action",
// while damage to the player matters only as a dodge.
void PrologueManager::OnDamaged(const Messages::Damaged& damaged) {
    auto& todos = *PrologueToDoListSystem::Instance();
    if (damaged.VictimId != GameManager::PlayerId) {
        bool deadly = false;
        // Without this task the hit is not counted and cannot be deadly, but the raptor still
        // reacts to it below.
        if (const auto hits = todos.FindToDo("active_action")) {
            // With a target of 3, the first hit records 1 and schedules the guide's word, the
            // second only records 2, and the third completes the task, changes the phase and is
            // deadly. With a target of 1, the first hit goes straight to completion and the
            // guide's word is left out.
            const int progress = hits->CurrentProgress + 1;
            todos.SetProgress("active_action", progress);
            if (progress < hits->TargetProgress && progress == 1) {
                DelayedCall([] { PrologueGuideSystem::Instance()->SetNextGuide("FirstActiveActionHit"); },
                            FirstHitGuideDelay);
            } else if (progress >= hits->TargetProgress) {
                todos.SetCompleted("active_action", true);
                PlayTrexCutScene();
                deadly = true;
            }
        }
        if (CharacterBehavior* victim = ObjectManager::FindCharacter(damaged.VictimId)) {
            // The count of hits decides whether the blow is deadly, not the amount of damage. A
            // victim without the raptor's component is passed over.
            if (auto* raptor = victim->GetNode()->Get<PrologueAIRaptor>()) raptor->OnTakeDamage(damaged.Damage, deadly);
        }
        return;
    }
    // Both are needed: a hit that lands teaches nothing, and a dodge counts only while the "dodge"
    // task can be found.
    if (damaged.Damage.Result != Shared::Battle::DamageResult::Dodged || !todos.FindToDo("dodge")) return;
    todos.SetProgress("dodge", 1);
    DelayedCall([] { PrologueGuideSystem::Instance()->SetNextGuide("DodgeComplete"); }, DodgeGuideDelay);
    std::vector<CombatSystem::BattleActionPtr> actions;
    // The chop comes first, then the dodge; an action missing from the table shortens the list
    // instead of leaving a null in it. The loop takes each by value because the elements of an
    // initializer list are const and could not be moved from.
    for (auto action : {ActionOf("twohand_default_a", "Onehand_Chop"), ActionOf("onehand_dodge", "Dodge")})
        if (action) actions.push_back(std::move(action));
    CombatSystem::Instance()->SetCurrentBattleActions(actions);
}

// The steps that need a local player are skipped without one, but the speed, the guide and the
// collider are still dealt with, so the story can go on.
void PrologueManager::DoGetAxe() {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (player) player->ChangeWeaponType(WeaponFramework::TWOHAND);
    // Both speeds get the same value, so entering battle does not change the pace: 250, half of
    // the 500 set when the passenger became the player.
    Connections::Frontend().PushPacket(Messages::SetBaseMoveSpeed{
        .EntityId = GameManager::PlayerId, .NormalSpeed = AxeMoveSpeed, .BattleSpeed = AxeMoveSpeed});
    if (player) {
        player->ChangeEquipment(AxeModel);
        player->ChangeEquipmentColor(ItemColor("B40000", "7C7C7C", "A68E5A"));
        // Names the same two-handed framework as the weapon type set above, although the model's
        // path says one hand; change the two together.
        player->SetWeaponData(Messages::WeaponDisplayInfo{.WeaponFramework = "TWOHAND"});
    }
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::GetAxeSuccess);
    if (_colliderAtSpearGet) _colliderAtSpearGet->SetActive(false);
}

void PrologueManager::PlayTrexCutScene() {
    // Only the phase is recorded here. The step can be reached both from the last counted hit and
    // by its scripted name, and a second call changes nothing.
    if (_curPhase != ProloguePhase::TrexCutScene) _curPhase = ProloguePhase::TrexCutScene;
}

void PrologueManager::OnThanksToYou() {
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::ThanksToYou);
}

void PrologueManager::SetLookAround() {
    PrologueGuideSystem::Instance()->SetNextGuide("LookAround");
}

// The comma runs the step and then yields true, which means that the name is known, not that the
// step had any effect. Names must match exactly, and an unknown one returns false.
bool PrologueManager::ReceiveScriptMessage(std::string_view name) {
    if (name == "PrologueFinished") return PrologueFinished(), true;
    if (name == "PlayTrexCutScene") return PlayTrexCutScene(), true;
    if (name == "DoGetAxe") return DoGetAxe(), true;
    if (name == "OnThanksToYou") return OnThanksToYou(), true;
    if (name == "SetLookAround") return SetLookAround(), true;
    // Accepted without doing anything, so the sender does not take the name for an unknown one.
    if (name == "OnFinishKidSitDown") return true;
    if (name == "PlayFrightenMotion") return PlayFrightenMotion(), true;
    if (name == "BeginRaining") return BeginRaining(), true;
    return false;
}

} // namespace Tarvish
