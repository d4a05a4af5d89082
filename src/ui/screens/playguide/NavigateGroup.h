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
    void ClearTarget(const std::string& key);
    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    void Select(const std::string& key, bool selected);
    PointTargetWidget* Find(const std::string& key) const;

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    ListObjectPool<PointTargetWidget> _widgets;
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
    /// What the player may take from a carcass floats over it.
    void OnCollectiblePermissionChanged(const std::string& entityId, bool permitted);

    Link<PointTargetController> _pointTargetController;
    Link<TargetFloatingController> _targetFloatingController;
};

} // namespace Tarvish
