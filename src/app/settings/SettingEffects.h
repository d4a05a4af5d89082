// What each setting does to the running game. A key without an effect is only a stored value.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish::SettingEffects {

/// Returns the value to keep. `byPlayer` is false when a stored value is merely put into effect again.
std::string Apply(std::string_view key, const std::string& value, bool byPlayer);
void Apply(std::string_view key, float value);
void Apply(std::string_view key, bool value);

} // namespace Tarvish::SettingEffects
