// A data asset that exists once and is found by the path that its class declares.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <memory>
#include <string_view>

namespace Tarvish {

/// Reads PATH.xml or PATH.json of the content into the value. False, after logging why, when it cannot.
bool LoadResource(std::string_view path, const Reflect::Type& type, void* value);

/// `struct UISound : ResourceSingleton<UISound> { static constexpr auto ResourcePath = "ui_sound"; FIELDS(...) };`
template <class T>
class ResourceSingleton {
public:
    /// Loaded on first use. A failure is logged once, and the answer is null from then on.
    static T* Instance() {
        static const std::unique_ptr<T> instance = [] {
            auto value = std::make_unique<T>();
            if (!LoadResource(T::ResourcePath, Reflect::TypeOf<T>(), value.get())) value.reset();
            return value;
        }();
        return instance.get();
    }
};

} // namespace Tarvish
