/*
 * Stores values as two parallel vectors, where the id at a position belongs to the value at the
 * same position, and keywords as a list of their own. The typed getters go through Find, a linear
 * scan, and fall back to a neutral value. The typed setters in the header all end in Set, which
 * keeps the two vectors in step.
 */
#include "engine/render/shading/PropertyValues.h"

#include "engine/render/DrawSignature.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Tarvish {
namespace {

// std::get_if gives null both for a null pointer and for a value of another type, so an absent
// value and one of the wrong kind take the same fallback.
template <class T>
T ValueOr(const PropertyValues::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

Vector4 PropertyValues::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vector4(0));
}

Color PropertyValues::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Matrix4 PropertyValues::GetMatrix(PropertyId id) const {
    return ValueOr(Find(id), Matrix4(1));
}

std::shared_ptr<Texture> PropertyValues::GetTexture(PropertyId id) const {
    return ValueOr(Find(id), std::shared_ptr<Texture>());
}

const PropertyValues::Value* PropertyValues::Find(PropertyId id) const {
    const auto found = std::ranges::find(_ids, id);
    return found == _ids.end() ? nullptr : &_values[found - _ids.begin()];
}

// An id that is already there keeps its position and may change its kind. A new one is appended to
// both vectors, which must stay equally long.
void PropertyValues::Set(PropertyId id, Value value) {
    if (const auto found = std::ranges::find(_ids, id); found != _ids.end()) {
        _values[found - _ids.begin()] = std::move(value);
    } else {
        _ids.push_back(id);
        _values.push_back(std::move(value));
    }
}

// Enabling a keyword twice stores it once, so a single erase or a switch to false removes it
// fully.
void PropertyValues::SetKeyword(PropertyId keyword, bool enabled) {
    if (!enabled)
        std::erase(_keywords, keyword);
    else if (!HasKeyword(keyword))
        _keywords.push_back(keyword);
}

bool PropertyValues::HasKeyword(PropertyId keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

bool PropertyValues::HoldsTexture(const Texture& texture) const {
    return std::ranges::any_of(_values, [&](const Value& value) {
        const auto* held = std::get_if<std::shared_ptr<Texture>>(&value);
        return held && held->get() == &texture;
    });
}

void PropertyValues::AddTo(DrawSignature& signature) const {
    signature.AddAll(std::span(_ids));
    for (const Value& value : _values) {
        // The kind goes in before the contents, to tell apart values of different kinds.
        signature.Add(value.index());
        if (const auto* vector = std::get_if<Vector4>(&value)) signature.Add(*vector);
        if (const auto* matrix = std::get_if<Matrix4>(&value)) signature.Add(*matrix);
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) {
            signature.Add(texture->get());
            // The pointer alone would not show that the picture's revision has moved on. A null
            // texture counts as revision 0.
            signature.Add(*texture ? (*texture)->Revision() : 0);
        }
    }
    signature.AddAll(std::span(_keywords));
}

// Values are merged, but the keywords are replaced: one that was enabled only here is gone
// afterwards.
void PropertyValues::CopyPropertiesFrom(const PropertyValues& other) {
    for (size_t i = 0; i < other._ids.size(); ++i) Set(other._ids[i], other._values[i]);
    _keywords = other._keywords;
}

PropertyValues& ShaderGlobals() {
    static PropertyValues globals;
    return globals;
}

} // namespace Tarvish
