// The colours of the interface. Templates name them wherever a colour is wanted: color="amber", or "amber/0.4" for
// that colour with another alpha.
#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>

namespace Tarvish::Palette {

inline constexpr Color Text = Color::FromRgb(0xe8e5df);
inline constexpr Color Weak = Color::FromRgb(0xaaa496);
inline constexpr Color Muted = Color::FromRgb(0x6f6a5e);
/// Text on an amber ground.
inline constexpr Color OnAmber = Color::FromRgb(0x2a1e08);

inline constexpr Color Amber = Color::FromRgb(0xf5bd4a);
inline constexpr Color AmberLight = Color::FromRgb(0xffd85b);
inline constexpr Color AmberDark = Color::FromRgb(0xc48f28);
/// Lines and ornaments.
inline constexpr Color Brass = Color::FromRgb(0xc9ad69);

// Grounds, from the deepest to the most raised.
inline constexpr Color Ink = Color::FromRgb(0x0e0d0a);
inline constexpr Color Ground = Color::FromRgb(0x1b1913);
inline constexpr Color Raised = Color::FromRgb(0x302b20);
inline constexpr Color Hover = Color::FromRgb(0x453d2c);
inline constexpr Color Chosen = Color::FromRgb(0x5c4820);

inline constexpr Color Danger = Color::FromRgb(0xd0503f);
inline constexpr Color Good = Color::FromRgb(0x8dbb4c);
inline constexpr Color Water = Color::FromRgb(0x58a9cf);

/// The names above as "on-amber", and "white", "black" and "clear".
std::optional<Color> TryGet(std::string_view name);

} // namespace Tarvish::Palette
