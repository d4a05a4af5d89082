// Sleeping stand-ins for templates that have not been made: a node with a fresh component of each class on the
// template's root, for asking what the template would be, by class, without building the whole of it.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace Tarvish {

class Node;

class TemplateProbes {
public:
    TemplateProbes() = default;
    TemplateProbes(const TemplateProbes&) = delete;
    TemplateProbes& operator=(const TemplateProbes&) = delete;
    ~TemplateProbes();

    /// Null for a root that a probe cannot stand for: one without a class, or with an abstract one.
    const Node* Of(const std::string& prefab);
    /// A new probe, which the caller destroys; null as for Of.
    static Node* Make(const std::string& prefab);

private:
    std::map<std::string, Ref<Node>, std::less<>> _probes;
};

} // namespace Tarvish
