#include "ui/framework/skin/UISound.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/reflect/Fields.h"
#include "ui/toolkit/ResourceSingleton.h"

#include <map>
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
    if (eventName.empty()) return;
    const double now = Time::Real();
    if (eventName == lastPlayed.Event && now - lastPlayed.At < RepeatSeconds) return;
    lastPlayed = {std::string(eventName), now};
    SoundManager::PlayEvent(eventName);
}

} // namespace Tarvish::UISound
