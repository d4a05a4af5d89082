// The floating gauges over the local player, its allies and its enemies during a fight; the combat target is shown
// large and the others small.
#pragma once

#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/combat/CombatInspector.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string_view>
#include <vector>

namespace Tarvish {

class CombatInspectors : public Component, public IUIInitializable {
    COMPONENT(CombatInspectors, Component)

public:
    /// The screen manager calls it once, as it makes the screens.
    void Init() override;
    void BeginSetting();
    void AddAlly(const DamageableEntity::Ptr& entity);
    void AddEnemey(const DamageableEntity::Ptr& entity);
    void EndSetting();
    void Hide();
    void TargetChaged(const DamageableEntity::Ptr& target);
    const std::vector<CombatInspector::TypeLayout>& Layouts() const { return _layouts; }
    const ListObjectPool<CombatInspector>& Enemies() const { return _enemyInspectors; }
    const ListObjectPool<CombatInspector>& Allies() const { return _allyInspectors; }
    CombatInspector* PlayerInspector() const { return _playerInspector.Get(); }
    /// Whether a gauge on show writes that entity's name, so that nothing else need write it over the gauge.
    bool Names(std::string_view entityId) const;

    static void AddInspector(const DamageableEntity::Ptr& entity, ListObjectPool<CombatInspector>& pool, bool enemy,
                             int& count);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    static void RefreshPool(ListObjectPool<CombatInspector>& pool);

    Link<CombatInspector> _inspectorBase;
    Ref<CombatInspector> _playerInspector;
    ListObjectPool<CombatInspector> _enemyInspectors;
    ListObjectPool<CombatInspector> _allyInspectors;
    int _allyInspectorCount = 0;
    int _enemyInspectorCount = 0;
    std::vector<CombatInspector::TypeLayout> _layouts;
};

} // namespace Tarvish
