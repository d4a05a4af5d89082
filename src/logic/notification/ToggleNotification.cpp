/*
 * Keeps the on state of all keyed toggles in one shared set of keys, stored as a single
 * comma-separated preference. SetOn changes the set and has it saved, and Refresh takes the state
 * back from it; a toggle without a key touches neither.
 */
#include "logic/notification/ToggleNotification.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/time/DelayedFunction.h"

#include <optional>
#include <set>
#include <sstream>

namespace Tarvish {

namespace {

constexpr std::string_view PreferenceKey = "new_object";

/// The keys of the toggles that are on. Read anew in every session, since a new character starts with none.
std::set<std::string>& CheckerKeys() {
    static std::optional<std::set<std::string>> keys;
    [[maybe_unused]] static const bool forgetsOnReset = (GameManager::Reset.Add(Forever(), [] { keys.reset(); }), true);
    if (!keys) {
        keys.emplace();
        std::istringstream stored(Preferences::GetString(PreferenceKey));
        // Empty pieces are dropped, so a,,b gives the keys a and b. A key must not hold a comma
        // itself, or it would come back as two.
        for (std::string key; std::getline(stored, key, ',');) {
            if (!key.empty()) keys->insert(key);
        }
    }
    return *keys;
}

void Save() {
    std::string text;
    for (const std::string& key : CheckerKeys()) text += (text.empty() ? "" : ",") + key;
    Preferences::SetString(PreferenceKey, text);
}

void SaveSoon() {
    static DelayedFunction save({Forever(), Save}, NextFrame);
    // Without the game manager there is no owner for the delayed call, so the set is written at
    // once.
    if (GameManager::HasInstance())
        save.Call(GameManager::Instance());
    else
        Save();
}

} // namespace

Notification::Toggle::Toggle(NotificationType type, std::string key) : _key(std::move(key)) {
    _type = type;
}

void Notification::Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on) return;
    // Saves only if the set really changes: when Refresh turns a toggle on, its key is already
    // there, so nothing is written.
    if (!_key.empty() && (on ? CheckerKeys().insert(_key).second : CheckerKeys().erase(_key) > 0)) SaveSoon();
    OnChanged();
}

void Notification::Toggle::SetType(NotificationType type) {
    if (std::exchange(_type, type) != type) OnChanged();
}

void Notification::Toggle::Refresh() {
    if (!_key.empty()) SetOn(CheckerKeys().contains(_key));
}

} // namespace Tarvish
