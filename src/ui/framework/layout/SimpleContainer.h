// A named store on a template: nodes by name, set in the template, and values by name, set while running.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <any>
#include <map>
#include <string>

namespace Tarvish {

class SimpleContainer : public Component {
    COMPONENT(SimpleContainer, Component)

public:
    /// The container's own node for an empty key; null for an unknown one.
    Node* Get(const std::string& key = {}) const;
    template <class T>
    T* Get(const std::string& key = {}) const {
        const Node* node = Get(key);
        return node ? node->Get<T>() : nullptr;
    }

    bool Has(const std::string& key) const { return _nodes.contains(key) || _values.contains(key); }

    /// A component is stored as its node.
    template <class T>
    void Set(const std::string& key, T value) {
        if constexpr (std::is_convertible_v<T, const Component*>)
            _nodes[key] = value ? value->GetNode() : nullptr;
        else
            _values[key] = std::move(value);
    }

    /// A key without a value is given the default. A value of another type reads as the default.
    template <class T>
    T GetValue(const std::string& key, T defaultValue = EmptyValue<T>()) {
        const T* value = std::any_cast<T>(&_values.try_emplace(key, defaultValue).first->second);
        return value ? *value : defaultValue;
    }

private:
    template <class T>
    static T EmptyValue() {
        if constexpr (std::same_as<T, Color>)
            return Colors::Clear;
        else
            return T{};
    }

    OrderedMap<std::string, Ref<Node>> _nodes;
    std::map<std::string, std::any> _values;
};

} // namespace Tarvish
