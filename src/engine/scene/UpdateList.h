// The components that want one of the per-frame calls, in their declared order. Internal to the engine.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarvish {

class UpdateList {
public:
    using Hook = void (Component::*)();

    UpdateList(Component::Pass pass, Hook hook) : _pass(pass), _hook(hook) {}

    void Add(Component& component);
    /// Calls those that are running and drops the rest.
    void Run();

private:
    struct Entry {
        Ref<Component> Target;
        int Order;
    };
    void TakeInAdded();

    Component::Pass _pass;
    Hook _hook;
    std::vector<Entry> _entries;
    std::vector<Entry> _added;
};

} // namespace Tarvish
