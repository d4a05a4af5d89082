/*
 * Guards each Init by itself, so that a component that fails does not keep those after it from
 * being set up.
 */
#include "ui/framework/screens/IUIInitializable.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"

namespace Tarvish {

void IUIInitializable::InitAll(const Node& root) {
    for (auto* component : root.GetAllInChildren<IUIInitializable>(Inactive::Include))
        Guarded([&] { component->Init(); });
}

} // namespace Tarvish
