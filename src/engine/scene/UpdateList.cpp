#include "engine/scene/UpdateList.h"

#include "engine/base/Guarded.h"

#include <algorithm>

namespace Tarvish {
namespace {

/// Room kept for entries between frames. A landing lists tens of thousands at once, most of which go idle after their
/// first call: what a burst grew past this is let go of once the list has shrunk well below it.
constexpr std::size_t KeptCapacity = 1024;

template <class Entries>
void LetGoOfBurst(Entries& entries) {
    if (entries.capacity() > KeptCapacity && entries.size() < entries.capacity() / 4) entries.shrink_to_fit();
}

} // namespace

void UpdateList::Add(Component& component) {
    if (component._idle[_pass] || std::exchange(component._listed[_pass], true)) return;
    _added.push_back({&component, component.UpdateOrder()});
}

void UpdateList::TakeInAdded() {
    if (_added.empty()) return;
    std::ranges::stable_sort(_added, {}, &Entry::Order);
    const auto middle = _entries.insert(_entries.end(), _added.begin(), _added.end());
    std::ranges::inplace_merge(_entries, middle, {}, &Entry::Order);
    _added.clear();
    LetGoOfBurst(_added);
}

void UpdateList::Run() {
    TakeInAdded();
    for (Entry& entry : _entries) {
        Component* component = entry.Target;
        if (!component) continue;
        if (component->_running) Guarded([&] { (component->*_hook)(); });
        if (component->_running && !component->_idle[_pass]) continue;
        component->_listed[_pass] = false;
        entry.Target = nullptr;
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Target; });
    LetGoOfBurst(_entries);
}

} // namespace Tarvish
