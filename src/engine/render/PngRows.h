// Reading a PNG a row at a time, for what needs each pixel once and not the whole picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Tarvish {

/// Reads a PNG a row at a time, from the top row down, each as eight-bit RGBA with the alpha that Image::Decode gives,
/// without holding the whole picture. False when the bytes are not a PNG that can be read so (an interlaced one is read
/// only whole), or are damaged; the rows before the damage have been given by then.
bool ReadPngRows(std::string_view bytes, const std::function<void(int fromTop, const uint8_t* rgba)>& row);

} // namespace Tarvish
