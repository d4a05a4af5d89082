// The fonts that labels share, by the names that content/ui/fonts.xml gives them.
#pragma once

#include <memory>
#include <string_view>

namespace Tarvish {

class Font;

namespace InterfaceFonts {

/// That of a label which names none.
inline constexpr std::string_view Default = "regular";

/// Null for an unknown name.
std::shared_ptr<Font> Get(std::string_view name = Default);

} // namespace InterfaceFonts

} // namespace Tarvish
