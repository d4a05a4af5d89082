// Fills the placeholders of a text: "{selector,width:formatter(options):format}", of which only the braces are
// required. The selector is an argument's index, a dictionary key, or a path of both joined by "."; an empty one is
// the value at hand (the item, inside a list's format). "{{" and "}}" are plain braces.
#pragma once

#include "core/formatting/FormatValue.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class FormatRun;

/// One placeholder, as a formatter extension sees it.
struct Placeholder {
    const FormatValue& Value;
    /// Empty when the placeholder names no formatter.
    std::string_view FormatterName;
    std::string_view Options;
    std::string_view Format;
    const Tarvish::Culture& Culture;
    FormatRun& Run;

    void Write(std::string_view text);
    /// Writes a nested format, in which "{}" is `value`.
    void Write(std::string_view format, const FormatValue& value);
    /// The format cut at every "|" outside nested placeholders.
    std::vector<std::string_view> Choices() const;
};

struct FormatterExtension {
    /// The empty name offers the extension every placeholder that names no formatter.
    std::vector<std::string_view> Names;
    /// Writes the placeholder and returns true, or declines and leaves it to the next extension.
    bool (*TryEvaluateFormat)(Placeholder&);
};

class CompositeFormatter {
public:
    /// A placeholder that every extension declines is written by its value's own format.
    explicit CompositeFormatter(std::vector<FormatterExtension> extensions) : _extensions(std::move(extensions)) {}

    /// The formatter of all the game's texts: particles, markup, durations, lists, plurals and choices.
    static const CompositeFormatter& Shared();

    /// Never fails: a placeholder that cannot be filled writes nothing.
    std::string Format(const Culture& culture, std::string_view format, std::span<const FormatValue> arguments) const;

private:
    std::vector<FormatterExtension> _extensions;
};

} // namespace Tarvish
