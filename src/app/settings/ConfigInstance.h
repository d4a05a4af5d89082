// The player's settings: the menu's pages, each setting's value, and keeping those values from run to run.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

enum class PresetValue : int;
struct Setting;
struct ValueSetting;

namespace ConfigInstance {

using Page = std::vector<std::shared_ptr<Setting>>;

/// Raised with a setting's key whenever its value is set, changed or not. It loses its subscribers at every reset.
inline Event<const std::string&> ValueChanged;

/// Reads the menu of the platform's interface and applies the stored values, the locale among them.
void Initialize();

/// By name, in the menu's order.
const OrderedMap<std::string, Page>& Settings();
/// The first entry with that key that carries a value; null when there is none.
ValueSetting* Find(std::string_view key);

/// For `bool`, `float` and `std::string`. The default answers for a missing key and for a value of another type.
template <class T>
T GetValue(std::string_view key, T defaultValue = {});
template <>
bool GetValue(std::string_view key, bool defaultValue);
template <>
float GetValue(std::string_view key, float defaultValue);
template <>
std::string GetValue(std::string_view key, std::string defaultValue);

// These put a value into effect, set it in the menu and, with `save`, store it. They return the value that was kept,
// which is the old one while the player is being asked about a change of language.
std::string ChangeValue(std::string_view key, std::string value, bool save = true);
float ChangeValue(std::string_view key, float value, bool save = true);
bool ChangeValue(std::string_view key, bool value, bool save = true);
inline std::string ChangeValue(std::string_view key, const char* value, bool save = true) {
    return ChangeValue(key, std::string(value), save);
}

/// Puts the menu's value into effect again.
void RefreshValue(std::string_view key);
/// Sets and stores a value that is in effect already.
void UpdateValue(std::string_view key, std::string value);

std::string GetPresetValue(PresetValue preset);

/// Silences everything without touching the settings, as for a movie.
void MuteAll();
void UnMuteAll();

/// For a main camera that has just woken.
void UpdatePostProcessingSettings();

/// Runs the action of a button. A key that has none opens the link that the entry carries.
void NotifyAction(std::string_view key, const ValueSetting* entry = nullptr);
/// Asks first.
void Logout();
void OpenOfficialCommunityUrl();

} // namespace ConfigInstance
} // namespace Tarvish
