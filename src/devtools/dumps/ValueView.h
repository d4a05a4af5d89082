// A value of any described type, as the object dumps and the watch list read it: its type and where it lies.
#pragma once

#include "engine/reflect/Type.h"

#include <span>
#include <string>

namespace Tarvish {
class Component;
}

namespace Tarvish::Development {

struct ValueView {
    const Reflect::Type* Type = nullptr;
    const void* Data = nullptr;
    /// A component's own fields, when the value is a component, which has no Type of its own.
    const Component* Owner = nullptr;
    /// A literal of a path, which is no member of anything.
    std::string Literal;
    bool IsLiteral = false;

    static ValueView Of(const Component& component);
    static ValueView OfLiteral(std::string text);

    bool IsNull() const { return !IsLiteral && !Owner && (!Type || !Data); }
    /// The members that may be read: the described ones whose names do not mark them as the type's own.
    std::span<const Reflect::Field> Fields() const;
    const void* Base() const;
    std::string TypeName() const;
};

/// Whether a member's name marks it as not public.
bool IsPrivateName(std::string_view name);

} // namespace Tarvish::Development
