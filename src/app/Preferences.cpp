/*
 * Reads and writes the preference store under keys that carry their level, so a value is found
 * again only at the level it was stored with. The setters write and then save at once, booleans by
 * way of the int functions. The two timing functions build on the string ones and keep a period's
 * start as ticks under the caller's key.
 */
#include "app/Preferences.h"

#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/Strings.h"
#include "core/time/Times.h"
#include "engine/base/Strings.h"
#include "engine/io/PreferenceStore.h"

namespace Tarvish::Preferences {
namespace {

// Times are stored as ticks of 100 ns since 1601.
constexpr double TicksPerSecond = 1e7;
// 134,774 days of 86,400 seconds.
constexpr double SecondsFrom1601To1970 = 11'644'473'600;

// Present values are near 1.3e17, where doubles lie 16 ticks apart: 1.6 microseconds, fine enough
// for periods in seconds.
double TicksNow() {
    return (Times::UnixTimeNow() + SecondsFrom1601To1970) * TicksPerSecond;
}

} // namespace

std::string ToLevelKey(std::string_view key, Level level) {
    // Device keys stay bare. The others end in the id that is current at the call, so the same key
    // leads to another value once that id changes.
    if (level == Level::Device) return std::string(key);
    return Concat(key, "_", level == Level::Player ? GameManager::PlayerId : Platform::Instance().Vexa());
}

std::string GetString(std::string_view key, std::string_view defaultValue, Level level) {
    return PreferenceStore::GetString(ToLevelKey(key, level), defaultValue);
}

int GetInt(std::string_view key, int defaultValue, Level level) {
    return PreferenceStore::GetInt(ToLevelKey(key, level), defaultValue);
}

float GetFloat(std::string_view key, float defaultValue, Level level) {
    return PreferenceStore::GetFloat(ToLevelKey(key, level), defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue, Level level) {
    return GetInt(key, defaultValue, level) != 0;
}

void SetString(std::string_view key, std::string_view value, Level level) {
    PreferenceStore::SetString(ToLevelKey(key, level), value);
    PreferenceStore::Save();
}

void SetInt(std::string_view key, int value, Level level) {
    PreferenceStore::SetInt(ToLevelKey(key, level), value);
    PreferenceStore::Save();
}

void SetFloat(std::string_view key, float value, Level level) {
    PreferenceStore::SetFloat(ToLevelKey(key, level), value);
    PreferenceStore::Save();
}

void SetBool(std::string_view key, bool value, Level level) {
    SetInt(key, value, level);
}

// A true answer also starts the next period, so ask only when ready to act on it. If the clock was
// set back, the difference is negative and the answer stays false until the period has run out
// again.
bool CheckTimePassed(std::string_view key, double seconds, Level level) {
    const auto since = static_cast<double>(Strings::ToInt64(GetString(key, "", level)));
    if (TicksNow() - since < seconds * TicksPerSecond) return false;
    ResetTimePassed(key, level);
    return true;
}

void ResetTimePassed(std::string_view key, Level level) {
    // Cast to a whole number, so that the text is plain digits for `ToInt64` to read back.
    SetString(key, Concat(static_cast<std::int64_t>(TicksNow())), level);
}

} // namespace Tarvish::Preferences
