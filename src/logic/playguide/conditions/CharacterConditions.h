// The flow conditions that watch the character: animals near, kills, death, status effects, gauges, taming, pets.
#pragma once

#include "engine/base/Ref.h"
#include "logic/playguide/FlowCondition.h"

#include <optional>
#include <vector>

namespace Tarvish {
class AnimalBehavior;
class CharacterBehavior;
class PlayerBehavior;
} // namespace Tarvish
namespace Tarvish::Messages {
struct Rewarded;
}

namespace Tarvish::Logic::PlayGuide {

/// A hostile animal of `Param`'s entity type, or of any type, is near; it looks once a second.
class FindAnimalCondition : public FlowCondition {
public:
    void Process() override;

protected:
    void OnRegister() override;

private:
    double _prevTime = 0;
    int _typeId = 0;
};

/// What the kinds that listen to the local player's character share: the character that they listen to.
class LocalCharacterCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;
    virtual void Subscribe(CharacterBehavior& character) = 0;

private:
    Ref<CharacterBehavior> _character;
};

/// The local player kills an animal of `Param`'s entity type, or any animal.
class KillAnimalCondition : public LocalCharacterCondition {
protected:
    void Subscribe(CharacterBehavior& character) override;

private:
    void OnKilled(AnimalBehavior* animal);
};

/// The local player kills a player.
class KillPlayerCondition : public LocalCharacterCondition {
protected:
    void Subscribe(CharacterBehavior& character) override;
};

/// The local player's character dies, or appears dead.
class PlayerDeadCondition : public LocalCharacterCondition {
protected:
    void Subscribe(CharacterBehavior& character) override;
};

/// A gauge of the local player, named by `Param`, falls to or rises to a part of its maximum, or to a value.
class GaugeCondition : public LocalCharacterCondition {
public:
    /// A negative ratio or value is not looked at; `direction` "high" asks for at least, anything else at most.
    GaugeCondition(float ratio, int value, std::string_view direction);

protected:
    void Subscribe(CharacterBehavior& character) override;

private:
    void OnUpdated(CharacterBehavior* character);
    bool Holds(float threshold, float value) const { return _high ? threshold <= value : threshold >= value; }

    float _baseRatio = 0;
    int _baseValue = -1;
    bool _high = false;
};

/// A status effect of the list, or any, is added to the local player.
class StatusEffectCondition : public FlowCondition {
public:
    /// Ids separated by "|".
    explicit StatusEffectCondition(std::string_view ids);

protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnAdded(const std::string& entityId, const std::string& effectId);

    std::optional<std::vector<std::string>> _effectIds;
};

/// A taming has been completed.
class TamingSucceedCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnRewarded(const Messages::Rewarded& rewarded);
};

/// The local player's pet has been seen dead.
class PetDeadCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnEvent(const std::string& type, const std::string& parameter);
};

} // namespace Tarvish::Logic::PlayGuide
