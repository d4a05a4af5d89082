// Chooses the form of a Korean particle that suits the word before it: "{0:을}" prints the value and its particle,
// "{0:-을}" the particle alone, and "{0:ko(을):<em>{}</em>}" a decorated value and its particle.
#pragma once

#include "core/formatting/CompositeFormatter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarvish::KoreanFormatter {

/// The form of `particle` that follows `word`; a combined form such as "을(를)" when the word's last sound is
/// unknown. None when `particle` is not one.
std::optional<std::string> ChooseParticle(std::string_view word, std::string_view particle);

bool TryEvaluateFormat(Placeholder& placeholder);

} // namespace Tarvish::KoreanFormatter
