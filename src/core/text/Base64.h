// Bytes as Base64 text, the form they take in JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

/// None for a text that is not Base64.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

} // namespace Tarvish::Base64
