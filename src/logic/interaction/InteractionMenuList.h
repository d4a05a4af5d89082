// The entries of the current interaction target's menu, in menu order once applied, as the ring draws them.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/interaction/InteractionMenuData.h"

#include <memory>
#include <vector>

namespace Tarvish {

namespace Logic::Timer {
class PredictTimer;
}

class InteractionMenuList : public Owner {
public:
    using Interaction = InteractionData::Interaction;

    Event<> Updated;
    Event<> Cleared;
    /// A timer tied to an entry has ended, however.
    Event<> TimerEnded;
    /// The frame of the last reset: the menus tell a new target's list from an updated one by it.
    int ResetFrame = 0;
    /// The title over the menu, as markup: whoever sets it escapes the names that players give.
    std::string Name;

    int Count() const { return static_cast<int>(_menus.size()); }
    /// An empty entry out of range.
    InteractionMenuData operator[](int index) const;
    /// Ignored out of range.
    void Set(int index, const InteractionMenuData& entry);
    auto begin() const { return _menus.begin(); }
    auto end() const { return _menus.end(); }

    /// -1 when none.
    int IndexOf(Interaction code) const;
    int IndexOf(Interaction code, std::string_view id) const;
    /// Replaces an entry of the same key in place; else appends. Raises nothing.
    void Add(const InteractionMenuData& entry);
    bool Remove(Interaction code, std::string_view id);
    void RemoveAt(int index);

    /// The id of the entry that a timer runs for, such as the generator being gathered.
    using GetIdFunc = Callback<std::string()>;
    /// Ties the timer to the entries of the code (and of the id the function gives, when there is one): the list is
    /// applied again when it starts, and raises TimerEnded when it ends.
    void RegisterTimer(Interaction code, Logic::Timer::PredictTimer& timer, GetIdFunc getIdFunc = {});
    /// A registered timer runs.
    bool HasPlayingTimer() const;

    /// Sorts what was appended since, then raises Updated.
    void Apply();
    /// Empties it and raises Cleared, then stops every registered timer (a running one ends interrupted).
    void Clear();
    /// Empties it and raises Cleared, for the same target's entries to be filled again: the actions under way on it
    /// run on, and show on their entries once the list is applied.
    void ClearEntries();
    /// Clears it and takes this frame as its reset.
    void Reset();
    void ResetAndDontClear();

private:
    struct InteractionTimerData {
        Interaction Type = Interaction::None;
        std::shared_ptr<Logic::Timer::Timer> Timer;
        GetIdFunc GetId;
    };

    std::shared_ptr<Logic::Timer::Timer> TimerOf(const InteractionMenuData& entry) const;

    std::vector<InteractionTimerData> _timers;
    std::vector<InteractionMenuData> _menus;
    bool _sorted = true;
};

} // namespace Tarvish
