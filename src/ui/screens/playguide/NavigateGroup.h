// The HUD layer of the world markers: each owner sets, moves and clears its own under a key of its own.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/playguide/PointTargetWidget.h"
#include "ui/screens/playguide/TargetFloatingNode.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

/// Keeps the markers in a pool, active ones first and in order.
class PointTargetController : public Component {
    COMPONENT(PointTargetController, Component)

public:
    void SetTarget(const std::string& key, PointTargetWidget::Arguments arguments);
    /// The marker goes back to the pool at the next pass.
    void ClearTarget(const std::string& key);
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    void Select(const std::string& key, bool selected);
    void UpdateGauge(const std::string& key, float value, bool warning);
    PointTargetWidget* Find(const std::string& key) const;
    PointTargetWidget* GetTarget(const std::string& key) const { return Find(key); }
    PointTargetWidget& GetOrAddTarget(const std::string& key);
    /// Gives the key's marker back to the pool at once.
    void ClearObject(const std::string& key);
    void RefreshDepth();

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    /// The markers in use are the pool's first, in order; their depths follow that order.
    ListObjectPool<PointTargetWidget> _widgets;
    int _baseDepth = 0;
};

class AnimalBehavior;
class CharacterBehavior;
class PlayerBehavior;

namespace Messages {
struct EntityRescueRequested;
}

/// Also keeps the rescue markers: over a downed player who asked for help, and over the local player's dead pet.
class NavigateGroup : public UIBase {
    COMPONENT(NavigateGroup, UIBase)

public:
    PointTargetController& Point() const { return *_pointTargetController; }
    TargetFloatingController& Floating() const { return *_targetFloatingController; }

    void SetCharacterPoint(CharacterBehavior* character, bool rescue);
    void RemoveCharacterPoint(CharacterBehavior* character) { SetCharacterPoint(character, false); }
    static std::string GetKey(const CharacterBehavior& character);

private:
    void OnStart() override;
    void OnRescueRequested(const Messages::EntityRescueRequested& request);
    void OnPlayerAppeared(PlayerBehavior* player);
    void OnPetAppeared(AnimalBehavior* pet);
    void OnPetDisappeared(AnimalBehavior* pet);
    /// The local player's pet has died where it lies.
    void AnimalBehavior_Died(CharacterBehavior* character, bool flag);
    /// What the player may take from a carcass floats over it.
    void OnCollectiblePermissionChanged(const std::string& entityId, bool permitted);

    Link<PointTargetController> _pointTargetController;
    Link<TargetFloatingController> _targetFloatingController;
};

} // namespace Tarvish
