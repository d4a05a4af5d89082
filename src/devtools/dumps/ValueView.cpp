/*
 * Gives dumps and paths one way to read both components, through Owner, and plain described data,
 * through Type and Data. Fields and Base belong together: a field finds its value from the address
 * that Base returns.
 */
#include "devtools/dumps/ValueView.h"

#include "engine/scene/Component.h"

namespace Tarvish::Development {

ValueView ValueView::Of(const Component& component) {
    return {.Owner = &component};
}

ValueView ValueView::OfLiteral(std::string text) {
    return {.Literal = std::move(text), .IsLiteral = true};
}

std::span<const Reflect::Field> ValueView::Fields() const {
    if (Owner) return Owner->Fields();
    // Private names are not filtered out here; callers test them with IsPrivateName.
    if (Type && Type->Fields && (Type->Kind == Reflect::Kind::Record || Type->Kind == Reflect::Kind::Tuple))
        return Type->Fields();
    return {};
}

const void* ValueView::Base() const {
    return Owner ? static_cast<const void*>(Owner) : Data;
}

std::string ValueView::TypeName() const {
    if (Owner) return std::string(Owner->GetType().Name());
    return Type ? std::string(Type->Name) : "null";
}

bool IsPrivateName(std::string_view name) {
    return name.starts_with('_');
}

} // namespace Tarvish::Development
