// Reads a described value from the short text that stands for it in a template. Everything here throws on bad text.
#pragma once

#include "engine/reflect/Type.h"

#include <vector>

namespace Tarvish::Reflect {

using TextParser = std::function<void(void* value, std::string_view text)>;
/// Told of each reference met, to resolve its path once the targets exist.
using ReferenceSink = std::function<void(const Type& type, void* reference, std::string_view path)>;

/// Numbers, "true" and "false", enumerators by name ("A|B" for flags), vectors ("1 2 3"; one number for all), Euler
/// angles, rectangles, bounds (centre, size), and lists, tuples and records as items in order, separated by ";" if
/// there is one, else by ",", else by blanks.
void ParseText(const Type& type, void* value, std::string_view text, const ReferenceSink& references = {});

template <class T>
T ParseText(std::string_view text) {
    T value{};
    ParseText(TypeOf<T>(), &value, text);
    return value;
}

std::vector<float> ParseFloats(std::string_view text, std::size_t atLeast, std::size_t atMost);

/// Whether two names are the same but for case, dashes and underscores: "top-left" is TopLeft, "text" is _text.
bool NamesMatch(std::string_view a, std::string_view b);

bool RegisterParser(const Type& type, TextParser parser);

/// For a type that cannot have a static FromText, such as a shared pointer to an asset. Beside the type, write
///     const bool registered = Reflect::RegisterParser<std::shared_ptr<Font>>(LoadFont);
template <class T, class Parse>
bool RegisterParser(Parse parse) {
    return RegisterParser(TypeOf<T>(),
                          [parse](void* value, std::string_view text) { *static_cast<T*>(value) = parse(text); });
}

} // namespace Tarvish::Reflect
