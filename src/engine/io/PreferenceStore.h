// Small typed values that outlive the process, kept in one file of the data folder. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Tarvish::PreferenceStore {

/// The fallback is given for a key that is absent or holds another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
void RemoveAll();

/// Writes the changes; the application also does so on losing the focus and on quitting. A failure is logged.
bool Save();
/// Drops what is in memory, so that the file is read again, as after a restart.
void Reload();

} // namespace Tarvish::PreferenceStore
