// The repetitions of a gathering or a sprinkling that the player has reserved on the current target, in order: the
// interaction system runs the next one whenever the running one's timer ends. It holds no more of one entry than the
// entry's count allows, and empties itself when the target runs out or gathering fails.
#pragma once

#include "engine/base/Event.h"
#include "logic/interaction/InteractionMenuData.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvish::Logic::Interactions {

class ReservationQueue : public Owner {
public:
    using Interaction = InteractionData::Interaction;

    struct InteractionQueueData {
        int QueueId = 0;
        /// The entry as it was when it was reserved.
        InteractionMenuData Data;
    };

    Event<> Updated;

    /// Hears the gathering system and the menu list.
    void Init();

    int Count() const { return static_cast<int>(_interactionQueue.size()); }
    bool Any() const { return !_interactionQueue.empty(); }

    /// Reserves up to `iterateCount` repetitions of the entry, and raises Updated.
    void Push(const InteractionMenuData& data, int iterateCount);
    /// The first reservation's entry; an empty one when there is none.
    InteractionMenuData Pop();
    void Clear();
    void RemoveFirst(Interaction code, const std::string& id);
    void RemoveLast(Interaction code, const std::string& id);
    void Remove(int index);

    /// Whether the running entry and the reservations of that key reach `totalCount`; `overCount` is how far beyond.
    bool IsFull(Interaction type, const std::string& id, int totalCount, int& overCount) const;
    /// The (queue id, icon) of each reservation of the key in order, or none when there is none.
    bool TryGetQueueItems(Interaction type, const std::string& id,
                          std::optional<std::vector<std::pair<int, ItemIcon>>>& items) const;
    void OnQueueUpdated() { Updated.Raise(); }

    const std::vector<InteractionQueueData>& Items() const { return _interactionQueue; }

private:
    /// Takes the last `count` reservations of the key away, without raising Updated.
    void DropLast(Interaction code, const std::string& id, int count);
    /// What the menu no longer allows goes, as the counts change.
    void Trim();

    static inline int _idCounter = 0;
    std::vector<InteractionQueueData> _interactionQueue;
};

} // namespace Tarvish::Logic::Interactions
