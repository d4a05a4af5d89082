#include "ui/framework/skin/UISound.h"
#include "ui/framework/skin/InterfaceVolume.h"

#include "app/Preferences.h"
#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace Tarvish::UISound {

namespace {

struct Group {
    std::string Open;
    std::string Close;
    FIELDS(Open, Close)
};

/// Event names by the name of their kind.
struct Table : ResourceSingleton<Table> {
    static constexpr auto ResourcePath = "ui_sound";
    std::map<std::string, std::string> Clicks;
    std::map<std::string, Group> Groups;
    FIELDS(Clicks, Groups)
};

template <class Entry, class Kind>
Entry Find(std::map<std::string, Entry> Table::* list, Kind kind) {
    const Table* table = Table::Instance();
    if (!table) return {};
    const auto found = (table->*list).find(std::string(EnumName(kind)));
    return found == (table->*list).end() ? Entry() : found->second;
}

/// A sound that has just started is not started again on top of itself: a double tap, or a press that two
/// handlers hear, clicks once.
constexpr double RepeatSeconds = 0.1;

struct LastPlayed {
    std::string Event;
    double At = 0;
};
LastPlayed lastPlayed;

constexpr std::string_view VolumeKey = "Sound";
/// The real-time parameter that the interface's bank scales its events by, from 0 to 100.
constexpr std::string_view VolumeParameter = "interface";
constexpr float FullParameter = 100;
/// Quieter than this, a sound is not worth starting.
constexpr float InaudibleVolume = 0.01f;
std::optional<float> volume;

void ApplyVolume(float value) {
    SoundManager::SetRTPC({.Name = std::string(VolumeParameter), .Value = value * FullParameter});
}

} // namespace

void PlayClick(ClickType type) {
    Play(Find(&Table::Clicks, type));
}

void PlayOpenGroup(GroupType type) {
    Play(Find(&Table::Groups, type).Open);
}

void PlayCloseGroup(GroupType type) {
    Play(Find(&Table::Groups, type).Close);
}

void Play(std::string_view eventName) {
    if (eventName.empty() || Volume() <= InaudibleVolume) return;
    const double now = Time::Real();
    if (eventName == lastPlayed.Event && now - lastPlayed.At < RepeatSeconds) return;
    lastPlayed = {std::string(eventName), now};
    SoundManager::PlayEvent(eventName);
}

float Volume() {
    if (!volume) {
        volume = std::clamp(Preferences::GetFloat(VolumeKey, 1), 0.0f, 1.0f);
        ApplyVolume(*volume);
    }
    return *volume;
}

void SetVolume(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == Volume()) return;
    volume = value;
    Preferences::SetFloat(VolumeKey, value);
    ApplyVolume(value);
}

void ForgetVolume() {
    volume.reset();
}

} // namespace Tarvish::UISound
