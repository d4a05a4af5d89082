// Flashes a sign, with a sound, when a body part of the targeted animal breaks.
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace Tarvish {

class AnimalBehavior;
class CharacterBehavior;

class InjuryEffectEmitter : public Owner {
public:
    InjuryEffectEmitter();

    /// Only an animal's parts break: any other target, or none, shows nothing.
    void SetTarget(CharacterBehavior* target);
    void StatusEffectAdded(const std::string& entityId, const std::string& effectId) const;

private:
    Ref<AnimalBehavior> _curTargetAnimal;
};

} // namespace Tarvish
