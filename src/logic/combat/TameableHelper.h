// Which animals the local player may tame, by the skill levels learned: a level's reward can list the animal types it
// makes tameable. Also the level that would unlock a type. Rebuilt on the first question after the skills change.
#pragma once

#include "engine/base/Owner.h"

#include <map>
#include <memory>
#include <set>

namespace Tarvish {

namespace Logic::Skill {
class Node;
}

class TameableHelper : public Owner {
public:
    static TameableHelper& Instance();

    TameableHelper();

    bool IsTameableType(int entityType);
    /// The last level of any skill that names the type, learned or not; null when none does.
    const Logic::Skill::Node* RequiredForTaming(int entityType);

private:
    void Rebuild();

    static inline std::unique_ptr<TameableHelper> _instance;
    bool _isDirtyTameableData = true;
    std::set<int> _tameablePetTypes;
    std::map<int, const Logic::Skill::Node*> _requiredForTaming;
};

} // namespace Tarvish
