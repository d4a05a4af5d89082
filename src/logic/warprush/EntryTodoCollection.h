// The to-do card of a player who waits in the warp rush's entry queue: the queue's count, the time to departure, and
// a button that leaves the queue.
#pragma once

#include "logic/playguide/ToDoCollection.h"

namespace Tarvish::Logic::WarpRush {

class EntryTodoCollection : public PlayGuide::ToDoCollection {
public:
    EntryTodoCollection();

    std::optional<Detail> GetDetail() const override;
    bool IsMessageOnly() const override { return false; }
    void OnAddItem() override;
    void OnRemoveItem() override;
    std::string GetMessage() const override;
    std::string GetSubIcon() const override { return "loading_waiting_line"; }
    int DisplayOrder() const override { return 2; }
    bool IsWarpRushCollection() const override { return true; }

    /// The card's text for a queue report, and the seconds until it must be made again.
    static std::string MessageText(int queueCount, double departureAt, double now, float& period);

private:
    SyncString Message() const;
};

} // namespace Tarvish::Logic::WarpRush
