// The name of a shader property, interned so that look-ups compare integers.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish {

/// Converts implicitly from a name; keep a `static const PropertyId` for properties set every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Index() const { return _index; }
    explicit operator bool() const { return _index != 0; }
    bool operator==(const PropertyId&) const = default;

private:
    int _index = 0;
};

} // namespace Tarvish
