// Creates a list of templates as the children of its own node, and finds them again.
#pragma once

#include "engine/templates/Templates.h"
#include "ui/framework/screens/LinkedPrefabs.h"

#include <optional>

namespace Tarvish {

/// Finds nothing before its first Load.
class PrefabLinker : public Component {
    COMPONENT(PrefabLinker, Component)

public:
    void Load(LinkedPrefabs::Initializer initializer = {}, const LinkedPrefabs::Condition& condition = {});

    template <class T>
    T* FindScript() {
        return _linkedPrefabs ? _linkedPrefabs->FindScript<T>() : nullptr;
    }
    IUriInvokable* FindUriInvoker(std::string_view key);
    std::vector<IUriInvokable*> GetUriInvokers();

private:
    std::vector<TemplateRef> _prefabs;
    std::optional<LinkedPrefabs> _linkedPrefabs;
};

} // namespace Tarvish
