// Something that grows or lies on a tile without having been built: a tree, a shrub, a rock.
#pragma once

#include "actors/ImmovableBase.h"

namespace Tarvish {

class NaturalObject : public ImmovableBase {
    COMPONENT(NaturalObject, ImmovableBase)
public:
    /// From the table of naturals, else its entity type.
    std::string GetName() const override;
    /// Its tile has let go of it. With `fastRemove` it goes without any show.
    virtual void OnRemoved(bool fastRemove) = 0;

protected:
    /// Half the diagonal of its first collider on the ground plane.
    float ColliderReach() const;
};

} // namespace Tarvish
