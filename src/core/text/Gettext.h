// A finished text: one that has been translated already and must not be looked up again.
#pragma once

#include <string>
#include <utility>

namespace Tarvish {

class Gettext {
public:
    Gettext() = default;
    Gettext(std::string text) : _text(std::move(text)) {}
    Gettext(const char* text) : _text(text) {}

    const std::string& ToString() const { return _text; }
    operator const std::string&() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }

    bool operator==(const Gettext&) const = default;

private:
    std::string _text;
};

} // namespace Tarvish
