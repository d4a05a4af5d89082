// Subtrees described in XML under content/. A template is built once and then cloned; docs/architecture.md has the
// format.
#pragma once

#include "engine/scene/Node.h"

namespace Tarvish {
namespace Templates {

/// `name` has no extension: "ui/frames/card". Null, after logging file and line, if it is missing or wrong.
Node* Instantiate(std::string_view name, Node* parent = nullptr);

template <class T>
T* Instantiate(std::string_view name, Node* parent = nullptr) {
    Node* node = Instantiate(name, parent);
    return node ? node->Get<T>() : nullptr;
}

/// The sleeping subtree that instances are cloned from, to look at. Null as for Instantiate.
const Node* Original(std::string_view name);

bool Exists(std::string_view name);
/// The names of all templates below a folder.
std::vector<std::string> List(std::string_view folder = {});
/// Drops the originals, so that they are read afresh.
void Forget();

} // namespace Templates

/// A field that names a template.
struct TemplateRef {
    std::string Name;

    /// Throws if there is no such template.
    static TemplateRef FromText(std::string_view name);

    explicit operator bool() const { return !Name.empty(); }
    Node* Instantiate(Node* parent = nullptr) const { return Templates::Instantiate(Name, parent); }
    bool operator==(const TemplateRef&) const = default;
};

} // namespace Tarvish
