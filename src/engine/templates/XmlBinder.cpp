/*
 * Walks an XML element and a reflected type side by side, writing into memory that the caller
 * owns. BindValue picks the route by the type's kind: records, maps and lists recurse through the
 * element's children, and what is left ends in BindText, which parses a short text. Values are
 * written as they are met, so a throw halfway leaves the earlier ones in place.
 */
#include "engine/templates/XmlBinder.h"

#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/reflect/FieldText.h"

#include <algorithm>

namespace Tarvish {
namespace {

using Reflect::Field;
using Reflect::Kind;

const Field& RequireField(std::span<const Field> fields, std::string_view name, const XmlElement& owner,
                          std::string_view where) {
    // An exact key wins over a looser match, even one that stands earlier in the list.
    auto found = std::ranges::find(fields, name, &Field::Key);
    if (found == fields.end())
        found = std::ranges::find_if(fields, [&](const Field& field) { return Reflect::NamesMatch(field.Key, name); });
    if (found == fields.end()) throw XmlError(where, Concat(owner.Name, " has no field \"", name, "\""));
    return *found;
}

} // namespace

void XmlBinder::Bind(const XmlElement& element, const Reflect::Type& type, void* value) const {
    BindValue(element, type, value, {});
}

void XmlBinder::BindFields(const XmlElement& element, std::span<const Field> fields, void* record,
                           std::string_view reserved) const {
    for (const auto& attribute : element.Attributes) {
        if (attribute.Name == reserved) continue;
        const Field& field = RequireField(fields, attribute.Name, element, attribute.Where);
        BindText(attribute.Value, attribute.Where, field.GetType(), field.In(record));
    }
    // Children come after attributes, so a child naming the same field is bound over what the
    // attribute gave.
    for (const auto& child : element.Children) {
        const Field& field = RequireField(fields, child.Name, element, child.Where);
        Bind(child, field.GetType(), field.In(record));
    }
}

void XmlBinder::BindText(std::string_view text, std::string_view where, const Reflect::Type& type, void* value) const {
    Reflect::ReferenceSink sink;
    // Without a callback the sink stays empty; with one, each reference is passed on together with
    // the place of its text.
    if (_references) {
        sink = [&](const Reflect::Type& referenceType, void* reference, std::string_view path) {
            _references(referenceType, reference, path, where);
        };
    }
    AtPlace(where, [&] { Reflect::ParseText(type, value, text, sink); });
}

void XmlBinder::BindValue(const XmlElement& element, const Reflect::Type& type, void* value,
                          std::string_view reserved) const {
    const XmlAttribute* text = element.Find("value");
    // The order of these cases matters. A record without text is taken first, so its "value"
    // attribute counts as a field of that name.
    if (type.Kind == Kind::Record && element.Text.empty()) return BindFields(element, type.Fields(), value, reserved);
    if (type.Kind == Kind::Map) return BindMap(element, type, value);
    // A list written as value="..." or as text skips this and is parsed whole by BindText.
    if (type.Kind == Kind::List && !text && element.Text.empty()) return BindList(element, type, value);
    if (type.Kind == Kind::Optional && type.Element().Kind != Kind::Custom) {
        // Gives the optional its one element, so that there is something to bind into.
        type.Resize(value, 1);
        return BindValue(element, type.Element(), type.At(value, 0), reserved);
    }
    BindText(text ? text->Value : element.Text, element.Where, type, value);
}

void XmlBinder::BindList(const XmlElement& element, const Reflect::Type& type, void* list) const {
    type.Reset(list);
    type.Resize(list, element.Children.size());
    // Counted again because a type may hold fewer items than Resize asked for.
    if (type.Count(list) < element.Children.size()) throw XmlError(element.Where, "too many items");
    for (std::size_t i = 0; i < element.Children.size(); ++i)
        Bind(element.Children[i], type.Element(), type.At(list, i));
}

void XmlBinder::BindMap(const XmlElement& element, const Reflect::Type& type, void* map) const {
    // All keys go in first: references are resolved later, by addresses that an insertion could change.
    std::vector<std::shared_ptr<void>> keys;
    for (const auto& item : element.Children) {
        if (!item.Find("key")) throw XmlError(item.Where, "an item of a map needs a key");
        BindText(item.Value("key"), item.Where, type.Key(), keys.emplace_back(type.Key().Create()).get());
        type.Insert(map, keys.back().get());
    }
    // Each child added one key or threw, so keys[i] belongs to Children[i]. "key" is reserved, or
    // a record item would be searched for a field of that name.
    for (std::size_t i = 0; i < keys.size(); ++i)
        BindValue(element.Children[i], type.Element(), type.Insert(map, keys[i].get()), "key");
}

XmlElement LoadXml(std::string_view name) {
    const auto text = Content::Read(name);
    if (!text) throw std::runtime_error(Concat("there is no file \"", name, "\""));
    return XmlElement::Parse(*text, name);
}

bool ReadXml(std::string_view name, const Reflect::Type& type, void* value) {
    // No callback is given here, so references are not reported to anyone.
    return Guarded([&] { XmlBinder().Bind(LoadXml(name), type, value); });
}

} // namespace Tarvish
