#include "engine/templates/Xml.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <pugixml.hpp>

namespace Tarvish {
namespace {

/// Turns offsets, which must not decrease, into "file:line".
class PlaceFinder {
public:
    PlaceFinder(std::string_view text, std::string_view fileName) : _text(text), _fileName(fileName) {}

    std::string At(std::ptrdiff_t offset) {
        for (; _offset < std::min(offset, std::ssize(_text)); ++_offset) _line += _text[_offset] == '\n';
        return Concat(_fileName, ":", _line);
    }

private:
    std::string_view _text;
    std::string_view _fileName;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

/// Far deeper than any template nests, and shallow enough that reading, building and cloning one, each a call an
/// element, stay well within the stack: a file that a bundle brings may nest as deep as its size allows.
constexpr int DeepestNesting = 128;

XmlElement Convert(pugi::xml_node node, PlaceFinder& places, int depth = 0) {
    XmlElement element{node.name(), node.child_value(), places.At(node.offset_debug())};
    if (depth > DeepestNesting) throw XmlError(element.Where, Concat("elements nested deeper than ", DeepestNesting));
    for (const auto attribute : node.attributes())
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Where});
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) element.Children.push_back(Convert(child, places, depth + 1));
    }
    return element;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view fileName) {
    PlaceFinder places(text, fileName);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw XmlError(places.At(result.offset), result.description());
    return Convert(document.document_element(), places);
}

XmlElement XmlElement::ParseRoot(std::string_view text, std::string_view fileName) {
    PlaceFinder places(text, fileName);
    pugi::xml_document document;
    // Children are parsed all the same, but not copied; comments, text and entities are left unread.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_minimal, pugi::encoding_utf8);
    if (!result) throw XmlError(places.At(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    XmlElement element{root.name(), {}, places.At(root.offset_debug())};
    for (const auto attribute : root.attributes())
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Where});
    return element;
}

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(Attributes, attribute, &XmlAttribute::Name);
    return found == Attributes.end() ? nullptr : &*found;
}

std::string_view XmlElement::Value(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    return found ? found->Value : std::string_view();
}

void XmlElement::Set(XmlAttribute attribute) {
    const auto found = std::ranges::find(Attributes, attribute.Name, &XmlAttribute::Name);
    (found == Attributes.end() ? Attributes.emplace_back() : *found) = std::move(attribute);
}

XmlError::XmlError(std::string_view where, std::string_view problem) : runtime_error(Concat(where, ": ", problem)) {}

} // namespace Tarvish
