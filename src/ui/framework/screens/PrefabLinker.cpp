/*
 * Hands its work to a LinkedPrefabs that the first Load builds from the template names, with this
 * component's node as the parent.
 */
#include "ui/framework/screens/PrefabLinker.h"

namespace Tarvish {

DEFINE_COMPONENT(PrefabLinker, _prefabs);

void PrefabLinker::Load(LinkedPrefabs::Initializer initializer, const LinkedPrefabs::Condition& condition) {
    // A later Load keeps the same list, with what it has made and cached, and runs it again.
    if (!_linkedPrefabs) {
        std::vector<std::string> names;
        for (const TemplateRef& prefab : _prefabs) names.push_back(prefab.Name);
        _linkedPrefabs.emplace(GetNode(), std::move(names));
    }
    _linkedPrefabs->Load(std::move(initializer), condition);
}

IUriInvokable* PrefabLinker::FindUriInvoker(std::string_view key) {
    return _linkedPrefabs ? _linkedPrefabs->FindUriInvoker(key) : nullptr;
}

std::vector<IUriInvokable*> PrefabLinker::GetUriInvokers() {
    return _linkedPrefabs ? _linkedPrefabs->GetUriInvokers() : std::vector<IUriInvokable*>();
}

} // namespace Tarvish
