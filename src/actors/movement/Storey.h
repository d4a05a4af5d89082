// The floors of buildings, from whose base a character's height is measured.
#pragma once

namespace Tarvish::Storey {

inline constexpr float Height = 200;

constexpr float BaseOf(int floor) {
    return static_cast<float>(floor) * Height;
}

} // namespace Tarvish::Storey
