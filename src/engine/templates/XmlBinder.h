// Fills described values from XML: attributes give fields as short texts, child elements give the larger ones.
//
//     <Door speed="2" hinge="Left">
//       <sounds> <Item name="creak" volume="0.5"/> </sounds>      a list of records
//       <labels> <Item key="open" value="..."/> </labels>         a map
//     </Door>
#pragma once

#include "engine/reflect/Type.h"
#include "engine/templates/Xml.h"

namespace Tarvish {

/// Throws XmlError on an unknown field or a bad value.
class XmlBinder {
public:
    /// Told of each reference met, to resolve its path once the targets exist.
    using ReferenceSink =
        std::function<void(const Reflect::Type&, void* reference, std::string_view path, std::string_view where)>;

    explicit XmlBinder(ReferenceSink references = {}) : _references(std::move(references)) {}

    void Bind(const XmlElement& element, const Reflect::Type& type, void* value) const;
    /// `reserved` names an attribute that is not a field.
    void BindFields(const XmlElement& element, std::span<const Reflect::Field> fields, void* record,
                    std::string_view reserved = {}) const;
    void BindText(std::string_view text, std::string_view where, const Reflect::Type& type, void* value) const;

private:
    void BindValue(const XmlElement& element, const Reflect::Type& type, void* value, std::string_view reserved) const;
    void BindList(const XmlElement& element, const Reflect::Type& type, void* list) const;
    void BindMap(const XmlElement& element, const Reflect::Type& type, void* map) const;

    ReferenceSink _references;
};

/// Reads a content file into a described value. False, after logging why, if that fails.
bool ReadXml(std::string_view name, const Reflect::Type& type, void* value);

template <class T>
bool ReadXml(std::string_view name, T& value) {
    return ReadXml(name, Reflect::TypeOf<T>(), &value);
}

/// The root element of a content file. Throws if it is missing or malformed.
XmlElement LoadXml(std::string_view name);

} // namespace Tarvish
