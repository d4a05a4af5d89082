// Flashes a sign, with a sound, when a body part of the targeted animal breaks.
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace Tarvish {

class CharacterBehavior;

class InjuryEffectEmitter : public Owner {
public:
    InjuryEffectEmitter();

    /// Null when the target is not an animal.
    void SetTarget(CharacterBehavior* animal);
    void StatusEffectAdded(const std::string& entityId, const std::string& effectId) const;

private:
    Ref<CharacterBehavior> _curTargetAnimal;
};

} // namespace Tarvish
