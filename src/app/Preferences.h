// Small values kept on the device, for everyone who plays on it, for one character or for one account. Every change is
// saved at once.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish::Preferences {

enum class Level { Device, Player, User };

std::string ToLevelKey(std::string_view key, Level level);

std::string GetString(std::string_view key, std::string_view defaultValue = {}, Level level = Level::Device);
int GetInt(std::string_view key, int defaultValue = 0, Level level = Level::Device);
float GetFloat(std::string_view key, float defaultValue = 0, Level level = Level::Device);
bool GetBool(std::string_view key, bool defaultValue = false, Level level = Level::Device);

void SetString(std::string_view key, std::string_view value, Level level = Level::Device);
void SetInt(std::string_view key, int value, Level level = Level::Device);
void SetFloat(std::string_view key, float value, Level level = Level::Device);
void SetBool(std::string_view key, bool value, Level level = Level::Device);

/// True the first time, and then at most once in that many seconds.
bool CheckTimePassed(std::string_view key, double seconds, Level level = Level::Device);
/// Starts such a period now.
void ResetTimePassed(std::string_view key, Level level = Level::Device);

} // namespace Tarvish::Preferences
