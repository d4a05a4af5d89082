/*
 * Keeps reserved repetitions in a vector, oldest first: Push appends, Pop takes from the front,
 * and surplus is cut from the back. IsFull is the shared measure, since both Push and Trim ask it
 * how far a key is beyond its count and hand that figure to DropLast. Init has to run first, for
 * without its subscriptions the queue neither clears nor trims by itself.
 */
#include "logic/interaction/ReservationQueue.h"

#include "logic/gathering/GatheringData.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/interaction/InteractionSystem.h"

#include <algorithm>

namespace Tarvish::Logic::Interactions {

void ReservationQueue::Init() {
    GatheringSystem::Instance()->TargetRunOut.Add(this, &ReservationQueue::Clear);
    GatheringSystem::Instance()->GatheringFailed.Add(this, &ReservationQueue::Clear);
    InteractionSystem::Instance()->MenuList().Updated.Add(this, &ReservationQueue::Trim);
}

// The running entry counts as one. With a total of 3, one running and two queued give true and an
// overCount of 0; a third queued one gives true and 1.
bool ReservationQueue::IsFull(Interaction type, const std::string& id, int totalCount, int& overCount) const {
    int count = InteractionSystem::CurrentMenu.IsEqualKey(type, id) ? 1 : 0;
    count += static_cast<int>(std::ranges::count_if(
        _interactionQueue, [&](const InteractionQueueData& item) { return item.Data.IsEqualKey(type, id); }));
    overCount = std::max(0, count - totalCount);
    return count >= totalCount;
}

void ReservationQueue::Push(const InteractionMenuData& data, int iterateCount) {
    if (iterateCount < 1) return;
    for (int repetition = 0; repetition < iterateCount; ++repetition) {
        int over = 0;
        // The queue is measured anew for each repetition, so asking for 10 when only 2 more fit
        // adds 2 and stops. Updated is raised after that early stop too.
        if (IsFull(data.Action, data.Id, data.Count, over)) {
            DropLast(data.Action, data.Id, over);
            break;
        }
        // Nothing in the bag gathers it: there is nothing to repeat.
        if (data.Action == Interaction::Collect && data.GatheringData && data.GatheringData->BestPerformance == 0)
            continue;
        // The counter is static, so ids go on rising across all queues and are not restarted by
        // Clear.
        _interactionQueue.push_back({.QueueId = _idCounter++, .Data = data});
    }
    Updated.Raise();
}

// Raises no Updated, unlike Clear and Remove; a caller that wants listeners told uses
// OnQueueUpdated.
InteractionMenuData ReservationQueue::Pop() {
    if (_interactionQueue.empty()) return {};
    InteractionMenuData first = std::move(_interactionQueue.front().Data);
    _interactionQueue.erase(_interactionQueue.begin());
    return first;
}

void ReservationQueue::Clear() {
    _interactionQueue.clear();
    Updated.Raise();
}

void ReservationQueue::RemoveFirst(Interaction code, const std::string& id) {
    const auto found = std::ranges::find_if(
        _interactionQueue, [&](const InteractionQueueData& item) { return item.Data.IsEqualKey(code, id); });
    if (found != _interactionQueue.end()) Remove(static_cast<int>(found - _interactionQueue.begin()));
}

void ReservationQueue::RemoveLast(Interaction code, const std::string& id) {
    const auto found =
        std::ranges::find_if(_interactionQueue.rbegin(), _interactionQueue.rend(),
                             [&](const InteractionQueueData& item) { return item.Data.IsEqualKey(code, id); });
    // Turns the reverse iterator into an index: in a queue of 5 with the match at index 3, rend()
    // - found is 4, less 1 is 3.
    if (found != _interactionQueue.rend()) Remove(static_cast<int>(_interactionQueue.rend() - found) - 1);
}

void ReservationQueue::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    _interactionQueue.erase(_interactionQueue.begin() + index);
    Updated.Raise();
}

void ReservationQueue::DropLast(Interaction code, const std::string& id, int count) {
    // Walking from the back keeps the positions still to be visited valid after an erase.
    for (int position = Count() - 1; position >= 0 && count > 0; --position) {
        if (!_interactionQueue[position].Data.IsEqualKey(code, id)) continue;
        _interactionQueue.erase(_interactionQueue.begin() + position);
        --count;
    }
}

void ReservationQueue::Trim() {
    bool dropped = false;
    for (size_t position = 0; position < _interactionQueue.size(); ++position) {
        const InteractionMenuData& item = _interactionQueue[position].Data;
        int over = 0;
        if (IsFull(item.Action, item.Id, item.Count, over) && over > 0) {
            // Code and id are copied because DropLast erases from the vector that `item` refers
            // into.
            const Interaction code = item.Action;
            const std::string id = item.Id;
            DropLast(code, id, over);
            dropped = true;
        }
    }
    if (dropped) Updated.Raise();
}

bool ReservationQueue::TryGetQueueItems(Interaction type, const std::string& id,
                                        std::optional<std::vector<std::pair<int, ItemIcon>>>& items) const {
    // The result is either disengaged or holds at least one pair, never an empty list.
    items.reset();
    for (const InteractionQueueData& item : _interactionQueue) {
        if (!item.Data.IsEqualKey(type, id)) continue;
        if (!items) items.emplace();
        items->emplace_back(item.QueueId, item.Data.Icon());
    }
    return items.has_value();
}

} // namespace Tarvish::Logic::Interactions
