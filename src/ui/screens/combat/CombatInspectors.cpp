/*
 * Keeps one gauge for the local player and a pool each for allies and enemies, all modelled on one
 * base object. Init has to come first. A new round of fighters runs as BeginSetting, then AddAlly
 * or AddEnemey for each entity, then EndSetting, which cuts the gauges that were not claimed
 * again. Between rounds OnLateUpdate refreshes the gauges and drops those whose entity has gone,
 * and a change of target moves the selection.
 */
#include "ui/screens/combat/CombatInspectors.h"

#include "app/GameManager.h"
#include "logic/combat/CombatSystem.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(CombatInspectors, _inspectorBase, _layouts);

void CombatInspectors::Init() {
    if (_playerInspector) return;
    _enemyInspectors.BaseObject = _inspectorBase.Get();
    _allyInspectors.BaseObject = _inspectorBase.Get();
    _enemyInspectors.Init();
    _allyInspectors.Init();
    _playerInspector = _inspectorBase->GetNode()->Clone(_inspectorBase->GetNode()->Parent())->Get<CombatInspector>();
    _playerInspector->GetNode()->SetActive(false);
}

void CombatInspectors::OnStart() {
    CombatSystem::Instance()->GetTarget().Changed.Add(this, &CombatInspectors::TargetChaged);
}

void CombatInspectors::BeginSetting() {
    _allyInspectorCount = 0;
    _enemyInspectorCount = 0;
}

void CombatInspectors::AddAlly(const DamageableEntity::Ptr& entity) {
    AddInspector(entity, _allyInspectors, false, _allyInspectorCount);
}

void CombatInspectors::AddEnemey(const DamageableEntity::Ptr& entity) {
    AddInspector(entity, _enemyInspectors, true, _enemyInspectorCount);
}

// Gauges claimed in this round are swapped to the front and count says how many there are, so an
// entity that stays keeps its gauge and its running trail. With a pool of A, B, C, adding C and
// then A gives C, B, A and then C, A, B with a count of 2; EndSetting cuts the pool to two and B
// goes.
void CombatInspectors::AddInspector(const DamageableEntity::Ptr& entity, ListObjectPool<CombatInspector>& pool,
                                    bool enemy, int& count) {
    if (!IsPresent(entity)) return;
    const std::string id = entity->GetEntityId();
    for (int index = 0; index < pool.Count(); ++index) {
        const CombatInspector* inspector = pool[index];
        if (IsPresent(inspector->Target) && inspector->Target->GetEntityId() == id) {
            pool.Swap(index, count++);
            return;
        }
    }
    CombatInspector* added = pool.Add();
    added->Set(entity, enemy);
    pool.Swap(pool.IndexOf(added), count++);
}

void CombatInspectors::EndSetting() {
    _enemyInspectors.Set(_enemyInspectorCount);
    _allyInspectors.Set(_allyInspectorCount);
    const DamageableEntity::Ptr player = CombatSystem::Instance()->DamageableEntities().Get(GameManager::PlayerId);
    if (!IsPresent(_playerInspector->Target) || !SameEntity(_playerInspector->Target, player))
        _playerInspector->Set(player, false);
    _playerInspector->GetNode()->SetActive(IsPresent(player));
    _playerInspector->SetSelect(false);
    for (CombatInspector* ally : _allyInspectors) ally->SetSelect(false);
    // The event tells only of a change of target, so the current target is applied by hand to the
    // gauges added in this round.
    TargetChaged(CombatSystem::Instance()->GetTarget().Value());
    GetNode()->SetActive(true);
}

void CombatInspectors::Hide() {
    _enemyInspectors.Clear();
    _allyInspectors.Clear();
    GetNode()->SetActive(false);
}

void CombatInspectors::TargetChaged(const DamageableEntity::Ptr& target) {
    // An empty id stands for no target and deselects every enemy. Allies and the local player are
    // not matched, so they stay small.
    const std::string id = IsPresent(target) ? target->GetEntityId() : std::string();
    for (CombatInspector* enemy : _enemyInspectors)
        enemy->SetSelect(!id.empty() && IsPresent(enemy->Target) && enemy->Target->GetEntityId() == id);
}

bool CombatInspectors::Names(std::string_view entityId) const {
    if (!GetNode()->IsActive()) return false;
    // Only the selected gauge writes its entity's name.
    const auto names = [entityId](const CombatInspector* inspector) {
        return inspector->GetNode()->IsActive() && inspector->IsSelected() && IsPresent(inspector->Target) &&
               inspector->Target->GetEntityId() == entityId;
    };
    return (_playerInspector && names(_playerInspector.Get())) || std::ranges::any_of(_enemyInspectors, names) ||
           std::ranges::any_of(_allyInspectors, names);
}

void CombatInspectors::RefreshPool(ListObjectPool<CombatInspector>& pool) {
    for (int index = 0; index < pool.Count();) {
        CombatInspector* inspector = pool[index];
        if (!IsPresent(inspector->Target)) {
            // The last gauge takes the place of the gone one and the index stays, so the swapped
            // gauge is looked at next. For A, gone, C this leaves A, C, and index 1 now holds C.
            pool.Swap(index, pool.Count() - 1);
            pool.Set(pool.Count() - 1);
            continue;
        }
        inspector->Refresh();
        ++index;
    }
}

void CombatInspectors::OnLateUpdate() {
    if (_playerInspector->GetNode()->IsActiveSelf()) _playerInspector->Refresh();
    RefreshPool(_enemyInspectors);
    RefreshPool(_allyInspectors);
}

} // namespace Tarvish
