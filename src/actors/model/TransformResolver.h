// A named node of a character's model, which is found again whenever the model is replaced.
#pragma once

#include "actors/model/Hierarchy.h"

#include <span>

namespace Tarvish {

class TransformResolver {
public:
    TransformResolver() = default;
    explicit TransformResolver(std::string name) : _name(std::move(name)) {}
    static TransformResolver FromText(std::string_view name) { return TransformResolver(std::string(name)); }

    const std::string& Name() const { return _name; }
    bool IsValid() const { return _transform; }
    Node* Get() const { return _transform; }

    // Each forgets the old result and returns IsValid.
    bool Resolve(const Hierarchy::NodesByName& candidates);
    bool Resolve(std::span<Node* const> candidates);
    /// The parent itself counts too.
    bool Resolve(Node* parent);

private:
    std::string _name;
    Ref<Node> _transform;
};

} // namespace Tarvish
