/*
 * Keeps a menu's entries unique by code and id when they are added, and ties running timers to
 * them. Callers fill it with Add, then call Apply, which sorts, attaches the timers and tells the
 * listeners. A registered timer calls Apply itself when it starts. Registrations outlast clearing,
 * so a refilled list finds its timers again.
 */
#include "logic/interaction/InteractionMenuList.h"

#include "engine/base/Time.h"
#include "logic/timers/PredictTimer.h"

#include <algorithm>

namespace Tarvish {

InteractionMenuData InteractionMenuList::operator[](int index) const {
    return index >= 0 && index < Count() ? _menus[index] : InteractionMenuData{};
}

void InteractionMenuList::Set(int index, const InteractionMenuData& entry) {
    if (index >= 0 && index < Count()) _menus[index] = entry;
}

// The first of that code in the current order, whatever its id.
int InteractionMenuList::IndexOf(Interaction code) const {
    const auto found = std::ranges::find(_menus, code, &InteractionMenuData::Action);
    return found == _menus.end() ? -1 : static_cast<int>(found - _menus.begin());
}

int InteractionMenuList::IndexOf(Interaction code, std::string_view id) const {
    const auto found =
        std::ranges::find_if(_menus, [&](const InteractionMenuData& entry) { return entry.IsEqualKey(code, id); });
    return found == _menus.end() ? -1 : static_cast<int>(found - _menus.begin());
}

void InteractionMenuList::Add(const InteractionMenuData& entry) {
    if (const int index = IndexOf(entry.Action, entry.Id); index >= 0) {
        // The order depends on the code alone, so the replacement fits the same place and no new
        // sort is needed.
        _menus[index] = entry;
        return;
    }
    _menus.push_back(entry);
    _sorted = false;
}

bool InteractionMenuList::Remove(Interaction code, std::string_view id) {
    const int index = IndexOf(code, id);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

// Erasing keeps the order of the rest, so the sort flag stays as it is.
void InteractionMenuList::RemoveAt(int index) {
    if (index >= 0 && index < Count()) _menus.erase(_menus.begin() + index);
}

// The list shares ownership of the timer and adds its handlers under itself as owner.
void InteractionMenuList::RegisterTimer(Interaction code, Logic::Timer::PredictTimer& timer, GetIdFunc getIdFunc) {
    _timers.push_back({.Type = code, .Timer = timer.GetTimer(), .GetId = std::move(getIdFunc)});
    timer.Started.Add(this, [this](Logic::Timer::PredictTimer*) { Apply(); });
    timer.Ended.Add(this, [this](Logic::Timer::PredictTimer*) { TimerEnded.Raise(); });
}

bool InteractionMenuList::HasPlayingTimer() const {
    return std::ranges::any_of(_timers, [](const InteractionTimerData& data) { return !data.Timer->IsStop; });
}

// The first registration that matches wins. With an id function giving "7", the entry with id "7"
// gets the timer and the one with "8" gets null; without a function only an entry with an empty id
// matches.
std::shared_ptr<Logic::Timer::Timer> InteractionMenuList::TimerOf(const InteractionMenuData& entry) const {
    for (const InteractionTimerData& data : _timers) {
        if (data.Type != entry.Action) continue;
        if ((data.GetId ? data.GetId() : std::string()) == entry.Id) return data.Timer;
    }
    return nullptr;
}

void InteractionMenuList::Apply() {
    // Skipped unless something was appended since the last sort.
    if (!std::exchange(_sorted, true))
        std::ranges::stable_sort(_menus, [](const auto& a, const auto& b) { return a.ComesBefore(b); });
    // By key, not by place: an entry added after its timer started still shows it. An entry of a code that no timer
    // is registered for keeps the timer it was given, such as a laboratory's running research.
    for (InteractionMenuData& entry : _menus)
        if (std::ranges::any_of(_timers, [&](const InteractionTimerData& data) { return data.Type == entry.Action; }))
            entry.Timer = TimerOf(entry);
    // Comes last, so listeners see the entries sorted and with their timers.
    Updated.Raise();
}

// The entries go before the timers stop, so whatever a stop sets off no longer meets the old ones.
void InteractionMenuList::Clear() {
    ClearEntries();
    for (const InteractionTimerData& data : _timers) {
        if (!data.Timer->IsStop) data.Timer->Stop(true);
    }
}

void InteractionMenuList::ClearEntries() {
    Name.clear();
    _menus.clear();
    _sorted = true;
    Cleared.Raise();
}

// Cleared is raised before ResetFrame changes, so its handlers still read the previous reset's
// frame.
void InteractionMenuList::Reset() {
    Clear();
    ResetAndDontClear();
}

void InteractionMenuList::ResetAndDontClear() {
    ResetFrame = Time::FrameCount();
}

} // namespace Tarvish
