// Turns any value into a tree of lines: its described fields, its elements, and the members registered here.
//
//     const bool registered = ObjectInspector::AddProperty<Region>("Level", &Region::Level);
#pragma once

#include "engine/reflect/TypeOf.h"
#include "ui/framework/popups/tooltips/LineData.h"

#include <functional>
#include <memory>

namespace Tarvish::ObjectInspector {

struct Options {
    /// Also the private fields, whose names begin with an underscore.
    bool IncludePrimitive = false;
    bool IncludeStatic = false;
    bool IncludeProperty = false;
};

/// An object that is met again is only named, so that cycles end.
std::vector<LineData> Inspect(const Reflect::Type& type, const void* object, Options options);

/// Something of a class that is not among its described fields.
struct Member {
    std::string Name;
    bool IsStatic = false;
    Reflect::TypeGetter GetType = nullptr;
    /// What it throws is shown as its value.
    std::function<std::shared_ptr<const void>(const void* object)> Get;
};

bool AddMember(const Reflect::Type& owner, Member member);

/// `getter` is a method, a data member or a function of the object.
template <class T, class Getter>
bool AddProperty(std::string name, Getter getter) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
    const auto get = [getter](const void* object) {
        return std::make_shared<Value>(std::invoke(getter, *static_cast<const T*>(object)));
    };
    return AddMember(Reflect::TypeOf<T>(), {std::move(name), false, &Reflect::TypeOf<Value>, get});
}

template <class T, class Value>
bool AddStatic(std::string name, const Value* variable) {
    const auto get = [variable](const void*) { return std::make_shared<Value>(*variable); };
    return AddMember(Reflect::TypeOf<T>(), {std::move(name), true, &Reflect::TypeOf<Value>, get});
}

} // namespace Tarvish::ObjectInspector
