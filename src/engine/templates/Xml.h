// A parsed XML document whose elements and attributes remember where they were written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

struct XmlAttribute {
    std::string Name;
    std::string Value;
    /// "file:line"
    std::string Where;
};

struct XmlElement {
    std::string Name;
    std::string Text;
    std::string Where;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;

    /// Throws XmlError on malformed text.
    static XmlElement Parse(std::string_view text, std::string_view fileName);
    /// The first element alone, with its attributes and without its children or text.
    static XmlElement ParseRoot(std::string_view text, std::string_view fileName);

    const XmlAttribute* Find(std::string_view attribute) const;
    /// Empty when absent.
    std::string_view Value(std::string_view attribute) const;
    /// Replaces the attribute of the same name, or adds it.
    void Set(XmlAttribute attribute);
};

/// A mistake in a file, whose message starts with the place.
class XmlError : public std::runtime_error {
public:
    XmlError(std::string_view where, std::string_view problem);
};

/// Runs `action`, and adds the place to whatever it throws without one.
template <class Action>
void AtPlace(std::string_view where, Action action) {
    try {
        action();
    } catch (const XmlError&) {
        throw;
    } catch (const std::exception& exception) {
        throw XmlError(where, exception.what());
    }
}

} // namespace Tarvish
