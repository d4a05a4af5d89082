/*
 * Builds light nodes from the component names on a template's root, and caches them by template.
 * Of keeps what it makes until the destructor; Make leaves it to the caller.
 */
#include "ui/framework/screens/TemplateProbes.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateSource.h"

#include <algorithm>
#include <vector>

namespace Tarvish {

TemplateProbes::~TemplateProbes() {
    for (const auto& [prefab, probe] : _probes) {
        if (probe) probe->Destroy();
    }
}

const Node* TemplateProbes::Of(const std::string& prefab) {
    // A null result is cached too, so a template that gives no probe is not read again.
    if (const auto probed = _probes.find(prefab); probed != _probes.end()) return probed->second.Get();
    Node* probe = Make(prefab);
    _probes[prefab] = probe;
    return probe;
}

Node* TemplateProbes::Make(const std::string& prefab) {
    std::vector<const ComponentType*> types;
    // A broken template is logged when it is made.
    Guarded([&] {
        for (const std::string& name : TemplateSource::RootComponents(prefab))
            types.push_back(ComponentType::Named(name));
    });
    // A single class without a usable type rules out the whole probe, as a search by that class
    // would miss it.
    if (types.empty() ||
        std::ranges::any_of(types, [](const ComponentType* type) { return !type || type->IsAbstract(); }))
        return nullptr;
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    Node* probe = Node::Create(prefab.substr(prefab.rfind('/') + 1), &Stage::Get().Shelf());
    for (const ComponentType* type : types) probe->Add(type->Create());
    return probe;
}

} // namespace Tarvish
