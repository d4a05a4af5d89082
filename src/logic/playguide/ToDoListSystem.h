// The cards of the on-screen to-do list: who adds and removes them, in which order they show, and their fades.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "logic/playguide/ToDoCollection.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tarvish::Logic::PlayGuide {

/// Cards enter and leave one at a time, each once the list has settled, so that every fade is seen.
class ToDoListSystem : public GameSystem<ToDoListSystem> {
    COMPONENT(ToDoListSystem, GameSystem)

public:
    using CollectionPtr = std::shared_ptr<ToDoCollection>;

    Event<const CollectionPtr&, bool> Added;
    Event<const CollectionPtr&, bool> Removed;
    /// The card to bring into view, or -1.
    Event<int> ListUpdated;
    /// The card, the to-do that changed or null for the whole card, and whether only its text did.
    Event<const CollectionPtr&, ToDoBase*, bool> ContextUpdated;

    int CollectionCount() const { return static_cast<int>(_collections.size()); }
    const CollectionPtr& GetCollection(int index) const { return _collections.at(index); }
    bool IsAllEmpty() const { return _collections.empty() && _queuedItems.empty(); }

    void Add(const CollectionPtr& collection, bool immediately);
    void Remove(const CollectionPtr& collection, bool immediately);
    void RemoveAll();
    CollectionPtr FindCollection(std::string_view key) const;
    ToDoBase* FindToDo(std::string_view key) const;
    void SetUpdated(const CollectionPtr& collection, bool textOnly);
    void SetUpdated(ToDoBase& item, bool textOnly);
    void Touch(std::string_view key);
    void CallComplete(std::string_view key);

    // For developers: watch cards fade, and see a card of every character's icon.
    /// Completes the first to-do of the first shown card that has one, and takes the card away.
    void UpdateTweenTest();
    /// Empties the list, then adds a card for each character, with up to four to-dos.
    void AddCollectionByNPCType();
    /// Adds the first character's card alone, without to-dos, keeping the rest.
    void AddCollectionByNPCType2();

    /// Warp-rush entries first, ordinary cards in arrival order, faction missions last.
    static int GetCollectionOrder(const ToDoCollection* collection);

private:
    static constexpr double WaitAfterRemoval = 0.4;

    struct QueuedItem {
        CollectionPtr Collection;
        bool ForAdd = false;
    };

    void OnUpdate() override;
    void AddNow(const CollectionPtr& collection, bool immediately);
    void OnListUpdated(bool sort);
    void Sort();
    bool CanAddHere(const ToDoCollection& collection) const;

    std::vector<CollectionPtr> _collections;
    std::vector<QueuedItem> _queuedItems;
    CollectionPtr _lastTouchedCollection;
    double _lastRemovedTime = 0;
};

} // namespace Tarvish::Logic::PlayGuide
